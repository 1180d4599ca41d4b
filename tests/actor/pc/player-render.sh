#!/usr/bin/env bash
# Aldric's look (job 0, male, hair 2 in colour 3) with the sample headgear, weapon and shield, drawn by
# `velmoria-tool actor render --job 0 ...` in the attack action 80: every layer is loaded, the quads come
# body, head, weapon, light, shield and then the headgear (the script's priorities), and each layer's
# colour shows at its probe (relative to the anchor): the body, the skin under the hair, the headgear's
# band over it, the weapon right of the body with its light's rim on both sides of the blade and the
# shield left of it. In the standing action the weapon,
# its light and the shield are not drawn. The sheet of action 80 has eight rows of nine frames (the frames
# the client's sprite table plays for the attack), and the
# directions differ: facing away his hair shows where his face did and the weapon changes sides; from the
# side the body is narrower. The pictures and the printed lines stay in OUT_DIR.
# Usage: player-render.sh SAMPLE_DATA VELMORIA_TOOL OUT_DIR
set -euo pipefail
sample=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() {
  echo "player-render: $*" >&2
  exit 1
}

"$sample" "$work" >/dev/null
look=(--job 0 --sex 1 --hair 2,3 --headgear 0,1,0 --weapon 1 --shield 2101)
(cd "$work" && "$tool" actor render "${look[@]}" --action 80 --quads --probe 0,-15 --probe 0,-37 \
  --probe 0,-47 --probe 11,-25 --probe 8,-25 --probe 15,-25 --probe -12,-18 --out "$out/aldric-80.png") |
  tee "$out/attack.txt"
(cd "$work" && "$tool" actor render "${look[@]}" --action 0 --quads --out "$out/aldric-0.png") >"$out/stand.txt"
(cd "$work" && "$tool" actor render "${look[@]}" --action 80 --sheet --out "$out/aldric-sheet.png") \
  >"$out/sheet.txt"

for layer in "0 body" "1 head" "3 headgear top" "5 weapon" "6 weapon light" "7 shield"; do
  grep -q "^layer $layer: loaded" "$out/attack.txt" || fail "layer $layer is not loaded"
done
order=$(awk '$1 == "quad" && $2 == "layer" { printf "%s ", $3 }' "$out/attack.txt")
[[ $order == "0 1 5 6 7 3 " ]] || fail "the layers are drawn in the order $order"
standing=$(awk '$1 == "quad" && $2 == "layer" { printf "%s ", $3 }' "$out/stand.txt")
[[ $standing == "0 1 3 " ]] || fail "standing draws the layers $standing"
grep -q "sheet of action 80: 8 rows x 9 columns" "$out/sheet.txt" || fail "the sheet is not 8 rows of 9 frames"

probe() { awk -v p="$1" '$1 == "probe" && $2 == p { print $4 }' "$out/attack.txt"; }
channels() { printf '%d %d %d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }
check() {  # probe, expected colour, what: each channel within 8 (the textures keep 5 bits a channel)
  local got r g b er eg eb
  got=$(probe "$1")
  [[ -n $got ]] || fail "no probe $1"
  read -r r g b <<<"$(channels "$got")"
  read -r er eg eb <<<"$(channels "$2")"
  ((r - er <= 8 && er - r <= 8 && g - eg <= 8 && eg - g <= 8 && b - eb <= 8 && eb - b <= 8)) ||
    fail "$3 at $1 is $got, not $2"
}
check 0,-15 2870b0 "the body"
check 0,-37 e8c098 "the face"
check 0,-47 e0c020 "the headgear"
check 11,-25 909098 "the weapon"
check 8,-25 f8f8f8 "the weapon's light left of the blade"
check 15,-25 f8f8f8 "the weapon's light right of the blade"
check -12,-18 885028 "the shield"
# Each direction has its own picture: facing away (action 84) the face's probe shows his hair (colour 3)
# and the weapon is held left of the body; from the side (82) the body is narrower than from the front.
(cd "$work" && "$tool" actor render "${look[@]}" --action 84 --probe 0,-37 --probe -12,-25 \
  --out "$out/aldric-84.png") >"$out/away.txt"
(cd "$work" && "$tool" actor render "${look[@]}" --action 82 --probe 8,-15 --out "$out/aldric-82.png") \
  >"$out/side.txt"
facing() { # FILE PROBE EXPECTED: each channel within 8
  local got r g b er eg eb
  got=$(awk -v p="$2" '$1 == "probe" && $2 == p { print $4 }' "$out/$1")
  [[ -n $got ]] || return 1
  read -r r g b <<<"$(channels "$got")"
  read -r er eg eb <<<"$(channels "$3")"
  ((r - er <= 8 && er - r <= 8 && g - eg <= 8 && eg - g <= 8 && b - eb <= 8 && eb - b <= 8))
}
facing away.txt 0,-37 b03020 || fail "facing away, his face shows at 0,-37"
facing away.txt -12,-25 909098 || fail "facing away, the weapon is not left of the body"
facing side.txt 8,-15 2870b0 && fail "from the side, the body is as wide as from the front"
echo "player-render: ok"
