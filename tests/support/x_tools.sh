# shellcheck shell=bash
# What the scripts that drive the real program on an X screen share (the
# end-to-end tests, the package's start test, the screenshot): waiting,
# finding the program's window, clicking a control, checking a PNG, ending
# the program. Source it; it defines functions only and sets no shell
# options. The private X server itself is private_x_server.sh beside it
# (run_in_private_x_server below).

# The folder of this library, for the scripts that source it.
x_tools_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# fail MESSAGE...: prints "FAIL: MESSAGE" and ends the script with status 1.
fail() {
    echo "FAIL: $*"
    exit 1
}

# poll TICKS COMMAND...: retries COMMAND every 0.1 s, at most TICKS times,
# until it succeeds; fails if it never does.
poll() {
    local ticks=$1
    shift
    for _ in $(seq 1 "$ticks"); do
        if "$@" >/dev/null 2>&1; then return 0; fi
        sleep 0.1
    done
    return 1
}

# wait_for DESCRIPTION COMMAND...: COMMAND retried for at most 90 s until it
# succeeds (a busy machine, or an emulated program, can take well over the
# usual second).
wait_for() {
    local what=$1
    shift
    poll 900 "$@" || fail "timed out waiting for $what"
}

# find_window NAME: prints the id of the first visible window whose title is
# exactly NAME; fails if there is none.
find_window() {
    local id
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && echo "$id"
}

# wait_for_window NAME [PID [SECONDS]]: waits until a visible window titled
# NAME appears and sets `wid` to it. With PID, fails at once when that
# process ends first; SECONDS (default 90) is the longest wait.
wait_for_window() {
    local name=$1 pid=${2:-} ticks=$((${3:-90} * 10))
    wid=""
    for _ in $(seq 1 "$ticks"); do
        wid=$(find_window "$name" || true)
        if [ -n "$wid" ]; then return 0; fi
        if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
            fail "the program ended before showing a window named \"$name\""
        fi
        sleep 0.1
    done
    fail "timed out waiting for a window named \"$name\""
}

# geometry: "X Y WIDTH HEIGHT" of the client area of window `wid`.
geometry() {
    xwininfo -id "$wid" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
        END {print x, y, w, h}'
}

# click_at X Y: a left click at client (X, Y) of window `wid`.
click_at() {
    xdotool mousemove --window "$wid" "$1" "$2" click 1
}

# png_size FILE: "WIDTH x HEIGHT" of a PNG file, nothing for another file.
png_size() {
    file -b "$1" | sed -n 's/^PNG image data, \([0-9]*\) x \([0-9]*\),.*/\1 x \2/p'
}

# clipboard_png FILE SIZE: writes the clipboard's image/png to FILE and
# succeeds once it is a PNG of SIZE ("WIDTH x HEIGHT").
clipboard_png() {
    xclip -selection clipboard -t image/png -o >"$1" 2>/dev/null && [ "$(png_size "$1")" = "$2" ]
}

# program_ended PID: the process has ended.
program_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# expect_exit_status PID STATUS: waits for the process and fails unless it
# ended with STATUS.
expect_exit_status() {
    local status=0
    wait "$1" || status=$?
    [ "$status" -eq "$2" ] || fail "the program ended with status $status"
}

# run_in_private_x_server SCREEN COMMAND...: COMMAND under a private Xvfb of
# SCREEN (WIDTHxHEIGHTxDEPTH), which ends with it.
run_in_private_x_server() {
    bash "$x_tools_dir/private_x_server.sh" "$@"
}
