#!/usr/bin/env bash
# horalux-cli and the working times: from-json/to-json round trip with the
# "times" key, the record as JSON, table and CSV, the month's CSV and calendar
# with the times (the calendar read back by python3-icalendar in two zones),
# the Arbeitszeitnachweis as PDF read back word by word, and damaged or
# refused times.
. "$(dirname "$0")/common.sh"
PY=/usr/bin/python3

run() { # STATUS ARGS...
    local want=$1
    shift
    "$CLI" "$@" >"$WORK/out" 2>"$WORK/err"
    local got=$?
    [ "$got" = "$want" ] || fail "horalux-cli $*: exit $got, expected $want ($(head -c 300 "$WORK/err"))"
}
stderr_has() { grep -qF -- "$1" "$WORK/err" || fail "stderr '$(cat "$WORK/err")' lacks '$1'"; }

# March 2026 as the program stores it, with times on the 1st (as entered and
# matching the form), the 2nd (break left to the suggestion), the night of the
# clock change and a split shift.
month_json() { # OUT [EXTRA-TIMES-DAY-JSON]
    $PY - "$1" "${2:-}" <<'PYEOF'
import datetime, json, sys
names = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
first = datetime.date(2026, 3, 1)
labels = [("" if k else " ") + "%02d.03.2026  (%s)" % (k + 1, names[(first.weekday() + k) % 7]) for k in range(31)]
hours = [0] * 31
minutes = [0] * 31
hours[0], hours[1], minutes[1], hours[27], minutes[27] = 8, 7, 45, 6, 30
shifts = [""] * 31
shifts[0], shifts[27] = "Frühschicht", "Nachtschicht"
notes = [""] * 31
notes[27] = "Uhren umstellen"
days = [
    {"day": 1, "periods": [{"begin": "06:00", "end": "14:30"}], "breakMinutes": 30},
    {"day": 2, "periods": [{"begin": "06:00", "end": "14:30"}], "breakMinutes": None},
    {"day": 28, "periods": [{"begin": "22:00", "end": "06:00"}], "breakMinutes": None},
    {"day": 30, "periods": [{"begin": "06:00", "end": "10:00"}, {"begin": "16:00", "end": "20:15"}], "breakMinutes": 0},
]
if sys.argv[2]:
    days.append(json.loads(sys.argv[2]))
json.dump({"longDate": "Sunday, March 01, 2026", "dayLabels": labels, "hours": hours, "minutes": minutes,
           "shifts": shifts, "dayNotes": notes,
           "times": {"employee": "Erika Mustermann", "days": days}},
          open(sys.argv[1], "w"), ensure_ascii=False)
PYEOF
}
month_json "$WORK/march.json"
run 0 from-json "$WORK/march.json" "$WORK/march.hlx"

# to-json gives the times back as they went in; the month without them has no
# "times" key and its bytes stay the program's.
run 0 to-json "$WORK/march.hlx"
cp "$WORK/out" "$WORK/back.json"
$PY - "$WORK/march.json" "$WORK/back.json" <<'PYEOF' || fail "to-json: times differ"
import json, sys
sent, back = (json.load(open(p)) for p in sys.argv[1:3])
assert back["times"] == sent["times"], back["times"]
PYEOF
run 0 from-json "$WORK/back.json" "$WORK/again.hlx"
cmp -s "$WORK/march.hlx" "$WORK/again.hlx" || fail "from-json of to-json changed the file"
$PY -c 'import json,sys; d=json.load(open(sys.argv[1])); del d["times"]; json.dump(d, open(sys.argv[2], "w"))' \
    "$WORK/march.json" "$WORK/plain.json"
run 0 from-json "$WORK/plain.json" "$WORK/plain.hlx"
run 0 to-json "$WORK/plain.hlx"
grep -q '"times"' "$WORK/out" && fail "to-json of a month without times has a times key"
# The file with times is the file without them and one block more.
size=$(stat -c %s "$WORK/plain.hlx")
cmp -s <(head -c "$size" "$WORK/march.hlx") "$WORK/plain.hlx" || fail "the month's items changed with the times"

# The record as JSON: a day as entered, one with the suggested break, the short night.
run 0 times --format json "$WORK/march.hlx"
[ -s "$WORK/err" ] && fail "times printed on stderr: $(cat "$WORK/err")"
$PY - "$WORK/out" <<'PYEOF' || fail "times --format json"
import json, sys
r = json.load(open(sys.argv[1]))
assert r["month"] == "2026-03" and r["employee"] == "Erika Mustermann", r
first = r["days"][0]
assert first == {"day": 1, "date": "2026-03-01", "periods": [{"begin": "06:00", "end": "14:30"}],
                 "breakMinutes": 30, "workedMinutes": 480, "formMinutes": 480, "matchesForm": True}, first
assert [d["day"] for d in r["days"]] == [1, 2, 28, 30]
assert (r["days"][1]["breakMinutes"], r["days"][1]["matchesForm"]) == (30, False)
assert (r["days"][2]["breakMinutes"], r["days"][2]["workedMinutes"]) == (30, 390)  # 7 hours that night
assert r["days"][3]["workedMinutes"] == 495
assert r["workedMinutes"] == 480 + 480 + 390 + 495
PYEOF
run 0 times "$WORK/march.hlx"
grep -qF "Arbeitszeitnachweis März 2026" "$WORK/out" || fail "times table: heading"
grep -qE '^Mo 02\.03\. +06:00 +14:30 +30\* +8:00 +7:45 ≠$' "$WORK/out" || fail "times table: $(cat "$WORK/out")"
run 0 times --format=csv "$WORK/march.hlx"
$PY - "$WORK/out" <<'PYEOF' || fail "times --format csv"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
assert rows[0][:8] == ["Datum", "Wochentag", "Beginn", "Ende", "Beginn 2", "Ende 2", "Pause", "Arbeitszeit"], rows[0]
assert rows[4][:8] == ["30.03.2026", "Montag", "06:00", "10:00", "16:00", "20:15", "0", "8:15"], rows[4]
assert rows[-1][0] == "Summe" and rows[-1][7] == "30:45", rows[-1]
PYEOF
run 2 times --format xml "$WORK/march.hlx"
stderr_has "unbekanntes Format"
run 2 times --format
run 1 times "$WORK/fehlt.hlx"
stderr_has "wurde nicht gefunden"

# The month's CSV gains the five columns.
run 0 to-csv "$WORK/march.hlx" "$WORK/march.csv"
$PY - "$WORK/march.csv" <<'PYEOF' || fail "to-csv with times"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
assert rows[0][8:] == ["Beginn", "Ende", "Beginn 2", "Ende 2", "Pause"], rows[0]
assert rows[1][8:] == ["06:00", "14:30", "", "", "30"], rows[1]
assert rows[28][8:] == ["22:00", "06:00", "", "", "30"], rows[28]
assert all(len(r) == 13 for r in rows)
PYEOF
run 0 to-csv "$WORK/plain.hlx" "$WORK/plain.csv"
head -1 "$WORK/plain.csv" | grep -q Beginn && fail "to-csv without times has the times columns"

# The calendar: timed events in German time, read back whatever the reader's zone.
SOURCE_DATE_EPOCH=1797388205 run 0 to-ics "$WORK/march.hlx" "$WORK/march.ics"
for zone in UTC America/New_York; do
    TZ=$zone $PY - "$WORK/march.ics" <<'PYEOF' || fail "iCalendar reader in $zone"
import datetime, sys
from icalendar import Calendar
cal = Calendar.from_ical(open(sys.argv[1], "rb").read())
utc = datetime.timezone.utc
got = {str(e["UID"]): (str(e["SUMMARY"]), e.decoded("DTSTART").astimezone(utc), e.decoded("DTEND").astimezone(utc))
       for e in cal.walk("VEVENT")}
d = datetime.datetime
assert got["20260301-schicht@horalux"] == ("Frühschicht", d(2026, 3, 1, 5, 0, tzinfo=utc), d(2026, 3, 1, 13, 30, tzinfo=utc)), got
assert got["20260302-schicht@horalux"][0] == "Arbeitszeit"
# The night of the change: 22:00 winter time to 06:00 summer time, 7 hours.
night = got["20260328-schicht@horalux"]
assert night[1:] == (d(2026, 3, 28, 21, 0, tzinfo=utc), d(2026, 3, 29, 4, 0, tzinfo=utc)), night
assert got["20260330-2-schicht@horalux"][1:] == (d(2026, 3, 30, 14, 0, tzinfo=utc), d(2026, 3, 30, 18, 15, tzinfo=utc))
assert len(got) == 5, sorted(got)
PYEOF
done

# The Arbeitszeitnachweis: one A4 page, its words where the page puts them.
today_before=$(date +%d.%m.%Y)
run 0 times-pdf "$WORK/march.hlx" "$WORK/nachweis.pdf"
today_after=$(date +%d.%m.%Y)
pdfinfo "$WORK/nachweis.pdf" >"$WORK/info" 2>&1 || fail "times-pdf wrote no PDF"
grep -q '^Pages: *1$' "$WORK/info" || fail "times-pdf: not one page"
grep -qE '^Page size: *595(\.[0-9]+)? x 84[12](\.[0-9]+)? pts \(A4\)' "$WORK/info" || fail "times-pdf: not A4 portrait"
# Titled by what it holds, the employee its author; kept as an archive PDF
# (PDF/A-1b), as its XMP metadata says, with the same facts.
grep -qxF 'Title:           März 2026 – Arbeitszeitnachweis – Erika Mustermann' "$WORK/info" || fail "times-pdf: $(grep '^Title' "$WORK/info")"
grep -qxF 'Author:          Erika Mustermann' "$WORK/info" || fail "times-pdf: no author"
grep -qE '^Creator: *Horalux [0-9.]+$' "$WORK/info" || fail "times-pdf: $(grep '^Creator' "$WORK/info")"
pdfinfo -meta "$WORK/nachweis.pdf" >"$WORK/xmp" 2>&1 || fail "times-pdf: no metadata"
grep -qF '<pdfaid:part>1</pdfaid:part>' "$WORK/xmp" || fail "times-pdf: not PDF/A-1"
grep -qF '<pdfaid:conformance>B</pdfaid:conformance>' "$WORK/xmp" || fail "times-pdf: not conformance B"
grep -qF '<rdf:li>Erika Mustermann</rdf:li>' "$WORK/xmp" || fail "times-pdf: XMP without the author"
grep -qF 'März 2026 – Arbeitszeitnachweis – Erika Mustermann</rdf:li>' "$WORK/xmp" || fail "times-pdf: XMP without the title"
grep -q 'Syntax Error\|Internal Error' "$WORK/info" && fail "times-pdf: damaged cross-reference table"
pdftotext -bbox "$WORK/nachweis.pdf" "$WORK/words.html"
# word_line WORD...: the words follow one another on one line of the page.
$PY - "$WORK/words.html" "$today_before" "$today_after" <<'PYEOF' || fail "times-pdf words"
import re, sys
words = [(float(m[0]), float(m[1]), m[2]) for m in
         re.findall(r'<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>', open(sys.argv[1]).read())]
def line_of(first):
    ys = [y for x, y, w in words if w == first]
    assert ys, first
    return [w for x, y, w in sorted(words) if abs(y - ys[0]) < 2]
def has_line(*seq):
    for x0, y0, w0 in words:
        if w0 != seq[0]:
            continue
        line = [w for x, y, w in sorted(words) if abs(y - y0) < 2 and x >= x0]
        if line[:len(seq)] == list(seq):
            return True
    raise AssertionError("no line %s" % (seq,))
has_line("ARBEITSZEITNACHWEIS")
has_line("März", "2026")
has_line("Name:", "Erika", "Mustermann")
has_line("Datum", "Tag", "Beginn", "Ende", "Beginn", "2", "Ende", "2", "Pause", "Arbeitszeit", "Schicht")
has_line("01.03.2026", "Sonntag", "06:00", "14:30", "0:30", "8:00", "Frühschicht")
has_line("28.03.2026", "Samstag", "22:00", "06:00", "0:30", "6:30", "Nachtschicht")
has_line("30.03.2026", "Montag", "06:00", "10:00", "16:00", "20:15", "0:00", "8:15")
has_line("31.03.2026", "Dienstag")
has_line("Summe", "der", "Arbeitszeit", "30:45", "Std.")
has_line("Datum,", "Unterschrift", "Arbeitnehmer/in", "Datum,", "Unterschrift", "Arbeitgeber")
assert any(w in ("DRUCKDATUM:",) for x, y, w in words)
assert any(w in (sys.argv[2], sys.argv[3]) for x, y, w in words), "not dated today"
# Header above the rows, the signatures below the sum, all on the page.
y = {w: yy for xx, yy, w in words}
assert y["ARBEITSZEITNACHWEIS"] < y["01.03.2026"] < y["31.03.2026"] < y["Summe"] < y["Arbeitnehmer/in"] < 842
PYEOF

# Refused times: the record names the day, the print-out is refused.
month_json "$WORK/refused.json" '{"day": 29, "periods": [{"begin": "02:30", "end": "06:00"}]}'
run 0 from-json "$WORK/refused.json" "$WORK/refused.hlx"
run 2 times --format json "$WORK/refused.hlx"
stderr_has "02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit)."
grep -q '"error": "02:30 gibt es am 29.03.2026' "$WORK/out" || fail "times json lacks the refused day"
run 2 times-pdf "$WORK/refused.hlx" "$WORK/refused.pdf"
stderr_has "02:30 gibt es am 29.03.2026"
[ -e "$WORK/refused.pdf" ] && fail "times-pdf printed a month with refused times"
run 1 to-ics "$WORK/refused.hlx" "$WORK/refused.ics"
stderr_has "02:30 gibt es am 29.03.2026"

# from-json refuses what is no clock time, naming the key; nothing is written.
for bad in '{"day": 3, "periods": [{"begin": "25:00", "end": "06:00"}]}' \
           '{"day": 3, "periods": [{"begin": "24:00", "end": "06:00"}]}' \
           '{"day": 3, "breakMinutes": -5}' '{"day": 32}' '{"day": 1}' \
           '{"day": 3, "periods": [{}, {}, {}]}' '{"day": 3, "pause": 30}'; do
    month_json "$WORK/bad.json" "$bad"
    run 2 from-json "$WORK/bad.json" "$WORK/bad.hlx"
    grep -qF 'times.days[4]' "$WORK/err" || fail "from-json $bad: $(cat "$WORK/err")"
    [ -e "$WORK/bad.hlx" ] && fail "from-json wrote a file for $bad"
done

# A damaged block: the month loads and is used, the user is told.
cp "$WORK/march.hlx" "$WORK/damaged.hlx"
truncate -s -3 "$WORK/damaged.hlx"
run 0 to-json "$WORK/damaged.hlx"
stderr_has "Die Arbeitszeiten in $WORK/damaged.hlx sind beschädigt und wurden nicht geladen."
grep -q '"times"' "$WORK/out" && fail "damaged times were printed"
grep -q '"Frühschicht"' "$WORK/out" || fail "the month of a damaged block was not loaded"

finish "all passed"
