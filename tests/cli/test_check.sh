#!/usr/bin/env bash
# horalux-cli check: two years of months made with from-json as the program
# stores them, each rule's findings at their dates, a month file with its
# neighbours, the state's holidays, exit statuses.
. "$(dirname "$0")/common.sh"

run() { run_headless "$@"; }

# Months whose day labels and long date are those the date dialog writes.
# 2025: only Sundays worked, the first 38 of its 52, so 14 stay free.
# 2026: Monday to Saturday 8:00 from 5 January to 21 June, with 10:00 on
# 4 March, 10:01 on 5 March and 8:01 on 2 February; then 1 July to 8 August
# Monday to Saturday and the Sunday 19 July.
mkdir "$WORK/jahre"
python3 - "$WORK/jahre" <<'PY'
import datetime, json, sys
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
D = datetime.date
def minutes(day):
    if day.year == 2025:
        sundays = [D(2025, 1, 5) + datetime.timedelta(7 * k) for k in range(38)]
        return 6 * 60 if day in sundays else 0
    special = {D(2026, 3, 4): 600, D(2026, 3, 5): 601, D(2026, 2, 2): 481, D(2026, 7, 19): 360}
    if day in special:
        return special[day]
    workday = day.weekday() < 6
    if D(2026, 1, 5) <= day <= D(2026, 6, 21) or D(2026, 7, 1) <= day <= D(2026, 8, 8):
        return 480 if workday else 0
    return 0
for y in (2025, 2026):
    for m in range(1, 13):
        first = D(y, m, 1).weekday()
        labels = [" %02d.%02d.%04d  (%s)" % (1, m, y, WEEKDAYS[first])]
        labels += ["%02d.%02d.%04d  (%s)" % (k, m, y, WEEKDAYS[(first + k - 1) % 7]) for k in range(2, 32)]
        hours, mins = [0] * 31, [0] * 31
        for k in range(31):
            try:
                n = minutes(D(y, m, k + 1))
            except ValueError:
                continue
            hours[k], mins[k] = n // 60, n % 60
        doc = {"longDate": "%s, %s 01, %04d" % (DAYS[first], MONTHS[m - 1], y), "dayLabels": labels,
               "hours": hours, "minutes": mins}
        json.dump(doc, open("%s/%04d-%02d.json" % (sys.argv[1], y, m), "w"))
PY
for f in "$WORK"/jahre/*.json; do
    run 0 from-json "$f" "${f%.json}.hlx"
    rm "$f"
done

# brief: "date rule" per finding of the JSON on stdout, one a line.
brief() {
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); [print(f["date"], f["rule"]) for f in d["findings"]]; print("months", d["months"])' "$WORK/out"
}

run 0 check --format json "$WORK/jahre"
expected="2025-12-31 §11-1
2026-03-05 §3
2026-06-21 §3-avg
2026-07-19 §11-3
months 24"
[ "$(brief)" = "$expected" ] || fail "folder: $(brief)"
grep -qF '"text": "05.03.2026: 10:01 Stunden gearbeitet, erlaubt sind höchstens 10 Stunden (§ 3 ArbZG)."' "$WORK/out" ||
    fail "text of the long day: $(grep 05.03 "$WORK/out")"
grep -qF '"text": "31.12.2025: 14 Sonntage ohne Arbeit im Jahr 2025, vorgeschrieben sind mindestens 15 (§ 11 Abs. 1 ArbZG)."' "$WORK/out" ||
    fail "text of the Sundays"

run 0 check --format json --year 2026 "$WORK/jahre"
[ "$(brief | head -1)" = "2026-03-05 §3" ] && [ "$(brief | tail -1)" = "months 12" ] || fail "--year 2026: $(brief)"

# The state's holidays: Good Friday and Easter Monday were worked with no
# weekday off in the eight weeks around them; 1 May has the free days of late June.
run 0 check --format=json --state BY --year 2026 "$WORK/jahre"
expected="2026-03-05 §3
2026-04-03 §11-3
2026-04-06 §11-3
2026-06-21 §3-avg
2026-07-19 §11-3
months 12"
[ "$(brief)" = "$expected" ] || fail "Bavaria: $(brief)"

# One month: its own findings, the average found with the months before it.
run 0 check --format json "$WORK/jahre/2026-06.hlx"
[ "$(brief)" = "2026-06-21 §3-avg
months 1" ] || fail "June alone: $(brief)"
run 0 check "$WORK/jahre/2026-03.hlx"
grep -qxF "05.03.2026  §3     10:01 Stunden gearbeitet, erlaubt sind höchstens 10 Stunden (§ 3 ArbZG)." "$WORK/out" ||
    fail "table row: $(head -1 "$WORK/out")"
grep -qxF "1 Hinweis in 1 Monat." "$WORK/out" || fail "table count: $(cat "$WORK/out")"
grep -qxF "Hinweise nach dem Arbeitszeitgesetz, keine Rechtsberatung. Tarifverträge können andere Grenzen erlauben." "$WORK/out" ||
    fail "notice missing"
run 0 check "$WORK/jahre/2026-10.hlx"
head -1 "$WORK/out" | grep -qxF "Keine Hinweise in 1 Monat." || fail "quiet month: $(cat "$WORK/out")"

# A link to a month counts as the month; a second file of a month makes it unknown.
ln -s "$WORK/jahre/2026-03.hlx" "$WORK/link.hlx"
run 0 check --format json "$WORK/link.hlx"
[ "$(brief)" = "2026-03-05 §3
months 1" ] || fail "link: $(brief)"
cp "$WORK/jahre/2025-07.hlx" "$WORK/jahre/Juli Kopie.hlx"
run 0 check --format json --year 2025 "$WORK/jahre"
[ "$(brief)" = "months 11" ] || fail "duplicate July: $(brief)"

# Errors: unreadable paths 1, wrong usage 2, nothing on stdout.
run 1 check "$WORK/fehlt"
run 1 check "$DATA/broken/$(ls "$DATA/broken" | head -1)"
printf 'kein Monat' >"$WORK/kaputt.hlx"
run 1 check "$WORK/kaputt.hlx"
[ -s "$WORK/out" ] && fail "output after an error"
run 2 check
run 2 check --format xml "$WORK/jahre"
grep -qF "ungültiger Wert 'xml' für --format" "$WORK/err" || fail "usage message: $(cat "$WORK/err")"
run 2 check --state XX "$WORK/jahre"
run 2 check --year 2026 "$WORK/jahre/2026-03.hlx"
run 2 check --year "$WORK/jahre"
mkdir "$WORK/leer"
run 0 check "$WORK/leer"
head -1 "$WORK/out" | grep -qxF "Keine Hinweise in 0 Monaten." || fail "empty folder: $(cat "$WORK/out")"

finish "check: all passed"
