#!/usr/bin/env bash
# Runs velmoria --test-scene in a real window under xvfb-run, takes screenshots until the scene shows
# (a loaded machine may take a while to present the first frame) and checks that the scene's
# background colour and its projected triangle reached the screen. The run is in a folder prepared
# as for a player, and any box is printed and answered at once rather than shown (it would wait for a
# click): none may appear.
# Usage: test-scene.sh CLIENT WORKDIR BUILD_DIR
set -euo pipefail
client=$1 work=$2 build=$3
src=$(cd "$(dirname "$0")/../../.." && pwd)
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export XDG_CONFIG_HOME="$work/config" VELMORIA_BOXES=print
bash "$src/scripts/prepare-workdir.sh" "$build" "$work" >/dev/null
# The window (640x480) is centred on the 1024x768 screen: (200, 600) is background, (362, 484) lies in
# the projected triangle.
xvfb-run -a -s "-screen 0 1024x768x24" sh -c \
  "\"$client\" --trace --test-scene --frames 450 'id:u pw:p 1vel1' 2>err.txt & pid=\$!;
   for i in \$(seq 1 60); do
     sleep 0.5; import -window root shot.png 2>/dev/null || continue
     [ \"\$(convert shot.png -format '%[pixel:p{200,600}]' info:)\" = 'srgb(32,48,96)' ] && break
   done; wait \$pid" || { echo "FAIL: exit code $?"; cat err.txt; exit 1; }
grep -q 'presented frames' err.txt || { echo "FAIL: no frames"; cat err.txt; exit 1; }
! grep -q '^\[box\]' err.txt || { echo "FAIL: boxes"; grep '^\[box\]' err.txt; exit 1; }
bg=$(convert shot.png -format '%[pixel:p{200,600}]' info:)
tri=$(convert shot.png -format '%[pixel:p{362,484}]' info:)
echo "background $bg, triangle $tri"
[[ "$bg" == "srgb(32,48,96)" ]] || { echo "FAIL: background is $bg"; exit 1; }
[[ "$tri" != "srgb(32,48,96)" && "$tri" != "srgb(0,0,0)" ]] || { echo "FAIL: no triangle"; exit 1; }
echo "ok: test scene"
