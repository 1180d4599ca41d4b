#!/usr/bin/env bash
# Non-player actors as the game mode makes them, drawn on the OpenGL device of an EGL surfaceless context
# from the data sample-data writes into a fresh folder.
# `map render sample.rsw --actors`: three actors (the sample monster, a ranged monster, the town NPC)
# stand at their cells, each drawn where the same map without actors shows bare ground; after 120 ticks
# the monster has walked from its cell to another (its first cell shows the ground again) and the NPC
# talks (its balloon); after 0 ticks none has moved or talked. The trace names no effect-maker stand-in.
# A wrong line of the actors file is refused with its number.
# `actor render --job`: the sample monster with a balloon above it, its chat room title and its HP bar
# below its feet; a portal queues no layer, only its pick box; options of a job without --job are
# refused. The pictures and the printed lines stay in OUT_DIR.
# Usage: npc-render.sh SAMPLE_DATA VELMORIA_TOOL OUT_DIR
set -euo pipefail
sample=$1
tool=$2
out=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
fail() {
  echo "npc-render: $*" >&2
  exit 1
}

"$sample" "$work" >/dev/null
cat >"$work/actors.txt" <<'LINES'
# id job cell direction [walk CX,CY [at T]] [say [at T] TEXT]
600001 1002 37,40 0 walk 37,45 at 10
600002 1016 43,40 2

600003 60 40,43 0 say at 30 Welcome to the sample field!
LINES
printf '# nobody\n' >"$work/none.txt"
# The centres of the cells 37,40 (the walker's first), 37,45 (its goal), 43,40 and 40,43 on the ground.
probes=(--probe -12.5,2.5 -12.5,27.5 17.5,2.5 2.5,17.5)
render() { # NAME TICKS ACTORS: the lines into OUT_DIR/NAME.txt, the trace into OUT_DIR/NAME.trace
  (cd "$work" && "$tool" map render sample.rsw --actors "$3" --ticks "$2" --trace --out "$out/$1.png" \
    "${probes[@]}") >"$out/$1.txt" 2>"$out/$1.trace"
}
render still 0 actors.txt
render moved 120 actors.txt
render empty 120 none.txt
colour() { awk -v p="$1" '$1 == "probe" && $2 == p { print $6 }' "$out/$2.txt"; }
line() { grep "^actor $1 " "$out/$2.txt" || fail "no line of actor $1 in $2"; }

for cell in 17,2 2,17; do
  for run in still moved; do
    [[ $(colour $cell $run) != "$(colour $cell empty)" ]] || fail "no actor drawn at $cell ($run)"
  done
done
[[ $(colour -12,2 still) != "$(colour -12,2 empty)" ]] || fail "the walker is not at its first cell"
[[ $(colour -12,27 still) == "$(colour -12,27 empty)" ]] || fail "the walker's goal is not bare at first"
[[ $(colour -12,2 moved) == "$(colour -12,2 empty)" ]] || fail "the walker's first cell is not bare after"
[[ $(colour -12,27 moved) != "$(colour -12,27 empty)" ]] || fail "the walker did not arrive"
robe=$(colour 2,17 moved)
((0x${robe:4:2} > 0x${robe:0:2} && 0x${robe:4:2} > 0x${robe:2:2})) || fail "the NPC is not its blue robe: $robe"
line 600001 still | grep -q " job 1002 cell 37,40 " || fail "the walker's first cell"
line 600001 moved | grep -q " job 1002 cell 37,45 state 0 " || fail "the walker's goal"
line 600002 moved | grep -q " job 1016 cell 43,40 " || fail "the ranged monster's cell"
line 600003 moved | grep -q " balloon " || fail "the NPC does not talk"
line 600003 still | grep -q " balloon " && fail "the NPC talks before its tick"
[[ $(grep -c "^actor " "$out/empty.txt" || true) == 0 ]] || fail "actors without a file"
for run in still moved empty; do
  grep -q "stand-in: game mode" "$out/$run.trace" || fail "no trace in $run"
  grep -qi "effect maker" "$out/$run.trace" && fail "the trace names the effect maker ($run)"
done
printf '600001 1002 37 0\n' >"$work/bad.txt"
if (cd "$work" && "$tool" map render sample.rsw --actors bad.txt --out "$out/bad.png") 2>"$out/bad.err"; then
  fail "a wrong actors line was taken"
fi
grep -q "line 1" "$out/bad.err" || fail "the refusal does not name the line"

# One monster with its three windows; the windows follow its anchor.
(cd "$work" && "$tool" actor render --job 1002 --say "Hello there" --title "Room" --gauge 30,100 \
  --probe 0,-10 --out "$out/job.png") >"$out/job.txt"
read -r ax ay < <(awk '$1 == "anchor" { split($2, a, ","); print a[1], a[2] }' "$out/job.txt")
window() { awk -v n="$1" '$1 == "window" && $2 == n { print $3, $4, $5, $6 }' "$out/job.txt"; }
read -r bl bt br bb < <(window balloon) || fail "no balloon"
read -r tl tt tr tb < <(window title) || fail "no title"
read -r gl gt gr gb < <(window gauge) || fail "no HP bar"
((bb < ay && bl < ax && br > ax)) || fail "the balloon is not above the monster"
((tl < ax && tr > ax && tt < ay)) || fail "the title is not over the monster"
((gt > ay && gl < ax && gr > ax)) || fail "the HP bar is not below the monster's feet"
body=$(awk '$1 == "probe" { print $4 }' "$out/job.txt")
((0x${body:2:2} > 0x${body:0:2} + 0x30)) || fail "the monster's body is not green: $body"
(cd "$work" && "$tool" actor render --job 45 --quads --out "$out/portal.png") >"$out/portal.txt"
grep -q "^quad layer" "$out/portal.txt" && fail "a portal draws a layer"
grep -q "^pick box left .* job 45$" "$out/portal.txt" || fail "no pick box of the portal"
if (cd "$work" && "$tool" actor render --spr x.spr --act x.act --say hi --out "$out/x.png") 2>/dev/null; then
  fail "--say without --job was taken"
fi
echo "npc-render: ok"
