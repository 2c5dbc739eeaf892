# Shared start of the command-line tool's shell tests: the tool and the
# fixtures from the arguments, a scratch folder, and a failure counter that
# finish turns into the exit status.
set -u
CLI=$1
DATA=$2
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# finish MESSAGE: prints MESSAGE when every check passed; exits 1 otherwise.
finish() {
    if [ "$failures" -eq 0 ]; then
        echo "$1"
        exit 0
    fi
    echo "$failures failure(s)"
    exit 1
}
# run_headless STATUS ARGS...: runs the tool with neither a display nor a
# platform set, checks the exit status, keeps stdout and stderr in $WORK.
run_headless() {
    local want=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$CLI" "$@" >"$WORK/out" 2>"$WORK/err"
    local got=$?
    [ "$got" = "$want" ] || fail "horalux-cli $*: exit $got, expected $want ($(head -c 300 "$WORK/err"))"
}
# has_err TEXT / has_out TEXT: standard error or output of the last run holds TEXT.
has_err() { grep -qF -- "$1" "$WORK/err" || fail "stderr '$(cat "$WORK/err")' lacks '$1'"; }
has_out() { grep -qF -- "$1" "$WORK/out" || fail "stdout '$(cat -v "$WORK/out")' lacks '$1'"; }
