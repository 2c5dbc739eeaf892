#!/usr/bin/env bash
# horalux-cli when writing fails or the target is odd: output that cannot be
# written is never reported as success, a PDF or month is never half-written,
# targets that are not files are refused and left alone, input is bounded.
. "$(dirname "$0")/common.sh"

# Every case runs under a time guard: a tool that opened a pipe for writing
# would wait for a reader for ever.
cli() { timeout 60 "$CLI" "$@"; }

# Lost standard output: a full device, a closed descriptor, a size limit.
# lost STDOUT-REDIRECT ARGS...: exit status 1 and one line naming the reason.
lost() {
    local how=$1
    shift
    case $how in
    full) cli "$@" >/dev/full 2>"$WORK/err" ;;
    closed) cli "$@" >&- 2>"$WORK/err" ;;
    limit) (ulimit -f 1 && exec timeout 60 "$CLI" "$@" >"$WORK/cut" 2>"$WORK/err") ;;
    esac
    local got=$?
    [ "$got" = 1 ] || fail "$how: horalux-cli $*: exit $got, expected 1"
    grep -qF "horalux-cli: die Standardausgabe kann nicht geschrieben werden: " "$WORK/err" ||
        fail "$how: horalux-cli $*: stderr '$(cat "$WORK/err")'"
}
for how in full closed; do
    lost $how show "$DATA/rich.hlx"
    lost $how to-json "$DATA/rich.hlx"
    lost $how --help
    lost $how --version
    lost $how from-json --help
done
lost full show --help
grep -qF "No space left on device" "$WORK/err" || fail "/dev/full: reason missing: $(cat "$WORK/err")"
# The JSON of the rich month is far longer than the 1024 bytes allowed here.
lost limit to-json "$DATA/rich.hlx"
grep -qF "File too large" "$WORK/err" || fail "size limit: reason missing: $(cat "$WORK/err")"
[ "$(stat -c %s "$WORK/cut")" -le 1024 ] || fail "size limit: more than the limit written"
# A failing command keeps its own status when its output is lost too.
cli show "$WORK/fehlt.hlx" >/dev/full 2>/dev/null
[ $? = 1 ] || fail "a missing file with lost output did not exit 1"
cli frobnicate >/dev/full 2>/dev/null
[ $? = 2 ] || fail "wrong usage with lost output did not exit 2"

# Targets go into a folder of their own, so that nothing else stands beside them.
T=$WORK/t
fresh() { rm -rf "$T" && mkdir "$T"; }
# only_entries NAME...: the target folder holds exactly these (no temporary files).
only_entries() {
    local want got
    want=$(printf '%s\n' "$@" | sort)
    got=$(cd "$T" && ls -A | sort)
    [ "$got" = "$want" ] || fail "folder holds '$(echo $got)', expected '$(echo $want)'"
}

# A PDF that cannot be written whole leaves the old file byte for byte.
for cmd in to-pdf notes-pdf; do
    fresh
    printf 'alte Fassung\n' >"$T/out.pdf"
    cp "$T/out.pdf" "$WORK/keep"
    (ulimit -f 4 && exec timeout 60 "$CLI" $cmd "$DATA/rich.hlx" "$T/out.pdf" 2>"$WORK/err")
    got=$?
    [ "$got" = 1 ] || fail "$cmd over a size limit: exit $got, expected 1"
    cmp -s "$T/out.pdf" "$WORK/keep" || fail "$cmd: the old PDF changed"
    [ "$(cat "$WORK/err")" = "horalux-cli $cmd: $T/out.pdf kann nicht geschrieben werden: File too large" ] ||
        fail "$cmd: message '$(cat "$WORK/err")'"
    only_entries out.pdf
done

# A PDF is written whole over an existing one.
fresh
printf 'alte Fassung\n' >"$T/out.pdf"
cli to-pdf "$DATA/rich.hlx" "$T/out.pdf" 2>"$WORK/err" || fail "to-pdf over an old file: $(cat "$WORK/err")"
[ "$(head -c 5 "$T/out.pdf")" = "%PDF-" ] || fail "to-pdf did not replace the old file"
tail -c 7 "$T/out.pdf" | grep -q '%%EOF' || fail "the new PDF is not complete"
only_entries out.pdf

# Targets that are not files: refused with the reason, left as they were.
fresh
printf '{"notesPad": "x"}' >"$T/in.json"
mkfifo "$T/pipe"
ln -s "$T/pipe" "$T/link-to-pipe"
for target in pipe link-to-pipe; do
    for cmd in to-pdf notes-pdf; do
        cli $cmd "$DATA/rich.hlx" "$T/$target" 2>"$WORK/err"
        got=$?
        [ "$got" = 1 ] || fail "$cmd into $target: exit $got, expected 1"
        [ "$(cat "$WORK/err")" = "horalux-cli $cmd: $T/$target kann nicht geschrieben werden: keine gewöhnliche Datei" ] ||
            fail "$cmd into $target: message '$(cat "$WORK/err")'"
    done
    cli from-json "$T/in.json" "$T/$target" 2>"$WORK/err"
    got=$?
    [ "$got" = 1 ] || fail "from-json into $target: exit $got, expected 1"
    [ "$(cat "$WORK/err")" = "$T/$target ist keine gewöhnliche Datei." ] ||
        fail "from-json into $target: message '$(cat "$WORK/err")'"
done
[ -p "$T/pipe" ] || fail "the pipe was replaced"
[ -L "$T/link-to-pipe" ] && [ -p "$T/link-to-pipe" ] || fail "the link to the pipe was replaced"
# A link to a file stays a link; the file it points to gets the month.
printf 'alt' >"$T/real.hlx"
ln -s real.hlx "$T/link.hlx"
cli from-json "$T/in.json" "$T/link.hlx" || fail "from-json through a link failed"
[ -L "$T/link.hlx" ] || fail "the link was replaced by a file"
cli to-json "$T/real.hlx" | grep -qF '"notesPad": "x"' || fail "the linked file does not hold the month"
only_entries in.json pipe link-to-pipe real.hlx link.hlx

# Saves killed midway left their temporary files; the next save into the
# folder removes them, of any month, once their process is gone.
fresh
printf '{}' >"$T/in.json"
sleep 0.01 &
gone=$!
wait $gone
printf 'halb' >"$T/.out.hlx.$gone.0.tmp"
printf 'fremd' >"$T/.other.hlx.$gone.0.tmp"
cli from-json "$T/in.json" "$T/out.hlx" || fail "from-json with a stale temporary file failed"
only_entries in.json out.hlx

# Bounded input: 64 MiB are read, more is refused quickly with status 2.
cli from-json /dev/zero "$WORK/out.hlx" 2>"$WORK/err"
got=$?
[ "$got" = 2 ] || fail "from-json /dev/zero: exit $got, expected 2"
grep -qF "ist größer als 64 MiB" "$WORK/err" || fail "from-json /dev/zero: message '$(cat "$WORK/err")'"
[ -e "$WORK/out.hlx" ] && fail "from-json /dev/zero wrote a file"
# Exactly 64 MiB (an object padded with blanks) is still read; one byte more is not.
limit=$((64 * 1024 * 1024))
{ printf '{}'; head -c $((limit - 2)) /dev/zero | tr '\0' ' '; } >"$WORK/big.json"
cli from-json "$WORK/big.json" "$WORK/out.hlx" || fail "64 MiB of JSON were refused"
cmp -s "$WORK/out.hlx" "$DATA/empty.hlx" || fail "64 MiB of JSON did not give the empty month"
printf ' ' >>"$WORK/big.json"
cli from-json - "$WORK/out2.hlx" <"$WORK/big.json" 2>"$WORK/err"
[ $? = 2 ] || fail "64 MiB and one byte on standard input were not refused"
grep -qF "horalux-cli from-json: - ist größer als 64 MiB" "$WORK/err" || fail "65 MiB: '$(cat "$WORK/err")'"
[ -e "$WORK/out2.hlx" ] && fail "a file was written for input past the limit"

finish "all passed"
