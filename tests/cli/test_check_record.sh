#!/usr/bin/env bash
# horalux-cli check and year never silent about a month they could not read:
# damaged working times, a second file of a month, a broken file; the months
# not checked in the table, the JSON and the CSV; and the rules of the Act on
# one-month fixtures made with from-json, each at its edges.
. "$(dirname "$0")/common.sh"

run() { run_headless "$@"; }

# month DIR YEAR MONTH "DAY:BEGIN-END[,BEGIN-END]/BREAK ...":
# a month as the program stores it (the date dialog's labels, the form's hours
# from the times as the times dialog enters them); BREAK "-" leaves it empty.
month() {
    python3 - "$@" <<'PY'
import datetime, json, sys
folder, year, month, entries = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
first = datetime.date(year, month, 1).weekday()
labels = [" %02d.%02d.%04d  (%s)" % (1, month, year, WEEKDAYS[first])]
labels += ["%02d.%02d.%04d  (%s)" % (k, month, year, WEEKDAYS[(first + k - 1) % 7]) for k in range(2, 32)]
hours, mins, days = [0] * 31, [0] * 31, []
def clock(s):
    h, m = s.split(":")
    return int(h) * 60 + int(m)
for item in entries.split():
    day, rest = item.split(":", 1)
    periods, pause = rest.rsplit("/", 1)
    ps, total = [], 0
    for p in periods.split(","):
        b, e = p.split("-")
        ps.append({"begin": b, "end": e})
        total += (clock(e) - clock(b)) % 1440 or 1440
    brk = None if pause == "-" else int(pause)
    worked = total - (brk or 0)
    hours[int(day) - 1], mins[int(day) - 1] = worked // 60, worked % 60
    days.append({"day": int(day), "periods": ps, "breakMinutes": brk})
doc = {"longDate": "%s, %s 01, %04d" % (DAYS[first], MONTHS[month - 1], year), "dayLabels": labels,
       "hours": hours, "minutes": mins, "times": {"employee": "Erika Mustermann", "days": days}}
json.dump(doc, open("%s/%04d-%02d.json" % (folder, year, month), "w"))
PY
    run 0 from-json "$1/$(printf %04d-%02d "$2" "$3").json" "$1/$(printf %04d-%02d "$2" "$3").hlx"
    rm "$1/$(printf %04d-%02d "$2" "$3").json"
}

# A month with two findings whose times block is cut short: the check of its
# folder names it and counts no month checked.
mkdir "$WORK/damaged"
month "$WORK/damaged" 2010 3 "1:06:00-17:00/0 2:06:00-17:00/0"
run 0 check "$WORK/damaged"
has_out "6 Hinweise in 1 Monat."
truncate -s -3 "$WORK/damaged/2010-03.hlx"
run 0 check "$WORK/damaged"
has_err "horalux-cli check: 2010-03.hlx: Arbeitszeiten beschädigt"
has_out "Nicht geprüft:"
has_out "  2010-03.hlx: Arbeitszeiten beschädigt"
has_out "Keine Hinweise in 0 Monaten."
grep -qF "in 1 Monat" "$WORK/out" && fail "a damaged month counted as checked"
run 0 check --format json "$WORK/damaged"
python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["months"] == 0 and d["notChecked"] == [{"file": "2010-03.hlx", "reason": "Arbeitszeiten beschädigt"}], d' "$WORK/out" ||
    fail "json of a damaged month: $(cat "$WORK/out")"
run 0 check "$WORK/damaged/2010-03.hlx"
has_out "  2010-03.hlx: Arbeitszeiten beschädigt"
has_out "Keine Hinweise in 0 Monaten."
# The year overview names it too, beside the month and on standard error.
run 0 year "$WORK/damaged"
has_err "horalux-cli year: 2010-03.hlx: Arbeitszeiten beschädigt"
grep "^  März: 2010-03.hlx: " "$WORK/out" | grep -qF "Arbeitszeiten beschädigt" || fail "year: $(cat "$WORK/out")"
# Its ArbZG cell is no count of zero, as if checked and found well.
grep "^März " "$WORK/out" | grep -q " –$" || fail "year: the ArbZG cell of März: $(grep "^März " "$WORK/out")"
run 0 year --format csv "$WORK/damaged"
grep -q "^März;OK;.*;–;2010-03.hlx;" "$WORK/out" || fail "year csv: $(grep "^März" "$WORK/out")"
run 0 year --format json "$WORK/damaged"
python3 -c 'import json,sys; m=json.load(open(sys.argv[1]))["months"][2]; assert m["arbzgFindings"] is None, m' "$WORK/out" ||
    fail "year json: the ArbZG count of März"

# A month and its copy, and a broken file of another month (placed by its
# name beside that month's file, so neither counts): listed with why.
mkdir "$WORK/copies"
month "$WORK/copies" 2010 3 "1:06:00-17:00/0"
cp "$WORK/copies/2010-03.hlx" "$WORK/copies/2010-03 Kopie.hlx"
month "$WORK/copies" 2010 4 "1:06:00-12:00/0"
head -c 40 "$WORK/copies/2010-04.hlx" >"$WORK/copies/2010-04 kaputt.hlx"
run 0 check "$WORK/copies"
has_out "  2010-03 Kopie.hlx: Mehrere Dateien für diesen Monat: keine wird gezählt."
has_out "  2010-03.hlx: Mehrere Dateien für diesen Monat: keine wird gezählt."
grep -qF "  2010-04 kaputt.hlx: " "$WORK/out" || fail "the broken file is not listed: $(cat "$WORK/out")"
run 0 check --format json "$WORK/copies"
python3 -c '
import json, sys
d = json.load(open(sys.argv[1]))
files = [n["file"] for n in d["notChecked"]]
assert files == ["2010-03 Kopie.hlx", "2010-03.hlx", "2010-04 kaputt.hlx", "2010-04.hlx"], files
assert d["notChecked"][0]["reason"] == "Mehrere Dateien für diesen Monat: keine wird gezählt.", d
assert d["notChecked"][2]["reason"] == "Unerwartetes Dateiformat.", d
assert d["months"] == 0, d' "$WORK/out" || fail "json of the copies: $(cat "$WORK/out")"
run 0 check --format csv "$WORK/copies"
head -c 3 "$WORK/out" | od -An -tx1 | grep -q "ef bb bf" || fail "check csv lacks the byte-order mark"
grep -qF $'2010-03 Kopie.hlx;Mehrere Dateien für diesen Monat: keine wird gezählt.\r' "$WORK/out" ||
    fail "check csv: $(cat "$WORK/out")"

# Days whose times are refused are checked by the form's hours, and named:
# 31 April and a night into the next day's work.
mkdir "$WORK/refused"
month "$WORK/refused" 2026 4 "1:06:00-14:30/30"
run 0 to-json "$WORK/refused/2026-04.hlx"
python3 - "$WORK/out" "$WORK/refused/2026-04.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["times"]["days"].append({"day": 31, "periods": [{"begin": "06:00", "end": "14:30"}], "breakMinutes": 30})
d["times"]["days"].append({"day": 2, "periods": [{"begin": "22:00", "end": "06:00"}], "breakMinutes": 30})
d["times"]["days"].append({"day": 3, "periods": [{"begin": "04:00", "end": "12:00"}], "breakMinutes": 30})
json.dump(d, open(sys.argv[2], "w"))
PY
run 0 from-json "$WORK/refused/2026-04.json" "$WORK/refused/2026-04.hlx"
rm "$WORK/refused/2026-04.json"
for path in "$WORK/refused" "$WORK/refused/2026-04.hlx"; do
    run 0 check "$path"
    has_out "Tage mit ungültigen Zeiten (geprüft mit den Stunden des Formulars):"
    has_out "  2026-04.hlx: Die Arbeitszeiten am 03.04.2026 überschneiden sich mit denen des Vortags."
    has_out "  2026-04.hlx: Den 31.04.2026 gibt es nicht."
    run 0 check --format json "$path"
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert [r["message"] for r in d["refusedDays"]] == ["Die Arbeitszeiten am 03.04.2026 überschneiden sich mit denen des Vortags.", "Den 31.04.2026 gibt es nicht."], d' "$WORK/out" ||
        fail "json of refused days: $(cat "$WORK/out")"
done

# The folder knows the month before: a night of 31 March into 1 April's work.
mkdir "$WORK/across"
month "$WORK/across" 2026 3 "31:22:00-06:00/0"
month "$WORK/across" 2026 4 "1:04:00-12:00/0"
run 0 check "$WORK/across"
has_out "  2026-04.hlx: Die Arbeitszeiten am 01.04.2026 überschneiden sich mit denen des Vortags."
grep -qF "(§ 5 ArbZG)" "$WORK/out" && fail "a refused day's rest was checked: $(cat "$WORK/out")"
# The month's file alone reads the month before beside it and refuses the
# same day; so it does where a copy of the month keeps the folder from
# counting either file.
cp "$WORK/across/2026-04.hlx" "$WORK/across-alone.hlx"
for path in "$WORK/across/2026-04.hlx" "$WORK/across/2026-04.hlx+copy"; do
    [ "${path%+copy}" != "$path" ] && { path=${path%+copy}; cp "$path" "$WORK/across/2026-04 Kopie.hlx"; }
    run 0 check "$path"
    has_out "Tage mit ungültigen Zeiten (geprüft mit den Stunden des Formulars):"
    has_out "  2026-04.hlx: Die Arbeitszeiten am 01.04.2026 überschneiden sich mit denen des Vortags."
    grep -qF "(§ 5 ArbZG)" "$WORK/out" && fail "$path: a refused day's rest was checked: $(cat "$WORK/out")"
    run 0 check --format json "$path"
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); assert d["refusedDays"] == [{"file": "2026-04.hlx", "message": "Die Arbeitszeiten am 01.04.2026 überschneiden sich mit denen des Vortags."}] and d["months"] == 1, d' "$WORK/out" ||
        fail "$path: json of the refused first day: $(cat "$WORK/out")"
done
rm "$WORK/across/2026-04 Kopie.hlx"
# Without the month before, the first day is checked by its times.
mv "$WORK/across-alone.hlx" "$WORK/2026-04.hlx"
run 0 check "$WORK/2026-04.hlx"
grep -qF "überschneiden sich" "$WORK/out" && fail "refused without the month before: $(cat "$WORK/out")"

finish "check and year: months not checked are named"
