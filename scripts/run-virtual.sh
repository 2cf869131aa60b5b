#!/usr/bin/env bash
# run.sh for a machine without a display: starts the program full screen on a
# virtual one (Xvfb at 1920 x 1080 with the openbox window manager, which
# honours the full-screen request) and ends with the program's exit code.
#   scripts/run-virtual.sh        English edition
#   scripts/run-virtual.sh ru     Russian edition
set -uo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

edition="${1:-en}"
case "$edition" in
  en|ru) ;;
  *) echo "usage: $0 [en|ru]" >&2; exit 2 ;;
esac

# The virtual display's packages come with the others.
bash "$top/scripts/setup.sh" || exit 1

source "$top/scripts/xserver.sh"
xserver_dir="$(mktemp -d)"
trap 'stop_xserver; rm -rf "$xserver_dir"' EXIT
start_xserver "$xserver_dir" || exit 1
echo "Virtual display $DISPLAY, 1920 x 1080. Close the window to end, for example:" >&2
echo "  DISPLAY=$DISPLAY xdotool search --name '^MainWindow\$' windowactivate --sync key alt+F4" >&2

bash "$top/scripts/run.sh" "$edition"
