#!/usr/bin/env bash
# Configures and builds one build type: release (default), asan (AddressSanitizer + UBSan) or fuzz
# (clang libFuzzer targets), or tsan (ThreadSanitizer, for the threaded code; no benchmarks).
# Usage: scripts/build.sh [release|asan|fuzz|tsan] [extra cmake args...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
kind=${1:-release}
shift || true
"$root/scripts/install-deps.sh"

case "$kind" in
  release) args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan)    args=(-DCMAKE_BUILD_TYPE=Debug -DVELMORIA_SANITIZE=ON -DVELMORIA_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-g -O1") ;;
  fuzz)    args=(-DCMAKE_BUILD_TYPE=Debug -DVELMORIA_FUZZ=ON -DVELMORIA_BENCH=OFF -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-g -O1") ;;
  tsan)    args=(-DCMAKE_BUILD_TYPE=Debug -DVELMORIA_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" -DCMAKE_C_FLAGS_DEBUG="-g -O1"
                 -DCMAKE_CXX_FLAGS="-fsanitize=thread" -DCMAKE_C_FLAGS="-fsanitize=thread"
                 -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread") ;;
  *) echo "usage: $0 [release|asan|fuzz|tsan]" >&2; exit 2 ;;
esac

build="$root/build/$kind"
cmake -S "$root" -B "$build" -G Ninja "${args[@]}" "$@" >/dev/null
cmake --build "$build"
