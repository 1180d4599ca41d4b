#!/usr/bin/env bash
# Player characters on the sample map from `velmoria-tool map render sample.rsw --actors`, on the OpenGL
# device of an EGL surfaceless context: a line with a look makes a player character whose appear record
# carries it. Aldric's look (hair 2 in colour 3, the sample headgear, weapon and shield) and a second
# look (female, hair 5) stand at their cells beside a monster: each is drawn where the map without actors
# shows bare ground, Aldric's head wears the headgear's band where the other shows her hair, and each
# player character names the layers it loaded. The local player is no stand-in. A look word with a wrong
# value is refused with its line. The pictures and the printed lines stay in OUT_DIR.
# Usage: player-map.sh SAMPLE_DATA VELMORIA_TOOL OUT_DIR
set -euo pipefail
sample=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() {
  echo "player-map: $*" >&2
  exit 1
}

"$sample" "$work" >/dev/null
cat >"$work/actors.txt" <<'LINES'
# id job cell direction look
700001 0 37,40 0 sex 1 hair 2,3 headgear 0,1,0 weapon 1 shield 2101
700002 0 43,40 0 sex 0 hair 5
700003 1002 40,43 0
LINES
printf '# nobody\n' >"$work/none.txt"
# The feet of the two players (the centres of the cells 37,40 and 43,40) and their heads, 11 units up.
probes=(--probe -12.5,2.5 17.5,2.5 -12.5,-11,2.5 17.5,-11,2.5)
render() { # NAME ACTORS: the lines into OUT_DIR/NAME.txt, the trace into OUT_DIR/NAME.trace
  (cd "$work" && "$tool" map render sample.rsw --actors "$2" --trace --out "$out/$1.png" "${probes[@]}") \
    >"$out/$1.txt" 2>"$out/$1.trace"
}
render players actors.txt
render empty none.txt
colour() { awk -v p="$1" '$1 == "probe" && $2 == p { print $6 }' "$out/$2.txt"; }
line() { grep "^actor $1 " "$out/players.txt" || fail "no line of actor $1"; }

for probe in -12,2 17,2 -12,-11,2 17,-11,2; do
  [[ -n $(colour $probe players) ]] || fail "no probe $probe"
  [[ $(colour $probe players) != "$(colour $probe empty)" ]] || fail "nothing drawn at $probe"
done
channels() { printf '%d %d %d' "0x${1:0:2}" "0x${1:2:2}" "0x${1:4:2}"; }
near() { # COLOUR EXPECTED: each channel within 16 (the textures keep 5 bits a channel)
  local r g b er eg eb
  read -r r g b <<<"$(channels "$1")"
  read -r er eg eb <<<"$(channels "$2")"
  ((r - er <= 16 && er - r <= 16 && g - eg <= 16 && eg - g <= 16 && b - eb <= 16 && eb - b <= 16))
}
near "$(colour -12,-11,2 players)" e0c020 || fail "Aldric wears no headgear: $(colour -12,-11,2 players)"
near "$(colour 17,-11,2 players)" e0c020 && fail "the second look wears Aldric's headgear"
near "$(colour -12,2 players)" 2870b0 || fail "Aldric's body is not at his cell: $(colour -12,2 players)"

line 700001 | grep -q " job 0 cell 37,40 .* layers 0,1,3,5,6,7$" || fail "Aldric's layers: $(line 700001)"
line 700002 | grep -q " job 0 cell 43,40 .* layers 0,1$" || fail "the second look's layers: $(line 700002)"
line 700003 | grep -q " layers " && fail "the monster is a player character"
grep -qi "stand-in: player" "$out/players.trace" && fail "the local player is a stand-in"

for bad in "hair x" "headgear 1,2" "sex 2" "weapon"; do
  printf '700004 0 40,43 0 %s\n' "$bad" >"$work/bad.txt"
  if (cd "$work" && "$tool" map render sample.rsw --actors bad.txt --out "$out/bad.png") 2>"$out/bad.err"; then
    fail "the look \"$bad\" was taken"
  fi
  grep -q "line 1" "$out/bad.err" || fail "the refusal of \"$bad\" does not name the line"
done
echo "player-map: ok"
