#!/usr/bin/env bash
# Only src/platform/ may include the headers of the machine's libraries (SDL, OpenGL, EGL, OpenAL,
# mpg123, FreeType, fontconfig, iconv, sockets). Everything else reaches them through the ports.
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](SDL|GL/|GLES|EGL/|AL/|al\.h|alc\.h|mpg123|ft2build|freetype|FT_|fontconfig/|iconv\.h|sys/socket\.h|netinet/|arpa/inet\.h|netdb\.h|poll\.h|sys/select\.h|winsock)'
hits=$(grep -rnE "$pattern" src tools --include='*.h' --include='*.hpp' --include='*.cpp' --include='*.c' | grep -v '^src/platform/' || true)
if [[ -n "$hits" ]]; then
  echo "These files include platform library headers outside src/platform/:"
  echo "$hits"
  exit 1
fi
echo "include rules: ok"
