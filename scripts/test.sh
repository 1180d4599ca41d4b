#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test twice: in the normal build and in the
# AddressSanitizer + UndefinedBehaviorSanitizer build. Extra arguments go to ctest (such as -L net).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

"$root/scripts/install-deps.sh"

echo "== release build"
"$root/scripts/build.sh" release
ctest --test-dir "$root/build/release" --output-on-failure --no-tests=error -j "$jobs" "$@"

echo "== sanitizer build"
"$root/scripts/build.sh" asan
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir "$root/build/asan" --output-on-failure --no-tests=error -j "$jobs" "$@"
