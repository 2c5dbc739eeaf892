#!/usr/bin/env bash
# horalux-cli check on months with begin, end and break: every rule one
# minute (or one Sunday, one day) each side of its limit, and the year
# overview's column "ArbZG" against the check's findings of the same folder.
. "$(dirname "$0")/common.sh"

run() { run_headless "$@"; }

# Three years of months written by from-json as the program stores them, with
# the day labels and long date of the date dialog; a day with times carries
# its working time in the hours, as the times dialog enters it.
#  2024: 38 Sundays worked (14 stay free), 2025: 37 (15 stay free).
#  2026, hours only: Monday to Saturday 8:00 from 5 January, so 24 weeks to
#   21 June are exactly 24 x 48:00; one minute more on 22 June. Monday 6 July
#   is free, then Monday to Saturday 8:00 from 7 July to 29 August, with the
#   Sundays 19 July (a weekday off 13 days before) and 16 August (the next
#   weekday off 15 days after) worked.
#  2026, with times: the long days, breaks and rests of September to December.
mkdir "$WORK/grenzen"
python3 - "$WORK/grenzen" <<'PY'
import datetime, json, sys
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
D = datetime.date
# Day: (begin, end, break) of one period.
TIMED = {
    D(2026, 9, 1): ("07:00", "17:45", 45),   # 10:00, break 45: passes
    D(2026, 9, 2): ("07:00", "17:46", 45),   # 10:01: §3
    D(2026, 9, 3): ("08:00", "14:00", 0),    # 6:00 without a break: passes
    D(2026, 9, 4): ("08:00", "14:30", 29),   # 6:01, break 29: §4
    D(2026, 9, 5): ("08:00", "14:31", 30),   # 6:01, break 30: passes
    D(2026, 9, 7): ("08:00", "17:44", 44),   # 9:00, break 44: passes
    D(2026, 9, 8): ("08:00", "17:45", 44),   # 9:01, break 44: §4
    D(2026, 9, 9): ("08:00", "14:15", 14),   # a break of 14 is none: 6:15 worked, §4 and §4-6h
    D(2026, 9, 14): ("08:00", "16:00", 30),
    D(2026, 9, 15): ("03:00", "11:00", 30),  # rest 11:00: passes
    D(2026, 9, 16): ("13:00", "21:00", 30),
    D(2026, 9, 17): ("07:59", "16:00", 30),  # rest 10:59: §5
    D(2026, 9, 30): ("13:00", "21:00", 30),
    D(2026, 10, 1): ("08:00", "16:00", 30),  # rest 11:00 into the next month: passes
    D(2026, 11, 30): ("13:00", "21:00", 30),
    D(2026, 12, 1): ("07:59", "16:00", 30),  # rest 10:59 into the next month: §5
}
def clock(s):
    h, m = s.split(":")
    return int(h) * 60 + int(m)
def minutes(day):
    if day in TIMED:
        begin, end, pause = TIMED[day]
        return clock(end) - clock(begin) - pause
    sunday = day.weekday() == 6
    if day.year in (2024, 2025):
        first = D(day.year, 1, 1) + datetime.timedelta((6 - D(day.year, 1, 1).weekday()) % 7)
        worked = [first + datetime.timedelta(7 * k) for k in range(38 if day.year == 2024 else 37)]
        return 360 if day in worked else 0
    if D(2026, 1, 5) <= day <= D(2026, 6, 27) and not sunday:
        return 481 if day == D(2026, 6, 22) else 480
    if D(2026, 7, 7) <= day <= D(2026, 8, 29):
        if day in (D(2026, 7, 19), D(2026, 8, 16)):
            return 360
        return 0 if sunday else 480
    return 0
for y in (2024, 2025, 2026):
    for m in range(1, 13):
        first = D(y, m, 1).weekday()
        labels = [" %02d.%02d.%04d  (%s)" % (1, m, y, WEEKDAYS[first])]
        labels += ["%02d.%02d.%04d  (%s)" % (k, m, y, WEEKDAYS[(first + k - 1) % 7]) for k in range(2, 32)]
        hours, mins, timed = [0] * 31, [0] * 31, []
        for k in range(31):
            try:
                day = D(y, m, k + 1)
            except ValueError:
                continue
            n = minutes(day)
            hours[k], mins[k] = n // 60, n % 60
            if day in TIMED:
                begin, end, pause = TIMED[day]
                timed.append({"day": k + 1, "periods": [{"begin": begin, "end": end}], "breakMinutes": pause})
        # The totals as the form shows them: no target hours, so no balance.
        worked = sum(60 * h + mi for h, mi in zip(hours, mins))
        doc = {"longDate": "%s, %s 01, %04d" % (DAYS[first], MONTHS[m - 1], y), "dayLabels": labels,
               "hours": hours, "minutes": mins,
               "totalTime": "Stunden: %d    Minuten: %d " % (worked // 60, worked % 60),
               "balance": "Keine Sollstunden vorhanden!", "balanceSign": "Minus"}
        if timed:
            doc["times"] = {"employee": "", "days": timed}
        json.dump(doc, open("%s/%04d-%02d.json" % (sys.argv[1], y, m), "w"))
PY
for f in "$WORK"/grenzen/*.json; do
    run 0 from-json "$f" "${f%.json}.hlx"
    rm "$f"
done

brief() {
    python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); [print(f["date"], f["rule"]) for f in d["findings"]]; print("months", d["months"])' "$WORK/out"
}

run 0 check --format json "$WORK/grenzen"
expected="2024-12-31 §11-1
2026-06-28 §3-avg
2026-08-16 §11-3
2026-09-02 §3
2026-09-04 §4
2026-09-08 §4
2026-09-09 §4
2026-09-09 §4-6h
2026-09-17 §5
2026-12-01 §5
months 36"
[ "$(brief)" = "$expected" ] || fail "edges: $(brief)"
cp "$WORK/out" "$WORK/check.json"
for text in \
    "02.09.2026: 10:01 Stunden gearbeitet, erlaubt sind höchstens 10 Stunden (§ 3 ArbZG)." \
    "31.12.2024: 14 Sonntage ohne Arbeit im Jahr 2024, vorgeschrieben sind mindestens 15 (§ 11 Abs. 1 ArbZG)."; do
    grep -qF "\"text\": \"$text\"" "$WORK/check.json" || fail "text missing: $text"
done

# A month file sees the rest across its boundary from either side.
run 0 check --format json "$WORK/grenzen/2026-12.hlx"
[ "$(brief)" = "2026-12-01 §5
months 1" ] || fail "December alone: $(brief)"
run 0 check --format json "$WORK/grenzen/2026-10.hlx"
[ "$(brief)" = "months 1" ] || fail "October alone: $(brief)"

# The year overview counts per month what check lists for the same folder, in
# the JSON, the CSV and the table; with a state, its holidays on both sides
# (Bavaria's fall in the weeks worked without a weekday off).
run 0 check --format json --state BY "$WORK/grenzen"
cp "$WORK/out" "$WORK/check-BY.json"
[ "$(grep -c '"rule": "§11-3"' "$WORK/check-BY.json")" -gt 1 ] || fail "no holidays found in Bavaria"
for case in 2024 2025 2026 "2026 BY"; do
    read -r year state <<<"$case"
    run 0 year --year "$year" ${state:+"--state=$state"} --format json "$WORK/grenzen"
    cp "$WORK/out" "$WORK/year.json"
    got=$(python3 - "$WORK/check${state:+-$state}.json" "$WORK/year.json" "$year" <<'PY'
import collections, json, sys
check, year, y = json.load(open(sys.argv[1])), json.load(open(sys.argv[2])), int(sys.argv[3])
want = collections.Counter(int(f["date"][5:7]) for f in check["findings"] if int(f["date"][:4]) == y)
bad = ["%d: %s, check %d" % (m["month"], m["arbzgFindings"], want[m["month"]])
       for m in year["months"] if m["arbzgFindings"] != want[m["month"]]]
if year["total"]["arbzgFindings"] != sum(want.values()):
    bad.append("total %s" % year["total"]["arbzgFindings"])
print("; ".join(bad) if bad else "same")
PY
)
    [ "$got" = "same" ] || fail "year $case against check: $got"
done
run 2 year --state XX "$WORK/grenzen"
grep -qF "ungültiger Wert 'XX' für --state" "$WORK/err" || fail "state usage: $(cat "$WORK/err")"
run 0 year --year 2026 --format csv "$WORK/grenzen"
python3 - "$WORK/out" <<'PY' || fail "CSV column: $(grep -a -e ArbZG -e September "$WORK/out")"
import csv, io, sys
rows = list(csv.reader(io.StringIO(open(sys.argv[1], encoding="utf-8-sig").read()), delimiter=";"))
col = rows[0].index("ArbZG")
cells = {r[0]: r[col] for r in rows[1:]}
sys.exit(0 if (cells["Juni"], cells["Juli"], cells["August"], cells["September"], cells["Dezember"], cells["Summe"])
         == ("1", "0", "1", "6", "1", "9") else 1)
PY
run 0 year --year 2026 "$WORK/grenzen"
grep -q "^September .* 6$" "$WORK/out" || fail "table row: $(grep September "$WORK/out")"
grep -qxF "Hinweise nach dem Arbeitszeitgesetz, keine Rechtsberatung. Tarifverträge können andere Grenzen erlauben." "$WORK/out" ||
    fail "notice under the year table"

finish "check with times: all passed"
