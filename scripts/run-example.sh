#!/usr/bin/env bash
# Builds the programs and runs them on an example working folder (default: caisson-breakwater).
# The outputs are left in out/<example>/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
ex=${1:-caisson-breakwater}
cmake -S . -B build >/dev/null
cmake --build build -j"$(nproc)"
rm -rf "out/$ex"; mkdir -p out
cp -r "examples/$ex" "out/$ex"
cd "out/$ex"
for prog in gravcalc; do
  echo "== $prog"
  "../../build/bin/$prog" || echo "$prog ended with exit code $? (mode.flg: $(tr -d '\r' < mode.flg))"
done
echo "outputs: out/$ex/"
