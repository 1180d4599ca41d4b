#!/usr/bin/env bash
# Records tests/replay/testserver.vrf again with the project's own client and server: sample data in a
# temporary working folder, velmoria-testserver on free ports, and the headless client driven by
# tests/replay/record.input (the login road as Aria, the recording bar's start under the name
# "TestServer" with every option on, the small world for about 25 s: the monster's loop, a walk of four
# cells, a line naming Maren and her answer; the stop; the Esc menu's "Exit"). The file must be under
# 64 KB. Usage: scripts/record-replay-fixture.sh [BUILD_DIR] [OUT_FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build/release}" && pwd)
out=$(realpath -m "${2:-$root/tests/replay/testserver.vrf}")
for tool in src/velmoria tools/velmoria-testserver tools/sample-data; do
  [[ -x "$build/$tool" ]] || { echo "record-replay-fixture: $build/$tool is missing; build it first" >&2; exit 1; }
done
work=$(mktemp -d)
fail() {
  echo "record-replay-fixture: $*" >&2
  exit 1
}
# start_server (its log in server.log, stopped at the exit) and write_clientinfo.
source "$root/tests/login/login_e2e/server.sh"
cd "$work"
trap 'kill ${spid:-} 2>/dev/null || true; wait ${spid:-} 2>/dev/null || true; rm -rf "$work"' EXIT
"$build/tools/sample-data" "$work" >/dev/null
start_server "$build/tools/velmoria-testserver"
trap 'kill $spid 2>/dev/null || true; wait $spid 2>/dev/null || true; rm -rf "$work"' EXIT
write_clientinfo clientinfo-record.xml america passwordencrypt local
export XDG_CONFIG_HOME="$work/config"
# The frame limit only guards a run that never reaches the Exit button.
if ! "$build/src/velmoria" --headless --trace --frames 200000 --input "$root/tests/replay/record.input" \
  "id:" "pw:" "1vel1" "/account:clientinfo-record.xml" 2>client.txt; then
  tail -30 client.txt >&2
  fail "the client failed"
fi
grep -a -q 'stand-in window 155 button Exit' client.txt || fail "the run did not reach Exit"
for id in 0x035F 0x008C; do
  grep -q "^map: got $id" server.log || fail "the server got no $id"
done
recorded="$work/Replay/TestServer.vrf"
[[ -f "$recorded" ]] || fail "no Replay/TestServer.vrf was written"
size=$(stat -c %s "$recorded")
((size < 65536)) || fail "the recording has $size bytes (64 KB at most)"
cp "$recorded" "$out"
echo "recorded $out ($size bytes)"
