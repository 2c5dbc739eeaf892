#!/usr/bin/env bash
# Start-up: from the start of the process to the map of its main window
# ("Horalux - ..."), against floor_form (a bare Qt window with the same kinds
# and number of widgets, "Horalux - Boden"), as the X server reports the map
# to map_time, a client that listens on the root window before it starts the
# program (bench/tools/map_time.cpp). The two run in turn, each with a home of
# its own, RUNS times after one warm-up each; the ratio is taken pair by pair
# and its median printed with each side's median and the load average.
#
# usage: bench/startup.sh BUILD_DIR [RUNS] [CPUS]
#   BUILD_DIR  a build with -DHORALUX_BENCH=ON (horalux, floor_form, map_time)
#   CPUS       processors to pin both to (taskset list, default 4-5)
#   The X server is DISPLAY if HORALUX_BENCH_DISPLAY names it, else an Xvfb
#   of its own on the first free display from :90.
set -euo pipefail
build=${1:?usage: bench/startup.sh BUILD_DIR [RUNS] [CPUS]}
runs=${2:-15}
cpus=${3:-4-5}
program=$build/src/horalux
floor=$build/bench/floor_form
mapper=$build/bench/map_time
for f in "$program" "$floor" "$mapper"; do
  [ -x "$f" ] || { echo "missing $f (build horalux, floor_form and map_time)" >&2; exit 2; }
done
work=$(mktemp -d)
source "$(dirname "$0")/display.sh"
cleanup() {
  bench_display_stop
  rm -rf "$work"
}
trap cleanup EXIT
bench_display_start

# Milliseconds to the map of one run of the program, with a home of its own.
start() {
  local home
  home=$(mktemp -d "$work/home.XXXX")
  taskset -c "$cpus" env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    XDG_DATA_HOME="$home/.local/share" XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home" \
    LANG=de_DE.UTF-8 DISPLAY="$display" QT_QPA_PLATFORM=xcb "$mapper" "Horalux - " "$@"
}
median() { sort -g | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg); $(nproc) processors; pinned to $cpus"
start "$program" >/dev/null
start "$floor" >/dev/null
: >"$work/times"
for _ in $(seq "$runs"); do
  echo "$(start "$program") $(start "$floor")" >>"$work/times"
done
p=$(awk '{print $1}' "$work/times" | median)
f=$(awk '{print $2}' "$work/times" | median)
r=$(awk '{printf "%.4f\n", $1 / $2}' "$work/times" | median)
echo "median of $runs: horalux $p ms to the main window's map, floor $f ms, ratio $(printf '%.2f' "$r") (pair by pair)"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
