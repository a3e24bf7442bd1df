#!/usr/bin/env bash
# Builds the plain and the sanitizer configuration and runs the whole test suite in both.
# The builds run CMAKE_BUILD_PARALLEL_LEVEL jobs, the tests CTEST_PARALLEL_LEVEL (default:
# every core); the input sweep takes as many workers as CTEST_PARALLEL_LEVEL says.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
bjobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
tjobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}
for cfg in build:OFF build-asan:ON; do
  dir=${cfg%%:*}; san=${cfg##*:}
  cmake -S . -B "$dir" -DGW_SANITIZE="$san" >/dev/null
  cmake --build "$dir" -j"$bjobs"
  echo "== tests in $dir (sanitizers $san)"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure -j"$tjobs"
done
