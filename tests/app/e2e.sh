#!/usr/bin/env bash
# End-to-end checks of the velmoria program.
# Usage: e2e.sh headless|early|window CLIENT WORKDIR, or e2e.sh screenshot|window-screenshot CLIENT WORKDIR COMPARE,
# or e2e.sh notice CLIENT WORKDIR SOURCE_DIR BUILD_DIR
set -euo pipefail
kind=$1 client=$2 work=$3 compare=${4:-}
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*"; echo "--- stderr:"; cat err.txt; exit 1; }

# The screenshot taken at the given frame through the Print Screen key with Ctrl held: a BMP in the
# ScreenShot folder, reported as a chat line, whose pixels are the back buffer's (the client's dump).
check_shot() {
  local name=$1
  [[ -f "ScreenShot/$name.bmp" ]] || fail "no ScreenShot/$name.bmp"
  [[ -f "ScreenShot/$name.ppm" ]] || fail "no back-buffer dump beside $name.bmp"
  grep -qF "\\ScreenShot\\$name.bmp is Saved." err.txt || fail "no chat line for $name.bmp"
  "$compare" "ScreenShot/$name.bmp" "ScreenShot/$name.ppm" >cmp.txt 2>&1 || fail "$name.bmp: $(cat cmp.txt)"
}

# The red, green and blue bytes of pixel (x, y) of a PPM dump of a W-pixel-wide back buffer.
ppm_pixel() {
  local file=$1 w=$2 h=$3 x=$4 y=$5
  local header=$(($(stat -c %s "$file") - w * h * 3))
  od -An -tu1 -j $((header + (y * w + x) * 3)) -N3 "$file" | xargs
}

case "$kind" in
  headless)
    touch song.mp3 && mkdir BGM
    "$client" --headless --trace --frames 3 "id:u" "pw:p" "1vel1" 2>err.txt || fail "exit code $?"
    steps=$(grep -o '^\[trace\] step [0-9]*' err.txt | awk '{print $3}' | tr '\n' ' ')
    [[ "$steps" == "$(seq -s ' ' 1 32) " ]] || fail "start-up steps out of order: $steps"
    downs=$(grep -o '^\[trace\] down [0-9]*' err.txt | awk '{print $3}' | tr '\n' ' ')
    [[ "$downs" == "$(seq -s ' ' 1 13) " ]] || fail "shut-down steps out of order: $downs"
    grep -q 'mode 0 on login.rsw' err.txt || fail "mode 0 did not start on login.rsw"
    grep -q 'presented frames' err.txt || fail "no frames"
    grep -q '3 presented frames' err.txt || fail "not 3 frames"
    ! grep -q 'pw\|[^a-z]p$' <(grep -v '^\[trace\]' err.txt) || fail "the password was printed"
    [[ -d savedata && -d Replay && -f BGM/song.mp3 && ! -e song.mp3 ]] || fail "folders or music not in place"
    [[ ! -e "$XDG_CONFIG_HOME/velmoria" ]] || fail "headless run wrote the registry file"
    grep -q 'No ClientInfo File' err.txt || fail "a missing client-information file was not reported"
    grep -q 'client state full reset' err.txt || fail "no client state reset"
    grep -q 'client state initialisation' err.txt || fail "no client state initialisation"
    for n in "game mode" "replay"; do
      [[ $(grep -c "^\[trace\] stand-in: $n\$" err.txt) == 1 ]] || fail "not one stand-in line for the $n"
    done
    # The map properties are the world's own manager's (no stand-in for its row or its table).
    ! grep -q "^\[trace\] stand-in: \(world\|CMapPropertyMgr\)\$" err.txt ||
      fail "a map property stand-in answered"
    # With a client-information file in the working folder the start reads it.
    cp "$(dirname "$0")/core/config/clientinfo.xml" clientinfo.xml
    "$client" --headless --frames 1 "id:u" "pw:p" "1vel1" 2>err.txt || fail "exit code $? with clientinfo.xml"
    ! grep -q 'ClientInfo' err.txt || fail "a readable clientinfo.xml was reported missing"
    ;;
  early)
    "$client" --headless "id:u pw:p" 2>err.txt || fail "no edition: exit code $?"
    grep -q '^\[box\] Error: Please run Velmoria.exe' err.txt || fail "no launcher box"
    "$client" --headless "pw:p 1vel1" 2>err.txt || fail "no id: exit code $?"
    grep -q '^\[box\] Error: bad excute' err.txt || fail "no bad excute box"
    [[ ! -e savedata ]] || fail "an early end went on to later steps"
    ;;
  screenshot)
    # Service type "america" stamps the date on the picture, so the frame is not one flat colour.
    cp "$(dirname "$0")/core/config/clientinfo.xml" clientinfo.xml
    "$client" --headless --trace --frames 3 --screenshot-at 3 --dump-screenshots "id:u" "pw:p" "1vel1" 2>err.txt ||
      fail "exit code $?"
    grep -q '3 presented frames' err.txt || fail "not 3 frames"
    check_shot screen000
    # A second run in the same folder skips the number already taken.
    "$client" --headless --trace --frames 2 --screenshot-at 1 --dump-screenshots "id:u" "pw:p" "1vel1" 2>err.txt ||
      fail "second run: exit code $?"
    check_shot screen001
    [[ $(ls ScreenShot | wc -l) == 4 ]] || fail "unexpected files: $(ls ScreenShot)"
    ;;
  notice)
    # The login mode's notice (window 20, 280 x 120 at (185, 300) of the 640 x 480 screen) is in the
    # headless picture: its title bar from the sample data's bitmaps, its light body below.
    src=$4 build=$5
    bash "$src/scripts/prepare-workdir.sh" "$build" . >/dev/null || fail "prepare-workdir.sh failed"
    "$client" --headless --trace --frames 5 --screenshot-at 3 --dump-screenshots "id:u" "pw:p" "1vel1" \
      2>err.txt || fail "exit code $?"
    shot=ScreenShot/screen000.ppm
    [[ -f $shot ]] || fail "no back-buffer dump"
    grep -q 'login sub-state 0 notice' err.txt || fail "the login mode did not start on its notice"
    read -r r g b <<<"$(ppm_pixel $shot 640 480 320 306)"
    ((b > 100 && b > r + 30)) || fail "no title bar at (320, 306): $r $g $b"
    read -r r g b <<<"$(ppm_pixel $shot 640 480 320 360)"
    ((r > 150 && g > 150 && b > 150)) || fail "no body at (320, 360): $r $g $b"
    ;;
  window-screenshot)
    cp "$(dirname "$0")/core/config/clientinfo.xml" clientinfo.xml
    xvfb-run -a -s "-screen 0 1024x768x24" "$client" --trace --test-scene --frames 30 --screenshot-at 20 \
      --dump-screenshots "id:u pw:p 1vel1" 2>err.txt || fail "exit code $?"
    grep -q 'mode 0 exit after 30 presented frames' err.txt || fail "did not present 30 frames"
    check_shot screen000
    ;;
  window)
    xvfb-run -a -s "-screen 0 1024x768x24" "$client" --trace --frames 120 "id:u pw:p 1vel1" 2>err.txt ||
      fail "exit code $?"
    grep -q 'mode 0 exit after 120 presented frames' err.txt || fail "did not present 120 frames"
    grep -q 'exit 0' err.txt || fail "no orderly shut-down"
    [[ -f "$XDG_CONFIG_HOME/velmoria/registry.txt" ]] || fail "no registry file"
    ;;
esac
echo "ok: $kind"
