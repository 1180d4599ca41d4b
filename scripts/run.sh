#!/usr/bin/env bash
# Installs what is missing, builds the client and its tools (not the tests and the benchmarks; the
# first run builds for some minutes), prepares a working folder of its own outside the source tree
# (VELMORIA_HOME, default ~/.velmoria/work) and starts the client there in a window. Without a display
# it starts the client under xvfb-run. Extra arguments are passed to the client. Close the window to
# quit. The sound and display settings live in ~/.config/velmoria/registry.txt and the working folder's
# SaveData (`build/release/tools/velmoria-tool setup --show` prints them).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target velmoria velmoria-tool sample-data qrf

work=${VELMORIA_HOME:-$HOME/.velmoria/work}
mkdir -p "$work"
"$root/scripts/prepare-workdir.sh" "$build" "$work"

client="$build/src/velmoria"
cmdline="id:player pw:player 1vel1"
cd "$work"
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]]; then
  echo "run: no display; starting the client under xvfb-run" >&2
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$client" "$@" "$cmdline"
fi
exec "$client" "$@" "$cmdline"
