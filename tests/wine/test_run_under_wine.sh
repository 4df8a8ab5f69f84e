#!/usr/bin/env bash
# The Windows run's Wine starter (cmake/wine/run_under_wine.sh) with a
# stand-in for Wine that fails its first starts as told: a start that ended
# before the program ran is tried again, at most three starts in all; a
# failure of the program itself is reported at once, with its status and
# its output.
#   test_run_under_wine.sh RUN_UNDER_WINE
set -uo pipefail
runner=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

# The stand-in: the first $FAILS starts end with status 1 and $MSG (if any)
# on standard error; later ones print "ran ARGS" and end with $RC.
cat >"$dir/wine" <<'STANDIN'
#!/usr/bin/env bash
n=$(cat "$COUNTER" 2>/dev/null || echo 0)
echo $((n + 1)) >"$COUNTER"
if [ "$n" -lt "$FAILS" ]; then
  [ -n "$MSG" ] && echo "$MSG" >&2
  exit 1
fi
echo "ran $*"
[ "$RC" -ne 0 ] && echo "1 FAILED TEST" >&2
exit "$RC"
STANDIN
chmod +x "$dir/wine"

failures=0
# name | silent failed starts | their message | the program's status |
# expected status | expected starts | expected output
while IFS='|' read -r name fails msg rc want_status want_starts want_out; do
  [ -z "$name" ] && continue
  rm -f "$dir/count"
  out=$(COUNTER="$dir/count" FAILS=$fails MSG=$msg RC=$rc \
        bash "$runner" "$dir/prefix" "$dir/wine" prog.exe --x 2>/dev/null)
  status=$?
  starts=$(cat "$dir/count")
  if [ "$status" != "$want_status" ] || [ "$starts" != "$want_starts" ] || [ "$out" != "$want_out" ]; then
    echo "FAIL $name: status $status, $starts starts, output \"$out\"" \
         "(expected $want_status, $want_starts, \"$want_out\")"
    failures=$((failures + 1))
  else
    echo "ok   $name"
  fi
done <<'CASES'
RunsAtOnce|0||0|0|1|ran prog.exe --x
ProgramFailureIsNotRepeated|0||1|1|1|ran prog.exe --x
SilentStartFailureIsRepeated|1||0|0|2|ran prog.exe --x
WineClientErrorIsRepeated|2|wine client error:0: recvmsg: Connection reset by peer|0|0|3|ran prog.exe --x
ThreeStartsAtMost|5||0|1|3|
OtherMessageIsTheProgramsFailure|1|err:module:import_dll Library foo.dll not found|0|1|1|
CASES

# The program's standard error stays on standard error.
err=$(COUNTER="$dir/count2" FAILS=0 MSG= RC=1 bash "$runner" "$dir/prefix" "$dir/wine" p.exe 2>&1 >/dev/null)
if [ "$err" != "1 FAILED TEST" ]; then
  echo "FAIL StandardErrorKept: \"$err\""
  failures=$((failures + 1))
else
  echo "ok   StandardErrorKept"
fi
exit $((failures > 0))
