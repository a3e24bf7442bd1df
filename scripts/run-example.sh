#!/usr/bin/env bash
# Builds the programs and runs every one that is built on the example working folders
# (all of them, or the ones named). The outputs are left in out/<example>/.
# Ends with exit 1, naming each example, program and exit code, when any program of
# any example ended otherwise than with 0 (every program still runs).
# The build runs CMAKE_BUILD_PARALLEL_LEVEL jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
all=()
for d in examples/*/; do all+=("$(basename "$d")"); done
exs=()
for a in "$@"; do
  ex=${a%/}; ex=${ex#examples/} # a name completed by the shell
  known=0
  for e in "${all[@]}"; do [ "$e" = "$ex" ] && known=1; done
  if [ $known = 0 ]; then # said before anything is built or installed
    echo "run-example.sh: no example named '$a'; the examples are:" >&2
    printf '  %s\n' "${all[@]}" >&2
    exit 1
  fi
  exs+=("$ex")
done
[ ${#exs[@]} -gt 0 ] || exs=("${all[@]}")
bash scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
failed=()
for ex in "${exs[@]}"; do
  rm -rf "out/$ex"; mkdir -p out
  cp -r "examples/$ex" "out/$ex"
  # ressum reads what gravcalc wrote, so gravcalc runs first
  for prog in gravcalc blockdiv caisdim inchk ressum; do
    [ -x "build/bin/$prog" ] || continue
    echo "== $ex: $prog"
    rc=0
    (cd "out/$ex" && "../../build/bin/$prog") || rc=$?
    if [ $rc != 0 ]; then
      flg=$(tr -d '\r' < "out/$ex/mode.flg" 2>/dev/null) || flg="none" # none: not even -1 written
      echo "$prog ended with exit code $rc (mode.flg: $flg)"
      failed+=("$ex: $prog ended with exit code $rc")
    fi
  done
  echo "outputs: out/$ex/"
done
if [ ${#failed[@]} -gt 0 ]; then # said last, so that a long run does not bury it
  echo "run-example.sh: not every program ended with exit code 0:" >&2
  printf '  %s\n' "${failed[@]}" >&2
  exit 1
fi
