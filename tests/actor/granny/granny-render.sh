#!/usr/bin/env bash
# The sample figure (a job the sample job name scripts name by a ".gr2" model) drawn as a 3D actor on
# the OpenGL device of an EGL surfaceless context, from the data sample-data writes into a fresh folder.
# `actor render --job 1288 --action 8 --time T`: at 0.0 s of its walk the left leg hangs straight down,
# at 0.5 s it has swung forward and a bare patch of ground shows where it hung, while the head stays.
# `res info` lists the model's bones and its animation. `map render --actors` draws
# it beside a sprite monster. `actor render --granny-pc` draws the five-part player figure. The
# pictures and the printed lines stay in OUT_DIR.
# Usage: granny-render.sh SAMPLE_DATA VELMORIA_TOOL OUT_DIR
set -euo pipefail
sample=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() {
  echo "granny-render: $*" >&2
  exit 1
}

"$sample" "$work" >/dev/null
# Offsets from the anchor: where the leg hangs at rest, where it swings to, the hair.
hang=-9,5
swing=-16,15
hair=-12,-40
for t in 0.0 0.5; do
  (cd "$work" && "$tool" actor render --job 1288 --action 8 --time "$t" --probe "$hang" --probe "$swing" \
    --probe "$hair" --out "$out/walk-$t.png") >"$out/walk-$t.txt"
done
colour() { awk -v p="$1" '$1 == "probe" && $2 == p { print $4 }' "$out/walk-$2.txt"; }
ground=$(awk '$1 == "anchor" { print $4 }' "$out/walk-0.0.txt")
[[ -n $ground ]] || fail "no anchor line"
grep -q "^job 1288 .*: 3D model " "$out/walk-0.0.txt" || fail "job 1288 is not drawn as a 3D model"
grep -q "^model sample3d_0.gr2 kind 0 animation 1 at 0.500 s .*1 of 1 meshes drawn" "$out/walk-0.5.txt" ||
  fail "the walk is not shown half a second in"
[[ $(colour $hang 0.0) != "$ground" ]] || fail "no leg hangs at 0.0 s"
[[ $(colour $hang 0.5) == "$ground" ]] || fail "the leg still hangs at 0.5 s"
[[ $(colour $swing 0.0) == "$ground" ]] || fail "the leg is swung at 0.0 s"
[[ $(colour $swing 0.5) != "$ground" ]] || fail "the leg has not swung at 0.5 s"
[[ $(colour $hair 0.0) != "$ground" && $(colour $hair 0.0) == $(colour $hair 0.5) ]] ||
  fail "the head moved or is missing"
cmp -s "$out/walk-0.0.png" "$out/walk-0.5.png" && fail "the two moments are one picture"

# The five-part player figure (`--granny-pc`): every part drawn, the head's skeleton carrying the body,
# trousers and legs and its pivot the hair; at 0.5 s of its walk a leg has left where it hung at 0.0 s
# and swung to where the ground showed, while the hair stays on the head.
pc_hang=-68,10
pc_swing=-74,26
pc_hair=-68,-80
for t in 0.0 0.5; do
  (cd "$work" && "$tool" actor render --granny-pc --action 8 --time "$t" --size 200x200 --camera 0,-20,25 \
    --probe "$pc_hang" --probe "$pc_swing" --probe "$pc_hair" --out "$out/pc-$t.png") >"$out/pc-$t.txt"
done
pc_colour() { awk -v p="$1" '$1 == "probe" && $2 == p { print $4 }' "$out/pc-$2.txt"; }
pc_ground=$(awk '$1 == "anchor" { print $4 }' "$out/pc-0.0.txt")
grep -q ": 3D player figure " "$out/pc-0.0.txt" || fail "--granny-pc does not draw the player figure"
for line in "part 0 kind 3: 2 of 2 meshes drawn" "part 1 kind 99: 1 of 1 meshes drawn" \
  "part 2 kind 3: 1 of 1 meshes drawn" "part 3 kind 3: 1 of 1 meshes drawn" "part 4 kind 3: 1 of 1 meshes drawn"; do
  grep -qF "$line" "$out/pc-0.5.txt" || fail "the player figure lacks: $line"
done
[[ $(pc_colour $pc_hang 0.0) != "$pc_ground" && $(pc_colour $pc_hang 0.5) == "$pc_ground" ]] ||
  fail "the figure's leg does not leave where it hung"
[[ $(pc_colour $pc_swing 0.0) == "$pc_ground" && $(pc_colour $pc_swing 0.5) != "$pc_ground" ]] ||
  fail "the figure's leg does not swing"
[[ $(pc_colour $pc_hair 0.0) == 553311 && $(pc_colour $pc_hair 0.5) == 553311 ]] ||
  fail "the hair is not on the head"

# The model's bones and its animation.
(cd "$work" && "$tool" res info 'model\3dmob\sample3d_0.gr2') >"$out/model.txt"
for line in "bones: 7" 'bone 0: "hips", root' 'bone 2: "leg_l", parent 0' 'bone 6: "arm_r", parent 1' \
  "animations: 1" 'animation 0: "stand", 2 s' 'mesh 0: "body" skinned'; do
  grep -qF "$line" "$out/model.txt" || fail "res info lacks: $line"
done

# Beside a sprite monster on the sample map.
printf '600001 1002 37,40 0\n600004 1288 40,37 0\n' >"$work/actors.txt"
(cd "$work" && "$tool" map render sample.rsw --actors actors.txt --out "$out/map.png") >"$out/map.txt"
grep -q "^actor 600001 job 1002 cell 37,40 " "$out/map.txt" || fail "no sprite monster on the map"
grep -q "^actor 600004 job 1288 cell 40,37 " "$out/map.txt" || fail "no 3D figure on the map"
# A moment of an animation is refused without a job.
if (cd "$work" && "$tool" actor render --spr a.spr --act a.act --time 1 --out "$out/x.png") 2>/dev/null; then
  fail "--time was taken without a job"
fi
exit 0
