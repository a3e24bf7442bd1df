#!/usr/bin/env bash
# Benchmark, not a test: gravcalc on the examples and on a large design (tools/mk_large.sh)
# against a plain copy of the files it writes. Per design, from N paired runs (default 5):
# the output files, the median wall time of the run, of `cp` of its outputs into a fresh
# folder and of their ratio, the time per output file and the peak memory of the run.
# Usage: bash scripts/bench.sh [N]   (GRAVCALC=path benchmarks that program instead of build/'s;
# the build runs CMAKE_BUILD_PARALLEL_LEVEL jobs, default every core)
#
# Paired mode: bash scripts/bench.sh --pair OTHER [N]
# gravcalc against OTHER (another build's gravcalc) on the large design rerun in place,
# in memory (/dev/shm) and on disk: both pinned to one processor, run by turns N times
# each (default 9); the medians of their cpu (user + system) and wall times and of the
# ratios of each pair, and, where strace is installed, the system calls of one rerun each.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
pair=
if [ "${1:-}" = --pair ]; then
  pair=$(realpath "${2:?--pair needs the other gravcalc}")
  shift 2
fi
n=${1:-5}
if [ -z "${GRAVCALC:-}" ]; then
  cmake -S . -B build >/dev/null
  cmake --build build -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" --target gravcalc >/dev/null
fi
exe=${GRAVCALC:-$root/build/bin/gravcalc}
tmp=$(mktemp -d /tmp/gwbench.XXXXXX)
trap 'rm -rf "$tmp"' EXIT
bash tools/mk_large.sh "$tmp/large" >/dev/null

now() { date +%s%N; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

if [ -n "$pair" ]; then
  n=${1:-9}
  # cpu and wall seconds of one rerun of program $2 in folder $1, pinned to processor 0
  cpu() {
    local TIMEFORMAT='%3U %3S %3R' t
    t=$({ time (cd "$1" && taskset -c 0 "$2" >/dev/null 2>&1); } 2>&1)
    awk '{ printf "%.3f %.3f\n", $1 + $2, $3 }' <<<"$t"
  }
  calls() { (cd "$1" && strace -c -o "$tmp/sc" "$2" >/dev/null 2>&1); awk '/total/ { print $(NF - 2) }' "$tmp/sc"; }
  printf '%-8s %9s %9s %9s %9s %9s %9s\n' where cpu_ms other_ms cpu/other wall_ms other_ms wall/other
  for where in memory disk; do
    w=$(mktemp -d "$([ $where = memory ] && echo /dev/shm || echo "$tmp")/gwpair.XXXXXX")
    cp -r "$tmp/large" "$w/a"
    cp -r "$tmp/large" "$w/b"
    (cd "$w/a" && "$exe" >/dev/null 2>&1) # the first run writes; the reruns replace
    (cd "$w/b" && "$pair" >/dev/null 2>&1)
    : >"$tmp/pairs"
    for ((i = 0; i < n; i++)); do
      if ((i % 2)); then # by turns, so that neither always runs on a warm cache
        b=$(cpu "$w/b" "$pair"); a=$(cpu "$w/a" "$exe")
      else
        a=$(cpu "$w/a" "$exe"); b=$(cpu "$w/b" "$pair")
      fi
      echo "$a $b" >>"$tmp/pairs"
    done
    col() { awk -v c="$1" '{ print $c }' "$tmp/pairs" | median; }
    rat() { awk -v x="$1" -v y="$2" '{ print ($y > 0) ? $x / $y : 0 }' "$tmp/pairs" | median; }
    printf '%-8s %9.0f %9.0f %9.3f %9.0f %9.0f %9.3f\n' "$where" \
      "$(awk -v v="$(col 1)" 'BEGIN { print v * 1000 }')" "$(awk -v v="$(col 3)" 'BEGIN { print v * 1000 }')" \
      "$(rat 1 3)" "$(awk -v v="$(col 2)" 'BEGIN { print v * 1000 }')" \
      "$(awk -v v="$(col 4)" 'BEGIN { print v * 1000 }')" "$(rat 2 4)"
    if command -v strace >/dev/null; then
      echo "         system calls of a rerun: $(calls "$w/a" "$exe") against $(calls "$w/b" "$pair")"
    fi
    rm -rf "$w"
  done
  exit 0
fi

# one paired run of design folder $1: "files run_us cp_us peak_kb"
pair() {
  local src=$1 w=$tmp/run c=$tmp/copy
  rm -rf "$w" "$c"
  cp -r "$src" "$w"
  mkdir "$c"
  local peak=- t0 t1 t2 t3
  sync -f "$tmp" # the setup's writes are not the run's
  t0=$(now)
  if [ -x /usr/bin/time ]; then
    (cd "$w" && /usr/bin/time -f %M -o "$tmp/rss" "$exe" 2>/dev/null) || true
  else
    (cd "$w" && "$exe" 2>/dev/null) || true
  fi
  t1=$(now)
  [ -x /usr/bin/time ] && peak=$(tail -1 "$tmp/rss")
  local outs=()
  for f in "$w"/*; do [ -e "$src/${f##*/}" ] || outs+=("$f"); done
  sync -f "$tmp" # nor are the run's those of the copy
  t2=$(now)
  cp -- "${outs[@]}" "$c"/
  t3=$(now)
  echo "${#outs[@]} $(((t1 - t0) / 1000)) $(((t3 - t2) / 1000)) $peak"
}

printf '%-24s %6s %9s %9s %7s %9s %8s\n' design files run_ms cp_ms run/cp us/file peak_kb
declare -A per
for d in examples/*/ "$tmp/large/"; do
  name=$(basename "$d")
  : >"$tmp/pairs"
  for ((i = 0; i < n; i++)); do pair "$d" >>"$tmp/pairs"; done
  files=$(awk '{ print $1 }' "$tmp/pairs" | median)
  run=$(awk '{ print $2 }' "$tmp/pairs" | median)
  cpt=$(awk '{ print $3 }' "$tmp/pairs" | median)
  ratio=$(awk '{ print $2 / $3 }' "$tmp/pairs" | median)
  peak=$(awk '{ print $4 }' "$tmp/pairs" | sort -n | tail -1)
  per[$name]=$(awk -v r="$run" -v f="$files" 'BEGIN { print r / f }')
  printf '%-24s %6d %9.1f %9.1f %7.2f %9.1f %8s\n' "$name" "$files" "$(awk -v v="$run" 'BEGIN { print v / 1000 }')" \
    "$(awk -v v="$cpt" 'BEGIN { print v / 1000 }')" "$ratio" "${per[$name]}" "$peak"
done
awk -v l="${per[large]}" -v c="${per[caisson-breakwater]}" \
  'BEGIN { printf "per-file time, large / caisson-breakwater: %.2f\n", l / c }'
