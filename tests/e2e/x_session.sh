# Shared by the end-to-end scripts: a private X screen (1280 x 1024, or
# SW_E2E_SCREEN, e.g. 2560x1600x24, for the scaled tests) under
# openbox (an EWMH window manager, so that "maximised" is granted), helpers to
# wait for it and for the program's window, and clean-up of what was started.
# Source it after setting `out`, then call x_session_enter "$0" "$@" first.
# The helpers shared with the other scripts that drive the program (fail,
# wait_for, geometry, click_at, clipboard_png ...) come from
# tests/support/x_tools.sh.
# The programs of a cross-build run under the emulator named by SW_EMULATOR
# (e.g. qemu-aarch64-static); the scripts start every built program as
# $emulator PROGRAM, which is the program alone when SW_EMULATOR is empty.
emulator=${SW_EMULATOR:-}

# point NAME: where to click the control NAME, "X Y" in layout pixels (its
# centre in the window definition, printed by control_point, which the tests
# name in SW_CONTROL_POINT).
point() {
    # shellcheck disable=SC2086 # the emulator's command line, split into words
    $emulator "$SW_CONTROL_POINT" "$1"
}

# shellcheck source=../support/x_tools.sh
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_tools.sh"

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
        exec env SW_E2E_INNER=1 bash "$x_tools_dir/private_x_server.sh" \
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
    wait_for_window Sternwippe
}
