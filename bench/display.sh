# Sourced by the benchmarks that need an X server. bench_display_start sets
# DISPLAY (and display) to HORALUX_BENCH_DISPLAY if that names one, else to
# an Xvfb of its own at 1920x1080 on the first free display from :90, which
# bench_display_stop ends.
bench_xvfb_pid=
bench_display_start() {
  if [ -n "${HORALUX_BENCH_DISPLAY:-}" ]; then
    display=$HORALUX_BENCH_DISPLAY
  else
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    display=:$n
    Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    bench_xvfb_pid=$!
    for _ in $(seq 100); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  fi
  export DISPLAY="$display"
}
bench_display_stop() {
  [ -n "$bench_xvfb_pid" ] && kill "$bench_xvfb_pid" 2>/dev/null && wait "$bench_xvfb_pid" 2>/dev/null
  return 0
}
