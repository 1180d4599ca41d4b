#!/usr/bin/env bash
# Fills a working folder with what the client needs to start: the client-information file (service
# type 1, which reads the sample data's English message texts, on the test server's usual port) and the
# generated sample data ("data.qrf" and its listing "sample-data.txt", made by BUILD_DIR's sample-data
# tool when they are missing, older than the tool, or the archive no longer opens, as after an
# interrupted copy that cut it short). An archive "data.qrf" without the listing was not made by the
# tool and is left alone.
# Usage: scripts/prepare-workdir.sh BUILD_DIR WORK_DIR
set -euo pipefail
if (($# != 2)); then
  echo "usage: scripts/prepare-workdir.sh BUILD_DIR WORK_DIR" >&2
  exit 2
fi
build=$1
work=$2

# Nothing is made in the working folder before the generator is known to be there.
generator="$build/tools/sample-data"
if [[ ! -x "$generator" ]]; then
  echo "prepare-workdir: $generator is missing; build first (scripts/build.sh)" >&2
  exit 1
fi
mkdir -p "$work"
if [[ -e "$work/data.qrf" && ! -e "$work/sample-data.txt" ]]; then
  echo "prepare-workdir: $work/data.qrf was not generated here; keeping it and adding no sample data" >&2
elif [[ ! -e "$work/data.qrf" || "$generator" -nt "$work/data.qrf" || "$generator" -nt "$work/sample-data.txt" ]]; then
  "$generator" "$work" >/dev/null
elif [[ -f "$work/data.qrf" && ! -L "$work/data.qrf" && -x "$build/tools/qrf" ]] &&
  ! "$build/tools/qrf" list "$work/data.qrf" >/dev/null 2>&1; then
  # Only a plain file, as the tool writes it: a folder or a link of that name is the user's.
  echo "prepare-workdir: $work/data.qrf does not open; writing the sample data again" >&2
  rm -f "$work/data.qrf"
  "$generator" "$work" >/dev/null
fi
if [[ ! -f "$work/clientinfo.xml" ]]; then
  cat > "$work/clientinfo.xml" <<'XML'
<?xml version="1.0" encoding="euc-kr" ?>
<clientinfo>
	<servicetype>america</servicetype>
	<servertype>local</servertype>
	<passwordencrypt/>
	<connection>
		<display>Local test server</display>
		<address>127.0.0.1</address>
		<port>6900</port>
		<version>1</version>
	</connection>
</clientinfo>
XML
fi

# The replay of the small world (tests/replay/testserver.vrf), so that a newcomer can play one at once:
# copied into the Replay folder as "TestServer.vrf" unless one is there.
recording="$(cd "$(dirname "$0")/.." && pwd)/tests/replay/testserver.vrf"
if [[ -f "$recording" && ! -e "$work/Replay/TestServer.vrf" ]]; then
  mkdir -p "$work/Replay"
  cp "$recording" "$work/Replay/TestServer.vrf"
fi
