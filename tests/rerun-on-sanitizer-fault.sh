#!/usr/bin/env bash
# Runs one test program and passes its output (live) and exit code through.
# LeakSanitizer's own tracer thread can crash at exit while it stops the GL
# driver's worker threads ("LeakSanitizer has encountered a fatal error"):
# that is a fault of the checker, not a finding, so such a run is repeated
# once. A leak report, a failed test or any other exit is never repeated.
out=$(mktemp "${TMPDIR:-/tmp}/tv2-test.XXXXXX") || exec "$@"
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
rc=${PIPESTATUS[0]}
if [ "$rc" -ne 0 ] &&
   grep -q "LeakSanitizer has encountered a fatal error" "$out" &&
   ! grep -q "LeakSanitizer: detected memory leaks" "$out" &&
   ! grep -q "^\[  FAILED  \]" "$out"; then
    echo "-- the leak checker itself failed at exit; running the test once more"
    "$@"
    rc=$?
fi
exit "$rc"
