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
