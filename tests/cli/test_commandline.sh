#!/usr/bin/env bash
# The command lines of both programs answer --help and --version with no
# display of any kind (no DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM), and the
# program refuses what it does not understand with status 2.
. "$(dirname "$0")/common.sh"
PROGRAM=$(dirname "$CLI")/horalux
build=$(cd "$(dirname "$CLI")/.." && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in $build/CMakeCache.txt"

# run STATUS PROGRAM ARGS...: no display, bounded in time (a window would never end).
run() {
    local want=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 30 "$@" >"$WORK/out" 2>"$WORK/err"
    local got=$?
    [ "$got" = "$want" ] || fail "$*: exit $got, expected $want ($(head -c 300 "$WORK/err"))"
}
out_is() { [ "$(cat "$WORK/out")" = "$1" ] || fail "stdout '$(cat "$WORK/out")', expected '$1'"; }
out_has() { grep -qF -- "$1" "$WORK/out" || fail "stdout lacks '$1': $(cat "$WORK/out")"; }
err_has() { grep -qF -- "$1" "$WORK/err" || fail "stderr lacks '$1': $(cat "$WORK/err")"; }
nothing_on() { [ -s "$WORK/$1" ] && fail "something on std$1: $(cat "$WORK/$1")"; }

# The version, the same for both programs and the build's own numbers.
for call in "$PROGRAM --version" "$PROGRAM -v" "$PROGRAM -platform offscreen --version" \
            "$CLI --version" "$CLI -V"; do
    run 0 $call
    out_is "Horalux $version"
    nothing_on err
done

# The usage: German, with the optional file and the options.
for call in "$PROGRAM --help" "$PROGRAM -h" "$PROGRAM --help $DATA/rich.hlx"; do
    run 0 $call
    out_has "Aufruf: horalux [OPTIONEN] [DATEI.hlx]"
    out_has "-h, --help"
    out_has "-v, --version"
    nothing_on err
done

# Wrong usage: a message naming what was wrong, the hint, status 2, no window.
while IFS='|' read -r args named; do
    # shellcheck disable=SC2086
    run 2 "$PROGRAM" $args
    err_has "$named"
    err_has 'horalux --help'
    nothing_on out
done <<TABLE
--frobnicate|unbekannte Option "--frobnicate"
-x|unbekannte Option "-x"
--versio|unbekannte Option "--versio"
--frob=1 --version|unbekannte Option "--frob=1"
$DATA/rich.hlx $DATA/empty.hlx|nur eine Datei
-platform|platform
TABLE

finish "command lines ok"
