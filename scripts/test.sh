#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build (with the end-to-end tests on a private X server, the valgrind
# run and the benchmarks), once with AddressSanitizer and
# UndefinedBehaviorSanitizer. Ends with CTest's summary. Needs no display:
# the tests that want one start their own X server.
set -uo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$top/scripts/setup.sh" || exit 1

jobs="$(nproc)"
status=0

build_tree() {
  local build="$1"; shift
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
    cmake --build "$build" -j "$jobs"
}

run_suite() {
  local build="$1"; shift
  build_tree "$build" "$@" || return 1
  (cd "$build" && ctest --output-on-failure -j "$jobs" -LE bench)
}

echo "== normal build =="
run_suite "$top/build-test" -DACOUSTICS_SANITIZE=OFF || status=1

# Benchmarks one at a time, so that they do not measure each other. Their
# figures are the lines that start with "FIGURE".
echo "== benchmarks =="
if (cd "$top/build-test" && ctest -L bench -V >bench.log 2>&1); then
  grep -h "FIGURE" "$top/build-test/bench.log" | sed 's/^[0-9]*: //'
else
  cat "$top/build-test/bench.log"; status=1
fi
echo "Screenshots: $top/build-test/screenshots"
echo "Screenshots from the X server: $top/build-test/e2e-screenshots"

echo "== sanitizer build =="
run_suite "$top/build-asan" -DACOUSTICS_SANITIZE=ON || status=1

exit $status
