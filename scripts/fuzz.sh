#!/usr/bin/env bash
# Bounded libFuzzer run of every fuzz target, seeded with the test fixtures.
# Usage: scripts/fuzz.sh [SECONDS] [JOBS]   (defaults: 60 seconds, 1 job)
# SECONDS is the whole run, shared evenly by the targets; JOBS fuzzing
# processes work on each target at once (a soak: scripts/fuzz.sh 14400 "$(nproc)").
# Builds with clang in build/fuzz, the core instrumented as well; a crash, a
# leak or a sanitizer report fails the run and leaves the input in
# build/fuzz/artifacts/. The corpus of each target grows in build/fuzz/corpus/.
set -euo pipefail
cd "$(dirname "$0")/.."
RUN_SECONDS=${1:-60}
JOBS=${2:-1}
BUILD=build/fuzz
source scripts/build-env.sh
FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer $HORALUX_PREFIX_MAP"
TARGETS=(fuzz_load fuzz_times fuzz_text fuzz_filename fuzz_lockfile fuzz_year fuzz_export fuzz_arbzg fuzz_arbzg_rules
         fuzz_ical fuzz_surcharge)

case "$RUN_SECONDS$JOBS" in *[!0-9]*) echo "usage: $0 [SECONDS] [JOBS]" >&2; exit 2 ;; esac
[ "$JOBS" -ge 1 ] || { echo "usage: $0 [SECONDS] [JOBS]" >&2; exit 2; }

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS="$FLAGS" -DHORALUX_UI=OFF -DHORALUX_TESTS=OFF -DHORALUX_GUI_TESTS=OFF \
      -DHORALUX_FUZZ=ON "${HORALUX_LAUNCHER[@]}" >/dev/null
cmake --build "$BUILD" --target "${TARGETS[@]}" -j "$(nproc)"

source scripts/fuzz-seed.sh

SECONDS_EACH=$(( RUN_SECONDS / ${#TARGETS[@]} ))
[ "$SECONDS_EACH" -ge 1 ] || SECONDS_EACH=1
mkdir -p "$BUILD/artifacts"

for target in "${TARGETS[@]}"; do
  # The corpus grows from run to run; the fixtures are copied in, never changed.
  corpus="$BUILD/corpus/$target"
  fuzz_seed "$target" "$corpus"
  parallel=()
  # Fork mode spreads one target over several processes and stops at the
  # first crash, leak or sanitizer report.
  [ "$JOBS" -gt 1 ] && parallel=(-fork="$JOBS")
  echo "== $target: $SECONDS_EACH s, $JOBS job(s)"
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ASAN_OPTIONS=detect_leaks=1 \
    "$BUILD/fuzz/$target" "${parallel[@]}" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 \
      -max_len="$(max_len "$target")" -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/$target-" "$corpus"
done
