#!/usr/bin/env bash
# Installs what is missing, builds the client and its tools (not the tests and the benchmarks; the
# first run builds for some minutes), prepares a working folder of its own outside the source tree
# (VELMORIA_HOME, default ~/.velmoria/work), starts the login test server (velmoria-testserver) on free
# ports, writes a client-information file that names its account port, and starts the client there in
# a window; the server is stopped when the client ends. Without a display it starts the client under
# xvfb-run. Extra arguments are passed to the client; VELMORIA_SERVER_ARGS, when set, to the test server
# (`VELMORIA_SERVER_ARGS="--move-after 20"`: the map server moves the client 20 s after the map entry). The password is typed in the login window, never
# given on the command line; any account and password are taken. Close the window to quit. The sound
# and display settings live in ~/.config/velmoria/registry.txt and the working folder's
# savedata/OptionInfo.lua (`build/release/tools/velmoria-tool setup --show` prints them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target velmoria velmoria-tool test-server sample-data qrf

work=${VELMORIA_HOME:-$HOME/.velmoria/work}
mkdir -p "$work"
"$root/scripts/prepare-workdir.sh" "$build" "$work"

client="$build/src/velmoria"
server="$build/tools/velmoria-testserver"
cd "$work"

# The log is emptied first: the last run's lines (its ports) must not pass the wait below.
: >testserver.log
# shellcheck disable=SC2086 # the server's arguments are words
"$server" ${VELMORIA_SERVER_ARGS:-} >testserver.log 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true' EXIT
# A server that ends at once (an option it does not take, a port in use) is not waited for.
for _ in $(seq 1 600); do
  grep -q '^map port' testserver.log && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.05
done
port=$(awk '/^account port/ {print $3}' testserver.log)
if ! grep -q '^map port' testserver.log; then
  tail -n 3 testserver.log >&2
  echo "run: the test server did not start; see $work/testserver.log" >&2
  exit 1
fi
echo "run: test server on 127.0.0.1:$port (log: $work/testserver.log)" >&2
# Service type 1 ("america"), which reads its texts from the sample data's English msgStringTable.txt,
# a local server (the road starts at the notice), the salted password digest (the test server speaks
# it), one connection: the local test server.
cat >testserver-clientinfo.xml <<XML
<?xml version="1.0" encoding="euc-kr" ?>
<clientinfo>
	<servicetype>america</servicetype>
	<servertype>local</servertype>
	<passwordencrypt/>
	<connection>
		<display>Local test server</display>
		<address>127.0.0.1</address>
		<port>$port</port>
		<version>1</version>
	</connection>
</clientinfo>
XML

# The launcher's line: an empty account and password (the login window asks for both), the edition,
# and the client-information file of the test server.
cmdline="id: pw: 1vel1 /account:testserver-clientinfo.xml"
status=0
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display; starting the client under xvfb-run" >&2
  xvfb-run -a -s "-screen 0 1024x768x24" "$client" "$@" "$cmdline" || status=$?
else
  "$client" "$@" "$cmdline" || status=$?
fi
exit "$status"
