#!/usr/bin/env bash
# velmoria-tool state show --seed 7 in an empty folder: HP, maximum HP and money are one number from 1
# to 1024, the same in a second run; no password line.
# Usage: state-show.sh TOOL WORKDIR
set -euo pipefail
tool=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAIL: $*"; echo "--- output:"; cat "$work/out.txt"; exit 1; }
value() { sed -n "s/^$1 = //p" "$work/out.txt"; }

"$tool" state show --dir "$work" --seed 7 >"$work/out.txt" || fail "exit code $?"
hp=$(value hp) maxhp=$(value maxHp) money=$(value money)
[[ -n "$hp" && "$hp" == "$maxhp" && "$hp" == "$money" ]] || fail "hp $hp, maxHp $maxhp, money $money differ"
(( hp >= 1 && hp <= 1024 )) || fail "hp $hp outside 1 to 1024"
[[ "$(value mercName)" == '\xBF\xEB\xBA\xB4' ]] || fail "mercenary name"
[[ "$(value petId) $(value homunId) $(value mercId) $(value companionId)" == "-1 -1 -1 -1" ]] || fail "companion ids"
! grep -qiE '^(commandLine)?password =' "$work/out.txt" || fail "a password line was printed"
cp "$work/out.txt" "$work/first.txt"
"$tool" state show --dir "$work" --seed 7 >"$work/out.txt" || fail "second run: exit code $?"
[[ "$(value hp)" == "$hp" ]] || fail "the same seed gave another number"
echo "ok: hp = maxHp = money = $hp"
