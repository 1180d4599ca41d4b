#!/usr/bin/env bash
# Writes tests/replay/testserver.expected again from the playback of tests/replay/testserver.vrf (with
# --record, records the file first with scripts/record-replay-fixture.sh). A commit that changes them
# says why in its message.
# Usage: scripts/update-replay-expectation.sh [--record] [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
record=0
if [[ ${1:-} == --record ]]; then
  record=1
  shift
fi
build=$(cd "${1:-$root/build/release}" && pwd)
((record)) && "$root/scripts/record-replay-fixture.sh" "$build"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/Replay"
"$build/tools/sample-data" "$work" >/dev/null
cp "$root/tests/replay/testserver.vrf" "$work/Replay/TestServer.vrf"
(cd "$work" && "$build/tools/velmoria-tool" replay play Replay/TestServer.vrf --at 1,25,50,100,200,400,600) \
  >"$work/expected.txt"
cp "$work/expected.txt" "$root/tests/replay/testserver.expected"
echo "wrote $root/tests/replay/testserver.expected ($(wc -l <"$work/expected.txt") lines)"
