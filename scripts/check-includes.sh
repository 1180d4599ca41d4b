#!/usr/bin/env bash
# Two include rules of the source tree; exits 1 and lists the offending lines when either is broken.
# 1. Only src/platform/ may include the headers of the machine's libraries (SDL, OpenGL, EGL, OpenAL,
#    mpg123, FreeType, fontconfig, iconv, sockets). Everything else reaches them through the ports.
# 2. A file under src/ includes only headers of its own layer or of layers below it, in the order of
#    cmake/layers.txt (a file belongs to the layer whose folder is the longest prefix of its path).
# Usage: scripts/check-includes.sh [ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
status=0

pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL|GL/|GLES|EGL/|AL/|al\.h|alc\.h|mpg123|ft2build|freetype|FT_|fontconfig/|iconv\.h|sys/socket\.h|netinet/|arpa/inet\.h|netdb\.h|poll\.h|sys/select\.h|winsock)'
hits=$(grep -rnE "$pattern" src tools --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' | grep -v '^src/platform/' || true)
if [[ -n "$hits" ]]; then
  echo "These files include platform library headers outside src/platform/:"
  echo "$hits"
  status=1
fi

layers=$(grep -E '^[a-z]' cmake/layers.txt | awk '{print $1 " " $2}')
upward=$(find src -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.c' \) -print0 |
  xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]+/[^"]+"' /dev/null |
  awk -v layers="$layers" '
    BEGIN {
      n = split(layers, f, /[ \n]+/)
      for (i = 1; i + 1 <= n; i += 2) { count++; name[count] = f[i]; folder[count] = f[i + 1] }
    }
    # The index of the layer whose folder is the longest prefix of path (0: none).
    function layer_of(path,   best, bestlen, k) {
      best = 0; bestlen = 0
      for (k = 1; k <= count; k++) {
        if (index(path, folder[k] "/") == 1 && length(folder[k]) > bestlen) { best = k; bestlen = length(folder[k]) }
      }
      return best
    }
    {
      file = $0; sub(/:.*/, "", file)
      inc = $0; sub(/^[^"]*"/, "", inc); sub(/".*$/, "", inc)
      from = layer_of(substr(file, 5))
      to = layer_of(inc)
      if (from && to && to > from)
        printf "%s   [%s includes %s]\n", $0, name[from], name[to]
    }')
if [[ -n "$upward" ]]; then
  echo "These includes run up the layer stack (cmake/layers.txt); reach the higher layer through an interface"
  echo "that the lower one declares and the higher one installs:"
  echo "$upward"
  status=1
fi

[[ $status -eq 0 ]] && echo "include rules: ok"
exit $status
