#!/usr/bin/env bash
# The program at a display scale factor (QT_SCALE_FACTOR, as a projector set-up
# or a high-density screen uses it) on a virtual 2560 x 1600 X screen under
# openbox, driven with xdotool like a user:
#   1. the window opens maximised and the whole layout (1025 x 705 of the
#      program's pixels) fits without scroll bars;
#   2. "zum Programm", "Kepler 5b", "Vorschlag für Kurvenanpassung" work by
#      mouse at the scaled positions;
#   3. "Diagramm" puts a 700 x 500 picture on the clipboard that holds the
#      whole diagram from the velocity axis to the right-hand frame and the
#      bottom frame, with the curve, as the screen shows it (scaled down);
#   4. "Oberfäche" puts a 1040 x 740 picture on the clipboard that holds the
#      same part of the screen as at scale 1 (the top-left 1040 x 740 of the
#      program's pixels, scaled down), so the whole layout is in it, not only
#      its top-left part;
#   5. "Ende" ends the program with exit status 0.
# Screenshot of the screen: OUT_DIR/screen-screen.png.
#
# usage: scaled_export.sh PROGRAM EXPORT_CHECK OUT_DIR SCALE
set -euo pipefail

program=$1
check=$2
out=$3
scale=$4

export SW_E2E_SCREEN=2560x1600x24
# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
x_session_enter "$0" "$@"
x_session_start_window_manager

# shellcheck disable=SC2086 # the emulator's command line, split into words
QT_SCALE_FACTOR=$scale LANG=C.UTF-8 LC_ALL=C.UTF-8 $emulator "$program" >"$out/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

x_session_wait_for_window

# px N: N pixels of the program in screen (device) pixels.
px() { awk -v n="$1" -v s="$scale" 'BEGIN { printf "%d", n * s + 0.5 }'; }

maximised() {
    read -r _ _ w h < <(geometry)
    [ "$w" -eq 2560 ] && [ "$h" -ge "$(px 705)" ]
}
wait_for "the window to be maximised (now: $(geometry))" maximised
read -r cx cy cw ch < <(geometry)
echo "ok: client area ${cw}x${ch} at ${cx},${cy} at scale $scale"

# click X Y: a left click at (X, Y) of the layout, in the program's pixels.
click() { click_at "$(px "$1")" "$(px "$2")"; }


# "zum Programm", "Kepler 5b", "Vorschlag für Kurvenanpassung".
click $(point Button12)
click $(point RadioButton1)
click $(point Button7)

# "Diagramm" (Zwischenspeicher).
click $(point Button3)
wait_for "a 700 x 500 image/png on the clipboard" clipboard_png "$out/diagram.png" "700 x 500"
$emulator "$check" diagram "$out/diagram.png" "$cx" "$cy" "$out/screen-diagram.png" "$scale" ||
    fail "the exported diagram (see $out)"

# "Oberfäche".
click $(point Button4)
wait_for "a 1040 x 740 image/png on the clipboard" clipboard_png "$out/screen.png" "1040 x 740"
$emulator "$check" screen "$out/screen.png" "$cx" "$cy" "$out/screen-screen.png" "$scale" ||
    fail "the exported screen (see $out)"

# "Ende".
click $(point Button2)
wait_for "the program to end after 'Ende'" program_ended "$program_pid"
expect_exit_status "$program_pid" 0
echo "ok: 'Ende' ended the program with status 0"
echo "1 passed, 0 failed"
