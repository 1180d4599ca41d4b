#!/usr/bin/env bash
# Usage: render-check.sh TOOL SAMPLE_DATA WORKDIR
set -euo pipefail
tool=$1 sample=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; exit 1; }
"$sample" "$work" >/dev/null || fail "sample-data"
cd "$work"

# id, size, then probes "x,y=AARRGGBB".
check() {
  local id=$1 size=$2
  shift 2
  local args=() expect=()
  for p in "$@"; do
    args+=(--probe "${p%%=*}")
    expect+=("probe ${p%%=*} ${p#*=}")
  done
  "$tool" ui render "$id" --out "w$id.png" --fixed-font "${args[@]}" >"r$id.txt" 2>&1 || fail "render $id: $(cat "r$id.txt")"
  grep -q "window $id, $size at" "r$id.txt" || fail "render $id size: $(cat "r$id.txt")"
  [[ -s "w$id.png" ]] || fail "no picture for $id"
  for e in "${expect[@]}"; do
    grep -q "^${e/,/ }$" "r$id.txt" || fail "render $id: want '$e', got: $(cat "r$id.txt")"
  done
}

title=FF4669A1
check 28 "280 x 120" "2,2=$title" "20,30=FFFFFFFF" "10,110=FFF2F2F2"
check 72 "280 x 120" "2,2=FFF0F0F0"
check 77 "400 x 200" "2,2=$title" "60,95=FF40C060"
check 84 "280 x 120" "2,2=$title" "60,60=FFF2F2F2"
check 88 "280 x 160" "2,2=$title" "50,95=FF40C060"
check 93 "600 x 400" "2,2=$title"
check 113 "280 x 180" "2,2=FFE8ECF0" "247,134=FFE02020"
check 125 "280 x 180" "2,2=FFE8ECF0"
check cnt "182 x 46" "2,2=FFC8D0E0"
# The shortcut bar's and the quick slots' slot boxes; the hot-key window's title bar.
check 36 "280 x 34" "10,10=FFDBE0E8" "2,2=FFDCE2EC"
check 159 "77 x 34" "40,10=FFDBE0E8"
check 156 "446 x 430" "2,2=$title"
# The guild pages (tab strip under the title bar) and a reason prompt.
for id in 60 61 62 63 64 65; do check $id "400 x 317" "2,2=$title"; done
check 75 "280 x 80"
# The notice window wrote its files beside the notice.
[[ -s notice_check.txt && -e notice_read.txt ]] || fail "notice files"
if "$tool" ui render 29 --out w29.png >r29.txt 2>&1; then fail "id 29 was drawn"; fi
echo "ok"
