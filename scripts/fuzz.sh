#!/usr/bin/env bash
# Bounded libFuzzer runs of the document loader and the year overview, seeded
# with the test fixtures.
# Usage: scripts/fuzz.sh [SECONDS]   (default 60)
# Builds with clang in build/fuzz, the core instrumented as well; a crash, a
# leak or a sanitizer report fails the run and leaves the input in
# build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
RUN_SECONDS=${1:-60}
BUILD=build/fuzz
FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DCMAKE_CXX_FLAGS="$FLAGS" -DHORALUX_UI=OFF -DHORALUX_TESTS=OFF -DHORALUX_GUI_TESTS=OFF \
      -DHORALUX_FUZZ=ON >/dev/null
cmake --build "$BUILD" --target fuzz_load fuzz_year -j "$(nproc)"

# A scratch corpus: the fixtures stay as they are.
CORPUS="$BUILD/corpus"
rm -rf "$CORPUS"
mkdir -p "$CORPUS" "$BUILD/artifacts"
cp tests/data/*.hlx tests/data/noncanonical/*.hlx tests/data/broken/*.hlx "$CORPUS/"

UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
ASAN_OPTIONS=detect_leaks=1 \
  "$BUILD/fuzz/fuzz_load" -max_total_time="$RUN_SECONDS" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/" "$CORPUS"

# The year overview over the same seeds and the year's months, for a third of the time.
cp tests/data/year/*.hlx "$CORPUS/"
for f in tests/data/year_mixed/*.hlx; do cp "$f" "$CORPUS/mixed-$(basename "$f")"; done
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
ASAN_OPTIONS=detect_leaks=1 \
  "$BUILD/fuzz/fuzz_year" -max_total_time="$(( (RUN_SECONDS + 2) / 3 ))" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -print_final_stats=1 -artifact_prefix="$BUILD/artifacts/" "$CORPUS"
