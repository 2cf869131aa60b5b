#!/usr/bin/env bash
# End to end for one edition on a private X server:
#   1. the window test (e2e_window_<ed>) on the xcb platform, with the real tone
#      layer writing into WAV files through ALSA's file device;
#   2. the real program: it opens full screen, its Exit button ends it with
#      exit code 0, it looks the same under a dark desktop palette, and
#      closing its window through the window manager ends it with 0 too.
#
# usage: run_e2e.sh EDITION WINDOW_TEST PROGRAM IMAGE_FOLDER SCREENSHOT_FOLDER
set -uo pipefail
edition="$1" window_test="$2" program="$3" images="$4" shots="$5"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$here/../../scripts/xserver.sh"

work="$(mktemp -d)"
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  stop_xserver
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

for tool in xdotool import xprop; do
  command -v "$tool" >/dev/null || fail "$tool is not installed"
done
mkdir -p "$shots" "$work/tones"
start_xserver "$work" || fail "no X server"
echo "X server on $DISPLAY"

# Every call of the tone layer opens the PCM anew; with truncate off the file
# device writes out.wav for the first and out.wav.0001, .0002, ... for the
# ones after it. The configuration is the test's alone: nothing of the
# machine's (/etc/asound.conf, ~/.asoundrc, a sound server's) is read.
cat >"$work/asound.conf" <<EOF
pcm.null { type null }
pcm.!default { type file slave.pcm "null" file "$work/tones/out.wav" format "wav" truncate false }
EOF
export ALSA_CONFIG_PATH="$work/asound.conf"
export QT_QPA_PLATFORM=xcb
cd "$images" || fail "no image folder $images"

echo "== window test =="
ACOUSTICS_E2E_TONES="$work/tones" ACOUSTICS_E2E_SHOTS="$shots" \
  ACOUSTICS_E2E_EXIT_POINT="$work/exit-point" \
  "$window_test" || fail "window test"
read -r exit_x exit_y <"$work/exit-point" || fail "the window test left no Exit position"

# Starts the program and waits until its window is mapped full screen; sets
# program_pid and window_id.
start_program() {
  "$program" &
  program_pid=$!
  window_id="$(timeout 20 xdotool search --sync --onlyvisible --name '^MainWindow$' | head -n 1)"
  [ -n "$window_id" ] || fail "no window of $program appeared"
  local i geometry=""
  for ((i = 0; i < 100; i++)); do
    geometry="$(xdotool getwindowgeometry --shell "$window_id")"
    grep -q '^WIDTH=1920$' <<<"$geometry" && grep -q '^HEIGHT=1080$' <<<"$geometry" && return 0
    sleep 0.1
  done
  fail "the window is not full screen: $(tr '\n' ' ' <<<"$geometry")"
}

# Waits for the program to end by itself and checks its exit code.
expect_exit_zero() {
  local how="$1" i code
  for ((i = 0; i < 100; i++)); do
    kill -0 "$program_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$program_pid" 2>/dev/null && fail "the program is still running after $how"
  wait "$program_pid"
  code=$?
  program_pid=""
  [ "$code" -eq 0 ] || fail "exit code $code after $how"
  echo "ok: $how ends the program with exit code 0"
}

# Takes a screenshot once the screen has settled: two captures in a row alike.
settled_screenshot() {
  local file="$1" i
  import -window root "$file" || return 1
  for ((i = 0; i < 40; i++)); do
    sleep 0.25
    import -window root "$work/again.png" || return 1
    [ "$(compare -metric AE "$file" "$work/again.png" null: 2>&1)" = "0" ] && return 0
    mv "$work/again.png" "$file"
  done
  return 1
}

echo "== the program =="
# The pointer rests in the middle of the title page, clear of every button.
xdotool mousemove --sync 960 540
start_program
settled_screenshot "$shots/${edition}_program_title.png" || fail "no settled screenshot of the program"
xdotool mousemove --sync "$exit_x" "$exit_y" click 1
expect_exit_zero "the Exit button"

# Once more under a dark desktop palette, handed over as a user's session does
# (the qt5ct platform theme with its "darker" scheme): the page looks the same.
# The theme's fonts are those of a plain X session, so that only the palette
# differs.
mkdir -p "$work/config/qt5ct"
cat >"$work/config/qt5ct/qt5ct.conf" <<EOF
[Appearance]
color_scheme_path=/usr/share/qt5ct/colors/darker.conf
custom_palette=true
style=Fusion

[Fonts]
general="Sans Serif,9,-1,5,50,0,0,0,0,0"
fixed="Monospace,9,-1,5,50,0,0,0,0,0"
EOF
xdotool mousemove --sync 960 540
QT_QPA_PLATFORMTHEME=qt5ct XDG_CONFIG_HOME="$work/config" start_program
settled_screenshot "$shots/${edition}_program_title_dark_desktop.png" ||
  fail "no settled screenshot of the program"
differ="$(compare -metric AE "$shots/${edition}_program_title.png" \
          "$shots/${edition}_program_title_dark_desktop.png" null: 2>&1)"
[ "$differ" = "0" ] || fail "the title page differs under a dark desktop palette in $differ pixels"
echo "ok: the title page is the same under a dark desktop palette"

xdotool windowactivate --sync "$window_id" >/dev/null 2>&1
xdotool key --clearmodifiers alt+F4
expect_exit_zero "closing the window"
echo "e2e $edition passed"
