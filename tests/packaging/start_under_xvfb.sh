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
program=$1
name=$2
wmclass=${3:-}
log=$(mktemp)
trap "rm -f \"\$log\"" EXIT

# shellcheck disable=SC2086 # the emulator command line, split into words
env -u LD_LIBRARY_PATH -u LD_PRELOAD -u QT_PLUGIN_PATH -u QT_QPA_PLATFORM_PLUGIN_PATH \
    -u QEMU_LD_PREFIX QT_QPA_PLATFORM=xcb ${SW_EMULATOR:-} "$program" >"$log" 2>&1 &
pid=$!

window=""
# Poll for up to a minute (start-up takes about a second).
SECONDS=0
while [ "$SECONDS" -lt 60 ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    echo "the program ended (status $status) before showing a window named \"$name\""
    echo "--- program output ---"; cat "$log"
    exit 1
  fi
  window=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1 || true)
  if [ -n "$window" ]; then
    break
  fi
  sleep 0.1
done

if [ -z "$window" ]; then
  echo "no window named \"$name\" appeared"
  echo "--- program output ---"; cat "$log"
  kill -KILL "$pid" 2>/dev/null || true
  exit 1
fi

echo "window $window: \"$(xdotool getwindowname "$window")\", geometry:"
xdotool getwindowgeometry "$window" || true

classes=$(xprop -id "$window" WM_CLASS)
echo "$classes"
if [ -n "$wmclass" ] && [ "${classes##*, }" != "\"$wmclass\"" ]; then
  echo "WM_CLASS names another class than \"$wmclass\""
  kill -KILL "$pid" 2>/dev/null || true
  exit 1
fi

if ! kill -0 "$pid" 2>/dev/null; then
  echo "the program ended right after showing its window"
  cat "$log"
  exit 1
fi
kill -TERM "$pid"
wait "$pid" 2>/dev/null || true
echo "--- program output ---"; cat "$log"
exit 0
'

here=$(dirname "${BASH_SOURCE[0]}")
exec bash "$here/../support/private_x_server.sh" 1280x1024x24 bash -c "$inner" start_under_xvfb "$@"
