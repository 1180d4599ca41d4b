#!/usr/bin/env bash
# Two include rules of the source tree; exits 1 and lists the offending lines when either is broken.
# 1. Only src/platform/ may include the headers of the machine's libraries (SDL, OpenGL, EGL, OpenAL,
#    mpg123, FreeType, fontconfig, iconv, sockets). Everything else reaches them through the ports.
# 2. A file under src/ includes only headers of its own layer or of layers below it, in the order of
#    cmake/layers.txt; a layer is a folder directly under src/. Every include form counts: "layer/x.h",
#    <layer/x.h> and relative paths ("../layer/x.h", resolved against the including file's folder).
#    Every file under src/ is scanned, whatever its suffix.
# Usage: scripts/check-includes.sh [ROOT]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
status=0

pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL|GL/|GLES|EGL/|AL/|al\.h|alc\.h|mpg123|ft2build|freetype|FT_|fontconfig/|iconv\.h|sys/socket\.h|netinet/|arpa/inet\.h|netdb\.h|poll\.h|sys/select\.h|winsock)'
hits=$(grep -rnE "$pattern" src tools 2>/dev/null | grep -v '^src/platform/' || true)
if [[ -n "$hits" ]]; then
  echo "These files include platform library headers outside src/platform/:"
  echo "$hits"
  status=1
fi

layers=$(grep -E '^[a-z]' cmake/layers.txt | awk '{print $1}' | tr '\n' ' ')
upward=$(find src -type f -print0 |
  xargs -0 grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]+[">]' /dev/null |
  awk -v layers="$layers" '
    BEGIN {
      n = split(layers, f, / +/)
      for (i = 1; i <= n; i++) if (f[i] != "") rank[f[i]] = i
    }
    # Resolves "." and ".." in a slash-separated path; a path that climbs above its root keeps a
    # leading "..", which names no layer.
    function normalise(path,   parts, m, k, out, depth, stack) {
      m = split(path, parts, "/")
      depth = 0
      for (k = 1; k <= m; k++) {
        if (parts[k] == "" || parts[k] == ".") continue
        if (parts[k] == ".." && depth > 0 && stack[depth] != "..") { depth--; continue }
        stack[++depth] = parts[k]
      }
      out = ""
      for (k = 1; k <= depth; k++) out = out (k > 1 ? "/" : "") stack[k]
      return out
    }
    function first_part(path) { sub(/\/.*/, "", path); return path }
    {
      line = $0
      file = line; sub(/:.*/, "", file)
      inc = line; sub(/^[^<"]*[<"]/, "", inc); sub(/[">].*$/, "", inc)
      from = first_part(substr(file, 5))
      if (!(from in rank)) next
      if (inc ~ /^\.\.?\//) {
        dir = file; sub(/\/[^\/]*$/, "", dir)
        resolved = normalise(dir "/" inc)
        if (resolved !~ /^src\//) next
        to = first_part(substr(resolved, 5))
      } else {
        if (index(inc, "/") == 0) next
        to = first_part(inc)
      }
      if ((to in rank) && rank[to] > rank[from])
        printf "%s   [%s includes %s]\n", line, from, to
    }')
if [[ -n "$upward" ]]; then
  echo "These includes run up the layer stack (cmake/layers.txt); reach the higher layer through an interface"
  echo "that the lower one declares and the higher one installs:"
  echo "$upward"
  status=1
fi

[[ $status -eq 0 ]] && echo "include rules: ok"
exit $status
