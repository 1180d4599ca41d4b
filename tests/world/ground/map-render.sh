#!/usr/bin/env bash
# The sample map drawn by `velmoria-tool map render` on the OpenGL device of an EGL surfaceless context:
# sample-data writes data.qrf into a fresh folder, the tool draws sample.rsw from nearly straight above
# (the whole 400 x 400 map in a 960 x 480 picture) and probes four ground points, placed by the sample
# map's layout (tests/support/SampleMap.cpp): the plain beside the dark strip, the strip, the pond's
# middle and a point beyond the map's left edge. The picture and the probe lines stay in OUT_DIR.
# Usage: map-render.sh SAMPLE_DATA VELMORIA_TOOL OUT_DIR
set -euo pipefail
sample=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

"$sample" "$work" >/dev/null
(cd "$work" && "$tool" map render sample.rsw --out "$out/sample-map.png" --camera 0,-89,1450 --size 960x480 \
  --probe 105,105 65,105 -90,-90 -300,0) | tee "$out/probes.txt"

colour() {  # the colour printed for a probe name, or nothing when it is off screen
  awk -v p="$1" '$1 == "probe" && $2 == p && $5 == "colour" { print $6 }' "$out/probes.txt"
}
channels() { printf '%d %d %d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }
fail() {
  echo "map-render: $*" >&2
  exit 1
}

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
