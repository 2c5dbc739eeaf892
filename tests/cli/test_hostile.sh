#!/usr/bin/env bash
# horalux-cli against hostile files and folders: sizes no month has, names
# that would drive a terminal, links where files are expected, calendars
# outside the years a calendar holds, and arguments given twice. Each case
# must end in a message or a status, never in harm.
. "$(dirname "$0")/common.sh"

run() { run_headless "$@"; }
# The system's Python: its python3-icalendar reads the calendars back.
PY=/usr/bin/python3
stderr_has() { grep -qF -- "$1" "$WORK/err" || fail "stderr '$(head -c 400 "$WORK/err")' lacks '$1'"; }
lines_of() { wc -l <"$1" | tr -d ' '; }

# A month with labels and date as the month selection writes them, a shift
# on the 1st and on the 31st, and a note on the 1st.
month_json() { # YEAR MONTH SHIFT31 NOTE1
    $PY - "$DATA" "$1" "$2" "$3" "$4" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from make_fixtures import month_labels
labels, long_date = month_labels(int(sys.argv[2]), int(sys.argv[3]))
shift = [""] * 31
shift[0] = "Früh"
shift[30] = sys.argv[4]
notes = [""] * 31
notes[0] = sys.argv[5]
print(json.dumps({"longDate": long_date, "dayLabels": labels, "shifts": shift, "dayNotes": notes}))
PY
}
make_month() { # OUT.hlx YEAR MONTH SHIFT31 NOTE1
    month_json "$2" "$3" "$4" "$5" >"$WORK/m.json"
    "$CLI" from-json "$WORK/m.json" "$1" >/dev/null 2>"$WORK/err" || fail "from-json: $(cat "$WORK/err")"
}

# ---- sizes no month has: refused before reading, in every command --------
mkdir "$WORK/big"
truncate -s 1T "$WORK/big/terabyte.hlx"
truncate -s $((64 * 1024 * 1024 + 1)) "$WORK/big/knapp.hlx"
for file in terabyte knapp; do
    path="$WORK/big/$file.hlx"
    for cmd in "show" "to-json" "to-csv OUT" "to-ics OUT" "to-pdf OUT" "notes-pdf OUT"; do
        set -- $cmd
        if [ $# -eq 2 ]; then
            run 1 "$1" "$path" "$WORK/out.file"
            [ -e "$WORK/out.file" ] && fail "$1 wrote a file for $file"
        else
            run 1 "$1" "$path"
            [ -s "$WORK/out" ] && fail "$1 printed something for $file"
        fi
        stderr_has "Die Datei $path ist zu groß für einen Monat."
    done
done
# Exactly 64 MiB is still read: the limit is the size, not less.
truncate -s $((64 * 1024 * 1024)) "$WORK/grenze.hlx"
"$CLI" show "$WORK/grenze.hlx" >/dev/null 2>"$WORK/err"
grep -qF "zu groß" "$WORK/err" && fail "a file of exactly 64 MiB was refused unread"

# In a folder the huge file is named with the reason; the real month counts.
cp "$DATA/year/2011-03.hlx" "$WORK/big/"
run 0 year --format json "$WORK/big"
$PY - "$WORK/out" "$WORK/big" <<'PY' || fail "year with huge files: $(head -c 600 "$WORK/out")"
import json, sys
y = json.load(open(sys.argv[1], encoding="utf-8"))
assert y["year"] == 2011 and y["months"][2]["status"] == "ok", y["months"][2]
msgs = {u["file"]: u["message"] for u in y["unassigned"]}
for name in ("terabyte.hlx", "knapp.hlx"):
    assert msgs[name] == "Die Datei %s/%s ist zu groß für einen Monat." % (sys.argv[2], name), msgs
PY
run 0 year-pdf "$WORK/big" "$WORK/jahr.pdf"
[ -s "$WORK/jahr.pdf" ] || fail "year-pdf wrote nothing beside a huge file"

# ---- names that would drive a terminal or forge a row ----------------------
mkdir "$WORK/namen"
$PY - "$WORK/namen" "$DATA/year/2011-01.hlx" <<'PY'
import os, shutil, sys
folder, month = sys.argv[1], sys.argv[2]
shutil.copy(month, os.path.join(folder, "\x1b]0;Titel\x07\x1b[2J.hlx"))
shutil.copy(month, os.path.join(folder, "zwei\nFebruar  OK  1:00.hlx"))
open(os.path.join(folder, "\x9b31m\u202erot.hlx"), "w").write("kein Monat")
PY
for format in table csv json; do
    run 0 year --format $format "$WORK/namen"
    $PY - "$WORK/out" "$format" <<'PY' || fail "year --format $format lets control characters through"
import sys
out = open(sys.argv[1], "rb").read()
text = out.decode("utf-8")
bad = [c for c in text if (ord(c) < 0x20 and c not in "\n\r") or 0x7F <= ord(c) <= 0x9F
       or 0x202A <= ord(c) <= 0x202E]
assert not bad, bad
if sys.argv[2] == "table":
    # Twelve month rows and the sum: no name added a row of its own.
    assert not any(l.startswith("Februar  OK  1:00") for l in text.splitlines()), text
    assert "\\x1B]0;Titel\\x07\\x1B[2J.hlx" in text, text
    assert "zwei\\x0AFebruar" in text, text
    assert "\\x9B31m\\u202Erot.hlx" in text, text
if sys.argv[2] == "json":
    import json
    files = [u["file"] for u in json.loads(text)["unassigned"]]
    files += [f for m in json.loads(text)["months"] for f in m["files"]]
    # JSON escapes keep the names exact.
    assert "\x1b]0;Titel\x07\x1b[2J.hlx" in files and "\x9b31m\u202erot.hlx" in files, files
PY
done
# A month's own texts through to-json: DEL and C1 escaped, the value unchanged.
make_month "$WORK/steuer.hlx" 2011 1 "" $'Notiz\x7f\u009b2J\u202eEnde'
run 0 to-json "$WORK/steuer.hlx"
$PY - "$WORK/out" <<'PY' || fail "to-json lets DEL or C1 through"
import json, sys
raw = open(sys.argv[1], "rb").read()
assert b"\x7f" not in raw and b"\xc2\x9b" not in raw and b"\xe2\x80\xae" not in raw, raw
assert json.loads(raw)["dayNotes"][0] == "Notiz\x7f\x9b2J\u202eEnde"
PY

# ---- spreadsheet cells that cannot run ----------------------------------------
make_month "$WORK/formel.hlx" 2011 1 "@SUMME(A1)" '=HYPERLINK("http://x.example";"Klick")'
run 0 to-csv "$WORK/formel.hlx" "$WORK/formel.csv"
$PY - "$WORK/formel.csv" <<'PY' || fail "month CSV: formulas not defused"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
assert rows[1][7] == "'=HYPERLINK(\"http://x.example\";\"Klick\")", rows[1]
assert rows[1][6] == "Früh", rows[1]
assert rows[31][6] == "'@SUMME(A1)", rows[31]
formulas = [c for r in rows for c in r if c[:1] in ("=", "+", "@", "\t", "\r")]
assert not formulas, formulas
assert rows[-1][0] == "Plus/Minus", rows[-1]
PY
mkdir "$WORK/formeln"
cp "$DATA/year/2011-02.hlx" "$WORK/formeln/=cmd|' -C calc'!A0.hlx"
printf 'x' >"$WORK/formeln/-kaputt.hlx"
run 0 year --format csv "$WORK/formeln"
$PY - "$WORK/out" <<'PY' || fail "year CSV: formulas not defused"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
files = {r[0]: r[-2] for r in rows}
assert files["Februar"] == "'=cmd|' -C calc'!A0.hlx", rows
assert not [c for r in rows for c in r if c[:1] in ("=", "+", "@")], rows
PY

# ---- calendars: only years 1 to 3000, only characters a calendar takes -----
make_month "$WORK/ende.hlx" 3000 12 "Spät" ""
run 1 to-ics "$WORK/ende.hlx" "$WORK/ende.ics"
stderr_has "nicht in den Jahren 1 bis 3000"
[ -e "$WORK/ende.ics" ] && fail "to-ics wrote an event ending in the year 3001"
make_month "$WORK/fast.hlx" 3000 12 "" ""
run 0 to-ics "$WORK/fast.hlx" "$WORK/fast.ics"
for epoch in 32535216000 999999999999999 -62135596801; do
    SOURCE_DATE_EPOCH=$epoch run 1 to-ics "$WORK/steuer.hlx" "$WORK/s.ics"
    stderr_has "SOURCE_DATE_EPOCH=$epoch liegt nicht in den Jahren 1 bis 3000."
    [ -e "$WORK/s.ics" ] && fail "to-ics wrote a stamp from SOURCE_DATE_EPOCH=$epoch"
done
make_month "$WORK/text.hlx" 2011 1 "" $'A\x01B\x7fC\tD\r\nE\x1b[0mF'
SOURCE_DATE_EPOCH=32535215999 run 0 to-ics "$WORK/text.hlx" "$WORK/text.ics"
$PY - "$WORK/text.ics" <<'PY' || fail "calendar not read back as written"
import sys, icalendar
raw = open(sys.argv[1], "rb").read()
assert not [b for b in raw if (b < 0x20 and b not in b"\r\n\t") or b == 0x7F], raw
cal = icalendar.Calendar.from_ical(raw)
events = [e for e in cal.walk("VEVENT")]
assert len(events) == 1, events
assert str(events[0]["DESCRIPTION"]) == "ABC\tD\nE[0mF", repr(str(events[0]["DESCRIPTION"]))
assert events[0]["DTSTAMP"].dt.year == 3000
PY

# ---- messages that say what happened ----------------------------------------
printf 'x' >"$WORK/datei"
run 1 year "$WORK/datei"
stderr_has "$WORK/datei ist kein Ordner."
ln -s kreis "$WORK/kreis"
run 1 year "$WORK/kreis"
stderr_has "Die Verknüpfung $WORK/kreis führt im Kreis."
mkdir "$WORK/ordner.csv" "$WORK/ordner.ics" "$WORK/ordner.hlx"
run 1 to-csv "$DATA/rich.hlx" "$WORK/ordner.csv"
stderr_has "$WORK/ordner.csv ist ein Ordner."
run 1 to-ics "$WORK/steuer.hlx" "$WORK/ordner.ics"
stderr_has "$WORK/ordner.ics ist ein Ordner."
run 1 from-json "$WORK/m.json" "$WORK/ordner.hlx"
stderr_has "$WORK/ordner.hlx ist ein Ordner."
run 1 to-csv "$DATA/rich.hlx" /dev/null
stderr_has "/dev/null ist keine gewöhnliche Datei."
[ -c /dev/null ] || fail "/dev/null is no longer a device"
if [ -w /dev/full ]; then
    "$CLI" year "$DATA/year" >/dev/full 2>"$WORK/err"
    status=$?
    [ "$status" = 1 ] || fail "year > /dev/full: exit $status"
    [ "$(lines_of "$WORK/err")" = 1 ] || fail "year > /dev/full: $(cat "$WORK/err")"
    stderr_has "No space left on device"
fi
run 2 holidays 2024 --state BY --state=BE
stderr_has "horalux-cli holidays: --state ist doppelt angegeben"
[ -s "$WORK/out" ] && fail "holidays printed a list for two states"
run 2 year --year 2011 --year=2012 "$DATA/year"
stderr_has "horalux-cli year: --year ist doppelt angegeben"

# ---- what a save keeps ------------------------------------------------------
# Links that lead nowhere are refused and stay links.
ln -s fehlt.hlx "$WORK/lose.hlx"
ln -s schleife.hlx "$WORK/schleife.hlx"
run 1 from-json "$WORK/m.json" "$WORK/lose.hlx"
stderr_has "Die Verknüpfung $WORK/lose.hlx zeigt auf keine vorhandene Datei."
run 1 to-csv "$DATA/rich.hlx" "$WORK/schleife.hlx"
stderr_has "Die Verknüpfung $WORK/schleife.hlx führt im Kreis."
[ "$(stat -c %F "$WORK/lose.hlx")" = "symbolic link" ] || fail "dangling link replaced"
[ "$(stat -c %F "$WORK/schleife.hlx")" = "symbolic link" ] || fail "looping link replaced"
[ -e "$WORK/fehlt.hlx" ] && fail "a file was made where the dangling link points"

# A file with a second name: both names see the new month, in the same file,
# and no copy of the old contents is left beside it.
mkdir "$WORK/hart"
cp "$DATA/rich.hlx" "$WORK/hart/a.hlx"
chmod 0640 "$WORK/hart/a.hlx"
ln "$WORK/hart/a.hlx" "$WORK/hart/b.hlx"
inode=$(stat -c %i "$WORK/hart/a.hlx")
run 0 from-json "$WORK/m.json" "$WORK/hart/a.hlx"
cmp -s "$WORK/hart/a.hlx" "$WORK/hart/b.hlx" || fail "the second name kept the old month"
[ "$(stat -c '%i %h %a' "$WORK/hart/b.hlx")" = "$inode 2 640" ] || fail "hard link: $(stat -c '%i %h %a' "$WORK/hart/b.hlx")"
run 0 to-json "$WORK/hart/b.hlx"
grep -qF '"longDate": "Saturday, January 01, 2011"' "$WORK/out" || fail "the new month is not in the linked file"
[ "$(ls -A "$WORK/hart" | sort | tr '\n' ' ')" = "a.hlx b.hlx " ] || fail "left beside it: $(ls -A "$WORK/hart")"

# Owner and group are kept where the user may set them (root may set any).
if [ "$(id -u)" = 0 ]; then
    cp "$DATA/rich.hlx" "$WORK/fremd.hlx"
    chown 65534:65534 "$WORK/fremd.hlx"
    run 0 from-json "$WORK/m.json" "$WORK/fremd.hlx"
    [ "$(stat -c '%u:%g' "$WORK/fremd.hlx")" = "65534:65534" ] || fail "owner: $(stat -c '%u:%g' "$WORK/fremd.hlx")"
fi

finish "hostile files and folders: ok"
