#!/usr/bin/env bash
# A move to another map server as processes: the road of road.sh, then the test server's map role
# moves the client to itself as soon as the map is entered. The client must show the wait window with
# message text 122, connect again, send the map server's enter request and enter the sample map a
# second time, with the server's clock answered on the way.
# Usage: move.sh SERVER CLIENT SAMPLE_DATA WORKDIR
set -euo pipefail
source "$(dirname "$0")/server.sh"
server=$1 client=$2 sampledata=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*"; echo "--- client:"; grep -a -v '^\[trace\] \(step\|down\|client state\)' err.txt 2>/dev/null | tail -80; echo "--- server:"; cat server.log; exit 1; }

"$sampledata" "$work" >/dev/null || fail "sample-data failed"
start_server "$server" --move-after 0
write_clientinfo move.xml korea passwordencrypt
write_road_input
# The second entry, after the move, comes without input: the run waits for it.
echo "402 until game init 22: done" >>input.txt
"$client" --headless --trace --frames 2000 --input input.txt "id:" "pw:" "1vel1" "/account:move.xml" 2>err.txt ||
  fail "client exit code $?"
server_logged '^map: sent 0x0073' 2 || fail "the map server accepted the client once only"
server_logged '^map: got 0x0436' 2 || fail "the client did not enter the map server again"
server_logged '^map: sent 0x0092' || fail "the map server sent no move"
server_logged '^map: sent 0x007F' || fail "the map server's clock was not asked for"
grep -a -q 'game packet 0x0092 (map transitions)' err.txt || fail "the client did not take the move"
[[ $(grep -a -c '^\[trace\] game init 22: done' err.txt) -ge 2 ]] || fail "the sample map was not entered again"
echo "ok"
