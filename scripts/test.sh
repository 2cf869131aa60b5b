#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: once in a
# normal build (with the end-to-end tests on a private X server, the valgrind
# run and the benchmarks), once with AddressSanitizer and
# UndefinedBehaviorSanitizer. Both builds always run, also after a failure in
# the first; the script ends with CTest's summary and a line naming what
# failed, and its status is non-zero when anything did. Needs no display:
# the tests that want one start their own X server.
#
# -e stays off on purpose: a failing step must not stop the steps after it.
set -uo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$top/scripts/setup.sh" || exit 1

jobs="$(nproc)"
failed=()

# BUILD_TESTING is set each time: a folder whose cache has it off would build
# no tests, and CTest, finding none, would report success.
build_tree() {
  local build="$1"; shift
  cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON "$@" >/dev/null &&
    cmake --build "$build" -j "$jobs"
}

run_suite() {
  local build="$1"; shift
  build_tree "$build" "$@" || { echo "The build in $build failed."; return 1; }
  (cd "$build" && ctest --output-on-failure --no-tests=error -j "$jobs" -LE bench)
}

echo "== normal build =="
run_suite "$top/build-test" -DACOUSTICS_SANITIZE=OFF || failed+=("normal build")

# Benchmarks one at a time, so that they do not measure each other. Their
# figures are the lines that start with "FIGURE".
echo "== benchmarks =="
if [ -f "$top/build-test/CTestTestfile.cmake" ] &&
   (cd "$top/build-test" && ctest --no-tests=error -L bench -V >bench.log 2>&1); then
  grep -h "FIGURE" "$top/build-test/bench.log" | sed 's/^[0-9]*: //'
else
  cat "$top/build-test/bench.log" 2>/dev/null
  failed+=("benchmarks")
fi
echo "Screenshots: $top/build-test/screenshots"
echo "Screenshots from the X server: $top/build-test/e2e-screenshots"

echo "== sanitizer build =="
run_suite "$top/build-asan" -DACOUSTICS_SANITIZE=ON || failed+=("sanitizer build")

if ((${#failed[@]})); then
  echo "FAILED: $(IFS=,; echo "${failed[*]}" | sed 's/,/, /g')"
  exit 1
fi
echo "All tests passed in both builds."
