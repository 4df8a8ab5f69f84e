#!/usr/bin/env bash
# The program on a virtual 1280 x 1024 X screen under a small EWMH window
# manager (openbox):
#   1. its window appears with the title "Sternwippe";
#   2. it asks to be maximised: its _NET_WM_STATE holds both
#      _NET_WM_STATE_MAXIMIZED_VERT and _NET_WM_STATE_MAXIMIZED_HORZ (the
#      request itself, independent of any window manager);
#   3. the window manager granted it: the window's client area spans the whole
#      screen width and reaches the bottom edge, and a screenshot shows the
#      window's background (89, 89, 89) in the screen's bottom-right corner,
#      which the bare root window (black) would show otherwise. Without a
#      window manager a maximised window keeps its restored size (1098 x 1206
#      at 174, 428), so the window manager is part of the test;
#   4. the info panel (65, 65, 65) covers the layout at start; "zum Programm"
#      uncovers the window background beside the groups;
#   5. "Ende" ends the program with exit status 0.
# Screenshots: OUT_DIR/start.png and OUT_DIR/program.png.
#
# usage: window_starts_maximised.sh PROGRAM SCREEN_PROBE OUT_DIR
set -euo pipefail

program=$1
probe=$2
out=$3

# shellcheck source=x_session.sh
source "$(dirname "$0")/x_session.sh"
x_session_enter "$0" "$@"
screen_w=1280
screen_h=1024

x_session_start_window_manager

# shellcheck disable=SC2086 # the emulator's command line, split into words
$emulator "$program" >"$out/program.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

x_session_wait_for_window

# 1. Title.
title=$(xdotool getwindowname "$wid")
[ "$title" = "Sternwippe" ] || fail "title is '$title'"
echo "ok: window $wid titled '$title'"

# 2. The maximised state.
maximised() {
    local state
    state=$(xprop -id "$wid" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}
wait_for "_NET_WM_STATE maximised" maximised
echo "ok: $(xprop -id "$wid" _NET_WM_STATE)"

# 3. The window covers the screen: full width, down to the bottom edge.
covers_screen() {
    read -r x y w h < <(geometry)
    [ "$x" -eq 0 ] && [ "$w" -eq "$screen_w" ] && [ $((y + h)) -eq "$screen_h" ]
}
wait_for "the window to cover the screen (now: $(geometry))" covers_screen
read -r cx cy cw ch < <(geometry)
echo "ok: client area ${cw}x${ch} at ${cx},${cy}"

# pixel X Y: the colour at screen pixel (X, Y) as "R G B"; saves a screenshot.
pixel() {
    local shot=$1 x=$2 y=$3
    $emulator "$probe" "$shot" "$x" "$y" 2>/dev/null | awk '/^pixel/ {print $4, $5, $6}'
}
pixel_is() { [ "$(pixel "$1" "$2" "$3")" = "$4" ]; }

# 3. (continued) and 4. The window's background in the bottom-right corner
# of the screen, the info panel over the layout at client (1020, 300).
wait_for "the window's background at the screen's corner" \
    pixel_is "$out/start.png" $((screen_w - 1)) $((screen_h - 1)) "89 89 89"
pixel_is "$out/start.png" $((cx + 1020)) $((cy + 300)) "65 65 65" ||
    fail "the info panel does not cover client (1020, 300): $(pixel "$out/start.png" $((cx + 1020)) $((cy + 300)))"
echo "ok: start screen saved to $out/start.png"

# "zum Programm".
click_at $(point Button12)
wait_for "the info panel to close" \
    pixel_is "$out/program.png" $((cx + 1020)) $((cy + 300)) "89 89 89"
echo "ok: program screen saved to $out/program.png"

# 5. "Ende".
click_at $(point Button2)
wait_for "the program to end after 'Ende'" program_ended "$program_pid"
expect_exit_status "$program_pid" 0
echo "ok: 'Ende' ended the program with status 0"
echo "1 passed, 0 failed"
