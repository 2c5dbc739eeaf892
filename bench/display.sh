# Sourced by the benchmarks that need an X server. bench_display_start sets
# DISPLAY (and display) to HORALUX_BENCH_DISPLAY if that names one, else to
# an Xvfb of its own at 1920x1080 on a display it picks itself, which
# bench_display_stop ends.
bench_xvfb_pid=
bench_display_start() {
  if [ -n "${HORALUX_BENCH_DISPLAY:-}" ]; then
    display=$HORALUX_BENCH_DISPLAY
  else
    # Xvfb picks a free display itself and names it on the pipe: two
    # benchmarks started at once would otherwise both take the first free
    # number and time each other's windows.
    local fifo
    fifo=$(mktemp -u)
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" >/dev/null 2>&1 &
    bench_xvfb_pid=$!
    local n
    read -r n <"$fifo"
    rm -f "$fifo"
    [ -n "$n" ] || { echo "Xvfb did not start" >&2; return 1; }
    display=:$n
  fi
  export DISPLAY="$display"
}
bench_display_stop() {
  [ -n "$bench_xvfb_pid" ] && kill "$bench_xvfb_pid" 2>/dev/null && wait "$bench_xvfb_pid" 2>/dev/null
  return 0
}
