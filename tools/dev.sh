#!/usr/bin/env bash
# Set-up, build and run for a fresh Debian/Ubuntu machine.
#   tools/dev.sh run    install what is missing, build, start the program
#   tools/dev.sh test   install what is missing, build, run every test, then
#                       build and run the tests under the sanitizers
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
          xvfb xauth xdotool xclip x11-utils locales openbox
          dpkg-dev file desktop-file-utils appstream)
# Qt's German texts (context menus, message box buttons); the package needs it too.
packages+=(qt6-translations-l10n)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
case "${1:-run}" in
  run)
    cmake --preset dev
    cmake --build --preset dev -j "$jobs" --target sternwippe
    exec ./build/dev/ui/sternwippe
    ;;
  test)
    cmake --preset dev
    cmake --build --preset dev -j "$jobs"
    ctest --preset dev -j "$jobs"
    # The same suite once more under AddressSanitizer and
    # UndefinedBehaviorSanitizer (the end-to-end and package tests excepted).
    cmake --preset asan
    cmake --build --preset asan -j "$jobs"
    ctest --preset asan -j "$jobs"
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
