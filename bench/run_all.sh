#!/usr/bin/env bash
# Every figure of the speed section in one run: each benchmark beside its
# floor, with the load average. A Release build with -DHORALUX_BENCH=ON, and
# the fuzz build of scripts/fuzz.sh for the fuzz targets' rates.
# usage: bench/run_all.sh BUILD_DIR [FUZZ_BUILD_DIR]   (default build/fuzz)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bench/run_all.sh BUILD_DIR [FUZZ_BUILD_DIR]}
fuzz=${2:-build/fuzz}
echo "== $(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg), $(date -u '+%F %T') UTC"
echo "== start-up to the main window's map (bench/startup.sh)"
bench/startup.sh "$build" 15 4-5
echo "== peak resident memory, form shown at 1920x1080 (bench/mem_form.sh)"
bench/mem_form.sh "$build" 5 5 | tail -1
echo "== to-pdf of a full month, whole process (bench/pdf_cli.sh)"
taskset -c 6 bench/pdf_cli.sh "$build" 21 2>/dev/null
echo "== year overview and check (bench/core_ratios.sh)"
bench/core_ratios.sh "$build" 9 2
if [ -x "$fuzz/fuzz/fuzz_year" ]; then
  echo "== fuzz targets, one job each (bench/fuzz_rate.sh)"
  bench/fuzz_rate.sh 20 3 "$fuzz"
fi
