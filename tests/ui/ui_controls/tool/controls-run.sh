#!/usr/bin/env bash
# velmoria-tool ui controls over the sample data: the messages the window receives must be the expected
# ones, and the picture must be written.
# Usage: controls-run.sh SAMPLE_DATA VELMORIA_TOOL WORK_FOLDER SCRIPT EXPECTED
set -euo pipefail
sample_data=$1 tool=$2 work=$3 script=$4 expected=$5
rm -rf "$work"
mkdir -p "$work"
cd "$work"
"$sample_data" . > /dev/null
"$tool" ui controls --script "$script" --out controls.png --fixed-font > controls.log
diff -u "$expected" controls.log
test -s controls.png
# A script line the tool does not understand is an error.
printf 'click 1\n' > bad.script
if "$tool" ui controls --script bad.script 2> /dev/null; then
  echo "a bad script line was accepted" >&2
  exit 1
fi
echo "controls: $(wc -l < controls.log) messages as expected, picture in $work/controls.png"
