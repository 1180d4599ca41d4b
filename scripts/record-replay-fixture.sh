#!/usr/bin/env bash
# Records tests/replay/testserver.vrf again with the project's own client and server: sample data in a
# temporary working folder, velmoria-testserver on free ports, and the headless client driven by
# tests/replay/record.input (the login road as Aria, the recording bar's start under the name
# "TestServer" with every option on, the small world for about 25 s: the monster's loop, a walk of four
# cells, a line naming Maren and her answer; the stop; the Esc menu's "Exit"). The file must be under
# 64 KB. Usage: scripts/record-replay-fixture.sh [BUILD_DIR] [OUT_FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/u0}
out=${2:-$root/tests/replay/testserver.vrf}
for tool in src/velmoria tools/velmoria-testserver tools/sample-data; do
  [[ -x "$build/$tool" ]] || { echo "record-replay-fixture: $build/$tool is missing; build it first" >&2; exit 1; }
done
work=$(mktemp -d)
server_pid=
cleanup() {
  [[ -n "$server_pid" ]] && { kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; }
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
"$build/tools/sample-data" "$work" >/dev/null
"$build/tools/velmoria-testserver" >server.log 2>&1 &
server_pid=$!
for _ in $(seq 1 100); do grep -q '^map port' server.log && break; sleep 0.05; done
port=$(awk '/^account port/ {print $3}' server.log)
[[ -n "$port" ]] || { echo "record-replay-fixture: the test server did not start" >&2; cat server.log >&2; exit 1; }
cat >clientinfo-record.xml <<XML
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
export XDG_CONFIG_HOME="$work/config"
# The frame limit only guards a run that never reaches the Exit button.
if ! "$build/src/velmoria" --headless --trace --frames 200000 --input "$root/tests/replay/record.input" \
  "id:" "pw:" "1vel1" "/account:clientinfo-record.xml" 2>client.txt; then
  echo "record-replay-fixture: the client failed" >&2
  tail -30 client.txt >&2
  exit 1
fi
grep -a -q 'stand-in window 155 button Exit' client.txt || { echo "record-replay-fixture: the run did not reach Exit" >&2; exit 1; }
for id in 0x035F 0x008C; do
  grep -q "^map: got $id" server.log || { echo "record-replay-fixture: the server got no $id" >&2; exit 1; }
done
recorded="$work/Replay/TestServer.vrf"
[[ -f "$recorded" ]] || { echo "record-replay-fixture: no Replay/TestServer.vrf was written" >&2; exit 1; }
size=$(stat -c %s "$recorded")
((size < 65536)) || { echo "record-replay-fixture: the recording has $size bytes (64 KB at most)" >&2; exit 1; }
cp "$recorded" "$out"
echo "recorded $out ($size bytes)"
