#!/usr/bin/env bash
# Usage: route-check.sh TOOL DATADIR WORKDIR
set -euo pipefail
tool=$1 data=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work"
fail() { echo "FAIL: $*"; exit 1; }

"$tool" ui route --events "$data/events.txt" --registry reg.txt >run1.txt 2>err1.txt || fail "run 1: exit $? $(cat err1.txt)"
diff -u "$data/events.expected" run1.txt || fail "run 1 differs from events.expected"
[[ -s reg.txt ]] || fail "no rectangles written"
"$tool" ui route --events "$data/reopen.txt" --registry reg.txt >run2.txt 2>err2.txt || fail "run 2: exit $?"
diff -u "$data/reopen.expected" run2.txt || fail "run 2 differs from reopen.expected"

"$tool" ui render 902 --out w902.png --fixed-font >render.txt 2>&1 || fail "render 902: $(cat render.txt)"
grep -q "window 902, 240 x 140 at (100, 17)" render.txt || fail "render 902: $(cat render.txt)"
[[ -s w902.png ]] || fail "no picture"
if "$tool" ui render 11 --out w11.png >render11.txt 2>&1; then fail "an id without a class was drawn"; fi
grep -q "no window class is registered for id 11" render11.txt || fail "render 11: $(cat render11.txt)"
[[ ! -e w11.png ]] || fail "a picture was written for id 11"
echo "ok"
