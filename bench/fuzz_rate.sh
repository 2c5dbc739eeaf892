#!/usr/bin/env bash
# Executions per second of the fuzz targets that read a user's months, one
# job each, against fuzz_load (reading one month) in the same run, each from
# a fresh corpus seeded as scripts/fuzz.sh seeds it, and libFuzzer's own
# figure (stat::average_exec_per_sec). The goal is 5,000 per second each.
# Usage: bench/fuzz_rate.sh [SECONDS] [CPU] [BUILD]  (defaults: 20, 3, build/fuzz,
# which scripts/fuzz.sh builds). The run is pinned to the one processor CPU.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
CPU=${2:-3}
BUILD=${3:-build/fuzz}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

source scripts/fuzz-seed.sh

rate() {
  local target=$1 corpus="$work/$1"
  fuzz_seed "$target" "$corpus"
  ASAN_OPTIONS=detect_leaks=1 taskset -c "$CPU" "$BUILD/fuzz/$target" -max_total_time="$SECONDS_EACH" \
    -timeout=10 -rss_limit_mb=2048 -max_len="$(max_len "$target")" -print_final_stats=1 "$corpus" 2>&1 |
    sed -n 's/^stat::average_exec_per_sec: *//p'
}

floor=$(rate fuzz_load)
printf '%-12s %10s %10s %8s\n' target "exec/s" "fuzz_load" ratio
for target in fuzz_year fuzz_export fuzz_arbzg; do
  n=$(rate "$target")
  printf '%-12s %10s %10s %8s\n' "$target" "$n" "$floor" "$(awk -v a="$n" -v b="$floor" 'BEGIN { printf "%.2f", a / b }')"
done
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
