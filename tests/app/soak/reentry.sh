#!/usr/bin/env bash
# The soak check of the game loop: the headless client walks the login road into the sample map, then
# again and again types a chat line, walks two clicks, closes the level-up icon with Escape and goes
# through the Esc menu's "Character selection" back to the selection and into the map. A run with 40
# map entries must end with a maximum resident set within 2 MB of a run with 8, and every entry must
# reach the server: nothing the client keeps grows with the map entries. The script waits for the
# client's trace lines of the selection and of the game mode (until) rather than for a number of frames
# where a step waits for the server or the map's loading.
# Usage: reentry.sh SERVER CLIENT SAMPLE_DATA TIME WORKDIR   (TIME: GNU time)
set -euo pipefail
source "$(dirname "$0")/../../login/login_e2e/server.sh"
server=$1 client=$2 sampledata=$3 gnutime=$4 work=$5
limit_kb=2048
fail() {
  echo "FAIL: $*"
  tail -40 server.log 2>/dev/null || true
  exit 1
}
[[ -x "$gnutime" ]] || { echo "FAIL: no GNU time at '$gnutime' (package time, scripts/install-deps.sh)"; exit 1; }
rm -rf "$work" && mkdir -p "$work" && cd "$work"
"$sampledata" "$work" >/dev/null || fail "sample-data failed"

# run ENTRIES: one run with that many map entries; prints its maximum resident set in KB.
run() {
  local entries=$1 t=1400 i
  export XDG_CONFIG_HOME="$work/config-$entries"
  start_server "$server"
  write_clientinfo soak.xml korea passwordencrypt
  write_road_input
  # The first entry: the chat line, Escape for the level-up icon, the tip of the day and the menu.
  cat >>input.txt <<IN
900 key 13
905 text hello Maren
910 key 13
1000 key 27
1015 key 27
1030 key 27
1060 click 225 330
1061 until login sub-state 7 character selection
1200 click 535 408
1201 until game init 22: done
IN
  # Each later entry opens the level-up icon only: one Escape closes it, the next opens the menu.
  for ((i = 2; i < entries; ++i)); do
    cat >>input.txt <<IN
$t key 13
$((t + 5)) text hello Maren $i
$((t + 10)) key 13
$((t + 30)) click 200 300
$((t + 90)) click 450 250
$((t + 150)) key 27
$((t + 170)) key 27
$((t + 200)) click 225 330
$((t + 201)) until login sub-state 7 character selection
$((t + 340)) click 535 408
$((t + 341)) until game init 22: done
IN
    t=$((t + 450))
  done
  "$gnutime" -f %M -o "rss-$entries.txt" "$client" --headless --frames "$((t + 200))" --input input.txt \
    "id:" "pw:" "1vel1" "/account:soak.xml" 2>"err-$entries.txt" || fail "$entries entries: exit code $?"
  # The server may read the last entry's report after the client has ended.
  server_logged '^map: got 0x007D' "$entries" || true
  kill "$spid" 2>/dev/null || true
  wait "$spid" 2>/dev/null || true
  local got
  got=$(grep -c '^map: got 0x007D' server.log || true)
  ((got == entries)) || fail "$entries entries asked, the map server saw $got"
  mv server.log "server-$entries.log"
  tail -n 1 "rss-$entries.txt"
}

short=$(run 8)
long=$(run 40)
echo "max RSS: $short KB after 8 map entries, $long KB after 40"
if ((long - short > limit_kb)); then
  echo "FAIL: the run with more map entries grew by $((long - short)) KB (limit $limit_kb KB)"
  exit 1
fi
echo "ok: soak of the map entries"
