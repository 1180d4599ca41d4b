# What the login process checks share (sourced): the test server started on free ports, stopped when
# the check ends, and a client-information file naming its account port. The caller defines fail.

# start_server SERVER [ARGS...]: runs it (with its arguments) with its log in server.log and sets port
# to its account port.
start_server() {
  # The log is emptied here, before the server starts: the earlier server's lines (its ports) must not
  # pass the wait below before the new one has opened the file.
  : >server.log
  "$1" "${@:2}" >server.log 2>&1 &
  spid=$!
  trap 'kill $spid 2>/dev/null || true; wait $spid 2>/dev/null || true' EXIT
  # A server that ended at once (a port in use, an option it does not take) is not waited for.
  for _ in $(seq 1 600); do
    grep -q '^map port' server.log && break
    kill -0 "$spid" 2>/dev/null || break
    sleep 0.05
  done
  port=$(awk '/^account port/ {print $3}' server.log)
  [[ -n "$port" ]] || fail "the server printed no account port"
}

# server_logged PATTERN [COUNT]: whether the server's log has COUNT lines (1 when left out) that match
# the pattern within a minute: the server reads what the client sent on its own time, which may be
# after the client has ended.
server_logged() {
  local want=${2:-1} got
  for _ in $(seq 1 1200); do
    got=$(grep -c -- "$1" server.log 2>/dev/null || true)
    ((got >= want)) && return 0
    sleep 0.05
  done
  return 1
}

# write_clientinfo FILE SERVICE FLAG [SERVERTYPE]: one connection to the server's account port, the
# service type's name, one flag element (hideaccountlist, passwordencrypt) and the server type's name
# (primary when left out).
write_clientinfo() {
  cat >"$1" <<XML
<?xml version="1.0" encoding="euc-kr" ?>
<clientinfo>
	<servicetype>$2</servicetype>
	<servertype>${4:-primary}</servertype>
	<$3/>
	<connection>
		<display>Local test server</display>
		<address>127.0.0.1</address>
		<port>$port</port>
		<version>1</version>
	</connection>
</clientinfo>
XML
}

# write_road_input: the player's way through the road on the 640 x 480 screen into input.txt: the
# notice's OK button, Enter on the connection list, account "walker" and password "Pw-7f3a91", Enter on
# the server list, the selection window's OK button. Where the road waits for the server, the script
# waits for the client's trace line of the step (until) rather than for a number of frames: the server
# list, the character selection, the game mode on the map.
write_road_input() {
  cat >input.txt <<IN
30 click 384 401
60 key 13
90 text walker
100 key 9
110 text Pw-7f3a91
120 key 13
121 until login sub-state 6 server list
250 key 13
251 until login sub-state 7 character selection
400 click 535 408
401 until game init 22: done
IN
}
