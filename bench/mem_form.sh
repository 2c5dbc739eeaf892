#!/usr/bin/env bash
# Peak resident memory (VmHWM) of the program once its form is revealed on a
# 1920x1080 screen, against floor_form: a bare Qt window with the same kinds
# and number of widgets. Both run in turn in the same call, on the same X
# server, each with a home of its own, their windows sized to the screen and
# measured the same time after they appeared (the form reveals itself about
# three seconds after the start).
#
# usage: bench/mem_form.sh BUILD_DIR [RUNS] [SETTLE_SECONDS]
#   BUILD_DIR  a build with -DHORALUX_BENCH=ON (targets horalux, floor_form)
#   The X server is DISPLAY if HORALUX_BENCH_DISPLAY names it, else an Xvfb
#   of its own on the first free display from :90.
set -euo pipefail

build=${1:?usage: bench/mem_form.sh BUILD_DIR [RUNS] [SETTLE_SECONDS]}
runs=${2:-5}
settle=${3:-5}
program=$build/src/horalux
floor=$build/bench/floor_form
for f in "$program" "$floor"; do
  [ -x "$f" ] || { echo "missing $f (build the targets horalux and floor_form)" >&2; exit 2; }
done
for tool in xdotool Xvfb; do
  command -v "$tool" >/dev/null || { echo "missing $tool" >&2; exit 2; }
done

work=$(mktemp -d)
source "$(dirname "$0")/display.sh"
cleanup() {
  bench_display_stop
  rm -rf "$work"
}
trap cleanup EXIT
bench_display_start

# Prints the peak resident memory in KiB of one run of the command.
measure() {
  local home pid wid hwm
  home=$(mktemp -d "$work/home.XXXX")
  env -i PATH="$PATH" HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" XDG_RUNTIME_DIR="$home" LANG=de_DE.UTF-8 DISPLAY="$display" \
    QT_QPA_PLATFORM=xcb "$@" >"$home/out" 2>&1 &
  pid=$!
  if ! wid=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name '^Horalux' | head -1) ||
    [ -z "$wid" ]; then
    kill "$pid" 2>/dev/null || true
    echo "no window from $*" >&2
    cat "$home/out" >&2
    return 1
  fi
  # No window manager maximizes here: both windows are given the screen.
  xdotool windowmove "$wid" 0 0 windowsize "$wid" 1920 1080
  sleep "$settle"
  hwm=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$hwm"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }

: >"$work/program"
: >"$work/floor"
: >"$work/ratio"
for i in $(seq "$runs"); do
  p=$(measure "$program")
  f=$(measure "$floor")
  echo "$p" >>"$work/program"
  echo "$f" >>"$work/floor"
  awk -v p="$p" -v f="$f" 'BEGIN {printf "%.3f\n", p / f}' >>"$work/ratio"
  awk -v i="$i" -v p="$p" -v f="$f" 'BEGIN {printf "run %d: horalux %.1f MiB, floor %.1f MiB, %.3f\n", i, p / 1024, f / 1024, p / f}'
done
awk -v p="$(median <"$work/program")" -v f="$(median <"$work/floor")" -v r="$(median <"$work/ratio")" \
  'BEGIN {printf "median of %s: horalux %.1f MiB, floor %.1f MiB, ratio %.3f (pair by pair)\n", ARGV[1], p / 1024, f / 1024, r}' "$runs"
