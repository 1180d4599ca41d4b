#!/usr/bin/env bash
# Configures and builds one build type: release (default, gcc), asan (clang: AddressSanitizer + UBSan,
# every test program, and the fuzz targets as libFuzzer programs), or tsan (ThreadSanitizer, for the
# threaded code; no benchmarks).
# Usage: scripts/build.sh [release|asan|tsan] [--target NAME]... [extra cmake args...]
# With --target only the named targets (and what they need) are built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
shift || true
targets=()
extra=()
while (($#)); do
  if [[ $1 == --target ]]; then
    targets+=("$2")
    shift 2
  else
    extra+=("$1")
    shift
  fi
done
"$root/scripts/install-deps.sh"

# VELMORIA_DEBUG_INFO: the debug-information flag (default -g; CI uses -g1, line tables only, which is
# what a failure's stack trace needs, at a fraction of the disk and link time).
g=${VELMORIA_DEBUG_INFO:--g}
case "$kind" in
  release) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 $g -DNDEBUG"
                 -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 $g -DNDEBUG") ;;
  # One clang tree for the sanitizers and the fuzz targets: the libraries carry the fuzzer's coverage
  # counters, the test programs run on them, and the same objects link the libFuzzer programs
  # (scripts/fuzz.sh). clang also compiles the test programs in well under half of gcc's time here.
  asan)    args=(-DCMAKE_BUILD_TYPE=Debug -DVELMORIA_SANITIZE=ON -DVELMORIA_FUZZ=ON -DVELMORIA_BENCH=OFF
                 -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
                 -DCMAKE_CXX_FLAGS_DEBUG="$g -O1" -DCMAKE_C_FLAGS_DEBUG="$g -O1") ;;
  # clang as in the sanitizer build (its test programs compile faster than with gcc).
  tsan)    args=(-DCMAKE_BUILD_TYPE=Debug -DVELMORIA_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="$g -O1" -DCMAKE_C_FLAGS_DEBUG="$g -O1"
                 -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++
                 -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_C_FLAGS="-fsanitize=thread"
                 -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread") ;;
  *) echo "usage: $0 [release|asan|tsan]" >&2; exit 2 ;;
esac

# VELMORIA_WERROR=ON (set by CI) turns compiler warnings into errors.
args+=(-DVELMORIA_WERROR="${VELMORIA_WERROR:-OFF}")
# VELMORIA_UNITY_BATCH: the files of a library compiled as one unit (default 8; CI sets 0, a whole library
# per unit, which is the quickest on few cores and checks that no two files of a library clash).
# VELMORIA_TEST_WHOLE_PROGRAMS=ON (set by CI): one ctest per test program rather than one per test.
args+=(-DVELMORIA_TEST_WHOLE_PROGRAMS="${VELMORIA_TEST_WHOLE_PROGRAMS:-OFF}")
args+=(-DVELMORIA_UNITY_BATCH="${VELMORIA_UNITY_BATCH:-8}")

build="$root/build/$kind"
cmake -S "$root" -B "$build" -G Ninja "${args[@]}" "${extra[@]}" >/dev/null
if ((${#targets[@]})); then
  cmake --build "$build" --target "${targets[@]}"
else
  cmake --build "$build"
fi
