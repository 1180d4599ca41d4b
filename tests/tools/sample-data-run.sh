#!/usr/bin/env bash
# Prepares a working folder as scripts/run.sh does (sample data and client information), runs the
# client there headless for three frames and fails on any error box; checks that the sample message
# table covers every message number the client asks for; checks that the run saved the
# options and that a second run keeps them as they are; then checks when prepare-workdir.sh makes the
# data again (out of date, or an archive that no longer opens) and what it leaves alone.
# Usage: sample-data-run.sh SOURCE_DIR BUILD_DIR CLIENT WORKDIR
set -euo pipefail
src=$1 build=$2 client=$3 work=$4
rm -rf "$work" && mkdir -p "$work"
export XDG_CONFIG_HOME="$work/config"
prepare() { bash "$src/scripts/prepare-workdir.sh" "$build" "$1"; }
fail() { echo "FAIL: $*"; [[ -f "$work/run/err.txt" ]] && { echo "--- stderr:"; cat "$work/run/err.txt"; }; exit 1; }

prepare "$work/run" || fail "prepare-workdir.sh failed"
[[ -s "$work/run/data.qrf" && -s "$work/run/sample-data.txt" && -s "$work/run/clientinfo.xml" ]] ||
  fail "the working folder lacks data.qrf, sample-data.txt or clientinfo.xml"
(cd "$work/run" && "$client" --headless --trace --frames 3 "id:u pw:p 1vel1" 2>err.txt) || fail "exit code $?"
! grep -q '\[box\]' "$work/run/err.txt" || fail "error boxes: $(grep '\[box\]' "$work/run/err.txt" | sort | uniq -c)"
! grep -qi 'cannot find' "$work/run/err.txt" || fail "a file was not found"
grep -q 'mode 0 exit after 3 presented frames' "$work/run/err.txt" || fail "did not present 3 frames"

# The sample message table has a text for every message number the client asks for.
count=$(cd "$work/run" && "$build/tools/velmoria-tool" msg --service 1 --count) || fail "msg --count: exit code $?"
[[ $count =~ client\'s\ numbers\ with\ a\ text:\ ([0-9]+)\ of\ ([0-9]+) ]] || fail "msg --count: $count"
[[ ${BASH_REMATCH[1]} == "${BASH_REMATCH[2]}" && ${BASH_REMATCH[2]} -gt 400 ]] ||
  fail "the sample message table misses numbers: $count"
# Without --service the tool takes the folder's client information (service type 1): the same count.
# Where no clientinfo.xml lies it counts the built-in texts of service type 0, which miss numbers.
plain=$(cd "$work/run" && "$build/tools/velmoria-tool" msg --count) || fail "plain msg --count: exit code $?"
[[ $plain == "$count" ]] || fail "plain msg --count: $plain"
plain=$(cd "$work" && "$build/tools/velmoria-tool" msg --count) || fail "msg --count outside: exit code $?"
[[ $plain == *"without a text:"* ]] || fail "msg --count without a clientinfo.xml: $plain"

# The options file: the 29 option lines, CR LF; a second run reads them back and writes the same file.
options="$work/run/savedata/OptionInfo.lua"
[[ -f "$options" ]] || fail "no SaveData\OptionInfo.lua after the run"
[[ $(grep -c '^OptionInfoList\["[A-Za-z0-9_]*"\] = .*'$'''$' "$options") == 29 ]] || fail "not 29 option lines: $(cat -A "$options")"
grep -q '^OptionInfoList\["Outdoor_ViewLatitude"\] = -45.000000'$'''$' "$options" || fail "latitude line"
cp "$options" "$work/options-first.lua"
(cd "$work/run" && "$client" --headless --frames 3 "id:u pw:p 1vel1" 2>err2.txt) || fail "second run: exit code $?"
cmp -s "$options" "$work/options-first.lua" || fail "the second run changed the options file: $(diff "$work/options-first.lua" "$options")"
! grep -q '\[box\]' "$work/run/err2.txt" || fail "error boxes in the second run"

# Up to date: nothing is written again. Older than the tool: written again.
before=$(stat -c %Y "$work/run/data.qrf")
touch -d '2001-01-01' "$work/run/sample-data.txt" "$work/run/data.qrf"
old=$(stat -c %Y "$work/run/data.qrf")
prepare "$work/run"
[[ $(stat -c %Y "$work/run/data.qrf") != "$old" ]] || fail "an out-of-date data.qrf was not made again"
now=$(stat -c %Y "$work/run/data.qrf")
sleep 1
prepare "$work/run"
[[ $(stat -c %Y "$work/run/data.qrf") == "$now" ]] || fail "an up-to-date data.qrf was made again"
[[ -n "$before" ]]

# A generated archive cut short (an interrupted copy) or replaced by an empty file is written again.
size=$(stat -c %s "$work/run/data.qrf")
for damage in "truncate -s $((size / 2)) data.qrf" ": > data.qrf"; do
  (cd "$work/run" && eval "$damage")
  prepare "$work/run" 2>"$work/run/prepare.txt"
  "$build/tools/qrf" list "$work/run/data.qrf" >/dev/null || fail "after \"$damage\" data.qrf does not open"
  [[ $(stat -c %s "$work/run/data.qrf") == "$size" ]] || fail "after \"$damage\" data.qrf has another size"
  grep -q 'does not open' "$work/run/prepare.txt" || fail "after \"$damage\" nothing was reported"
done

# A folder or a link named data.qrf beside a listing does not open as an archive, yet the tool wrote
# neither: both stay, and what the folder holds or the link points to too.
mkdir -p "$work/shapes/dir/data.qrf" "$work/shapes/link"
echo "kept" > "$work/shapes/dir/data.qrf/inside.txt"
echo "kept" > "$work/shapes/target.qrf"
ln -s "$work/shapes/target.qrf" "$work/shapes/link/data.qrf"
for shape in dir link; do
  echo "listing" > "$work/shapes/$shape/sample-data.txt"
  touch -d '2100-01-01' "$work/shapes/$shape/sample-data.txt"
  touch -h -d '2100-01-01' "$work/shapes/$shape/data.qrf"
  prepare "$work/shapes/$shape" 2>/dev/null || true
done
[[ "$(cat "$work/shapes/dir/data.qrf/inside.txt" 2>/dev/null)" == "kept" ]] || fail "a folder named data.qrf was removed"
[[ -L "$work/shapes/link/data.qrf" ]] || fail "a link named data.qrf was removed"
[[ "$(cat "$work/shapes/target.qrf")" == "kept" ]] || fail "the file a data.qrf link points to was changed"

# An archive that the tool did not write, and a client-information file of the user's, stay as they are.
mkdir -p "$work/own"
echo "not ours" > "$work/own/data.qrf"
echo "<clientinfo/>" > "$work/own/clientinfo.xml"
prepare "$work/own" 2>"$work/own/prepare.txt"
[[ "$(cat "$work/own/data.qrf")" == "not ours" ]] || fail "a foreign data.qrf was replaced"
[[ "$(cat "$work/own/clientinfo.xml")" == "<clientinfo/>" ]] || fail "clientinfo.xml was replaced"
[[ ! -e "$work/own/sample-data.txt" ]] || fail "sample data were written beside a foreign data.qrf"
grep -q 'not generated here' "$work/own/prepare.txt" || fail "the foreign data.qrf was not reported"
echo "ok: sample data"
