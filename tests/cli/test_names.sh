#!/usr/bin/env bash
# horalux-cli with file names that are not UTF-8 (an old Latin-1 folder) and
# with texts that would drive the terminal: the files open and save under
# their own bytes, messages read as text, control characters show as escapes.
. "$(dirname "$0")/common.sh"

latin1=$(printf 'M\344rz.hlx')   # "März.hlx" in Latin-1
cp "$DATA/rich.hlx" "$WORK/$latin1"

"$CLI" show "$WORK/$latin1" >"$WORK/out" 2>"$WORK/err" || fail "show of a Latin-1 name: $(cat "$WORK/err")"
grep -qF "Monat: Monday, March 01, 2010" "$WORK/out" || fail "show of a Latin-1 name printed no month"
"$CLI" to-json "$WORK/$latin1" >"$WORK/latin1.json" || fail "to-json of a Latin-1 name"
saved=$(printf 'Gr\374\337e.hlx')  # "Grüße.hlx" in Latin-1
"$CLI" from-json "$WORK/latin1.json" "$WORK/$saved" || fail "from-json into a Latin-1 name"
cmp -s "$WORK/$saved" "$DATA/rich.hlx" || fail "the month saved under a Latin-1 name differs"
"$CLI" to-pdf "$WORK/$latin1" "$WORK/$(printf '\344.pdf')" || fail "to-pdf with Latin-1 names"
[ -s "$WORK/$(printf '\344.pdf')" ] || fail "no PDF under the Latin-1 name"
# The PDF's heading names the month readably.
pdftotext "$WORK/$(printf '\344.pdf')" - | grep -qF "März.hlx" || fail "the PDF does not name März.hlx"

# Messages show the name readably.
"$CLI" show "$WORK/$(printf 'fehlt-\344.hlx')" 2>"$WORK/err"
[ $? = 1 ] || fail "a missing Latin-1 name did not exit 1"
[ "$(cat "$WORK/err")" = "horalux-cli: $WORK/fehlt-ä.hlx wurde nicht gefunden." ] || fail "message '$(cat "$WORK/err")'"

# Texts of a foreign file: escape sequences, C1 controls and bidirectional
# overrides show as escapes; the table keeps its shape.
cat >"$WORK/evil.json" <<'JSON'
{"longDate": "\u001b]0;title\u0007March",
 "shifts": ["\u001b[31mrot", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""],
 "dayNotes": ["a\u009b2Jb\u202Ec", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "tab\there"],
 "notesPad": "Zeile\r\n\u001bc",
 "totalTime": "\u007f"}
JSON
"$CLI" from-json "$WORK/evil.json" "$WORK/evil.hlx" || fail "from-json of the escape month"
"$CLI" show "$WORK/evil.hlx" >"$WORK/out" || fail "show of the escape month"
LC_ALL=C grep -q "$(printf '[\001-\010\013-\037\177]')" "$WORK/out" && fail "raw control characters reached the output"
LC_ALL=C grep -q "$(printf '\302[\200-\237]')" "$WORK/out" && fail "raw C1 controls reached the output"
grep -qF "$(printf '\342\200\256')" "$WORK/out" && fail "a raw bidirectional override reached the output"
grep -qF 'Monat: \x1B]0;title\x07March' "$WORK/out" || fail "long date not escaped: $(head -1 "$WORK/out")"
grep -qE '^  1  .* \\x1B\[31mrot  a\\x9B2Jb\\u202Ec$' "$WORK/out" || fail "day 1 not escaped: $(grep '^  1 ' "$WORK/out")"
grep -qE '^ 31 .*tab\\x09here$' "$WORK/out" || fail "a tab in a note is not shown as \\x09"
grep -qF 'GESAMT - STUNDEN:         \x7F' "$WORK/out" || fail "DEL not escaped"
grep -qx 'Zeile' "$WORK/out" || fail "notes pad first line"
grep -qxF '\x1Bc' "$WORK/out" || fail "notes pad: the reset sequence is not escaped"

# The same goes for names in messages.
"$CLI" show "$WORK/$(printf 'x\033[2J.hlx')" 2>"$WORK/err"
grep -qF 'x\x1B[2J.hlx wurde nicht gefunden.' "$WORK/err" || fail "name in a message not escaped: $(cat -v "$WORK/err")"

finish "all passed"
