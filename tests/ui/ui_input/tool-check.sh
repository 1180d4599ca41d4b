#!/usr/bin/env bash
# The typing and snapshot commands of velmoria-tool checked against what they must print and write.
#   tool-check.sh type TOOL CODEPAGE KEYS EXPECTED   the output of "ui type" equals EXPECTED
#   tool-check.sh snapshot TOOL WORKDIR              "ui snapshot" writes chunk 18, reads it back and
#                                                    writes the same bytes again
set -euo pipefail
mode=$1
tool=$2
case "$mode" in
  type)
    actual=$("$tool" ui type --cp "$3" --keys "$4")
    if ! diff -u "$5" <(printf '%s\n' "$actual"); then
      echo "ui type --cp $3 printed something else" >&2
      exit 1
    fi
    ;;
  snapshot)
    work=$3
    rm -rf "$work"
    mkdir -p "$work"
    "$tool" ui snapshot --out "$work/first.bin" >"$work/first.txt"
    "$tool" ui snapshot --in "$work/first.bin" --out "$work/second.bin" >"$work/second.txt"
    cmp "$work/first.bin" "$work/second.bin"
    grep -q "^  20116 window 16" "$work/first.txt"
    grep -q "^written again: the same bytes" "$work/second.txt"
    # A truncated chunk is walked to its end without fault.
    head -c 100 "$work/first.bin" >"$work/cut.bin"
    "$tool" ui snapshot --in "$work/cut.bin" >"$work/cut.txt" || true
    grep -q "^restored" "$work/cut.txt"
    ;;
  *)
    echo "usage: tool-check.sh type|snapshot ..." >&2
    exit 2
    ;;
esac
