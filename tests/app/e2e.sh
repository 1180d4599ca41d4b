#!/usr/bin/env bash
# End-to-end checks of the velmoria program.
# Usage: e2e.sh headless|early|window|window-box CLIENT WORKDIR, or
#        e2e.sh screenshot|window-screenshot CLIENT WORKDIR COMPARE, or
#        e2e.sh notice CLIENT WORKDIR SOURCE_DIR BUILD_DIR
# The windowed kinds need VELMORIA_BUILD_DIR (the build whose sample-data tool prepares the folder).
set -euo pipefail
kind=$1 client=$2 work=$3 compare=${4:-}
src=$(cd "$(dirname "$0")/../.." && pwd)
rm -rf "$work" && mkdir -p "$work" && cd "$work"
export XDG_CONFIG_HOME="$work/config"
fail() { echo "FAIL: $*"; echo "--- stderr:"; cat err.txt; exit 1; }

# A windowed run prints every box and answers it at once: a box shown on the X server would wait for
# a click that never comes. It runs in a folder prepared as for a player (client information and the
# sample data), where the start raises no box at all.
if [[ $kind == window* ]]; then export VELMORIA_BOXES=print; fi
prepare() { bash "$src/scripts/prepare-workdir.sh" "${VELMORIA_BUILD_DIR:?}" "$work" >/dev/null; }
no_boxes() { ! grep -q '^\[box\]' err.txt || fail "boxes: $(grep '^\[box\]' err.txt | sort | uniq -c)"; }

# The screenshot taken at the given frame through the Print Screen key with Ctrl held: a BMP in the
# ScreenShot folder, reported as a chat line, with the list of the texts the windows drew beside it,
# whose pixels are the back buffer's (the client's dump),
# but for the logo of the sample data in the bottom-right corner (the extra arguments: its size).
check_shot() {
  local name=$1
  shift
  [[ -f "ScreenShot/$name.bmp" ]] || fail "no ScreenShot/$name.bmp"
  [[ -f "ScreenShot/$name.ppm" ]] || fail "no back-buffer dump beside $name.bmp"
  [[ -f "ScreenShot/$name.txt" ]] || fail "no list of the drawn texts beside $name.bmp"
  grep -qF "\\ScreenShot\\$name.bmp is Saved." err.txt || fail "no chat line for $name.bmp"
  "$compare" "ScreenShot/$name.bmp" "ScreenShot/$name.ppm" "$@" >cmp.txt 2>&1 || fail "$name.bmp: $(cat cmp.txt)"
}
# The width and height of the screenshot logo in the prepared folder's sample data.
logo_size() {
  "$VELMORIA_BUILD_DIR/tools/qrf" cat data.qrf 'data\texture\scr_logo.bmp' >logo.bmp || fail "no logo in data.qrf"
  od -An -tu4 -j18 -N8 logo.bmp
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
    # The game mode is the program's own: no stand-in answers for it.
    ! grep -q "^\[trace\] stand-in: game mode" err.txt || fail "a game-mode stand-in answered"
    # Replay is the replay subsystem's own: no stand-in answers for it.
    ! grep -q "^\[trace\] stand-in: replay\$" err.txt || fail "a replay stand-in answered"
    # The map properties are the world's own manager's (no stand-in for its row or its table).
    ! grep -q "^\[trace\] stand-in: \(world\|CMapPropertyMgr\)\$" err.txt ||
      fail "a map property stand-in answered"
    # Without data.qrf every frame asks for the cursor files: each missing file's box shows once, and the
    # run goes on to its last frame.
    "$client" --headless --trace --frames 120 "id:u" "pw:p" "1vel1" 2>err.txt || fail "exit code $? without data"
    grep -q '120 presented frames' err.txt || fail "not 120 frames without data"
    grep -q '^\[box\] Error: .*cursors.act' err.txt || fail "no box for the missing cursor file"
    dupes=$(grep '^\[box\]' err.txt | sort | uniq -d)
    [[ -z $dupes ]] || fail "boxes shown more than once: $dupes"
    # With a client-information file in the working folder the start reads it.
    cp "$(dirname "$0")/../core/config/clientinfo.xml" clientinfo.xml
    "$client" --headless --frames 1 "id:u" "pw:p" "1vel1" 2>err.txt || fail "exit code $? with clientinfo.xml"
    ! grep -q 'ClientInfo' err.txt || fail "a readable clientinfo.xml was reported missing"
    ;;
  early)
    "$client" --headless "id:u pw:p" 2>err.txt || fail "no edition: exit code $?"
    grep -q '^\[box\] Error: Please run Velmoria.exe' err.txt || fail "no launcher box"
    "$client" --headless "pw:p 1vel1" 2>err.txt || fail "no id: exit code $?"
    grep -q '^\[box\] Error: bad excute' err.txt || fail "no bad excute box"
    [[ ! -e savedata ]] || fail "an early end went on to later steps"
    # The program's own options: usage and version end at once; an unknown option is an error, not a box.
    "$client" --help >out.txt 2>err.txt || fail "--help: exit code $?"
    grep -q '^usage: velmoria ' out.txt || fail "--help printed no usage"
    "$client" --version >out.txt 2>err.txt || fail "--version: exit code $?"
    grep -q '^velmoria [0-9][0-9.]* (' out.txt || fail "--version: $(cat out.txt)"
    code=0; "$client" --headless --bogus "id:u pw:p 1vel1" 2>err.txt || code=$?
    [[ $code == 2 ]] || fail "unknown option: exit code $code"
    grep -q 'unknown option --bogus' err.txt || fail "unknown option not named"
    ! grep -q '^\[box\]' err.txt || fail "an unknown option showed a box"
    # Without a display and without --headless the client says so and ends.
    code=0; env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$client" "id:u pw:p 1vel1" 2>err.txt || code=$?
    [[ $code == 1 ]] || fail "no display: exit code $code"
    grep -q 'no display: run with --headless or set DISPLAY' err.txt || fail "no display: $(cat err.txt)"
    [[ ! -e savedata ]] || fail "the run without a display went on"
    ;;
  signal)
    # SIGTERM or SIGINT ends a headless run as the window's close does: the whole shut-down (the options
    # saved among its steps) and exit code 0; a frame limit far away is never reached.
    for sig in TERM INT; do
      rm -rf SaveData savedata err.txt
      "$client" --headless --trace --frames 100000000 "id:u" "pw:p" "1vel1" 2>err.txt &
      pid=$!
      for _ in $(seq 1 1200); do
        grep -q 'presented frames\|login sub-state' err.txt 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
      done
      kill -"$sig" "$pid"
      code=0; wait "$pid" || code=$?
      [[ $code == 0 ]] || fail "SIG$sig: exit code $code"
      downs=$(grep -o '^\[trace\] down [0-9]*' err.txt | awk '{print $3}' | tr '\n' ' ')
      [[ "$downs" == "$(seq -s ' ' 1 13) " ]] || fail "SIG$sig: shut-down steps: $downs"
      grep -q '^\[trace\] options saved' err.txt || fail "SIG$sig: the options were not saved"
      [[ -f savedata/OptionInfo.lua || -f SaveData/OptionInfo.lua ]] || fail "SIG$sig: no options file"
    done
    # A trace whose reader has gone (piped to a program that ended) does not end the run: the lines
    # are lost, the shut-down runs whole and the exit code is 0.
    rm -rf SaveData savedata
    : >err.txt
    set +e
    "$client" --headless --trace --frames 200 "id:u" "pw:p" "1vel1" 2>&1 >/dev/null | true
    code=${PIPESTATUS[0]}
    set -e
    [[ $code == 0 ]] || fail "trace reader gone: exit code $code"
    [[ -f savedata/OptionInfo.lua || -f SaveData/OptionInfo.lua ]] || fail "trace reader gone: no options file"
    ;;
  screenshot)
    # Service type "america" stamps the date on the picture, so the frame is not one flat colour.
    cp "$(dirname "$0")/../core/config/clientinfo.xml" clientinfo.xml
    "$client" --headless --trace --frames 3 --screenshot-at 3 --dump-screenshots "id:u" "pw:p" "1vel1" 2>err.txt ||
      fail "exit code $?"
    grep -q '3 presented frames' err.txt || fail "not 3 frames"
    check_shot screen000
    # A second run in the same folder skips the number already taken.
    "$client" --headless --trace --frames 2 --screenshot-at 1 --dump-screenshots "id:u" "pw:p" "1vel1" 2>err.txt ||
      fail "second run: exit code $?"
    check_shot screen001
    [[ $(ls ScreenShot | wc -l) == 6 ]] || fail "unexpected files: $(ls ScreenShot)"
    ;;
  notice)
    # The login mode's notice (window 20, 280 x 120 at (185, 300) of the 640 x 480 screen) is in the
    # headless picture: its light text field (from (195, 322)) and its OK button from the sample data's
    # bitmaps (at (374, 396)).
    src=$4 build=$5
    bash "$src/scripts/prepare-workdir.sh" "$build" . >/dev/null || fail "prepare-workdir.sh failed"
    "$client" --headless --trace --frames 5 --screenshot-at 3 --dump-screenshots "id:u" "pw:p" "1vel1" \
      2>err.txt || fail "exit code $?"
    shot=ScreenShot/screen000.ppm
    [[ -f $shot ]] || fail "no back-buffer dump"
    grep -q 'login sub-state 0 notice' err.txt || fail "the login mode did not start on its notice"
    read -r r g b <<<"$(ppm_pixel $shot 640 480 385 405)"
    ((b > 100 && b > r + 30)) || fail "no OK button at (385, 405): $r $g $b"
    read -r r g b <<<"$(ppm_pixel $shot 640 480 320 360)"
    ((r > 150 && g > 150 && b > 150)) || fail "no body at (320, 360): $r $g $b"
    ;;
  window-screenshot)
    cp "$(dirname "$0")/../core/config/clientinfo.xml" clientinfo.xml
    prepare
    xvfb-run -a -s "-screen 0 1024x768x24" "$client" --trace --test-scene --frames 30 --screenshot-at 20 \
      --dump-screenshots "id:u pw:p 1vel1" 2>err.txt || fail "exit code $?"
    grep -q 'mode 0 exit after 30 presented frames' err.txt || fail "did not present 30 frames"
    no_boxes
    check_shot screen000 $(logo_size)
    ;;
  window)
    prepare
    xvfb-run -a -s "-screen 0 1024x768x24" "$client" --trace --frames 120 "id:u pw:p 1vel1" 2>err.txt ||
      fail "exit code $?"
    grep -q 'mode 0 exit after 120 presented frames' err.txt || fail "did not present 120 frames"
    grep -q 'exit 0' err.txt || fail "no orderly shut-down"
    no_boxes
    [[ -f "$XDG_CONFIG_HOME/velmoria/registry.txt" ]] || fail "no registry file"
    # The first start wrote the setup program's values: sound is on, and the setup tool shows it.
    tool="$(dirname "$client")/../tools/velmoria-tool"
    "$tool" setup --dir . --show >setup.txt 2>&1 || fail "setup --show: exit code $?"
    grep -q '^  SOUNDMODE  *1 ' setup.txt || fail "SOUNDMODE is not 1: $(cat setup.txt)"
    ;;
  window-box)
    # An unprepared folder: the start's boxes are printed and answered, and the run goes on.
    xvfb-run -a -s "-screen 0 1024x768x24" "$client" --trace --frames 10 "id:u pw:p 1vel1" 2>err.txt ||
      fail "exit code $?"
    grep -q '^\[box\] Error: No ClientInfo File !!' err.txt || fail "the missing clientinfo.xml was not printed"
    grep -q 'mode 0 exit after 10 presented frames' err.txt || fail "did not present 10 frames"
    ;;
esac
echo "ok: $kind"
