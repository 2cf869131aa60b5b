#!/usr/bin/env bash
# A private X server (Xvfb, 1920 x 1080) with a window manager (openbox, so
# that full screen is honoured), for the end-to-end tests and the start-up
# benchmark. Each caller gets a display number of its own, so several can run
# at once.
#
# Sourced: start_xserver DIR sets DISPLAY; stop_xserver ends both processes.
# Run:     xserver.sh COMMAND...  runs the command on a fresh server and
#          returns its exit code.

xserver_pid=""
wm_pid=""

start_xserver() {
  local dir="$1"
  command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; return 1; }
  command -v openbox >/dev/null || { echo "openbox is not installed" >&2; return 1; }
  rm -f "$dir/display"
  # -displayfd: the server takes the first free display and writes its number.
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
  xserver_pid=$!
  local i
  for ((i = 0; i < 100; i++)); do
    [ -s "$dir/display" ] && break
    kill -0 "$xserver_pid" 2>/dev/null || { cat "$dir/xvfb.log" >&2; return 1; }
    sleep 0.1
  done
  [ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$(tr -dc 0-9 <"$dir/display")"
  # Qt wants a private runtime folder; one of the server's own keeps it quiet.
  export XDG_RUNTIME_DIR="$dir/runtime"
  mkdir -m 700 -p "$XDG_RUNTIME_DIR"

  openbox --sm-disable >"$dir/openbox.log" 2>&1 &
  wm_pid=$!
  # The window manager is ready once it has announced itself on the root window.
  for ((i = 0; i < 100; i++)); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "$wm_pid" 2>/dev/null || { cat "$dir/openbox.log" >&2; return 1; }
    sleep 0.1
  done
  echo "openbox did not start" >&2
  return 1
}

stop_xserver() {
  local pid
  for pid in $wm_pid $xserver_pid; do
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  wm_pid=""
  xserver_pid=""
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  xserver_dir="$(mktemp -d)"
  trap 'stop_xserver; rm -rf "$xserver_dir"' EXIT
  start_xserver "$xserver_dir" || exit 1
  "$@"
  exit $?
fi
