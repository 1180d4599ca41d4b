#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests: every test in the normal build and in the
# AddressSanitizer + UndefinedBehaviorSanitizer build (clang; there the fuzz targets are libFuzzer
# programs, run over their seeds, their regressions and a few hundred mutations), and the threaded
# tests (label "thread") in the ThreadSanitizer build, which builds only the test programs they need.
# Extra arguments go to ctest (such as -L net).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
# One test more than there are cores: the tests wait for about a tenth of their time (starting, files,
# loopback sockets), and the extra one keeps the cores busy meanwhile.
jobs=$(($(nproc) + 1))

"$root/scripts/install-deps.sh"

echo "== release build"
"$root/scripts/build.sh" release
soak_pid=
if (($# == 0)); then
  # The soak check (label "soak": minutes of one headless run, a core at most) runs beside the other
  # tests and the sanitizer build; its result is given before the thread build. Listing the tests
  # first writes the test programs' lists once, which two ctest runs must not write at the same time.
  ctest --test-dir "$root/build/release" -N >/dev/null
  soak_log="$root/build/release/soak-check.log"
  ctest --test-dir "$root/build/release" --output-on-failure --no-tests=error -L '^soak$' >"$soak_log" 2>&1 &
  soak_pid=$!
  trap '[[ -z $soak_pid ]] || kill "$soak_pid" 2>/dev/null || true' EXIT
  ctest --test-dir "$root/build/release" --output-on-failure --no-tests=error -j "$jobs" -LE '^soak$'
else
  ctest --test-dir "$root/build/release" --output-on-failure --no-tests=error -j "$jobs" "$@"
fi

echo "== sanitizer and fuzz build"
"$root/scripts/build.sh" asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$root/build/asan" --output-on-failure --no-tests=error -j "$jobs" "$@"

if [[ -n $soak_pid ]]; then
  echo "== soak check (normal build)"
  soak_status=0
  wait "$soak_pid" || soak_status=$?
  soak_pid=
  cat "$soak_log"
  ((soak_status == 0)) || exit "$soak_status"
fi

echo "== thread build"
# Only the test programs of the threaded code (label "thread"; see tests/CMakeLists.txt).
"$root/scripts/build.sh" tsan --target velmoria_thread_tests
export TSAN_OPTIONS=${TSAN_OPTIONS:-suppressions=$root/tests/tsan-system-libraries.supp}
# With a label of the caller's choosing the thread build may have nothing to run.
ctest --test-dir "$root/build/tsan" --output-on-failure --no-tests="$( (($#)) && echo ignore || echo error)" \
  -j "$jobs" -L '^thread$' "$@"
