#!/usr/bin/env bash
# horalux-cli and the record of working time never silent: a day the month
# does not have, a night that runs into the next day's work, a damaged block
# refused for signing, a month too large for the loader never written, texts
# from the file escaped in every output.
. "$(dirname "$0")/common.sh"

run() { run_headless "$@"; }

# month OUT.json YEAR MONTH DAYS-JSON [EMPLOYEE] [SHIFT-OF-DAY-1]: the date
# dialog's labels and long date, the form's hours as given per day ("hours").
month() {
    python3 - "$@" <<'PY'
import datetime, json, sys
out, year, month, days = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), json.loads(sys.argv[4])
employee = sys.argv[5] if len(sys.argv) > 5 else "Erika Mustermann"
shift = sys.argv[6] if len(sys.argv) > 6 else ""
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
first = datetime.date(year, month, 1).weekday()
labels = [" %02d.%02d.%04d  (%s)" % (1, month, year, WEEKDAYS[first])]
labels += ["%02d.%02d.%04d  (%s)" % (k, month, year, WEEKDAYS[(first + k - 1) % 7]) for k in range(2, 32)]
hours = [0] * 31
for d in days:
    hours[d["day"] - 1] = d.pop("hours", 0)
shifts = [""] * 31
shifts[0] = shift
json.dump({"longDate": "%s, %s 01, %04d" % (DAYS[first], MONTHS[month - 1], year), "dayLabels": labels,
           "hours": hours, "shifts": shifts, "times": {"employee": employee, "days": days}}, open(out, "w"))
PY
}

# 31 April: times on a day the month does not have are named, status 2.
month "$WORK/april.json" 2026 4 '[{"day": 1, "periods": [{"begin": "06:00", "end": "14:30"}], "breakMinutes": 30, "hours": 8},
  {"day": 31, "periods": [{"begin": "06:00", "end": "14:30"}], "breakMinutes": 30}]'
run 0 from-json "$WORK/april.json" "$WORK/april.hlx"
run 2 times "$WORK/april.hlx"
has_err "horalux-cli times: Den 31.04.2026 gibt es nicht."
has_out "Den 31.04.2026 gibt es nicht."

# A night into the next day's work: 02.03. 22:00-06:00 and 03.03. 04:00-12:00
# would count two hours twice; the later day is refused.
month "$WORK/overlap.json" 2026 3 '[{"day": 2, "periods": [{"begin": "22:00", "end": "06:00"}], "breakMinutes": 30, "hours": 7},
  {"day": 3, "periods": [{"begin": "04:00", "end": "12:00"}], "breakMinutes": 30, "hours": 7}]'
run 0 from-json "$WORK/overlap.json" "$WORK/overlap.hlx"
run 2 times "$WORK/overlap.hlx"
has_err "horalux-cli times: Die Arbeitszeiten am 03.03.2026 überschneiden sich mit denen des Vortags."
grep -q "^Summe .* 7:30$" "$WORK/out" || fail "the sum counts the refused day: $(grep Summe "$WORK/out")"
run 2 times-pdf "$WORK/overlap.hlx" "$WORK/overlap.pdf"
[ -e "$WORK/overlap.pdf" ] && fail "a record with an overlap was printed"
# The check takes the refused day by the form's hours: no rest of minus two hours.
run 0 check "$WORK/overlap.hlx"
grep -qF "Ruhezeit" "$WORK/out" && fail "a rest across the overlap: $(cat "$WORK/out")"

# A damaged block is never signed as an empty record.
month "$WORK/march.json" 2026 3 '[{"day": 2, "periods": [{"begin": "06:00", "end": "14:30"}], "breakMinutes": 30, "hours": 8}]'
run 0 from-json "$WORK/march.json" "$WORK/march.hlx"
truncate -s -3 "$WORK/march.hlx"
run 1 times-pdf "$WORK/march.hlx" "$WORK/march.pdf"
has_err "Die Arbeitszeiten in $WORK/march.hlx sind beschädigt und wurden nicht geladen."
[ -e "$WORK/march.pdf" ] && fail "a damaged record was printed"

# A month the loader would refuse as too large is never written: 36 MB of
# text with one character outside Windows-1252 is stored as UTF-16, 72 MB.
python3 - "$WORK/huge.json" <<'PY'
import json, sys
json.dump({"notesPad": "日" + "x" * (36 * 1024 * 1024)}, open(sys.argv[1], "w"), ensure_ascii=False)
PY
run 1 from-json "$WORK/huge.json" "$WORK/huge.hlx"
has_err "Die Datei $WORK/huge.hlx ist zu groß für einen Monat."
[ -e "$WORK/huge.hlx" ] && fail "a month too large was written"
ls -a "$WORK" | grep -q '\.tmp$' && fail "a temporary file was left"
rm -f "$WORK/huge.json"

# Hours on the form without times: listed with their hours, and said beside
# the sum, in the table and on the page to sign.
month "$WORK/untimed.json" 2026 3 '[{"day": 2, "periods": [{"begin": "06:00", "end": "14:30"}], "breakMinutes": 30, "hours": 8}]'
python3 - "$WORK/untimed.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["hours"][4] = 8
d["hours"][5] = 7
json.dump(d, open(sys.argv[1], "w"))
PY
run 0 from-json "$WORK/untimed.json" "$WORK/untimed.hlx"
run 0 times "$WORK/untimed.hlx"
grep -q "^Do 05.03\. *ohne Uhrzeiten *8:00$" "$WORK/out" || fail "untimed day: $(cat "$WORK/out")"
grep -q "^Summe .* 8:00$" "$WORK/out" || fail "sum: $(cat "$WORK/out")"
has_out "Nicht in der Summe: 2 Tage ohne Uhrzeiten mit 15:00 Stunden laut Formular."
run 0 times-pdf "$WORK/untimed.hlx" "$WORK/untimed.pdf"
pdftotext -layout "$WORK/untimed.pdf" "$WORK/untimed.txt"
grep -q "ohne Uhrzeiten *(8:00)" "$WORK/untimed.txt" || fail "page: $(cat "$WORK/untimed.txt")"
grep -qF "Nicht in der Summe: 2 Tage ohne Uhrzeiten mit 15:00 Stunden laut Formular." "$WORK/untimed.txt" ||
    fail "page note: $(cat "$WORK/untimed.txt")"

# Texts from the file: escapes in the table and the CSV, to a file as to a
# terminal; a line break in the name forges no rows; the CSV has its mark.
month "$WORK/texts.json" 2026 3 '[{"day": 1, "periods": [{"begin": "06:00", "end": "14:30"}], "breakMinutes": 30, "hours": 8}]' \
    $'Erika\nSumme 999:00' $'Fr\x1b[2J\x07\xc2\x9bh'
run 0 from-json "$WORK/texts.json" "$WORK/texts.hlx"
run 0 times "$WORK/texts.hlx"
has_out 'Name: Erika\x0ASumme 999:00'
[ "$(grep -c '^Summe' "$WORK/out")" = 1 ] || fail "a forged row: $(cat -v "$WORK/out")"
has_out 'Fr\x1B[2J\x07\x9Bh'
run 0 times --format csv "$WORK/texts.hlx"
head -c 3 "$WORK/out" | od -An -tx1 | grep -q "ef bb bf" || fail "times csv lacks the byte-order mark"
has_out 'Fr\x1B[2J\x07\x9Bh'
LC_ALL=C grep -q $'[\x01-\x08\x0b\x0c\x0e-\x1f\x7f]' "$WORK/out" && fail "a control character in the CSV: $(cat -v "$WORK/out")"

finish "the record: all passed"
