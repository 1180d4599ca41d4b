#!/usr/bin/env bash
# Fights as the packet handlers start them, drawn on the OpenGL device of an EGL surfaceless context
# from the data sample-data writes into a fresh folder.
# `map render sample.rsw --actors`: a monster attacks another at tick 5; one tick later the hit is not
# due yet and no digit shows; 55 ticks later its damage digits (white for a monster) stand above the
# target. A trap unit (145) of the player shows its model, in the scene tree, where the ground is
# green otherwise. A wrong fight line is refused with its number. The pictures and the printed lines
# stay in OUT_DIR.
# Usage: combat-render.sh SAMPLE_DATA VELMORIA_TOOL OUT_DIR
set -euo pipefail
sample=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() {
  echo "combat-render: $*" >&2
  exit 1
}

"$sample" "$work" >/dev/null
cat >"$work/combat.txt" <<'LINES'
# the target, the attacker beside it, a trap two cells off; the attack of 120 at tick 5
600001 1002 40,43 0
600002 1002 41,43 6
unit 700001 145 37,43
attack 600002 600001 120 at 5
LINES
render() { # NAME TICKS: the lines into OUT_DIR/NAME.txt
  (cd "$work" && "$tool" map render sample.rsw --actors combat.txt --ticks "$2" --out "$out/$1.png") \
    >"$out/$1.txt" 2>"$out/$1.err"
}
render before 6
render after 60

grep -q "^digit " "$out/before.txt" && fail "digits before the hit is due"
digits=$(grep -c "^digit of 600001 " "$out/after.txt" || true)
[[ $digits == 3 ]] || fail "not the three digits of 120 over the target: $digits"
read -r ty < <(awk '$1 == "actor" && $2 == 600001 { split($10, a, ","); print a[2] }' "$out/after.txt")
while read -r y colour; do
  ((y < ty)) || fail "a digit is not above the target ($y, target at $ty)"
  for c in "${colour:0:2}" "${colour:2:2}" "${colour:4:2}"; do
    ((0x$c >= 0xa0)) || fail "a digit is not white: $colour"
  done
done < <(awk '$1 == "digit" { split($6, a, ","); print a[2], $8 }' "$out/after.txt")

for run in before after; do
  unit=$(grep "^unit 700001 " "$out/$run.txt") || fail "no line of the trap ($run)"
  [[ $unit == *" job 145 cell 37,43 "* ]] || fail "the trap's cell ($run): $unit"
  [[ $unit == *" model in-tree" ]] || fail "the trap's model is not in the scene tree ($run)"
  colour=$(awk '{ for (i = 1; i < NF; ++i) if ($i == "colour") print $(i + 1) }' <<<"$unit")
  r=$((0x${colour:0:2})) g=$((0x${colour:2:2})) b=$((0x${colour:4:2}))
  ((r > g + 0x20 && g > b)) || fail "the trap is not its orange model ($run): $colour"
done

printf 'attack 600002 600001\n' >"$work/bad.txt"
if (cd "$work" && "$tool" map render sample.rsw --actors bad.txt --out "$out/bad.png") 2>"$out/bad.err"; then
  fail "a wrong fight line was taken"
fi
grep -q "line 1" "$out/bad.err" || fail "the refusal does not name the line"
echo "combat-render: ok"
