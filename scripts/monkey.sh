#!/usr/bin/env bash
# Random play against the local test server in the sanitizer build (scripts/build.sh asan): each run
# starts velmoria-testserver, walks the login road into the sample map and then posts random input for
# FRAMES frames through the client's --input script (left and right clicks, drags, pointer moves,
# wheel turns, keys with and without modifiers, typed text). A run fails when the client exits with an
# error or AddressSanitizer, UndefinedBehaviorSanitizer or LeakSanitizer reports; its script, the
# client's stderr and the server's log stay in build/monkey/findings/SEED/, and `velmoria --headless
# --input build/monkey/findings/SEED/input.txt ...` plays it again. Prints a line per run; a non-zero exit
# code when any run failed. Runs whose random input leaves the game (the menu's "Exit") end early.
# Usage: scripts/monkey.sh [RUNS] [FRAMES] [FIRST_SEED] [JOBS]   (defaults 8, 20000, 1, 2)
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-8}
frames=${2:-20000}
first=${3:-1}
jobs=${4:-2}
build="$root/build/asan"
for program in src/velmoria tools/velmoria-testserver tools/sample-data; do
  [[ -x $build/$program ]] || { echo "monkey.sh: no $program in build/asan; run scripts/build.sh asan first" >&2; exit 2; }
done
mkdir -p "$root/build/monkey/runs" "$root/build/monkey/findings"

# write_script SEED FRAMES: the login road (write_road_input, as the process checks walk it), then random
# events from frame 900 on, into input.txt. Bash's RANDOM seeded with SEED makes the same script every time.
write_script() {
  local seed=$1 frames=$2 f=900 kind
  RANDOM=$seed
  local keys=(13 9 8 32 33 34 35 36 37 38 39 40 45 46 {48..57} {65..90} {112..123})
  local mods=(alt ctrl shift "alt shift" "ctrl shift")
  local chars='abcXYZ019 /@!,.'
  # A point on the 640 x 480 screen into p (no command substitution: a subshell draws other numbers).
  local p q
  point() { p="$((RANDOM % 640)) $((RANDOM % 480))"; }
  write_road_input
  {
    while ((f < frames - 50)); do
      f=$((f + 3 + RANDOM % 10))
      kind=$((RANDOM % 100))
      point
      if ((kind < 35)); then
        echo "$f click $p"
      elif ((kind < 45)); then
        echo "$f rclick $p"
      elif ((kind < 56)); then
        q=$p
        point
        local verb=drag
        ((kind < 52)) || verb=rdrag
        echo "$f $verb $q $p"
        f=$((f + 2))
      elif ((kind < 60)); then
        echo "$f move $p"
      elif ((kind < 64)); then
        echo "$f wheel $(((RANDOM % 2 * 2 - 1) * (1 + RANDOM % 2) * 120))"
      elif ((kind < 84)); then
        echo "$f key ${keys[RANDOM % ${#keys[@]}]}"
      elif ((kind < 92)); then
        echo "$f key ${keys[RANDOM % ${#keys[@]}]} ${mods[RANDOM % ${#mods[@]}]}"
      else
        local text='' n=$((1 + RANDOM % 12))
        for ((i = 0; i < n; ++i)); do text+=${chars:RANDOM % ${#chars}:1}; done
        echo "$f text $text"
      fi
    done
  } >>input.txt
}

run_one() {
  local seed=$1 frames=$2 root=$3 build=$4
  local work="$root/build/monkey/runs/$seed"
  rm -rf "$work" && mkdir -p "$work" && cd "$work" || return 1
  fail() {
    echo "seed $seed: $*"
    exit 1
  }
  # shellcheck source=tests/login/login_e2e/server.sh
  source "$root/tests/login/login_e2e/server.sh"
  export XDG_CONFIG_HOME="$work/config"
  export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:strict_string_checks=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
  "$build/tools/sample-data" "$work" >/dev/null 2>&1 || fail "sample-data failed"
  start_server "$build/tools/velmoria-testserver"
  write_clientinfo monkey.xml korea passwordencrypt
  write_script "$seed" "$frames"
  local code=0
  # SIGTERM asks a headless run to shut down; a run that no longer pumps gets SIGKILL a minute later.
  timeout -k 60 1800 "$build/src/velmoria" --headless --frames "$frames" --input input.txt "id:" "pw:" "1vel1" \
    "/account:monkey.xml" 2>err.txt || code=$?
  kill "$spid" 2>/dev/null
  wait "$spid" 2>/dev/null
  trap - EXIT
  local events
  events=$(wc -l <input.txt)
  if ((code != 0)) || grep -a -q 'ERROR: AddressSanitizer\|ERROR: LeakSanitizer\|runtime error:' err.txt; then
    local kept="$root/build/monkey/findings/$seed"
    rm -rf "$kept" && mkdir -p "$kept" && cp input.txt err.txt server.log monkey.xml "$kept/"
    printf 'seed %-8s %6s events  FAULT (exit %d, see %s)\n' "$seed" "$events" "$code" "$kept"
    return 1
  fi
  printf 'seed %-8s %6s events  %5s server log lines  no fault\n' "$seed" "$events" "$(wc -l <server.log)"
  rm -rf "$work"
}
export -f run_one write_script

seq "$first" $((first + runs - 1)) |
  xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$frames" "$root" "$build"
