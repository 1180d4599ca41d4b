#!/usr/bin/env bash
# A short visit to the small world as processes: velmoria-testserver on free ports recording a capture,
# the sample data, and the headless client driven by --input through the login road (as road.sh walks
# it), a typed line, Escape (which first closes the level-up icon and the tip of the day, the windows
# the map entry opened last) and the Esc menu's "Character selection". The server's log must show the loaded map (0x007D), the chat line (0x008C) and the return
# (0x00B2); `velmoria-tool packet decode` must print Maren's appearance (0x09DD) from the capture with
# its fields; the password must be in none of the trace, the log and the capture.
# Usage: visit.sh SERVER CLIENT SAMPLE_DATA TOOL WORKDIR
set -euo pipefail
source "$(dirname "$0")/../../login/login_e2e/server.sh"
server=$1 client=$2 sampledata=$3 tool=$4 work=$5
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export XDG_CONFIG_HOME="$work/config"
fail() {
  echo "FAIL: $*"
  echo "--- client:"
  grep -a -v '^\[trace\] \(step\|down\|client state\|script function\)' err.txt 2>/dev/null | tail -60
  echo "--- server:"
  cat server.log
  exit 1
}

"$sampledata" "$work" >/dev/null || fail "sample-data failed"
start_server "$server" --capture s.bin
write_clientinfo visit.xml korea passwordencrypt
write_road_input
# In the game: a typed line and Enter, Escape three times (the level-up icon and the tip of the day go,
# the Esc menu comes) and a click on the menu's "Character selection"; then the selection again.
cat >>input.txt <<IN
900 key 13
905 text hello
910 key 13
1000 key 27
1015 key 27
1030 key 27
1060 click 225 330
1061 until login sub-state 7 character selection
IN
"$client" --headless --trace --frames 1200 --input input.txt "id:" "pw:" "1vel1" "/account:visit.xml" 2>err.txt ||
  fail "client exit code $?"
for id in 0x007D 0x008C 0x00B2; do
  server_logged "^map: got $id" || fail "the map server got no $id"
done
server_logged '^map: sent 0x00B3' || fail "the map server sent no return to the selection"
# The capture through the packet decoder: Maren's appearance with its fields.
"$tool" packet decode s.bin >decoded.txt 2>&1 || fail "packet decode: exit code $?: $(tail -3 decoded.txt)"
maren=$(grep '<- map *0x09DD .*name: "Maren"' decoded.txt) || fail "no 0x09DD of Maren in the capture: $(head -40 decoded.txt)"
for field in 'actor id: 2000002' 'position: 37, 42, direction 2' 'hair style: 5' 'level: 10'; do
  [[ $maren == *"$field"* ]] || fail "Maren's 0x09DD lacks \"$field\": $maren"
done
grep -q -- '-> map *0x008C chat line, 17 bytes: line: "Aria : hello"' decoded.txt ||
  fail "the typed line is not in the capture: $(grep 0x008C decoded.txt)"
! grep -a -q 'Pw-7f3a91' err.txt server.log s.bin decoded.txt || fail "the password was written"
echo "ok"
