#!/usr/bin/env bash
# Runs COMMAND under a private virtual X server (Xvfb), ends the server
# afterwards and exits with COMMAND's status.
#   private_x_server.sh SCREEN COMMAND [ARGS...]
# SCREEN is WIDTHxHEIGHTxDEPTH, e.g. 1280x1024x24.
#
# The server picks a free display number itself (-displayfd) and reports it
# once it accepts connections, so any number of these run side by side: no
# two can settle on the same number, as two `xvfb-run -a` started together
# can (both see the number free, one server fails, and the other's client
# connects to a server with a different cookie). The server admits only
# clients with the cookie of its own authority file and no TCP connections.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 SCREEN COMMAND [ARGS...]" >&2
  exit 2
fi
screen=$1
shift

for tool in Xvfb xauth; do
  if ! command -v "$tool" >/dev/null; then
    echo "needs $tool (tools/dev.sh installs it)" >&2
    exit 2
  fi
done

dir=$(mktemp -d)
server=""
cleanup() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# The server loads every cookie of its authority file, whatever display the
# entry names; the client needs an entry for the display it connects to,
# which is added once the number is known.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$dir/auth"
xauth -q -f "$dir/auth" add :0 MIT-MAGIC-COOKIE-1 "$cookie"

mkfifo "$dir/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -auth "$dir/auth" \
    3>"$dir/display" >"$dir/server.log" 2>&1 &
server=$!

# The number arrives when the server is ready; end of file means it failed.
number=""
read -r -t 60 number <"$dir/display" || true
if ! [[ "$number" =~ ^[0-9]+$ ]]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/server.log" >&2
  exit 1
fi
xauth -q -f "$dir/auth" add ":$number" MIT-MAGIC-COOKIE-1 "$cookie"

status=0
DISPLAY=":$number" XAUTHORITY="$dir/auth" "$@" || status=$?
exit "$status"
