#!/usr/bin/env bash
# Installs what is missing, builds Horalux in Release and starts it.
# Usage: ./run.sh [FILE.hlx]
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DHORALUX_TESTS=OFF -DHORALUX_GUI_TESTS=OFF >/dev/null
cmake --build build/release --target horalux horalux-cli
exec build/release/src/horalux "$@"
