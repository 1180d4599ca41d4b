#!/usr/bin/env bash
# The sample monster (class 1002, "몬스터\Didiri") drawn by `velmoria-tool actor render` on the OpenGL
# device of an EGL surfaceless context: sample-data writes data.qrf into a fresh folder; the walking
# action as a sheet has a row of drawn pixels for each of the eight directions; one frame (action 8,
# direction 3, frame 2) queues the shadow and three layers, registers a pick box, shows the body's green
# just above its anchor and the shadow, darker than the ground, just below it. As the game makes it (job
# 1002), its body shows in every state: standing, walking, attacking, hit and dead. The pictures and the
# printed lines stay in OUT_DIR.
# Usage: actor-render.sh SAMPLE_DATA VELMORIA_TOOL OUT_DIR
set -euo pipefail
sample=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() {
  echo "actor-render: $*" >&2
  exit 1
}

"$sample" "$work" >/dev/null
monster=$(printf '\xB8\xF3\xBD\xBA\xC5\xCD\\Didiri')
(cd "$work" && "$tool" actor render --spr "$monster.spr" --act "$monster.act" --action 8 --sheet \
  --out "$out/walk-sheet.png") | tee "$out/sheet.txt"
(cd "$work" && "$tool" actor render --spr "$monster.spr" --act "$monster.act" --action 8 --dir 3 --frame 2 \
  --quads --probe 0,-3 --probe 0,4 --out "$out/walk-3-2.png") | tee "$out/quads.txt"

# Eight rows, each with something drawn.
grep -q "sheet of action 8: 8 rows x 8 columns" "$out/sheet.txt" || fail "the sheet is not 8 rows of 8 frames"
[[ $(grep -c "^row " "$out/sheet.txt") == 8 ]] || fail "not eight rows"
while read -r _ row _ dir _ _ pixels _; do
  ((pixels > 100)) || fail "row ${row} (direction ${dir%:}) draws nothing"
done < <(grep "^row " "$out/sheet.txt")

# The shadow and three layers, and a pick box.
[[ $(grep -c "^quad layer " "$out/quads.txt") == 3 ]] || fail "not three layers"
for layer in 0 1 2; do grep -q "^quad layer $layer " "$out/quads.txt" || fail "layer $layer missing"; done
grep -q "^quad shadow " "$out/quads.txt" || fail "no shadow"
grep -q "^pick box left" "$out/quads.txt" || fail "no pick box"

channels() { printf '%d %d %d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }
ground=$(awk '$1 == "anchor" { print $4 }' "$out/quads.txt")
body=$(awk '$1 == "probe" && $2 == "0,-3" { print $4 }' "$out/quads.txt")
shadow=$(awk '$1 == "probe" && $2 == "0,4" { print $4 }' "$out/quads.txt")
[[ -n $ground && -n $body && -n $shadow ]] || fail "a probe is missing"
read -r br bg bb <<<"$(channels "$body")"
((bg > br + 40 && bg > bb + 40)) || fail "the body at the anchor is $body, not green"
read -r gr gg gb <<<"$(channels "$ground")"
read -r sr sg sb <<<"$(channels "$shadow")"
((sr < gr && sg < gg && sb < gb)) || fail "below the anchor $shadow is not darker than the ground $ground"
# The monster's states play their own action groups (hit 24, dead 32): each draws the three layers.
for state in 0 1 2 4 3; do
  (cd "$work" && "$tool" actor render --job 1002 --state "$state" --quads --out "$out/state-$state.png") \
    >"$out/state-$state.txt"
  [[ $(grep -c "^quad layer " "$out/state-$state.txt") == 3 ]] || fail "in state $state the monster has no body"
done
echo "actor-render: ok"
