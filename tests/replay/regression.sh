#!/usr/bin/env bash
# The replay regression runs (tests/replay/checks.cmake): the recording tests/replay/testserver.vrf,
# played back headless by `velmoria-tool replay play` in a working folder of its own that sample-data
# prepared, the recording in its Replay folder as "TestServer.vrf".
#   expectation: the output at the listed frames and the end, twice (the same bytes both times), equals
#                tests/replay/testserver.expected; on a difference the first differing frame is printed
#                with both lines, and the whole output stays in WORK/actual.txt.
#   timing:      the record lines of --per-record at speed 1, at speed 4 and with --seek 500@20 are the
#                same, and so are the end's records and checksum and the end's actor lines (id, job,
#                cell, direction, action; at speed 4 the cell of an actor walking in both runs aside).
#   smoke:       in a folder that scripts/prepare-workdir.sh filled (which copies the recording in as
#                "TestServer.vrf"), `velmoria --headless --trace --input tests/replay/play.input "id: pw:
#                1vel1 Replay"` plays it from window 186 at speed 4 to its end and quits: status 0, no
#                network start, the game mode on "sample.rsw", the stream's PlayStopped after Playing.
# Usage: regression.sh expectation|timing|smoke TOOL SAMPLE_DATA SOURCE_DIR WORK [CLIENT]
set -euo pipefail
mode=$1 tool=$2 sampledata=$3 src=$4 work=$5 client=${6:-}
fail() {
  echo "FAIL: $*"
  exit 1
}
rm -rf "$work" && mkdir -p "$work/Replay" && cd "$work"
"$sampledata" "$work" >/dev/null || fail "sample-data failed"
cp "$src/tests/replay/testserver.vrf" Replay/TestServer.vrf
frames=1,25,50,100,200,400,600

play() {
  local out=$1
  shift
  "$tool" replay play Replay/TestServer.vrf "$@" >"$out" 2>"$out.err" || {
    cat "$out" "$out.err"
    fail "replay play $* ended with status $? (output in $work/$out)"
  }
}

# The pass line before a line number: the frame a difference belongs to.
frame_of() {
  head -n "$2" "$1" | grep -E '^(end )?frame ' | tail -1 || true
}

case "$mode" in
  expectation)
    play actual.txt --at "$frames"
    play again.txt --at "$frames"
    cmp -s actual.txt again.txt || fail "two runs differ: $(diff actual.txt again.txt | head -5)"
    expected="$src/tests/replay/testserver.expected"
    if ! cmp -s "$expected" actual.txt; then
      line=$( (cmp "$expected" actual.txt 2>&1 || true) | sed -n 's/.* line \([0-9]*\).*/\1/p')
      [[ -n "$line" ]] || line=$(($(wc -l <"$expected") + 1))
      echo "the playback differs from the expectation at line $line, in:"
      echo "  expected: $(frame_of "$expected" "$line")"
      echo "  actual:   $(frame_of actual.txt "$line")"
      echo "  expected line: $(sed -n "${line}p" "$expected")"
      echo "  actual line:   $(sed -n "${line}p" actual.txt)"
      fail "the whole output is $work/actual.txt"
    fi
    ;;
  timing)
    play speed1.txt --per-record
    play speed4.txt --per-record --speed 4
    play seek.txt --per-record --seek 500@20
    grep -q '^record ' speed1.txt || fail "no record was dispatched"
    # The record lines, the end's records and checksum, and the end's actor lines whole. At speed 4 an
    # actor still walking at the end may stand on another cell of its path: the last pass covers 80 ms
    # of the recording there instead of 20, and the walk's fixed lead on the server clock (72 ms of the
    # game's time) is four times as long in the recording's time.
    summary() {
      grep '^record ' "$1"
      grep '^end frame ' "$1" | sed 's/^end frame [0-9]* //'
      sed -n '/^end frame /,$p' "$1" | grep '^actor ' |
        if [[ $2 == walking-cell ]]; then sed 's/ cell [0-9-]*,[0-9-]* \(dir [0-9]* action 8\)$/ cell walking \1/'; else cat; fi
    }
    for run in speed4 seek; do
      rule=whole
      [[ $run == speed4 ]] && rule=walking-cell
      summary speed1.txt $rule >"speed1-$run.sum"
      summary "$run.txt" $rule >"$run.sum"
      cmp -s "speed1-$run.sum" "$run.sum" || fail "$run differs from speed 1: $(diff "speed1-$run.sum" "$run.sum" | head -6)"
    done
    ;;
  smoke)
    [[ -x "$client" ]] || fail "no client given"
    rm -rf "$work" && mkdir -p "$work"
    "$src/scripts/prepare-workdir.sh" "$(dirname "$(dirname "$tool")")" "$work" || fail "prepare-workdir failed"
    cd "$work"
    [[ -f Replay/TestServer.vrf ]] || fail "prepare-workdir copied no Replay/TestServer.vrf"
    export XDG_CONFIG_HOME="$work/config"
    # The frame limit only guards a run that never reaches the exit.
    "$client" --headless --trace --frames 20000 --input "$src/tests/replay/play.input" "id: pw: 1vel1 Replay" \
      2>trace.txt || fail "the client ended with status $?: $(tail -5 trace.txt)"
    ! grep -a -q 'network started' trace.txt || fail "the network was started"
    grep -a -q 'sockets not started: replay playback' trace.txt || fail "no replay start-up in the trace"
    grep -a -q 'mode 1 on sample.rsw' trace.txt || fail "the game mode did not run on sample.rsw"
    after=$(grep -a '\[trace\] replay state' trace.txt | sed -n '/replay state Playing/{n;p}' | tail -1)
    [[ $after == *"replay state PlayStopped" ]] || fail "the playback did not stop at its end: ${after:-no state}"
    ! grep -a -q '^\[trace\] 2000[0-9] frames pumped' trace.txt || fail "the run did not quit: the frame limit ended it"
    ;;
  *)
    fail "unknown mode $mode"
    ;;
esac
echo ok
