#!/usr/bin/env bash
# Builds the programs and runs every one that is built on the example working folders
# (all of them, or the ones named). The outputs are left in out/<example>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
if [ $# -gt 0 ]; then exs=("$@"); else exs=(); for d in examples/*/; do exs+=("$(basename "$d")"); done; fi
for ex in "${exs[@]}"; do
  rm -rf "out/$ex"; mkdir -p out
  cp -r "examples/$ex" "out/$ex"
  # ressum reads what gravcalc wrote, so gravcalc runs first
  for prog in gravcalc blockdiv caisdim inchk ressum; do
    [ -x "build/bin/$prog" ] || continue
    echo "== $ex: $prog"
    (cd "out/$ex" && "../../build/bin/$prog") || echo "$prog ended with exit code $? (mode.flg: $(tr -d '\r' < "out/$ex/mode.flg"))"
  done
  echo "outputs: out/$ex/"
done
