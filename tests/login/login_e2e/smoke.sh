#!/usr/bin/env bash
# The login road as processes: velmoria-testserver on free ports, a client-information file of service
# type 14 ("russia", a command-line login) naming its account port, and the headless client, which must
# reach the server list through sub-states 2, 3, 4 and 6; the server is stopped when the client ends.
# Usage: smoke.sh SERVER CLIENT WORKDIR
set -euo pipefail
source "$(dirname "$0")/server.sh"
server=$1 client=$2 work=$3
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*"; echo "--- client:"; cat err.txt 2>/dev/null; echo "--- server:"; cat server.log; exit 1; }

start_server "$server"
write_clientinfo clientinfo.xml russia hideaccountlist
# The run waits for the server list (the client's trace line) instead of assuming the server's speed.
echo "1 until login sub-state 6 server list" >input.txt
"$client" --headless --trace --frames 200 --input input.txt "id:u" "pw:p" "1vel1" 2>err.txt || fail "client exit code $?"
states=$(grep -o '^\[trace\] login sub-state [0-9]*' err.txt | awk '{print $4}' | tr '\n' ' ')
[[ "$states" == "2 3 4 6 " ]] || fail "sub-states $states, not 2 3 4 6"
server_logged '^account: got 0x0B01' || fail "the server got no command-line login"
server_logged '^account: sent 0x0AC9' || fail "the server sent no accept"
! grep -q 'pw\|[^a-z]p$' server.log || fail "the server logged the password"
