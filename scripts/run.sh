#!/usr/bin/env bash
# Installs what is missing, builds the client, prepares a working folder of its own outside the source
# tree (VELMORIA_HOME, default ~/.velmoria/work) and starts the client there in a window. Without a
# display it starts the client under xvfb-run. Extra arguments are passed to the client.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/build.sh" release

work=${VELMORIA_HOME:-$HOME/.velmoria/work}
mkdir -p "$work"
"$root/scripts/prepare-workdir.sh" "$root/build/release" "$work"

client="$root/build/release/src/velmoria"
cmdline="id:player pw:player 1vel1"
cd "$work"
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display; starting the client under xvfb-run" >&2
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$client" "$@" "$cmdline"
fi
exec "$client" "$@" "$cmdline"
