# Shared by the end-to-end scripts: a private X screen (1280 x 1024, or
# SW_E2E_SCREEN, e.g. 2560x1600x24, for the scaled tests) under
# openbox (an EWMH window manager, so that "maximised" is granted), helpers to
# wait for it and for the program's window, and clean-up of what was started.
# Source it after setting `out`, then call x_session_enter "$0" "$@" first.
# The programs of a cross-build run under the emulator named by SW_EMULATOR
# (e.g. qemu-aarch64-static); the scripts start every built program as
# $emulator PROGRAM, which is the program alone when SW_EMULATOR is empty.
emulator=${SW_EMULATOR:-}

# x_session_enter SCRIPT ARGS...: outside the virtual screen, checks the tools
# and runs SCRIPT again under a private X server (which checks its own
# tools); inside, returns.
x_session_enter() {
    if [ -z "${SW_E2E_INNER:-}" ]; then
        for tool in xdotool xprop xwininfo xclip openbox file; do
            if ! command -v "$tool" >/dev/null; then
                echo "FAIL: $tool is missing (tools/dev.sh installs it)"
                exit 1
            fi
        done
        mkdir -p "$out"
        exec env SW_E2E_INNER=1 bash "$(dirname "${BASH_SOURCE[0]}")/../support/private_x_server.sh" \
            "${SW_E2E_SCREEN:-1280x1024x24}" bash "$@"
    fi
    export QT_QPA_PLATFORM=xcb
    unset WAYLAND_DISPLAY
    pids=()
    trap x_session_cleanup EXIT
}

x_session_cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
}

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

window_manager_ready() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# Starts openbox and waits until it manages the screen. An openbox that has
# not taken the screen after 45 s (it exited, or hangs on a busy machine) is
# ended and started once more; its log goes with the failure.
x_session_start_window_manager() {
    local attempt
    for attempt in 1 2; do
        openbox --sm-disable >"$out/openbox.log" 2>&1 &
        local wm=$!
        pids+=("$wm")
        if poll 450 window_manager_ready; then
            return 0
        fi
        kill "$wm" 2>/dev/null || true
        wait "$wm" 2>/dev/null || true
        echo "openbox, attempt $attempt:" && cat "$out/openbox.log"
    done
    fail "timed out waiting for the window manager"
}

# x_session_wait_for_window: waits for the program's visible window and sets
# `wid` to it.
x_session_wait_for_window() {
    find_window() { xdotool search --onlyvisible --name '^Sternwippe$' | head -1 | grep -q .; }
    wait_for "the program's window" find_window
    wid=$(xdotool search --onlyvisible --name '^Sternwippe$' | head -1)
}

# geometry: "X Y WIDTH HEIGHT" of the client area of window `wid`.
geometry() {
    xwininfo -id "$wid" | awk '
        /Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
        END {print x, y, w, h}'
}
