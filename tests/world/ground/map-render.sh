#!/usr/bin/env bash
# The sample map loaded and drawn by `velmoria-tool map render` (the world's map load and its view) on
# the OpenGL device of an EGL surfaceless context: sample-data writes data.qrf into a fresh folder, the
# tool draws sample.rsw from nearly straight above (the whole 400 x 400 map in a 960 x 480 picture) and
# probes four ground points, placed by the sample map's layout (tools/writers/SampleMap.cpp): the plain
# beside the dark strip, the strip, the pond's middle and a point beyond the map's left edge; two points
# on the house's roof, one on each slope (the house stands at (-40, 0, 20)); and the top of a crate of
# the far cluster (at (165, -8, 142)), which the loader thread builds. The top view is drawn twice: the
# first frame after the load (near models only: ground at the crate) and, with --wait-models, once every
# model is in the tree (the crate); every other probe holds in both, and --trace names the stand-ins (the
# local player is none of them) and the sound maker of the sound source on the pond's shore (at
# (-45, 0, -90)).
# Two more pictures look at the windmill (at (-20, -0.6, -60), its hub 26 above it and 4.5 in front)
# after 0 and after 30 logic ticks, probing a point on the blade that runs along +x at frame 0. A last
# one looks at the start cell, where the local player (the first sample character) stands. The
# pictures and the probe lines stay in OUT_DIR.
# Usage: map-render.sh SAMPLE_DATA VELMORIA_TOOL OUT_DIR
set -euo pipefail
sample=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

"$sample" "$work" >/dev/null
top=(--camera 0,-89,1450 --size 960x480
  --probe 105,105 65,105 -90,-90 -300,0 -45,-17,20 -35,-17,20 165,-8,142)
(cd "$work" && "$tool" map render sample.rsw --out "$out/sample-map.png" "${top[@]}") | tee "$out/probes.txt"
(cd "$work" && "$tool" map render sample.rsw --out "$out/sample-map-all.png" --wait-models --trace \
  "${top[@]}") >"$out/probes-all.txt" 2>"$out/trace-all.txt"
cat "$out/probes-all.txt"
for ticks in 0 30; do
  (cd "$work" && "$tool" map render sample.rsw --out "$out/windmill-$ticks.png" --target -20,-26.6,-64.5 \
    --camera 0,-10,150 --ticks "$ticks" --probe -12,-26.6,-64.5) | tee "$out/windmill-$ticks.txt"
done

colour() {  # the colour printed for a probe name (in FILE, by default the top view), or nothing off screen
  awk -v p="$1" '$1 == "probe" && $2 == p && $5 == "colour" { print $6 }' "${2:-$out/probes.txt}"
}
channels() { printf '%d %d %d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }
fail() {
  echo "map-render: $*" >&2
  exit 1
}

# The first frame and the frame with every model: the same picture but for the far cluster.
for f in probes probes-all; do
  for p in 105,105 65,105 -90,-90 -300,0 -45,-17,20 -35,-17,20; do
    [[ $(colour "$p" "$out/$f.txt") == $(colour "$p") ]] || fail "probe $p differs once every model is in"
  done
done
crate=$(colour 165,-8,142)
crateAll=$(colour 165,-8,142 "$out/probes-all.txt")
[[ -n $crate && -n $crateAll ]] || fail "the far crate probe is off screen"
read -r cr cg cb <<<"$(channels "$crate")"
((cg > cr && cg > cb)) || fail "the far cluster's spot $crate is not ground in the first frame"
read -r ar ag ab <<<"$(channels "$crateAll")"
((ar > ag && ag > ab)) || fail "the far cluster's crate $crateAll is not brown once every model is in"
grep -q "models: 11 in the tree of 11 entries (near 4, far 7)" "$out/probes-all.txt" ||
  fail "not every model is in"
grep -q "models: 4 in the tree of 11 entries (near 4, far 7)" "$out/probes.txt" ||
  fail "far models in the first frame"
for s in "game mode"; do
  grep -qx "\[trace\] stand-in: $s" "$out/trace-all.txt" || fail "the trace does not name the stand-in $s"
done
# The local player is the actor layer's own.
if grep -q "stand-in: player" "$out/trace-all.txt"; then fail "the trace names a player stand-in"; fi
# Sound sources are the actor layer's own objects: the pond's is a CSoundMaker, started from its record.
if grep -q "stand-in: sound maker" "$out/trace-all.txt"; then fail "the trace names a sound-maker stand-in"; fi
grep -qx "\[trace\] sound maker: sample_pond.wav at -45,-90 every 3000 ms" "$out/trace-all.txt" ||
  fail "the pond's sound source is not a sound maker"
for p in 9 18 100; do
  grep -qx "\[trace\] map load $p%" "$out/trace-all.txt" || fail "the trace does not show $p %"
done
grep -q "^\[trace\] models near 4 far 7$" "$out/trace-all.txt" || fail "the trace does not count the models"
grep -q "^\[trace\] first frame after [0-9]* ms$" "$out/trace-all.txt" || fail "no time to the first frame"
grep -q "^\[trace\] every model in the tree after [0-9]* ms$" "$out/trace-all.txt" ||
  fail "no time to every model"
echo "map-render: the far crate $crate in the first frame, $crateAll with every model"

plain=$(colour 105,105)
strip=$(colour 65,105)
pond=$(colour -90,-90)
beyond=$(colour -300,0)
clear=$(awk '$1 == "clear" { print $2 }' "$out/probes.txt")
[[ -n $plain && -n $strip && -n $pond && -n $beyond && -n $clear ]] || fail "a probe is off screen"
[[ -s "$out/sample-map.png" ]] || fail "no picture"

read -r pr pg pb <<<"$(channels "$plain")"
read -r sr sg sb <<<"$(channels "$strip")"
read -r wr wg wb <<<"$(channels "$pond")"
((pg > pr && pg > pb)) || fail "the plain $plain is not grass green"
# At least 30 % darker: the strip's sum of channels at most 70 % of the plain's.
((10 * (sr + sg + sb) <= 7 * (pr + pg + pb))) || fail "the dark strip $strip is not 30 % darker than the plain $plain"
((wb > wr && wb > wg)) || fail "the pond $pond is not blue dominant"
[[ $beyond == "$clear" ]] || fail "beyond the map $beyond is not the clear colour $clear"
echo "map-render: plain $plain, dark strip $strip, pond $pond, beyond the map $beyond"

# The house's roof: flat shading with the sample's light (longitude 45, latitude 45: direction
# (0.5, 0.7071, 0.5)), diffuse 1 and ambient 0.3, on a white texture at full scale; a slope's normal
# (toward the inside of the house) is (1, 1, 0) / sqrt 2 on the -x side and (-1, 1, 0) / sqrt 2 on the
# +x side. The sample's lightmaps carry no colour, so with the ground-colour option on the cells add 0.
expected() {  # the grey level the lighting rules give a face of normal (x, y, z)
  awk -v x="$1" -v y="$2" -v z="$3" 'BEGIN {
    s = sqrt(0.5); lx = s * s; ly = s; lz = s * s; n = sqrt(x * x + y * y + z * z)
    d = (x * lx + y * ly + z * lz) / n; if (d < 0) d = 0
    c = d + 0.3; if (c > 1) c = 1; c = int(c * 255); cell = 0; c += cell; if (c > 255) c = 255
    print c }'
}
near() {  # every channel of colour $1 within $3 of the grey level $2
  local r g b
  read -r r g b <<<"$(channels "$1")"
  ((r >= $2 - $3 && r <= $2 + $3 && g >= $2 - $3 && g <= $2 + $3 && b >= $2 - $3 && b <= $2 + $3))
}
lit=$(colour -45,-17,20)
away=$(colour -35,-17,20)
[[ -n $lit && -n $away ]] || fail "a roof probe is off screen"
litLevel=$(expected 1 1 0)
awayLevel=$(expected -1 1 0)
near "$lit" "$litLevel" 3 || fail "the roof slope turned to the light is $lit, not grey $litLevel"
near "$away" "$awayLevel" 3 || fail "the roof slope turned away is $away, not grey $awayLevel"
read -r lr _ <<<"$(channels "$lit")"
read -r ar _ <<<"$(channels "$away")"
((lr > ar)) || fail "the slope turned to the light ($lit) is not brighter than the other ($away)"

blade0=$(colour -12,-26,-64 "$out/windmill-0.txt")
blade30=$(colour -12,-26,-64 "$out/windmill-30.txt")
[[ -n $blade0 && -n $blade30 ]] || fail "the blade probe is off screen"
[[ $blade0 != "$blade30" ]] || fail "the windmill's blade pixel $blade0 did not change over 30 ticks"
echo "map-render: roof $lit (expected grey $litLevel) and $away (expected $awayLevel), blade $blade0 -> $blade30"

# Camera values no camera has: the glide brings the heading into range first, so the tool ends and
# draws (a heading of 1e30 once made the glide loop for ever).
for camera in 1e30,-45,300 -1e30,1e30,1e30 3e38,-45,-3e38; do
  (cd "$work" && timeout 60 "$tool" map render sample.rsw --out "$out/camera.png" --camera "$camera" \
    --size 160x120) >/dev/null || fail "map render with --camera $camera did not end well"
done
echo "map-render: cameras far out of range end"

# The local player, the selected sample character, stands at the start cell (the map's centre cell,
# at (2.5, 0, 2.5)): its body's blue and its head above it. He faces away from this camera, so the head
# shows the back of his hair (Aldric's colour 3, red-brown) over the skin of his nape. No model stands
# around him there: his body shows down to the ground (2 above it, blue, not a crate's brown).
(cd "$work" && "$tool" map render sample.rsw --out "$out/player.png" --camera 0,-35,120 \
  --probe 2.5,-6,2.5 --probe 2.5,-8,2.5 --probe 2.5,-7,2.5 --probe 2.5,-2,2.5) >"$out/player.txt"
body=$(colour 2,-6,2 "$out/player.txt")
low=$(colour 2,-2,2 "$out/player.txt")
face=$(colour 2,-8,2 "$out/player.txt")
nape=$(colour 2,-7,2 "$out/player.txt")
[[ -n $body && -n $face && -n $nape && -n $low ]] || fail "a player probe is off screen"
read -r br bg bb <<<"$(channels "$body")"
((bb > br + 80 && bb > bg + 30)) || fail "the player's body at the start cell is $body, not blue"
read -r br bg bb <<<"$(channels "$low")"
((bb > br + 80 && bb > bg + 30)) || fail "the player's lower body at the start cell is $low, not blue"
read -r fr fg fb <<<"$(channels "$face")"
((fr > 150 && fr > fg + 80 && fr > fb + 80)) || fail "the back of the player's head is $face, not his hair"
read -r fr fg fb <<<"$(channels "$nape")"
((fr > 200 && fg > 160 && fb > 120 && fr > fb)) || fail "the player's nape is $nape, not skin"
echo "map-render: the player stands at the start cell (body $body, lower body $low, hair $face, nape $nape)"
