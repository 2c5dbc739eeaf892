#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: every test in a debug
# build under AddressSanitizer and UndefinedBehaviorSanitizer, the Debian
# package made and checked, and a short bounded run of every fuzz target seeded
# with the test fixtures. Prints each phase's wall time at the end. Exits
# non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/build-env.sh

JOBS=$(nproc)
WERROR=OFF
[ "${CI:-}" = "true" ] && WERROR=ON

# Wall time of each phase, printed at the end whether the run passed or not.
PHASES=()
phase_start=$SECONDS
phase_name=""
phase() {
  [ -n "$phase_name" ] && PHASES+=("$(printf '%5d s  %s' $((SECONDS - phase_start)) "$phase_name")")
  phase_name=$1
  phase_start=$SECONDS
  [ -n "$phase_name" ] && echo "== $phase_name"
  return 0
}
report_phases() {
  local status=$?
  [ -n "$phase_name" ] && phase ""
  echo "== Wall time per phase"
  printf '%s\n' "${PHASES[@]}"
  printf '%5d s  in all\n' "$SECONDS"
  exit "$status"
}
trap report_phases EXIT

phase "Install missing packages"
./scripts/install-deps.sh

# One build runs every test: the debug build with AddressSanitizer and
# UndefinedBehaviorSanitizer, which finds all a plain debug build would and
# more; a second, plain tree would compile everything once more to run the
# same tests again. The benchmarks are compiled here too, so they keep
# building; they are run by hand (bench/).
phase "Build (Debug, ASan and UBSan)"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHORALUX_SANITIZE=ON -DHORALUX_WERROR=$WERROR \
      -DHORALUX_BENCH=ON -DHORALUX_UNITY=ON -DCMAKE_CXX_FLAGS="$HORALUX_PREFIX_MAP" "${HORALUX_LAUNCHER[@]}" >/dev/null
cmake --build build/asan -j "$JOBS"
phase "Test (Debug, ASan and UBSan)"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
  ctest --test-dir build/asan --output-on-failure -j "$JOBS"

phase "Debian package"
scripts/check-deb.sh

if [ -x scripts/fuzz.sh ]; then
  phase "Bounded fuzz run"
  scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
fi
phase ""
