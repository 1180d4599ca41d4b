#!/usr/bin/env bash
# The game mode's screen overlays drawn over the sample map by `map render --overlays` on the OpenGL
# device of an EGL surfaceless context, from the data sample-data writes into a fresh folder: the
# minimap in the top-right corner with the player's arrow, a party member's square, a blinking mark's
# cross, a quest icon outside the shown part at the square's left edge as its edge arrow, and a hovered
# NPC's name balloon. The places come from the minimap's rule (the texture window around the player's
# cell, the cell's place on the whole map), computed here from what the tool prints of the minimap; each
# is probed on the picture and compared with the same frame drawn without the overlays. A wrong line of
# the overlays file is refused with its number. The pictures and the printed lines stay in OUT_DIR.
# Usage: map-overlays.sh SAMPLE_DATA VELMORIA_TOOL OUT_DIR
set -euo pipefail
sample=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() {
  echo "map-overlays: $*" >&2
  exit 1
}

"$sample" "$work" >/dev/null
printf '600003 60 40,43 0\n' >"$work/actors.txt"
cat >"$work/overlays.txt" <<'LINES'
# the minimap at twice the zoom: a quarter of the map around the player
zoom 2
party 501 44 46 FF2060F0
party 502 2 2 FFF02020
blink 7 36 34 FF20E020
quest 600 2 40 1
hover 600003 layout 0
timer 0 75
aim 7 at 100,300
LINES
printf '# nothing\n' >"$work/none.txt"

render() { # NAME OVERLAYS|- [--pixel ...]: the lines into OUT_DIR/NAME.txt ("-": without overlays)
  local name=$1 overlays=()
  [[ $2 == - ]] || overlays=(--overlays "$2")
  shift 2
  (cd "$work" && "$tool" map render sample.rsw --actors actors.txt "${overlays[@]}" \
    --out "$out/$name.png" "$@") >"$out/$name.txt" 2>"$out/$name.err" || fail "$name: exit code $?"
}
render layout overlays.txt

# The minimap's square, the player's cell, the grid and the zoom as the tool drew them.
read -r left top cx cy gw gh zoom < <(awk '$1 == "minimap" {
  split($2, lt, ","); split($5, c, ","); split($7, g, "x"); print lt[1], lt[2], c[1], c[2], g[1], g[2], $9 }' \
  "$out/layout.txt") || fail "no minimap line"
[[ $left == 496 && $top == 16 ]] || fail "the minimap is not in the top-right corner: $left,$top"
# The screen point of a cell on the minimap: the texture window around the player's cell (kept inside
# the bitmap), the cell's place on the whole map.
point() {
  awk -v x="$1" -v y="$2" -v cx="$cx" -v cy="$cy" -v w="$gw" -v h="$gh" -v z="$zoom" -v l="$left" -v t="$top" '
    function inside(lo, hi, f) { if (lo < 0) { lo = 0; hi = 2 * f } else if (hi > 1) { lo = 1 - 2 * f; hi = 1 } LO = lo; HI = hi }
    BEGIN {
      f = 1 / (2 * z); inside(cx / w - f, cx / w + f, f); uL = LO; uR = HI
      inside((h - cy) / h - f, (h - cy) / h + f, f); vT = LO; vB = HI
      s = 128 / (w > h ? w : h); px = x * s + (128 - w * s) / 2; py = (h - y) * s + (128 - h * s) / 2
      printf "%d %d\n", l + (px - 128 * uL) / (uR - uL), t + (py - 128 * vT) / (vB - vT) }'
}
read -r ax ay < <(point "$cx" "$cy")
read -r px py < <(point 44 46)
read -r bx by < <(point 36 34)
read -r qx qy < <(point 2 40)
((qx < left)) || fail "the quest cell is not outside the shown part: $qx"
qx=$((left + 4))  # kept inside at the left edge
read -r hx hy hw hh < <(awk '$1 == "balloon" && $2 == 600003 { split($3, p, ","); split($4, s, "x"); print p[1], p[2], s[1], s[2] }' \
  "$out/layout.txt") || fail "no balloon line"
((hw > 0 && hh > 0)) || fail "an empty balloon"
balloon=()
for fx in 1 2 3 4 5 6 7; do
  for fy in 1 2 3; do balloon+=("$((hx + hw * fx / 8)),$((hy + hh * fy / 4))"); done
done
pixels=(--pixel "$ax,$ay" "$px,$py" "$bx,$by" "$((bx + 3)),$by" "$bx,$((by + 3))" "$((bx + 3)),$((by + 3))"
  "$qx,$qy" "$((left + 100)),$((top + 120))" "$((left - 3)),$((top + 64))" "${balloon[@]}")
render overlays overlays.txt "${pixels[@]}"
render bare - "${pixels[@]}"
render empty none.txt "${pixels[@]}"
colour() { awk -v p="$1,$2" '$1 == "pixel" && $2 == p { print $4 }' "$out/$3.txt"; }
rgb() { local c=$1; echo $((0x${c:0:2})) $((0x${c:2:2})) $((0x${c:4:2})); }
near() { # COLOUR R G B: each channel within 24
  read -r r g b < <(rgb "$1")
  ((r - $2 < 25 && $2 - r < 25 && g - $3 < 25 && $3 - g < 25 && b - $4 < 25 && $4 - b < 25))
}

# The arrow: white over the player's cell.
c=$(colour "$ax" "$ay" overlays)
read -r r g b < <(rgb "$c")
((r > 0xC0 && g > 0xC0 && b > 0xC0)) || fail "no white arrow at $ax,$ay: $c"
# The party member's square in its colour; the blinking mark's cross in its own, its arms 3 pixels out
# and the corner between them not.
near "$(colour "$px" "$py" overlays)" 0x20 0x60 0xF0 || fail "no party square at $px,$py: $(colour "$px" "$py" overlays)"
for p in "$bx $by" "$((bx + 3)) $by" "$bx $((by + 3))"; do
  near "$(colour $p overlays)" 0x20 0xE0 0x20 || fail "no blink cross at $p: $(colour $p overlays)"
done
near "$(colour $((bx + 3)) $((by + 3)) overlays)" 0x20 0xE0 0x20 && fail "the cross fills its corner"
# The quest icon outside: the yellow edge arrow at the left edge.
c=$(colour "$qx" "$qy" overlays)
read -r r g b < <(rgb "$c")
((r > 0xB0 && g > 0x90 && b < 0x70)) || fail "no edge arrow at $qx,$qy: $c"
# The minimap over the map; the map beside it as it was.
[[ $(colour $((left + 100)) $((top + 120)) overlays) != "$(colour $((left + 100)) $((top + 120)) bare)" ]] ||
  fail "no minimap drawn"
[[ $(colour $((left - 3)) $((top + 64)) overlays) == "$(colour $((left - 3)) $((top + 64)) bare)" ]] ||
  fail "the minimap reaches left of its square"
# An empty overlays file: the minimap and the arrow, no marker, no balloon.
[[ $(colour "$ax" "$ay" empty) == "$(colour "$ax" "$ay" overlays)" ]] || fail "the arrow differs without markers"
[[ $(colour "$px" "$py" empty) != "$(colour "$px" "$py" overlays)" ]] || fail "a party square without a party line"
[[ $(colour "$qx" "$qy" empty) != "$(colour "$qx" "$qy" overlays)" ]] || fail "an edge arrow without a quest line"
# The balloon: some of its pixels differ from the frame without it.
changed=0
for p in "${balloon[@]}"; do
  [[ $(colour "${p%,*}" "${p#*,}" overlays) != "$(colour "${p%,*}" "${p#*,}" bare)" ]] && changed=$((changed + 1))
done
((changed > 0)) || fail "no balloon drawn at $hx,$hy ${hw}x$hh"

# A wrong line is refused with its number.
printf 'party 1 2\n' >"$work/bad.txt"
if (cd "$work" && "$tool" map render sample.rsw --overlays bad.txt --out "$out/bad.png") 2>"$out/bad.err"; then
  fail "a wrong overlays line was taken"
fi
grep -q "line 1" "$out/bad.err" || fail "the refusal does not name the line"
echo "ok: map overlays"
