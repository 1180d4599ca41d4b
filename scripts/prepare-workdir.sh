#!/usr/bin/env bash
# Fills a working folder with what the client needs to start: the client-information file and, as the
# project grows, the generated sample data and the local test server's settings.
# Usage: scripts/prepare-workdir.sh BUILD_DIR WORK_DIR
set -euo pipefail
build=$1
work=$2
mkdir -p "$work"
if [[ ! -f "$work/clientinfo.xml" ]]; then
  cat > "$work/clientinfo.xml" <<'XML'
<?xml version="1.0" encoding="euc-kr" ?>
<clientinfo>
	<servicetype>korea</servicetype>
	<servertype>local</servertype>
	<connection>
		<display>Local test server</display>
		<address>127.0.0.1</address>
		<port>6900</port>
		<version>1</version>
		<langtype>0</langtype>
	</connection>
</clientinfo>
XML
fi
