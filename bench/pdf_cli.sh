#!/usr/bin/env bash
# "horalux-cli to-pdf" of a full month as a whole process, against floor_pdf
# drawing the same page's text runs, lines and rectangles onto a QPdfWriter.
# The two run in turn, RUNS times each after one warm-up; the ratio is taken
# pair by pair and its median printed, with each side's median wall time.
#
# usage: bench/pdf_cli.sh BUILD_DIR [RUNS]
#   BUILD_DIR  a build with -DHORALUX_BENCH=ON (targets horalux-cli, floor_pdf,
#              pdf_page_dump)
set -euo pipefail

build=${1:?usage: bench/pdf_cli.sh BUILD_DIR [RUNS]}
runs=${2:-21}
cli=$build/src/horalux-cli
floor=$build/bench/floor_pdf
dump=$build/bench/pdf_page_dump
for f in "$cli" "$floor" "$dump"; do
  [ -x "$f" ] || { echo "missing $f" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$dump" "$work/month.hlx" "$work/page.tsv"

# Wall seconds of one run, the command's own output thrown away.
wall() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 || { echo "failed: $*" >&2; return 1; }
  end=$(date +%s%N)
  echo $(((end - start) / 1000))
}
program=("$cli" to-pdf "$work/month.hlx" "$work/program.pdf")
bare=("$floor" "$work/page.tsv" "$work/floor.pdf")
wall "${program[@]}" >/dev/null
wall "${bare[@]}" >/dev/null
: >"$work/times"
for _ in $(seq "$runs"); do
  echo "$(wall "${program[@]}") $(wall "${bare[@]}")" >>"$work/times"
done
median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
p=$(awk '{print $1}' "$work/times" | median)
f=$(awk '{print $2}' "$work/times" | median)
r=$(awk '{printf "%.4f\n", $1 / $2}' "$work/times" | median)
awk -v n="$runs" -v p="$p" -v f="$f" -v r="$r" \
  'BEGIN {printf "median of %d: horalux-cli to-pdf %.1f ms, floor %.1f ms, ratio %.2f (pair by pair)\n", n, p / 1000, f / 1000, r}'
# Both pages carry the same texts, or the floor draws less than the program.
if command -v pdftotext >/dev/null; then
  pdftotext "$work/program.pdf" - | tr -s ' \n' '\n\n' | sort >"$work/program.txt"
  pdftotext "$work/floor.pdf" - | tr -s ' \n' '\n\n' | sort >"$work/floor.txt"
  cmp -s "$work/program.txt" "$work/floor.txt" || echo "note: the two PDFs' texts differ" >&2
fi
