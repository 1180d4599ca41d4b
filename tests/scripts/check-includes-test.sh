#!/usr/bin/env bash
# The include checker on scratch trees: a clean tree passes; an include that runs up the layer stack
# fails in every form ("x/...", <x/...>, "../x/...", in any file suffix), and so does a platform
# library header outside src/platform/.
# Usage: check-includes-test.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
src=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/cmake" "$scratch/src/res/sub" "$scratch/src/core" "$scratch/src/math" "$scratch/tools"
cp "$src/cmake/layers.txt" "$scratch/cmake/"
checker="$src/scripts/check-includes.sh"

fail() { echo "FAIL: $*"; exit 1; }

# Downward and same-layer includes are allowed, in every form.
printf '#include "math/Vector3.h"\n#include "res/File.h"\n#include <vector>\n#include <math/Ray.h>\n' \
  >"$scratch/src/res/Scratch.cpp"
printf '#include "../math/Vector3.h"\n#include "../res/File.h"\n#include "sub/Local.h"\n' >"$scratch/src/res/Rel.cpp"
printf '#include "../File.h"\n#include "../../math/Ray.h"\n' >"$scratch/src/res/sub/Nested.h"
printf '#include "res/File.h"\n#include "core/Mode.h"\n' >"$scratch/src/core/Scratch.cpp"
bash "$checker" "$scratch" >/dev/null || fail "a clean tree was refused: $(bash "$checker" "$scratch")"

# res including the core layer (above it) is refused in each form and file suffix, and the line is named.
cases=(
  'Upward.cpp|#include "core/Mode.h"'
  'Upward.h|#include <core/Mode.h>'
  'Upward.inl|#include "../core/Mode.h"'
  'Upward.ipp|#  include   "../res/../core/Mode.h"'
  'sub/Upward.hpp|#include "../../core/Mode.h"'
  'Upward.cc|#include "./../core/Mode.h"'
  'Upward.txt|#include <core/Mode.h>'
)
for c in "${cases[@]}"; do
  name=${c%%|*}
  line=${c#*|}
  printf '%s\n' "$line" >"$scratch/src/res/$name"
  out=$(bash "$checker" "$scratch") && fail "an upward include passed: $name: $line"
  grep -q "src/res/$name" <<<"$out" || fail "the upward include is not named: $out"
  rm "$scratch/src/res/$name"
done

# A layer below may not include one above it: the math layer may not include res.
printf '#include "res/File.h"\n' >"$scratch/src/math/Upward.h"
bash "$checker" "$scratch" >/dev/null && fail "math including res passed"
rm "$scratch/src/math/Upward.h"

# A platform library header outside src/platform/ is refused.
printf '#include <SDL2/SDL.h>\n' >"$scratch/tools/Direct.cpp"
bash "$checker" "$scratch" >/dev/null && fail "an SDL include in tools passed"
rm "$scratch/tools/Direct.cpp"

bash "$checker" "$scratch" >/dev/null || fail "the cleaned tree was refused"
echo "check-includes: ok"
