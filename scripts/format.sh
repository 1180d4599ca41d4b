#!/usr/bin/env bash
# Formats every C++ source and header of the project with .clang-format, or with --check lists the
# files that differ from it and exits 1. Usage: scripts/format.sh [--check] [FILE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
check=0
if [[ ${1:-} == --check ]]; then
  check=1
  shift
fi
if (($#)); then
  files=("$@")
else
  mapfile -t files < <(git ls-files -- src tests tools bench fuzz | grep -E '\.(c|cc|cpp|h|hpp|inl|ipp)$')
fi
fmt=${CLANG_FORMAT:-clang-format}
if ((check == 0)); then
  printf '%s\0' "${files[@]}" | xargs -0 -r -n 50 "$fmt" -i
  exit 0
fi
# Many files per call and one call per core: starting clang-format once per file costs more than
# the formatting itself.
# A file that differs is a warning, not a failure, of clang-format; a failure (no clang-format, a file
# it cannot read) means the files were not checked, which is never reported as "ok".
report=$(printf '%s\0' "${files[@]}" | xargs -0 -r -n 100 -P "$(nproc)" "$fmt" --dry-run 2>&1) || {
  echo "format: $fmt could not check the files:" >&2
  grep -v 'code should be clang-formatted' <<<"$report" | head -5 >&2
  exit 2
}
mapfile -t drift < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: (warning|error): code should be clang-formatted.*/\1/p' \
  <<<"$report" | sort -u)
if ((${#drift[@]})); then
  echo "These files differ from .clang-format (run scripts/format.sh to format them):"
  printf '  %s\n' "${drift[@]}"
  exit 1
fi
echo "format: ok"
