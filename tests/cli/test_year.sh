#!/usr/bin/env bash
# horalux-cli year and year-pdf: the overview of a folder of months as JSON,
# CSV and a table, compared with what the fixture script worked out on its own;
# files that must not be counted; the printed page; exit statuses.
. "$(dirname "$0")/common.sh"

run() { run_headless "$@"; }

# same_json EXPECTED: stdout is the same JSON value, keys in the same order.
same_json() {
    python3 - "$1" "$WORK/out" <<'PY' || fail "JSON differs from $1: $(head -c 2000 "$WORK/diff")"
import json, sys
pairs = lambda f: json.load(open(f, encoding="utf-8"), object_pairs_hook=list)
want, got = pairs(sys.argv[1]), pairs(sys.argv[2])
if want != got:
    open(sys.argv[2].replace("out", "diff"), "w").write("want %r\ngot  %r" % (want, got))
    sys.exit(1)
PY
}

# A full year, in every format.
run 0 year --format json "$DATA/year"
same_json "$DATA/year/expected-2011.json"
# A few sums worked out by hand from the fixture's comments: the year's
# balance, the Sundays (13 Feb, 20 Mar, 7 Aug, 25 Dec) and the night allowance.
grep -qF '"total": {"targetMinutes": 124470, "workedMinutes": 114420, "balanceMinutes": -10050, "cumulativeMinutes": -10050,' "$WORK/out" || fail "year's totals: $(grep total "$WORK/out")"
grep -qF '"sundayMinutes": 1395, "nightAllowanceMinutes": 660, "vacationRemaining": 3.5, "arbzgFindings": 0}' "$WORK/out" || fail "Sunday, night and vacation totals"

run 0 year --format=csv --year 2011 "$DATA/year"
cmp -s "$WORK/out" "$DATA/year/expected-2011.csv" || fail "CSV differs: $(diff <(cat "$WORK/out") "$DATA/year/expected-2011.csv" | head -5)"

run 0 year "$DATA/year"
head -1 "$WORK/out" | grep -qx "Jahresübersicht 2011" || fail "table title: $(head -1 "$WORK/out")"
grep -qE '^Januar +OK +168:00 +144:00 +-24:00 +-24:00 +3 ' "$WORK/out" || fail "table January: $(grep Januar "$WORK/out")"
# "Summe" only sums; the running balance and the remainder are the state after December.
grep -qE '^Summe +2074:30 +1907:00 +-167:30 +17 +3 +6 +8 +8 +28:00 +23:15 +11:00 +0$' "$WORK/out" ||
    fail "table sum row: $(grep Summe "$WORK/out")"
grep -qE '^Stand Dezember +-167:30 +3,5$' "$WORK/out" || fail "table closing row: $(grep Stand "$WORK/out")"
grep -qF "Juni: 2011-06.hlx: Die gespeicherte Summe passt nicht zu den Tageszeilen" "$WORK/out" || fail "stale total not named"

# Broken, duplicate, missing and undated files: reported, never counted, status 0.
run 0 year --format json "$DATA/year_mixed"
same_json "$DATA/year_mixed/expected-2012.json"
run 0 year --format json --year 2011 "$DATA/year_mixed"
same_json "$DATA/year_mixed/expected-2011.json"
run 0 year "$DATA/year_mixed"
grep -qF "März: 2012-02.hlx, 2012-03 Kopie.hlx, 2012-03.hlx: Mehrere Dateien für diesen Monat: keine wird gezählt." "$WORK/out" ||
    fail "duplicate not named"
grep -qF "Oktober: Oktober.hlx: Unerwartetes Dateiformat." "$WORK/out" || fail "October cut short not placed"
# 2011's December carries on: 16 hours over its target.
grep -qE '^Übertrag aus 2011 +16:00$' "$WORK/out" || fail "carry-over row: $(grep Übertrag "$WORK/out")"
grep -qE '^Juni +OK +0:30 +168:00 +kein Soll +28:00 ' "$WORK/out" || fail "month without target: $(grep Juni "$WORK/out")"
grep -qF "kaputt.hlx: Unerwartetes Dateiformat." "$WORK/out" || fail "broken file not named"
grep -qE '^April +fehlt ' "$WORK/out" || fail "gap not shown"
run 0 year --format csv "$DATA/year_mixed"
cmp -s "$WORK/out" "$DATA/year_mixed/expected-2012.csv" || fail "mixed CSV differs: $(diff <(cat "$WORK/out") "$DATA/year_mixed/expected-2012.csv" | head -5)"

# A year with no file at all: twelve missing months, still status 0.
run 0 year --year 1999 --format csv "$DATA/year"
[ "$(grep -c ';fehlt;;;;0:00;;;;;;;;;;;;Keine Datei' "$WORK/out")" = 12 ] || fail "empty year"
mkdir "$WORK/leer"
run 0 year --format json "$WORK/leer"
grep -qF "\"year\": $(date +%Y)," "$WORK/out" || fail "empty folder: not the current year"

# The printed year: one A4 landscape page with the header, the months and the sums.
today_before=$(date +%d.%m.%Y)
run 0 year-pdf "$DATA/year" "$WORK/year.pdf"
today_after=$(date +%d.%m.%Y)
pdfinfo "$WORK/year.pdf" >"$WORK/info" 2>&1 || fail "no PDF"
grep -q '^Pages: *1$' "$WORK/info" || fail "not one page"
grep -qE '^Page size: *84[12](\.[0-9]+)? x 595(\.[0-9]+)? pts \(A4\)' "$WORK/info" || fail "not A4 landscape: $(grep 'Page size' "$WORK/info")"
pdftotext -layout "$WORK/year.pdf" "$WORK/year.txt"
grep -qF "HORALUX - JAHRESÜBERSICHT 2011" "$WORK/year.txt" || fail "page header"
grep -qE "DRUCKDATUM: ($today_before|$today_after)" "$WORK/year.txt" || fail "not dated today"
grep -qE "Summe +2074:30 +1907:00 +-167:30 +17 +3 +6 +8 +8 +28:00 +23:15 +11:00 +0 *$" "$WORK/year.txt" ||
    fail "printed sum row: $(grep Summe "$WORK/year.txt")"
# German numbers on the page, as in the CSV.
grep -qE "Stand Dezember +-167:30 +3,5 *$" "$WORK/year.txt" || fail "printed closing row: $(grep Stand "$WORK/year.txt")"
grep -qF "3.5" "$WORK/year.txt" && fail "a decimal point on the page"
grep -qF "Urlaub: Tage mit der Schicht ‚Urlaub'" "$WORK/year.txt" || fail "page legend"
# The mixed folder's page: the carry-over row and the month without target.
run 0 year-pdf "$DATA/year_mixed" "$WORK/year-mixed.pdf"
pdftotext -layout "$WORK/year-mixed.pdf" "$WORK/year-mixed.txt"
grep -qE "Übertrag aus 2011 +16:00 *$" "$WORK/year-mixed.txt" || fail "printed carry-over: $(grep Übertrag "$WORK/year-mixed.txt")"
grep -qE "Juni +OK +0:30 +168:00 +kein Soll +28:00" "$WORK/year-mixed.txt" || fail "printed month without target"
for month in Januar Februar März April Mai Juni Juli August September Oktober November Dezember; do
    grep -qE "^ *$month +OK " "$WORK/year.txt" || fail "printed row of $month"
done

# An existing PDF is replaced whole; a folder that cannot be read leaves it alone.
run 1 year-pdf "$WORK/fehlt" "$WORK/year.pdf"
grep -qF "$WORK/fehlt wurde nicht gefunden." "$WORK/err" || fail "missing folder: $(cat "$WORK/err")"
pdfinfo "$WORK/year.pdf" >/dev/null 2>&1 || fail "the earlier PDF was damaged"
run 1 year-pdf "$DATA/year" "$WORK/no-such-folder/year.pdf"
grep -qF "kann nicht geschrieben werden" "$WORK/err" || fail "unwritable output: $(cat "$WORK/err")"
[ -z "$(ls -A "$WORK" | grep -v -e '^year' -e '^out$' -e '^err$' -e '^info$' -e '^leer$' -e '^diff$')" ] ||
    fail "left-over files: $(ls -A "$WORK")"

# Output that cannot be written is an error, not a success.
if [ -w /dev/full ]; then
    "$CLI" year --format csv "$DATA/year" >/dev/full 2>"$WORK/err"
    [ $? = 1 ] || fail "a full standard output was not reported"
    [ "$(cat "$WORK/err")" = "horalux-cli: die Standardausgabe kann nicht geschrieben werden: No space left on device" ] ||
        fail "full stdout, not one line: $(cat "$WORK/err")"
fi

# Wrong usage and unreadable folders.
run 1 year "$WORK/fehlt"
[ "$(cat "$WORK/err")" = "horalux-cli year: $WORK/fehlt wurde nicht gefunden." ] || fail "missing folder: $(cat "$WORK/err")"
[ -s "$WORK/out" ] && fail "output for a missing folder"
run 1 year "$DATA/year/2011-01.hlx"
run 2 year
grep -qF "Aufruf: horalux-cli year [--year JJJJ] [--format table|json|csv] [--state KÜRZEL] [--zuschlaege [--rules DATEI]] ORDNER" "$WORK/err" || fail "usage"
run 2 year --format xml "$DATA/year"
grep -qF "ungültiger Wert 'xml' für --format" "$WORK/err" || fail "bad format: $(cat "$WORK/err")"
run 2 year --year zwei "$DATA/year"
run 2 year --year 0 "$DATA/year"
run 2 year --year
run 2 year --landscape "$DATA/year"
run 2 year "$DATA/year" "$DATA/year_mixed"
run 2 year-pdf --format csv "$DATA/year" "$WORK/x.pdf"
run 2 year-pdf "$DATA/year"
run 0 year --help
grep -qF "year [--year JJJJ]" "$WORK/out" || fail "help"
run 0 --help
grep -qF "year-pdf [--year JJJJ] [--state KÜRZEL] [--zuschlaege [--rules DATEI]] ORDNER AUSGABE.pdf" "$WORK/out" || fail "general help lacks year-pdf"

finish "all passed"
