#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it full screen.
#   scripts/run.sh        English edition
#   scripts/run.sh ru     Russian edition
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

edition="${1:-en}"
case "$edition" in
  en|ru) ;;
  *) echo "usage: $0 [en|ru]" >&2; exit 2 ;;
esac

bash "$top/scripts/setup.sh"

build="$top/build"
cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target "acoustics_$edition" acoustics_images -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "The program needs a display. On a machine without one, run it in a virtual one:" >&2
  echo "  bash $top/scripts/run-virtual.sh $edition" >&2
  exit 1
fi

# The program loads its eight images from the folder it is started in.
cd "$build/images"
exec "$build/acoustics_$edition"
