#!/usr/bin/env bash
# The login road as a new player meets it, in the run command's service (type 1, "america", a local
# server), which reads the sample data's English message texts: the headless client is driven by
# --input through three runs, and a screenshot is taken (Print Screen) wherever a box or a window of the
# road shows. Beside every screenshot the client lists the texts its windows drew (--dump-screenshots);
# none may read "NO MSG", and the boxes must say what happened:
#   1. a short password, refused by the login window; then, the password completed, no server listening;
#   2. a server that refuses the password (velmoria-testserver --refuse 1);
#   3. a server that accepts: the server list, the character selection, the creation window (its caption
#      and labels) with a name typed into it, the new character listed, and the game mode,
#      where the wait window has gone.
# Where the road waits for a server, the script waits for the client's trace line of the step (until)
# rather than for a number of frames.
# Usage: road-texts.sh SERVER CLIENT SAMPLE_DATA WORKDIR
set -euo pipefail
source "$(dirname "$0")/server.sh"
server=$1 client=$2 sampledata=$3 work=$4
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export XDG_CONFIG_HOME="$work/config"
fail() {
  echo "FAIL: $*"
  echo "--- client:"
  grep -a -v '^\[trace\] \(step\|down\|client state\|script function\)' err.txt 2>/dev/null | tail -60
  echo "--- server:"
  cat server.log 2>/dev/null
  exit 1
}
"$sampledata" "$work" >/dev/null || fail "sample-data failed"

# run NAME INPUT FRAMES: the client on road.xml with the input script; its screenshots go to NAME/, each
# with the texts its windows drew; none reads NO MSG.
run() {
  local name=$1 frames=$3
  printf '%s\n' "$2" >input.txt
  rm -rf ScreenShot
  "$client" --headless --trace --dump-screenshots --frames "$frames" --input input.txt "id:" "pw:" "1vel1" \
    "/account:road.xml" 2>err.txt || fail "$name: client exit code $?"
  mkdir -p "$name"
  cp ScreenShot/*.txt "$name/" 2>/dev/null || fail "$name: no screenshot"
  ! cat "$name"/*.txt | grep -n 'NO MSG' || fail "$name: a window shows NO MSG"
}
# The texts of a run's screenshots joined into one line (a box wraps its text over lines); the last one.
joined() { cat "$1"/*.txt | tr '\n' ' '; }
last() { tr '\n' ' ' <"$(ls "$1"/*.txt | tail -1)"; }
# The notice shot and answered with Enter; Enter on the connection; the login window shot; the account
# typed, Tab, the password typed, Enter.
login() {
  printf '10 key 44\n20 key 13\n40 key 13\n50 key 44\n60 text walker\n65 key 9\n70 text %s\n75 key 13\n' "$1"
}

# 1. Nothing listens on port 1. A two-letter password is refused by the window; the box goes with Enter,
#    a click on the password field gives it the keyboard focus back, and the password is completed.
port=1
write_clientinfo road.xml america passwordencrypt local
run noserver "$(login pw)
90 key 44
100 key 13
110 click 290 289
120 text 123456
125 key 13
170 key 44
180 key 13" 190
joined noserver | grep -q 'Welcome to Velmoria' || fail "no server: the notice was not shot"
joined noserver | grep -q 'at least 4 characters' || fail "short password: no box says so: $(joined noserver)"
joined noserver | grep -q 'server cannot be reached' || fail "no server: no box says so: $(joined noserver)"

# 2. A server that refuses the password.
: >server.log  # emptied first, so that no earlier server's ports pass the wait
"$server" --refuse 1 >server.log 2>&1 &
spid=$!
trap 'kill $spid 2>/dev/null || true; wait $spid 2>/dev/null || true' EXIT
for _ in $(seq 1 600); do grep -q '^map port' server.log && break; sleep 0.05; done
port=$(awk '/^account port/ {print $3}' server.log)
[[ -n "$port" ]] || fail "the refusing server printed no account port"
write_clientinfo road.xml america passwordencrypt local
# The shot waits for the refusal's trace line: its box opens with it.
run wrongpw "$(login Pw-7f3a91)
76 until login refused: code 1
100 key 44
110 key 13" 120
joined wrongpw | grep -q 'The password is wrong.(1)' || fail "wrong password: no box says so: $(joined wrongpw)"
kill "$spid" 2>/dev/null || true
wait "$spid" 2>/dev/null || true

# 3. A server that accepts: the server list (Enter), the selection window; the third (empty) slot and
#    "make"; the creation window shot, a name typed key by key and Enter; the new character listed;
#    the first slot and OK: the game mode.
start_server "$server"
write_clientinfo road.xml america passwordencrypt local
run success "$(login Pw-7f3a91)
76 until login sub-state 6 server list
140 key 44
150 key 13
151 until login sub-state 7 character selection
230 key 44
240 click 425 120
250 click 535 408
270 key 44
280 text Newbie
290 key 13
291 until login sub-state 10 send creation
292 until login sub-state 7 character selection
420 key 44
430 click 100 120
440 click 535 408
441 until game init 22: done
560 key 44" 580
states=$(grep -a -o '^\[trace\] login sub-state [0-9]*' err.txt | awk '{print $4}' | tr '\n' ' ')
[[ "$states" == "0 2 3 4 6 5 7 10 7 9 12 " ]] || fail "success: sub-states $states"
joined success | grep -q 'Velmoria' || fail "success: the server list was not shot"
joined success | grep -q 'Characters' || fail "success: the selection window was not shot"
joined success | grep -q 'Make a character' || fail "success: the creation window was not shot"
grep -q '^character: make "Newbie"' server.log || fail "creation: no request for the typed name reached the server"
grep -a -q '^\[trace\] game init 22: done' err.txt || fail "the game mode was not reached"
! last success | grep -q 'Please wait' || fail "success: the wait window stayed over the game mode"
echo "ok: road texts"
