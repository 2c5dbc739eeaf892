#!/usr/bin/env bash
# The year overview, the check and the surcharges against their floor, reading the same
# files' bytes, as ratios pair by pair: each run of a benchmark program
# measures both (median of its repetitions, processor time), so a pair is
# taken under the same conditions; the median of the pairs is printed with
# each side's median, and the load average before and after.
#
# usage: bench/core_ratios.sh BUILD_DIR [PAIRS] [CPU]
#   BUILD_DIR  a Release build with -DHORALUX_BENCH=ON (bench_core_year, bench_core_arbzg, bench_core_surcharge)
#   PAIRS      runs of each program (default 15); CPU: the processor to pin to (default 2)
set -euo pipefail
build=${1:?usage: bench/core_ratios.sh BUILD_DIR [PAIRS] [CPU]}
pairs=${2:-15}
cpu=${3:-2}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) processors; pinned to $cpu"
for program in bench_core_year bench_core_arbzg bench_core_surcharge; do
  for i in $(seq "$pairs"); do
    taskset -c "$cpu" "$build/bench/$program" --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
      --benchmark_format=json >"$work/$program.$i.json" 2>/dev/null
  done
done
python3 - "$work" "$pairs" <<'PY'
import json, statistics, sys
work, pairs = sys.argv[1], int(sys.argv[2])
# (program, measured benchmark, its floor, what it is)
rows = [
    ("bench_core_year", "BM_YearOverviewOfTenYears", "BM_ReadBytesOfTenYearsFloor", "year overview, 120 months"),
    ("bench_core_year", "BM_YearOverviewOfMonthsInMemory", "BM_ReadBytesOfTenYearsFloor", "  the same months from memory"),
    ("bench_core_arbzg", "BM_CheckTenTimedYears", "BM_ReadBytesOfTenTimedYearsFloor", "check of ten timed years"),
    ("bench_core_arbzg", "BM_CheckAndWordTenTimedYears", "BM_ReadBytesOfTenTimedYearsFloor", "  with every finding worded"),
    ("bench_core_surcharge", "BM_SurchargesTenTimedYears", "BM_SurchargesFloor", "surcharges of ten timed years"),
]
print(f"{'job':32} {'Horalux µs':>11} {'floor µs':>9} {'ratio':>6} (min-max of {pairs} pairs)")
for program, name, floor, label in rows:
    mine, base, ratios = [], [], []
    for i in range(1, pairs + 1):
        data = json.load(open(f"{work}/{program}.{i}.json"))
        med = {b["run_name"]: b["cpu_time"] for b in data["benchmarks"] if b.get("aggregate_name") == "median"}
        if name not in med:
            break
        mine.append(med[name]); base.append(med[floor]); ratios.append(med[name] / med[floor])
    if ratios:
        print(f"{label:32} {statistics.median(mine):11.0f} {statistics.median(base):9.0f} "
              f"{statistics.median(ratios):6.2f} ({min(ratios):.2f}-{max(ratios):.2f})")
PY
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
