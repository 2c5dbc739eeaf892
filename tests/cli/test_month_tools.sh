#!/usr/bin/env bash
# horalux-cli holidays, to-csv and to-ics: the holidays of a state against
# published dates and an independent Easter computation, the CSV of a small
# month byte for byte, and the calendar file read back by a well-kept
# iCalendar reader (python3-icalendar).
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

# Bavaria 2026: the statewide holidays, Easter-dependent dates included.
run 0 holidays 2026 --state BY
printf '%s\t%s\n' 2026-01-01 Neujahr 2026-01-06 "Heilige Drei Könige" 2026-04-03 Karfreitag \
    2026-04-06 Ostermontag 2026-05-01 "Tag der Arbeit" 2026-05-14 "Christi Himmelfahrt" \
    2026-05-25 Pfingstmontag 2026-06-04 Fronleichnam 2026-10-03 "Tag der Deutschen Einheit" \
    2026-11-01 Allerheiligen 2026-12-25 "1. Weihnachtstag" 2026-12-26 "2. Weihnachtstag" >"$WORK/by2026"
cmp -s "$WORK/out" "$WORK/by2026" || fail "holidays 2026 --state BY: $(diff "$WORK/by2026" "$WORK/out")"
[ -s "$WORK/err" ] && fail "holidays printed on stderr"

# Brandenburg keeps Easter Sunday: compare it with dateutil's Easter for every year.
for y in $(seq 1995 2100); do
    "$CLI" holidays "$y" --state=bb | grep -P '\tOstersonntag$' | cut -f1
done >"$WORK/ours"
$PY -c 'from dateutil.easter import easter
for y in range(1995, 2101): print(easter(y).isoformat())' >"$WORK/theirs"
cmp -s "$WORK/ours" "$WORK/theirs" || fail "Easter differs from dateutil: $(diff "$WORK/theirs" "$WORK/ours" | head)"

# Usage errors: status 2 with the reason.
run 2 holidays 2026
stderr_has "--state LAND fehlt"
run 2 holidays 2026 --state XX
stderr_has "unbekanntes Länderkürzel 'XX'"
run 2 holidays 1994 --state BY
stderr_has "von 1995 bis 2100"
run 2 holidays zwanzig --state BY
run 2 holidays 2026 --state
run 0 holidays --help
grep -q "JJJJ-MM-TT<TAB>Name" "$WORK/out" || fail "holidays --help"

# A small April 2026 as the program stores it.
$PY - "$WORK/april.json" <<'PYEOF'
import datetime, json, sys
names = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
first = datetime.date(2026, 4, 1)
labels = []
for k in range(31):
    wd = names[(first.weekday() + k) % 7]
    labels.append(("" if k else " ") + "%02d.04.2026  (%s)" % (k + 1, wd))
notes = [""] * 31
notes[0] = 'Übergabe; "Kasse" prüfen\r\nSchlüssel bei Jürgen'
notes[2] = "x" * 70 + "äöü, Ende"
shifts = [""] * 31
shifts[0], shifts[1], shifts[2], shifts[4], shifts[30] = "Frühschicht", "  Spätschicht ", "Frei", " " * 22, "Nachtschicht"
hours = [0] * 31
minutes = [0] * 31
hours[0], hours[1], minutes[1], hours[30], minutes[30] = 8, 7, 45, 2, 30
holidays = [False] * 31
holidays[2] = True
json.dump({"longDate": "Wednesday, April 01, 2026", "dayLabels": labels, "dayNotes": notes,
           "hours": hours, "minutes": minutes, "holidays": holidays, "shifts": shifts,
           "targetHours": 10, "targetMinutes": 0}, open(sys.argv[1], "w"), ensure_ascii=False)
PYEOF
run 0 from-json "$WORK/april.json" "$WORK/april.hlx"

# CSV: byte for byte.
run 0 to-csv "$WORK/april.hlx" "$WORK/april.csv"
{
    printf '\xef\xbb\xbfDatum;Wochentag;Stunden;Minuten;Dauer;Feiertag;Schicht;Notiz\r\n'
    printf '01.04.2026;Mittwoch;8;0;8:00;;Frühschicht;"Übergabe; ""Kasse"" prüfen\nSchlüssel bei Jürgen"\r\n'
    printf '02.04.2026;Donnerstag;7;45;7:45;;Spätschicht;\r\n'
    printf '03.04.2026;Freitag;0;0;0:00;ja;Frei;%s\r\n' "$(printf 'x%.0s' $(seq 70))äöü, Ende"
    wd=(Mittwoch Donnerstag Freitag Samstag Sonntag Montag Dienstag)
    for d in $(seq 4 30); do printf '%02d.04.2026;%s;0;0;0:00;;;\r\n' "$d" "${wd[$(((d - 1) % 7))]}"; done
    printf 'Summe;;18;15;18:15;;;\r\nSollzeit;;10;0;10:00;;;\r\nPlus/Minus;;8;15;8:15;;;\r\n'
} >"$WORK/expected.csv"
cmp -s "$WORK/april.csv" "$WORK/expected.csv" ||
    fail "to-csv: $(diff <(cat -A "$WORK/expected.csv") <(cat -A "$WORK/april.csv") | head)"
# A spreadsheet's reader takes it as the table it is.
$PY - "$WORK/april.csv" <<'PYEOF' || fail "CSV reader: rows"
import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8-sig", newline=""), delimiter=";"))
assert len(rows) == 1 + 30 + 3, len(rows)
assert all(len(r) == 8 for r in rows)
assert rows[1][7] == 'Übergabe; "Kasse" prüfen\nSchlüssel bei Jürgen', rows[1][7]
assert rows[-3][:5] == ["Summe", "", "18", "15", "18:15"], rows[-3]
PYEOF

# iCalendar: read back with python3-icalendar.
SOURCE_DATE_EPOCH=1797388205 run 0 to-ics "$WORK/april.hlx" "$WORK/april.ics"
grep -q $'DTSTAMP:20261216T023005Z\r$' "$WORK/april.ics" || fail "to-ics: DTSTAMP of SOURCE_DATE_EPOCH"
$PY - "$WORK/april.ics" <<'PYEOF' || fail "iCalendar reader"
import datetime, sys
from icalendar import Calendar
raw = open(sys.argv[1], "rb").read()
lines = raw.split(b"\r\n")
assert lines[-1] == b"" and b"\n" not in b"".join(lines), "CRLF line ends"
assert max(len(l) for l in lines) <= 75, "folded at 75 octets"
for l in lines:
    l.decode("utf-8")  # no line cut inside a character
cal = Calendar.from_ical(raw)
events = cal.walk("VEVENT")
got = [(str(e["SUMMARY"]), e.decoded("DTSTART"), e.decoded("DTEND"), str(e.get("DESCRIPTION", "")), str(e["UID"]))
       for e in events]
d = datetime.date
assert got == [
    ("Frühschicht", d(2026, 4, 1), d(2026, 4, 2), 'Übergabe; "Kasse" prüfen\nSchlüssel bei Jürgen',
     "20260401-schicht@horalux"),
    ("Spätschicht", d(2026, 4, 2), d(2026, 4, 3), "", "20260402-schicht@horalux"),
    ("Frei", d(2026, 4, 3), d(2026, 4, 4), "x" * 70 + "äöü, Ende", "20260403-schicht@horalux"),
], got
assert all(e.decoded("DTSTAMP") == datetime.datetime(2026, 12, 16, 2, 30, 5, tzinfo=datetime.timezone.utc)
           for e in events)
PYEOF

# Failures: status 1 with the reason, and no file left behind.
run 1 to-csv "$WORK/fehlt.hlx" "$WORK/x.csv"
stderr_has "wurde nicht gefunden"
[ -e "$WORK/x.csv" ] && fail "to-csv wrote for a missing input"
run 1 to-csv "$WORK/april.hlx" "$WORK/fehlt/x.csv"
stderr_has "wurde nicht gefunden"
printf '{}' >"$WORK/new.json"
run 0 from-json "$WORK/new.json" "$WORK/new.hlx"
run 1 to-ics "$WORK/new.hlx" "$WORK/new.ics"
stderr_has "noch kein Datum"
[ -e "$WORK/new.ics" ] && fail "to-ics wrote a file for a month without date"
# A failed write keeps the old file whole.
cp "$WORK/april.csv" "$WORK/keep.csv"
chmod 500 "$WORK"
if [ "$(id -u)" != 0 ]; then
    run 1 to-csv "$WORK/new.hlx" "$WORK/keep.csv"
    cmp -s "$WORK/keep.csv" "$WORK/april.csv" || fail "to-csv changed a file it could not replace"
fi
chmod 700 "$WORK"
ls -A "$WORK" | grep -q "\.tmp$" && fail "temporary file left behind: $(ls -A "$WORK")"
run 2 to-csv "$WORK/april.hlx"

finish "all checks passed"
