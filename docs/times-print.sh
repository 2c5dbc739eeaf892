#!/usr/bin/env bash
# Makes docs/times-print.png: the Arbeitszeitnachweis of a March 2026 worked
# in a rota of two early, two late and two night shifts, as horalux-cli prints
# it, turned into PNG.
# Usage: docs/times-print.sh [BUILD-DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
CLI=${1:-build/release}/src/horalux-cli
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
python3 docs/rota-march-2026.py "$WORK/march.json"
"$CLI" from-json "$WORK/march.json" "$WORK/march.hlx"
QT_QPA_PLATFORM=offscreen "$CLI" times-pdf "$WORK/march.hlx" "$WORK/nachweis.pdf"
pdftoppm -r 90 -png -singlefile "$WORK/nachweis.pdf" docs/times-print
