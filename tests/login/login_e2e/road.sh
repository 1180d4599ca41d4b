#!/usr/bin/env bash
# The whole login road as a player walks it, as processes and through the real windows: the test
# server on free ports, the sample data, service type 0 with the salted password, and the headless
# client driven by --input: a click on the notice's OK, Enter on the connection, the account typed,
# Tab, the password typed, Enter, Enter on the server, a click on the selection window's OK. The client
# must reach the game mode on the sample map, and the password must be in none of the
# trace, the server's log and the working folder's files (but the input script that types it).
# Usage: road.sh SERVER CLIENT SAMPLE_DATA WORKDIR
set -euo pipefail
source "$(dirname "$0")/server.sh"
server=$1 client=$2 sampledata=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*"; echo "--- client:"; grep -a -v '^\[trace\] \(step\|down\|client state\)' err.txt 2>/dev/null; echo "--- server:"; cat server.log; exit 1; }

"$sampledata" "$work" >/dev/null || fail "sample-data failed"
start_server "$server"
write_clientinfo road.xml korea passwordencrypt
write_road_input
"$client" --headless --trace --frames 600 --input input.txt "id:" "pw:" "1vel1" "/account:road.xml" 2>err.txt ||
  fail "client exit code $?"
states=$(grep -a -o '^\[trace\] login sub-state [0-9]*' err.txt | awk '{print $4}' | tr '\n' ' ')
[[ "$states" == "0 2 3 4 6 5 7 9 12 " ]] || fail "sub-states $states"
grep -a -q '^\[trace\] game init 22: done' err.txt || fail "the game mode was not reached"
server_logged '^account: login of "walker"' || fail "the server got no login of the typed account"
server_logged '^map: sent 0x0073' || fail "the map server sent no accept"
server_logged '^map: got 0x007D' || fail "the map server heard of no loaded map"
server_logged '^map: got 0x0360' || fail "the map server was not asked for its clock"
! grep -a -r -q --exclude=input.txt 'Pw-7f3a91' . || fail "the password was written: $(grep -a -r -l --exclude=input.txt 'Pw-7f3a91' .)"
echo "ok: $states"
