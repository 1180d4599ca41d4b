#!/usr/bin/env bash
# The sample potion (item 501, "아이템\red_potion") drawn as a ground item by `velmoria-tool actor render
# --item` on the OpenGL device of an EGL surfaceless context: sample-data writes data.qrf into a fresh
# folder. On the ground it queues its shadow and one layer and registers the pick box a click finds (job
# 32001, kind 1); its red glass stands above the anchor with a white gleam, its shadow (0.4 of an
# actor's, which the sample monster's drawing at the same place gives) shows darker than the ground
# just below it. At tick 90 it sparkles: drawn in yellow (no blue); at tick 92 it no longer does. A
# fresh drop hangs above the ground after 5 ticks and lies on it after 18. An item without a ground
# sprite is refused. The pictures and the printed lines stay in OUT_DIR.
# Usage: item-render.sh SAMPLE_DATA VELMORIA_TOOL OUT_DIR
set -euo pipefail
sample=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() {
  echo "item-render: $*" >&2
  exit 1
}

"$sample" "$work" >/dev/null
probes=(--probe 0,-4 --probe -2,-6 --probe 0,3 --probe -12,0)
render() {  # NAME ARGS...: the item's lines into OUT_DIR/NAME.txt
  local name=$1
  shift
  (cd "$work" && "$tool" actor render --item 501 --quads "${probes[@]}" --out "$out/$name.png" "$@") |
    tee "$out/$name.txt"
}
render item
render tick90 --ticks 90
render tick92 --ticks 92
render drop5 --drop --ticks 5
render drop18 --drop --ticks 18
monster=$(printf '\xB8\xF3\xBD\xBA\xC5\xCD\\Didiri')
(cd "$work" && "$tool" actor render --spr "$monster.spr" --act "$monster.act" --quads \
  --out "$out/monster.png") >"$out/monster.txt"

probe() { awk -v p="$1" '$1 == "probe" && $2 == p { print $4 }' "$out/$2.txt"; }
channels() { printf '%d %d %d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }
width() { awk -v q="$1" '$1 == "quad" && ($2 == q || $2 " " $3 == q) { for (i = 2; i < NF; ++i) {
  if ($i == "left") l = $(i + 1); if ($i == "right") r = $(i + 1) } print r - l - 1 }' "$out/$2.txt"; }

# On the ground: the shadow and one layer, and the box a click finds.
grep -q "^item 501 after 0 ticks: height 0.00 -> " "$out/item.txt" || fail "the item does not lie on the ground"
[[ $(grep -c "^quad layer " "$out/item.txt") == 1 ]] || fail "not one layer"
grep -q "^quad shadow " "$out/item.txt" || fail "no shadow"
grep -q "^pick box .* id 1 job 32001 kind 1$" "$out/item.txt" || fail "no pick box of a ground item"

# The shadow is 0.4 of an actor's (the widths less the pixel every quad adds).
itemShadow=$(width shadow item)
actorShadow=$(width shadow monster)
awk -v i="$itemShadow" -v a="$actorShadow" 'BEGIN { r = i / a; exit !(r > 0.38 && r < 0.42) }' ||
  fail "the item's shadow is $itemShadow wide, not 0.4 of an actor's $actorShadow"

ground=$(awk '$1 == "anchor" { print $4 }' "$out/item.txt")
glass=$(probe 0,-4 item)
gleam=$(probe -2,-6 item)
shadow=$(probe 0,3 item)
beside=$(probe -12,0 item)
[[ -n $ground && -n $glass && -n $gleam && -n $shadow && -n $beside ]] || fail "a probe is missing"
read -r r g b <<<"$(channels "$glass")"
((r > g + 100 && r > b + 100)) || fail "the glass above the anchor is $glass, not red"
read -r r g b <<<"$(channels "$gleam")"
((r > 200 && g > 200 && b > 200)) || fail "the gleam is $gleam, not white"
read -r gr gg gb <<<"$(channels "$ground")"
read -r r g b <<<"$(channels "$shadow")"
((r < gr && g < gg && b < gb)) || fail "below the anchor $shadow is not darker than the ground $ground"
[[ $beside == "$ground" ]] || fail "beside the item $beside is not the ground $ground"

# The sparkle: yellow at tick 90, gone at tick 92.
grep -q "^item 501 after 90 ticks: height 0.00, flashing " "$out/tick90.txt" || fail "no sparkle at tick 90"
grep -q "^quad layer 0 .* colour ffffff00 " "$out/tick90.txt" || fail "the sparkle is not yellow"
read -r r g b <<<"$(channels "$(probe -2,-6 tick90)")"
((r > 200 && g > 200 && b < 40)) || fail "the gleam at tick 90 is $(probe -2,-6 tick90), not yellow"
read -r r g b <<<"$(channels "$(probe 0,-4 tick90)")"
((r > 150 && b < 10)) || fail "the glass at tick 90 is $(probe 0,-4 tick90), not red without blue"
grep -q "^item 501 after 92 ticks: height 0.00 -> " "$out/tick92.txt" || fail "still sparkling at tick 92"
[[ $(probe -2,-6 tick92) == "$gleam" ]] || fail "the gleam at tick 92 is not white again"

# The drop: above the ground (its anchor higher on screen), then on it.
grep -q "^item 501 after 5 ticks: height -[0-9.]*, falling " "$out/drop5.txt" || fail "a fresh drop is not in the air"
dropY=$(awk '$1 == "anchor" { split($2, p, ","); print p[2] }' "$out/drop5.txt")
groundY=$(awk '$1 == "anchor" { split($2, p, ","); print p[2] }' "$out/item.txt")
((dropY < groundY - 10)) || fail "the falling item's anchor $dropY is not above the ground's $groundY"
grep -q "^item 501 after 18 ticks: height 0.00 -> " "$out/drop18.txt" || fail "the drop has not landed by tick 18"

# An item whose ground sprite the data lacks (the fallback apple is not in the sample data).
if (cd "$work" && "$tool" actor render --item 99999 --out "$out/none.png") 2>"$out/none.txt"; then
  fail "an item without a ground sprite was drawn"
fi
grep -q "no ground sprite for item 99999" "$out/none.txt" || fail "no message for a missing ground sprite"
echo "item-render: ok"
