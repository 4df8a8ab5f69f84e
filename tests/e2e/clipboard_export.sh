#!/usr/bin/env bash
# The clipboard exports of the real program on a virtual 1280 x 1024 X screen
# under openbox, driven with xdotool like a user:
#   1. "zum Programm", the planet "Kepler 5b", "Vorschlag für Kurvenanpassung";
#   2. "Diagramm" (Zwischenspeicher): the clipboard offers image/png; the
#      picture is 700 x 500, begins with the velocity axis, carries the
#      "Rv (m/s) " box at (4, 10) and the curve (180, 0, 0), and is otherwise
#      the screen's pixels from PaintBox1's corner on (export_check diagram);
#   3. "Oberfäche": a 1040 x 740 picture of the screen's top-left corner with
#      the window in it (export_check screen);
#   4. the readouts in the locale given: the text of Edit3 (period) and Edit5
#      (amplitude), selected and copied with Ctrl+A, Ctrl+C like a user would,
#      read back with xclip, carry the locale's decimal separator and the
#      values of the suggestion;
#   5. "Ende" ends the program with exit status 0.
# Clicks are at the centres of the controls, from the window definition
# (client coordinates of the window, which opens maximised without scroll
# bars on this screen; SW_CONTROL_POINT names the control_point program).
#
# usage: clipboard_export.sh PROGRAM EXPORT_CHECK OUT_DIR LOCALE PERIOD AMPLITUDE
#   LOCALE     the program's LANG and LC_ALL, e.g. C.UTF-8 or de_DE.UTF-8
#   PERIOD     the expected text of Edit3 after the suggestion, e.g. 3.548
#   AMPLITUDE  the expected text of Edit5 after the suggestion
set -euo pipefail

program=$1
check=$2
out=$3
locale=$4
period=$5
amplitude=$6

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
x_session_enter "$0" "$@"
x_session_start_window_manager

# shellcheck disable=SC2086 # the emulator's command line, split into words
LANG=$locale LC_ALL=$locale $emulator "$program" >"$out/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

x_session_wait_for_window

maximised() {
    read -r _ _ w h < <(geometry)
    [ "$w" -eq 1280 ] && [ "$h" -ge 705 ]
}
wait_for "the window to be maximised (now: $(geometry))" maximised
read -r cx cy cw ch < <(geometry)
echo "ok: client area ${cw}x${ch} at ${cx},${cy} (LANG=$locale)"

# "zum Programm", "Kepler 5b", "Vorschlag für Kurvenanpassung".
click_at $(point Button12)
click_at $(point RadioButton1)
click_at $(point Button7)

# "Diagramm" (Zwischenspeicher).
click_at $(point Button3)
wait_for "a 700 x 500 image/png on the clipboard" clipboard_png "$out/diagram.png" "700 x 500"
$emulator "$check" diagram "$out/diagram.png" "$cx" "$cy" "$out/screen-diagram.png" ||
    fail "the exported diagram (see $out)"

# "Oberfäche".
click_at $(point Button4)
wait_for "a 1040 x 740 image/png on the clipboard" clipboard_png "$out/screen.png" "1040 x 740"
$emulator "$check" screen "$out/screen.png" "$cx" "$cy" "$out/screen-screen.png" ||
    fail "the exported screen (see $out)"

# readout X Y: selects the text of the read-only edit at client (X, Y), copies
# it and prints what the clipboard then holds.
readout() {
    click_at "$1" "$2"
    xdotool key ctrl+a ctrl+c
    local text=""
    for _ in $(seq 1 300); do
        text=$(xclip -selection clipboard -o 2>/dev/null || true)
        if [ -n "$text" ] && [ "$text" != "$3" ]; then break; fi
        sleep 0.1
    done
    printf '%s' "$text"
}
# shellcheck disable=SC2046 # "X Y", two words
got_period=$(readout $(point Edit3) "")
[ "$got_period" = "$period" ] || fail "Edit3 reads '$got_period', expected '$period'"
echo "ok: Edit3 reads '$got_period'"
# shellcheck disable=SC2046 # "X Y", two words
got_amplitude=$(readout $(point Edit5) "$got_period")
[ "$got_amplitude" = "$amplitude" ] || fail "Edit5 reads '$got_amplitude', expected '$amplitude'"
echo "ok: Edit5 reads '$got_amplitude'"

# "Ende".
click_at $(point Button2)
wait_for "the program to end after 'Ende'" program_ended "$program_pid"
expect_exit_status "$program_pid" 0
echo "ok: 'Ende' ended the program with status 0"
echo "1 passed, 0 failed"
