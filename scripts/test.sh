#!/usr/bin/env bash
# Builds the plain and the sanitizer configuration and runs the whole test suite in both.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
jobs=$(nproc)
for cfg in build:OFF build-asan:ON; do
  dir=${cfg%%:*}; san=${cfg##*:}
  cmake -S . -B "$dir" -DGW_SANITIZE="$san" >/dev/null
  cmake --build "$dir" -j"$jobs"
  echo "== tests in $dir (sanitizers $san)"
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$dir" --output-on-failure -j"$jobs"
done
