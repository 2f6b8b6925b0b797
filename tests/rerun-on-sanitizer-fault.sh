#!/bin/sh
# Runs one test program and passes its output and exit code through.
# LeakSanitizer's own tracer thread can crash at exit while it stops the GL
# driver's worker threads ("LeakSanitizer has encountered a fatal error"):
# that is a fault of the checker, not a finding, so such a run is repeated
# once. A leak report, a failed test or any other exit is never repeated.
out=$(mktemp "${TMPDIR:-/tmp}/tv2-test.XXXXXX") || exec "$@"
"$@" >"$out" 2>&1
rc=$?
cat "$out"
if [ "$rc" -ne 0 ] &&
   grep -q "LeakSanitizer has encountered a fatal error" "$out" &&
   ! grep -q "LeakSanitizer: detected memory leaks" "$out" &&
   ! grep -q "^\[  FAILED  \]" "$out"; then
    echo "-- the leak checker itself failed at exit; running the test once more"
    "$@"
    rc=$?
fi
rm -f "$out"
exit "$rc"
