#!/usr/bin/env bash
# Starts a program under a private X server (Xvfb) with a clean library
# environment, waits until it shows a window with the given name, checks
# that it is still running and, if given, that the window's WM_CLASS class
# is WM_CLASS_NAME (what the desktop entry's StartupWMClass names), then
# ends it.
#   start_under_xvfb.sh PROGRAM WINDOW_NAME [WM_CLASS_NAME]
# Exit status 0 when the window appeared as expected. SW_EMULATOR, if set,
# is the command line of the emulator that runs PROGRAM (qemu-aarch64-static
# for the arm64 package).
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 PROGRAM WINDOW_NAME [WM_CLASS_NAME]" >&2
  exit 2
fi

# Xvfb and xauth: private_x_server.sh checks them.
for tool in xdotool xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "needs $tool (tools/dev.sh installs it)" >&2
    exit 2
  fi
done

# The inner script runs with DISPLAY set to the private server.
inner='
set -u
# shellcheck source=../support/x_tools.sh
source "$SW_X_TOOLS"
program=$1
name=$2
wmclass=${3:-}
log=$(mktemp)

# shellcheck disable=SC2086 # the emulator command line, split into words
env -u LD_LIBRARY_PATH -u LD_PRELOAD -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH \
    -u QEMU_LD_PREFIX QT_QPA_PLATFORM=xcb ${SW_EMULATOR:-} "$program" >"$log" 2>&1 &
pid=$!
# Whatever happens, the program ends and its output is shown.
trap "kill -KILL $pid 2>/dev/null || true; echo \"--- program output ---\"; cat \"$log\"; rm -f \"$log\"" EXIT

# Start-up takes about a second; a minute at most.
wait_for_window "$name" "$pid" 60

echo "window $wid: \"$(xdotool getwindowname "$wid")\", geometry:"
xdotool getwindowgeometry "$wid" || true

classes=$(xprop -id "$wid" WM_CLASS)
echo "$classes"
if [ -n "$wmclass" ] && [ "${classes##*, }" != "\"$wmclass\"" ]; then
  fail "WM_CLASS names another class than \"$wmclass\""
fi

program_ended "$pid" && fail "the program ended right after showing its window"
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
exit 0
'

here=$(dirname "${BASH_SOURCE[0]}")
export SW_X_TOOLS="$here/../support/x_tools.sh"
exec bash "$here/../support/private_x_server.sh" 1280x1024x24 bash -c "$inner" start_under_xvfb "$@"
