#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build, the
# same tests under AddressSanitizer and UndefinedBehaviorSanitizer, the Debian
# package made and checked, and a short bounded run of every fuzz target seeded
# with the test fixtures. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh

JOBS=$(nproc)
WERROR=OFF
[ "${CI:-}" = "true" ] && WERROR=ON
# Three builds share most of their sources; a compiler cache saves the repeats.
LAUNCHER=()
command -v ccache >/dev/null && LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

echo "== Build and test (Debug)"
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHORALUX_WERROR=$WERROR -DHORALUX_BENCH=ON "${LAUNCHER[@]}" >/dev/null
cmake --build build/test -j "$JOBS"
ctest --test-dir build/test --output-on-failure -j "$JOBS"

echo "== Build and test under ASan and UBSan"
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHORALUX_SANITIZE=ON -DHORALUX_WERROR=$WERROR "${LAUNCHER[@]}" >/dev/null
cmake --build build/asan -j "$JOBS"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0 \
  ctest --test-dir build/asan --output-on-failure -j "$JOBS"

echo "== Debian package"
scripts/check-deb.sh

if [ -x scripts/fuzz.sh ]; then
  echo "== Bounded fuzz run"
  scripts/fuzz.sh "${FUZZ_SECONDS:-60}"
fi
