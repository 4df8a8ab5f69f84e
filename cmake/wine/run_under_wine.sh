#!/usr/bin/env bash
# Runs a Windows program of the cross-build under Wine in the build tree's
# prefix (wine_env.sh):
#   run_under_wine.sh PREFIX WINE64 PROGRAM [ARGS...]
# Exit status and output are the program's.
#
# Now and then, with test programs started side by side, Wine itself ends
# within milliseconds before the program has run: a non-zero status with
# no output at all, or only "wine client error: ...". Every program run
# this way is a GoogleTest program, which always prints something, so such
# a start is tried again (three starts at most) with a line on standard
# error; a failure of the program itself is reported as it is.
set -uo pipefail

if [ $# -lt 3 ]; then
  echo "usage: $0 PREFIX WINE64 PROGRAM [ARGS...]" >&2
  exit 2
fi
prefix=$1
wine=$2
shift 2
# shellcheck source=wine_env.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine_env.sh"

dir=$(mktemp -d)
# The output so far when CTest ends the run (time limit).
trap 'cat "$dir/out"; cat "$dir/err" >&2; rm -rf "$dir"; exit 143' TERM INT
trap 'rm -rf "$dir"' EXIT

attempt=1
while true; do
  status=0
  wine_env "$prefix" "$wine" "$@" >"$dir/out" 2>"$dir/err" || status=$?
  not_started=false
  if [ "$status" -ne 0 ] && [ ! -s "$dir/out" ]; then
    if [ ! -s "$dir/err" ] || ! grep -qv '^wine client error' "$dir/err"; then
      not_started=true
    fi
  fi
  if ! $not_started || [ "$attempt" -ge 3 ]; then
    break
  fi
  echo "run_under_wine: Wine ended (status $status) before $(basename "$1") ran$(
    [ -s "$dir/err" ] && printf ' (%s)' "$(head -c 200 "$dir/err")"); starting it again" >&2
  attempt=$((attempt + 1))
done
cat "$dir/out"
cat "$dir/err" >&2
exit "$status"
