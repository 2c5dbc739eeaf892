#!/usr/bin/env bash
# horalux-cli zuschlaege and zuschlaege-pdf: a month of night shifts with times
# as JSON in the documented shape, the figures a payroll clerk computes by hand
# (a wage from the user's rules file, tax-free capped at 50 euros, free of
# social insurance at 25), table and CSV, a folder with --year, refused days
# and refused rules files, the page read back word by word; the month file
# never changes by a byte.
. "$(dirname "$0")/common.sh"
PY=/usr/bin/python3
export XDG_CONFIG_HOME="$WORK/config"

run() { run_headless "$@"; }
stderr_has() { grep -qF -- "$1" "$WORK/err" || fail "stderr '$(cat "$WORK/err")' lacks '$1'"; }
out_has() { grep -qF -- "$1" "$WORK/out" || fail "stdout lacks '$1'"; }

# A month as the program stores it: day labels as the date dialog writes
# them, the form's hours what the times give, holiday marks ticked.
month_json() { # OUT YEAR MONTH TIMES-DAYS-JSON FORM-MINUTES-JSON MARKED-JSON
    $PY - "$@" <<'PYEOF'
import datetime, json, sys
out, y, m = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
names = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
first = datetime.date(y, m, 1)
n = ((first.replace(day=28) + datetime.timedelta(days=4)).replace(day=1) - first).days
labels = [(("" if k else " ") + "%02d.%02d.%04d  (%s)" % (k + 1, m, y, names[(first.weekday() + k) % 7])) if k < n else ""
          for k in range(31)]
hours, minutes, marks = [0] * 31, [0] * 31, [False] * 31
days = json.loads(sys.argv[4])
for k, w in json.loads(sys.argv[5]).items():
    hours[int(k) - 1], minutes[int(k) - 1] = divmod(w, 60)
for k in json.loads(sys.argv[6]):
    marks[k - 1] = True
json.dump({"longDate": first.strftime("%A, %B %d, %Y"), "dayLabels": labels, "hours": hours, "minutes": minutes,
           "holidays": marks, "times": {"employee": "Erika Mustermann", "days": days}},
          open(out, "w"), ensure_ascii=False)
PYEOF
}
night() { echo "{\"day\": $1, \"periods\": [{\"begin\": \"$2\", \"end\": \"$3\"}], \"breakMinutes\": $4}"; }

# March 2026: Friday night, Saturday night into Sunday with a break, a night
# with 30 minutes off 21:00-06:00, a marked holiday without times.
month_json "$WORK/m.json" 2026 3 "[$(night 6 22:00 06:00 0), $(night 7 22:00 06:00 30), $(night 10 21:00 06:00 30)]" \
    '{"6": 480, "7": 450, "10": 510, "12": 480}' '[12]'
run 0 from-json "$WORK/m.json" "$WORK/2026-03.hlx"
sha_before=$(sha256sum <"$WORK/2026-03.hlx")

# Without a rules file: the tax-free rates, minutes only.
run 0 zuschlaege --format json "$WORK/2026-03.hlx"
$PY - "$WORK/out" <<'PYEOF' || fail "zuschlaege json without wage"
import json, sys
d = json.load(open(sys.argv[1]))
assert [r["id"] for r in d["rules"]] == ["nacht", "nacht_0_4", "sonntag", "feiertag", "silvester_14",
                                          "heiligabend_14", "feiertag_150"], d["rules"]
assert d["rules"][1] == {"id": "nacht_0_4", "name": "Nachtarbeit 0–4 Uhr, vor 0 Uhr begonnen", "percent": 40,
                         "kind": "night"}, d["rules"][1]
[m] = d["months"]
assert m["month"] == "2026-03" and m["file"] == "2026-03.hlx", m
days = {x["date"]: x for x in m["days"]}
assert list(days) == ["2026-03-06", "2026-03-07", "2026-03-10", "2026-03-12"], list(days)
assert days["2026-03-06"] == {"date": "2026-03-06", "class": "Werktag", "withoutTimes": False,
                              "minutes": {"nacht": 240, "nacht_0_4": 240}}, days["2026-03-06"]
# 450 of 480 minutes worked: each rule keeps 15/16.
assert days["2026-03-07"]["minutes"] == {"nacht": 225, "nacht_0_4": 225, "sonntag": 337.5}, days["2026-03-07"]
assert days["2026-03-10"]["minutes"] == {"nacht": 283.33, "nacht_0_4": 226.67}, days["2026-03-10"]
assert days["2026-03-12"] == {"date": "2026-03-12", "class": "Feiertag (markiert)", "withoutTimes": True,
                              "minutes": {"feiertag": 480}}, days["2026-03-12"]
# The month rounds once: 240 + 225 + 283 1/3 = 748 1/3, 240 + 225 + 226 2/3 = 691 2/3.
assert m["minutes"] == {"nacht": 748, "nacht_0_4": 692, "sonntag": 338, "feiertag": 480, "silvester_14": 0,
                        "heiligabend_14": 0, "feiertag_150": 0}, m["minutes"]
assert m["amountCents"] is None and m["taxFreeCents"] is None and m["svFreeCents"] is None, m
assert m["errors"] == [], m["errors"]
assert any(n.startswith("Pause anteilig abgezogen") for n in m["notes"]), m["notes"]
assert any("ohne Uhrzeiten" in n for n in m["notes"]), m["notes"]
PYEOF

# The user's rules file with a wage of 60 euros from January.
mkdir -p "$XDG_CONFIG_HOME/horalux"
echo '{"wages": [{"from": "2026-01", "centsPerHour": 6000}]}' >"$XDG_CONFIG_HOME/horalux/zuschlaege.json"
run 0 zuschlaege --format=json "$WORK/2026-03.hlx"
$PY - "$WORK/out" <<'PYEOF' || fail "zuschlaege json with wage"
import json, sys
[m] = json.load(open(sys.argv[1]))["months"]
# nacht: 748 1/3 min x 25 % x 60 euros/h = 187.083 euros; tax-free on 50, SV-free on 25 euros.
assert m["amountCents"] == {"nacht": 18708, "nacht_0_4": 27667, "sonntag": 16875, "feiertag": 60000,
                            "silvester_14": 0, "heiligabend_14": 0, "feiertag_150": 0}, m["amountCents"]
assert m["taxFreeCents"] == 15590 + 23056 + 14063 + 50000, m["taxFreeCents"]
assert m["svFreeCents"] == 7795 + 11528 + 7031 + 25000, m["svFreeCents"]
assert m["taxableCents"] == 123250 - m["taxFreeCents"], m["taxableCents"]
assert m["wageCents"] == 6000
PYEOF
run 0 zuschlaege "$WORK/2026-03.hlx"
out_has "Stundenlohn 60,00 € (gültig ab 2026-01)"
out_has "Pause anteilig abgezogen"
out_has "12.03.2026  Do  Feiertag (markiert)"
out_has "feiertag 480 (ohne Uhrzeiten)"
grep -qE '^Summe +1\.232,50 € +1\.027,09 € +513,54 € +205,41 €$' "$WORK/out" || fail "table sum: $(grep Summe "$WORK/out")"
run 0 zuschlaege --format csv "$WORK/2026-03.hlx"
head -c 3 "$WORK/out" | od -An -tx1 | grep -q 'ef bb bf' || fail "csv without byte-order mark"
grep -q $'^2026-03;Summe;;;Betrag (€);187,08;276,67;168,75;600,00;0,00;0,00;0,00\r$' "$WORK/out" || fail "csv amounts"
grep -q $'^2026-03;07.03.2026;Sa;Werktag;;225;225;337,5;0;0;0;0\r$' "$WORK/out" || fail "csv day row"

# A rules file given on the command line: a contract paying 30 % for the night.
cat >"$WORK/rules.json" <<'JSON'
{"rules": [{"id": "nacht", "name": "Nacht laut Vertrag", "kind": "night", "percent": 30,
            "days": ["So", "Mo", "Di", "Mi", "Do", "Fr", "Sa", "Feiertag"], "from": "20:00", "to": "06:00"}],
 "wages": [{"from": "2026-01", "centsPerHour": 2000}]}
JSON
run 0 zuschlaege --rules "$WORK/rules.json" --format json "$WORK/2026-03.hlx"
$PY - "$WORK/out" <<'PYEOF' || fail "own rules"
import json, sys
d = json.load(open(sys.argv[1]))
assert [r["id"] for r in d["rules"]] == ["nacht"]
[m] = d["months"]
# 1440 nights minutes... 6th: 480, 7th: 450, 10th: 510 -> 1440 minutes at 30 % of 20 euros = 144 euros.
assert m["minutes"] == {"nacht": 1440}, m["minutes"]
assert m["amountCents"] == {"nacht": 14400}, m
# Tax-free: 25 % before 0:00 and after 4:00, the contract's 30 % within the law's 40 % from 0 to 4.
# 6th: 240x25 + 240x30, 7th: (240x25 + 240x30) x 15/16, 10th: (300x25 + 240x30) x 17/18.
pm = 240 * 25 + 240 * 30 + (240 * 25 + 240 * 30) * 15 / 16 + (300 * 25 + 240 * 30) * 17 / 18
assert m["taxFreeCents"] == round(pm * 2000 / 6000), (m["taxFreeCents"], pm)
assert m["taxableCents"] == 14400 - m["taxFreeCents"]
PYEOF

# Refused rules files name the entry and the field; nothing is computed.
echo '{"rules": [{"id": "nacht", "name": "N", "kind": "night", "percent": 2000, "days": ["Mo"], "from": "20:00", "to": "06:00"}]}' \
    >"$WORK/bad.json"
run 2 zuschlaege --rules "$WORK/bad.json" "$WORK/2026-03.hlx"
stderr_has "horalux-cli zuschlaege: $WORK/bad.json: Regel 1, Feld \"percent\": erwartet wird eine Zahl von 1 bis 1000."
[ -s "$WORK/out" ] && fail "a refused rules file still printed figures"
run 2 zuschlaege --rules "$WORK/none.json" "$WORK/2026-03.hlx"
stderr_has "none.json: Die Datei gibt es nicht."
head -c 1048577 /dev/zero | tr '\0' ' ' >"$XDG_CONFIG_HOME/horalux/zuschlaege.json"
run 2 zuschlaege "$WORK/2026-03.hlx"
stderr_has "zuschlaege.json: Die Datei ist größer als 1 MiB."
rm "$XDG_CONFIG_HOME/horalux/zuschlaege.json"
run 2 zuschlaege --format xml "$WORK/2026-03.hlx"
stderr_has "ungültiger Wert 'xml' für --format"
run 2 zuschlaege --year 2026 "$WORK/2026-03.hlx"
stderr_has "--year gilt nur für einen Ordner"

# A folder: the year's counted months; a month given twice is named and not counted.
mkdir "$WORK/dir"
cp "$WORK/2026-03.hlx" "$WORK/dir/2026-03.hlx"
month_json "$WORK/d.json" 2026 12 "[$(night 24 14:00 22:00 0), $(night 31 22:00 06:00 0)]" '{"24": 480, "31": 480}' '[]'
run 0 from-json "$WORK/d.json" "$WORK/dir/2026-12.hlx"
month_json "$WORK/a.json" 2026 4 "[$(night 1 22:00 06:00 0)]" '{"1": 480}' '[]'
run 0 from-json "$WORK/a.json" "$WORK/dir/2026-04.hlx"
cp "$WORK/dir/2026-04.hlx" "$WORK/dir/2026-04 Kopie.hlx"
month_json "$WORK/o.json" 2025 12 "[$(night 1 22:00 06:00 0)]" '{"1": 480}' '[]'
run 0 from-json "$WORK/o.json" "$WORK/dir/2025-12.hlx"
run 0 zuschlaege --state BY --format json "$WORK/dir"
stderr_has "2026-04 Kopie.hlx: Mehrere Dateien für diesen Monat: keine wird gezählt."
$PY - "$WORK/out" <<'PYEOF' || fail "folder"
import json, sys
months = json.load(open(sys.argv[1]))["months"]
assert [m["month"] for m in months] == ["2026-03", "2026-12"], [m["month"] for m in months]
dec = {x["date"]: x for x in months[1]["days"]}
assert dec["2026-12-24"] == {"date": "2026-12-24", "class": "24.12. ab 14 Uhr", "withoutTimes": False,
                             "minutes": {"nacht": 120, "heiligabend_14": 480}}, dec["2026-12-24"]
# New Year's night: 1 January a holiday in Bavaria, known beyond the month.
assert dec["2026-12-31"]["minutes"] == {"nacht": 240, "nacht_0_4": 240, "silvester_14": 120, "feiertag": 360}, dec
PYEOF
run 0 zuschlaege --year 2025 --format json "$WORK/dir"
$PY -c 'import json,sys; m=json.load(open(sys.argv[1]))["months"]; assert [x["month"] for x in m]==["2025-12"], m' \
    "$WORK/out" || fail "--year 2025"

# A refused day counts nothing, is listed, and makes the status 2.
month_json "$WORK/r.json" 2026 3 "[$(night 6 22:00 06:00 0), $(night 29 02:30 08:00 0)]" '{"6": 480}' '[]'
run 0 from-json "$WORK/r.json" "$WORK/r.hlx"
run 2 zuschlaege --format json "$WORK/r.hlx"
stderr_has "horalux-cli zuschlaege: r.hlx: 02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit)."
$PY - "$WORK/out" <<'PYEOF' || fail "refused day"
import json, sys
[m] = json.load(open(sys.argv[1]))["months"]
assert m["errors"] == [{"date": "2026-03-29", "message": "02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit)."}]
assert m["minutes"]["nacht"] == 240 and [d["date"] for d in m["days"]] == ["2026-03-06"], m
PYEOF

# A month whose times are damaged gives no figures, alone or in a folder, and says so.
cp "$WORK/2026-03.hlx" "$WORK/damaged.hlx"
truncate -s -3 "$WORK/damaged.hlx"
run 1 zuschlaege "$WORK/damaged.hlx"
stderr_has "Die Arbeitszeiten in $WORK/damaged.hlx sind beschädigt und wurden nicht geladen."
stderr_has "horalux-cli zuschlaege: $WORK/damaged.hlx: Arbeitszeiten beschädigt"
[ -s "$WORK/out" ] && fail "figures for a month whose times are damaged"
mkdir "$WORK/ddir"
cp "$WORK/damaged.hlx" "$WORK/ddir/2026-03.hlx"
run 0 zuschlaege --format json "$WORK/ddir"
stderr_has "horalux-cli zuschlaege: 2026-03.hlx: Arbeitszeiten beschädigt"
$PY -c 'import json,sys; assert json.load(open(sys.argv[1]))["months"] == []' "$WORK/out" || fail "damaged month counted"

# The page, read back word by word.
echo '{"wages": [{"from": "2026-01", "centsPerHour": 6000}]}' >"$XDG_CONFIG_HOME/horalux/zuschlaege.json"
run_headless 0 zuschlaege-pdf "$WORK/2026-03.hlx" "$WORK/z.pdf"
pdfinfo "$WORK/z.pdf" >"$WORK/info" 2>&1 || fail "zuschlaege-pdf wrote no PDF"
grep -q '^Pages: *1$' "$WORK/info" || fail "zuschlaege-pdf: not one page"
pdftotext -bbox "$WORK/z.pdf" "$WORK/words.html"
PYTHONPATH="$(dirname "$0")" $PY - "$WORK/words.html" <<'PYEOF' || fail "zuschlaege-pdf words"
import functools, sys
import pdf_words
has_line = functools.partial(pdf_words.has_line, pdf_words.read_words(sys.argv[1]))
has_line("ZUSCHLAGSÜBERSICHT")
has_line("März", "2026")
has_line("Datum", "Tag", "Tagesart", "nacht", "nacht_0_4", "sonntag", "feiertag")
has_line("07.03.2026", "Sa", "Werktag", "225", "225", "337,5")
has_line("10.03.2026", "Di", "Werktag", "283,33", "226,67")
has_line("12.03.2026", "Do", "Feiertag", "(markiert)", "–", "ohne", "Uhrzeiten", "480")
has_line("Regel", "Satz", "Minuten", "Betrag", "steuerfrei", "SV-frei", "steuerpflichtig")
has_line("Nachtarbeit", "20–6", "Uhr", "25", "%", "748", "187,08", "€", "155,90", "€", "77,95", "€", "31,18", "€")
y_sum = has_line("Summe", "1.232,50", "€", "1.027,09", "€", "513,54", "€", "205,41", "€")
y_wage = has_line("Stundenlohn:", "60,00", "€", "(gültig", "ab", "2026-01)")
y_end = has_line("Berechnet", "nach", "den", "eingetragenen", "Regeln;", "ohne", "Gewähr.")
assert y_sum < y_wage < y_end, (y_sum, y_wage, y_end)
PYEOF

# The year overview carries them under --zuschlaege: the same months, each
# month's minutes rounded once, the year's sum that of the months; and the
# overview's own columns count days with times by the clock.
run 0 year --zuschlaege --state BY --year 2026 --format json "$WORK/dir"
$PY - "$WORK/out" <<'PYEOF' || fail "year --zuschlaege json"
import json, sys
d = json.load(open(sys.argv[1]))
z = d["zuschlaege"]
assert [r["id"] for r in z["rules"]][:2] == ["nacht", "nacht_0_4"], z["rules"]
march, april, dec = z["months"][2], z["months"][3], z["months"][11]
assert march["counted"] and march["minutes"]["nacht"] == 748 and march["minutes"]["feiertag"] == 480, march
assert march["amountCents"] == 123250 and march["taxFreeCents"] == 102709, march
assert not april["counted"] and april["amountCents"] is None, april  # two files: not counted
assert dec["minutes"]["heiligabend_14"] == 480 and dec["minutes"]["feiertag"] == 360, dec
assert z["total"]["minutes"]["nacht"] == 748 + 120 + 240, z["total"]
assert z["total"]["amountCents"] == march["amountCents"] + dec["amountCents"], z["total"]
m = d["months"][2]
# Three nights entered as times, no shift text: three night shifts; Sunday the 8th
# gets the Saturday night's hours after midnight (337.5 of them worked, rounded once).
assert m["nightShifts"] == 3, m
assert m["sundayMinutes"] == 338, m
assert m["holidayMinutes"] == 480, m  # the marked 12th without times: its form hours
PYEOF
run 0 year --zuschlaege --format csv "$WORK/dir"
grep -q $'^März;748;692;338;480;0;0;0;1232,50;1027,09\r$' "$WORK/out" || fail "year csv surcharge row"
run 0 year --zuschlaege "$WORK/dir"
out_has "Zuschläge 2026 (Minuten je Regel)"
run 2 year --rules "$WORK/rules.json" "$WORK/dir"
stderr_has "--rules gilt nur mit --zuschlaege"
run_headless 0 year-pdf --zuschlaege "$WORK/dir" "$WORK/y.pdf"
pdfinfo "$WORK/y.pdf" | grep -q '^Pages: *2$' || fail "year-pdf --zuschlaege: not two pages"
pdftotext -f 2 -l 2 -layout "$WORK/y.pdf" - | grep -qE '^ *März +748 +692 +338 +480 ' || fail "year-pdf page 2 lacks March"
run 0 year --format json "$WORK/dir"
grep -q '"zuschlaege"' "$WORK/out" && fail "year without --zuschlaege carries surcharges"

[ "$(sha256sum <"$WORK/2026-03.hlx")" = "$sha_before" ] || fail "computing surcharges changed the month file"
finish "zuschlaege: all checks passed"
