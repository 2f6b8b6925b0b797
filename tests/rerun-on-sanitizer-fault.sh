#!/usr/bin/env bash
# Runs one test program with the sanitizer options the suites need and passes
# its output (live) and exit code through.
#
# intercept_tls_get_addr=0: the runtime's own record of dynamic TLS blocks
# goes wrong for the GL driver's libraries (garbage bounds), and the leak
# checker's tracer then crashes at exit scanning them ("LeakSanitizer has
# encountered a fatal error"). Those blocks stay reachable through each
# thread's static TLS, so leak checking loses nothing. Should the checker
# still fail on its own, that run is repeated once; a leak report, a failed
# test or any other exit is never repeated. Options already set by the caller
# come after ours and win.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
export ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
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
