#!/usr/bin/env bash
# Runs every fuzz target of the sanitizer build (scripts/build.sh asan: clang + libFuzzer) for SECONDS each
# (default 120), JOBS at a time (default 4), each from its own corpus folder under build/fuzz/corpus,
# which starts with the target's seeds. Prints one line per target: its executions a second (of the
# clock, and of the processor time the target had, which a busy machine lowers less) and whether it
# found a fault; a fault leaves its input in build/fuzz/findings. A non-zero exit code when any target
# found one.
# Usage: scripts/fuzz.sh [SECONDS] [JOBS] [TARGET...]
set -uo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-120}
jobs=${2:-4}
shift 2 2>/dev/null || shift $#
build="$root/build/asan/fuzz"
[[ -d $build ]] || { echo "fuzz.sh: no sanitizer build; run scripts/build.sh asan first" >&2; exit 2; }
mkdir -p "$root/build/fuzz/corpus" "$root/build/fuzz/findings" "$root/build/fuzz/logs"
# The targets that read files write each input into a temporary folder: on a memory file system
# (unless TMPDIR names another), since a disk's file system writes every rewritten file back at once
# and that costs most of such a run.
if [[ -z ${TMPDIR:-} && -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi

[[ $seconds =~ ^[1-9][0-9]*$ && $jobs =~ ^[1-9][0-9]*$ ]] ||
  { echo "fuzz.sh: SECONDS and JOBS are whole numbers from 1 (usage: scripts/fuzz.sh [SECONDS] [JOBS] [TARGET...])" >&2; exit 2; }

targets=("$@")
if ((${#targets[@]} == 0)); then
  for t in "$build"/fuzz_*; do [[ -x $t ]] && targets+=("$(basename "$t")"); done
fi
# A name that is no target (a typing slip) is refused here, not reported as a target's fault.
for t in "${targets[@]}"; do
  [[ -x $build/$t && ! -d $build/$t ]] ||
    { echo "fuzz.sh: $t is not a fuzz target of $build (the targets are its fuzz_* programs)" >&2; exit 2; }
done

run_one() {
  local name=$1 seconds=$2 root=$3 build=$4
  local corpus="$root/build/fuzz/corpus/$name" log="$root/build/fuzz/logs/$name.log"
  mkdir -p "$corpus"
  local timer=()
  [[ -x /usr/bin/time ]] && timer=(/usr/bin/time -f '%U %S' -o "$log.time")
  # -print_funcs=0: no names of newly reached functions in the log; naming them starts llvm-symbolizer,
  # which shares the target's core and took a tenth of a short run.
  "${timer[@]}" "$build/$name" "$corpus" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
    -print_funcs=0 \
    -artifact_prefix="$root/build/fuzz/findings/$name-" >"$log" 2>&1
  local code=$?
  local rate units
  rate=$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$')
  units=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')
  local cpu=?
  if [[ -s $log.time && -n $units ]]; then
    cpu=$(awk -v n="$units" '{ t = $1 + $2; printf "%d", (t > 0 ? n / t : 0) }' "$log.time")
  fi
  if ((code == 0)); then
    printf '%-28s %8s execs/s %8s execs/cpu-s %12s runs  no fault\n' "$name" "${rate:-?}" "$cpu" "${units:-?}"
  else
    printf '%-28s %8s execs/s %8s execs/cpu-s %12s runs  FAULT (exit %d, see %s)\n' "$name" "${rate:-?}" "$cpu" \
      "${units:-?}" "$code" "$log"
  fi
  return $code
}
export -f run_one

printf '%s\n' "${targets[@]}" |
  xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} "$seconds" "$root" "$build"
