#!/usr/bin/env bash
# Set-up, build and run for a fresh Debian/Ubuntu machine.
#   tools/dev.sh run           install what is missing, build, start the program
#   tools/dev.sh test          install what is missing, build, run every test,
#                              then the tests under the sanitizers, a minute of
#                              the fuzz target, then the arm64 and Windows runs
#                              (test-arm64, test-windows)
#   tools/dev.sh quick         build and run the x86-64 tests only (everyday work)
#   tools/dev.sh test-arm64    cross-build for Debian arm64 and run the whole
#                              suite, the end-to-end and the package tests
#                              under qemu-aarch64-static
#   tools/dev.sh test-windows  cross-build the plain-C++ layers and their tests for
#                              Windows (MinGW-w64) with both back ends of the
#                              number type and run them under Wine
#   tools/dev.sh web           build the browser edition with emscripten:
#                              build/web/sternwippe.html (one self-contained
#                              file) and build/web/site/ (installable web app)
#   tools/dev.sh test-web      the browser edition and its tests in Chromium,
#                              Firefox and WebKit (part of "test")
#   tools/dev.sh fuzz [SECONDS]  the fuzz target of the program's events (clang,
#                              libFuzzer, sanitizers), 60 s or SECONDS (part of
#                              "test" with 60 s)
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev
          libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
          xvfb xauth xdotool xclip x11-utils locales openbox
          dpkg-dev file desktop-file-utils appstream)
# Qt's German texts (context menus, message box buttons); the package needs it too.
packages+=(qt6-translations-l10n)
# The cross-builds: Debian's arm64 multiarch packages and qemu-user for the
# arm64 run, MinGW-w64 and Wine (its loader is /usr/lib/wine/wine64 without
# the recommended packages) for the Windows run.
arm64_packages=(g++-aarch64-linux-gnu qemu-user-static
                qt6-base-dev:arm64 libgl-dev:arm64
                libgtest-dev:arm64 libgmock-dev:arm64 libbenchmark-dev:arm64)
windows_packages=(g++-mingw-w64-x86-64-posix wine64 googletest)
# The browser edition: Debian's emscripten (its libraries come prebuilt) and,
# for its tests, Debian's browsers in three engines: Chromium (driven by
# playwright-core from npm), Firefox ESR (WebDriver BiDi, puppeteer-core from
# npm) and WebKitGTK's MiniBrowser (WebKitWebDriver) on a private Xvfb.
web_packages=(cmake ninja-build emscripten)
web_test_packages=(emscripten chromium firefox-esr webkit2gtk-driver libwebkit2gtk-4.1-0 xvfb xauth)
# The fuzz target: Debian's clang 14 with its libFuzzer and sanitizer runtimes.
fuzz_packages=(clang-14 libclang-rt-14-dev)
case "${1:-run}" in
  test) packages+=("${arm64_packages[@]}" "${windows_packages[@]}" "${web_test_packages[@]}"
                  "${fuzz_packages[@]}") ;;
  test-arm64) packages+=("${arm64_packages[@]}") ;;
  test-windows) packages+=("${windows_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  test-web) packages+=("${web_test_packages[@]}") ;;
  fuzz) packages=(cmake ninja-build "${fuzz_packages[@]}") ;;
esac
# Node.js and npm for the page's generator and the browser tests, unless a
# node is there already (from Debian or elsewhere).
case "${1:-run}" in
  test | web | test-web)
    command -v node >/dev/null || packages+=(nodejs)
    command -v npm >/dev/null || packages+=(npm)
    ;;
esac

SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  if [[ " ${missing[*]}" == *:arm64* ]] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $SUDO dpkg --add-architecture arm64
  fi
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)

test_x86_64() {
  cmake --preset dev
  cmake --build --preset dev -j "$jobs"
  ctest --preset dev -j "$jobs"
}

test_sanitizers() {
  # The same suite once more under AddressSanitizer and
  # UndefinedBehaviorSanitizer (the end-to-end and package tests excepted).
  cmake --preset asan
  cmake --build --preset asan -j "$jobs"
  ctest --preset asan -j "$jobs"
}

test_fuzz() {
  # Random event sequences against the program core for a minute (or
  # STERNWIPPE_FUZZ_SECONDS), from the committed seeds in tests/fuzz/corpus.
  cmake --preset fuzz -DSTERNWIPPE_FUZZ_SECONDS="${1:-60}"
  cmake --build --preset fuzz -j "$jobs"
  ctest --preset fuzz
}

test_arm64() {
  # Every arm64 test program runs under qemu-aarch64-static (the kernel is
  # not asked to run arm64 programs itself).
  cmake --preset arm64
  cmake --build --preset arm64 -j "$jobs"
  ctest --preset arm64 -j "$jobs"
}

# shellcheck source=../cmake/wine/wine_env.sh
source cmake/wine/wine_env.sh
wine_in() {
  # wine_in PRESET PROGRAM ARGS...: a Wine program in that build's prefix.
  wine_env "$PWD/build/$1/wineprefix" "${@:2}"
}

test_windows() {
  # The Wine prefix of each build is made once before the first test program
  # runs (the test discovery after linking has a time limit). Its wineserver
  # then stays up until the tests are done: by default it quits 3 s after its
  # last client, and a test program that connects while it quits fails with
  # "wine client error:0: recvmsg: Connection reset by peer". Wine's own
  # services start with it, before any test, so that they do not inherit a
  # test's output (CTest would wait for that pipe to close).
  local preset
  for preset in windows windows-soft; do
    cmake --preset "$preset"
    wine_in "$preset" /usr/lib/wine/wine64 wineboot --init
    wine_in "$preset" /usr/lib/wine/wineserver --wait
    wine_in "$preset" /usr/lib/wine/wineserver --persistent </dev/null >/dev/null 2>&1
    wine_in "$preset" /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1
    trap "wine_in $preset /usr/lib/wine/wineserver --kill || true" EXIT
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
    wine_in "$preset" /usr/lib/wine/wineserver --kill
    trap - EXIT
  done
}

build_web() {
  # Debian's emcc finds its JavaScript helpers through NODE_PATH.
  export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
  emcmake cmake -S web -B build/web/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
  cmake --build build/web/wasm -j "$jobs"
  node web/tools/build-page.mjs
}

test_web() {
  # The page in Chromium, Firefox and WebKit against the desktop program's
  # values, printed by print_web_reference (dev preset). The npm packages
  # bring no browser of their own.
  build_web
  (cd web && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 PUPPETEER_SKIP_DOWNLOAD=1 \
    npm ci --no-audit --no-fund --loglevel=error)
  [ -f build/dev/build.ninja ] || cmake --preset dev
  cmake --build --preset dev -j "$jobs" --target print_web_reference
  SW_WEB_REFERENCE_PROGRAM="$PWD/build/dev/tests/web/print_web_reference" node --test --test-timeout=600000 web/test/
}

timed() {
  local start=$SECONDS
  "$@"
  echo "== $1: $((SECONDS - start)) s"
}

case "${1:-run}" in
  run)
    cmake --preset dev
    cmake --build --preset dev -j "$jobs" --target sternwippe
    exec ./build/dev/ui/sternwippe
    ;;
  test)
    timed test_x86_64
    timed test_web
    timed test_sanitizers
    timed test_fuzz
    timed test_arm64
    timed test_windows
    ;;
  quick)
    test_x86_64
    ;;
  test-arm64)
    timed test_arm64
    ;;
  test-windows)
    timed test_windows
    ;;
  web)
    build_web
    ;;
  test-web)
    timed test_web
    ;;
  fuzz)
    timed test_fuzz "${2:-60}"
    ;;
  *)
    echo "usage: $0 run|test|quick|test-arm64|test-windows|web|test-web|fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
