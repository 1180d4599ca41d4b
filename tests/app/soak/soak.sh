#!/usr/bin/env bash
# The soak check: a headless run of 20 000 frames must end with a maximum resident set within 2 MB of a
# run of 2 000 frames, so nothing the client or its null ports keep grows with the run.
# Usage: soak.sh CLIENT WORKDIR TIME   (TIME: GNU time, whose %M is the maximum resident set in KB)
set -euo pipefail
client=$1 work=$2 gnutime=$3
here=$(cd "$(dirname "$0")" && pwd)
[[ $client == /* ]] || client="$PWD/$client"
limit_kb=2048
[[ -x "$gnutime" ]] || { echo "FAIL: no GNU time at '$gnutime' (package time, scripts/install-deps.sh)"; exit 1; }
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export XDG_CONFIG_HOME="$work/config"
cp "$here/../../core/config/clientinfo.xml" clientinfo.xml

# Prints the maximum resident set in KB of a run of N frames.
max_rss() {
  local frames=$1
  "$gnutime" -f %M -o "rss-$frames.txt" "$client" --headless --frames "$frames" "id:u" "pw:p" "1vel1" \
    2>"err-$frames.txt" || { echo "FAIL: $frames frames: exit code $?" >&2; cat "err-$frames.txt" >&2; exit 1; }
  tail -n 1 "rss-$frames.txt"
}

short=$(max_rss 2000)
long=$(max_rss 20000)
echo "max RSS: $short KB after 2000 frames, $long KB after 20000 frames"
if ((long - short > limit_kb)); then
  echo "FAIL: the long run grew by $((long - short)) KB (limit $limit_kb KB)"
  exit 1
fi
echo "ok: soak"
