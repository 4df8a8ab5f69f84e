#!/usr/bin/env bash
# Makes the screenshot that the AppStream metainfo names
# (<home page>/screenshots/sternwippe.png; publish this file there):
# starts the built program under a private X server, leaves the info page,
# chooses HAT-P-2b, asks for the suggested fit and grabs the window.
#   bash packaging/screenshots/make_screenshot.sh [PROGRAM]
# PROGRAM defaults to build/dev/ui/sternwippe. Needs Xvfb, xauth, xdotool and
# ImageMagick's import.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$(realpath "${1:-$here/../../build/dev/ui/sternwippe}")"
out="$here/sternwippe.png"

inner='
set -eu
# shellcheck source=../../tests/support/x_tools.sh
source "$SW_X_TOOLS"
program=$1
out=$2
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
pid=$!
trap "kill $pid 2>/dev/null || true" EXIT
wait_for_window Sternwippe "$pid" 60
# Without a window manager the window keeps its restored bounds: put the
# layout (1025 x 705 and the border) into view.
xdotool windowmove "$wid" 0 0 windowsize "$wid" 1033 713
sleep 0.5
click() { click_at "$1" "$2"; sleep 0.5; }
click 532 684   # "zum Programm"
click 900 288   # HAT-P-2b
click 940 474   # "Vorschlag für Kurvenanpassung"
sleep 1
import -window "$wid" "$out"
'
export SW_X_TOOLS="$here/../../tests/support/x_tools.sh"
bash "$here/../../tests/support/private_x_server.sh" 1280x800x24 \
    bash -c "$inner" make_screenshot "$program" "$out"
echo "wrote $out"
