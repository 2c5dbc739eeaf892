#!/usr/bin/env bash
# Makes docs/surcharges-print.png: the Zuschlagsübersicht of a March 2026
# worked in a rota of early, late and night shifts with a wage of 21.50 euros,
# Bavaria's holidays counted, as horalux-cli prints it, turned into PNG.
# Usage: docs/surcharges-print.sh [BUILD-DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
CLI=${1:-build/release}/src/horalux-cli
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
python3 docs/rota-march-2026.py "$WORK/march.json"
"$CLI" from-json "$WORK/march.json" "$WORK/Maerz-2026.hlx"
mkdir -p "$WORK/config/horalux"
echo '{"wages": [{"from": "2026-01", "centsPerHour": 2150}]}' >"$WORK/config/horalux/zuschlaege.json"
XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM=offscreen "$CLI" zuschlaege-pdf --state BY "$WORK/Maerz-2026.hlx" "$WORK/z.pdf"
pdftoppm -r 90 -png -singlefile "$WORK/z.pdf" docs/surcharges-print
