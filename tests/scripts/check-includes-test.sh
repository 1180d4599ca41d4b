#!/usr/bin/env bash
# The include checker on scratch trees: a clean tree passes; an include that runs up the layer stack
# fails, and so does a platform library header outside src/platform/.
# Usage: check-includes-test.sh SOURCE_DIR SCRATCH_DIR
set -euo pipefail
src=$1
scratch=$2
rm -rf "$scratch"
mkdir -p "$scratch/cmake" "$scratch/src/res" "$scratch/src/app/core" "$scratch/src/render/math" "$scratch/tools"
cp "$src/cmake/layers.txt" "$scratch/cmake/"
checker="$src/scripts/check-includes.sh"

fail() { echo "FAIL: $*"; exit 1; }

# Downward and same-layer includes are allowed.
printf '#include "render/math/Vector3.h"\n#include "res/File.h"\n#include <vector>\n' >"$scratch/src/res/Scratch.cpp"
printf '#include "res/File.h"\n#include "app/core/Mode.h"\n' >"$scratch/src/app/core/Scratch.cpp"
bash "$checker" "$scratch" >/dev/null || fail "a clean tree was refused"

# res including the core layer (above it) is refused, and the line is named.
printf '#include "app/core/Mode.h"\n' >"$scratch/src/res/Upward.cpp"
out=$(bash "$checker" "$scratch") && fail "an upward include passed"
grep -q 'src/res/Upward.cpp' <<<"$out" || fail "the upward include is not named: $out"
rm "$scratch/src/res/Upward.cpp"

# A nested layer's folder belongs to that layer: the math layer may not include res.
printf '#include "res/File.h"\n' >"$scratch/src/render/math/Upward.h"
bash "$checker" "$scratch" >/dev/null && fail "math including res passed"
rm "$scratch/src/render/math/Upward.h"

# A platform library header outside src/platform/ is refused.
printf '#include <SDL2/SDL.h>\n' >"$scratch/tools/Direct.cpp"
bash "$checker" "$scratch" >/dev/null && fail "an SDL include in tools passed"
rm "$scratch/tools/Direct.cpp"

bash "$checker" "$scratch" >/dev/null || fail "the cleaned tree was refused"
echo "check-includes: ok"
