#!/usr/bin/env bash
# horalux-cli import-ics: a roster calendar fills a folder of months; --dry-run
# writes nothing; filled days, an open month and every refusal leave the folder
# as it was.
. "$(dirname "$0")/common.sh"
PY=/usr/bin/python3

run() { run_headless "$@"; }
stderr_has() { grep -qF -- "$1" "$WORK/err" || fail "stderr '$(cat "$WORK/err")' lacks '$1'"; }
stdout_has() { grep -qF -- "$1" "$WORK/out" || fail "stdout '$(cat "$WORK/out")' lacks '$1'"; }
snapshot() { (cd "$1" && find . -type f -print0 | sort -z | xargs -0 sha256sum) ; }

# October 2026 as the program stores it, a shift on the 5th and a note.
$PY - "$DATA" >"$WORK/okt.json" <<'PY'
import json, sys
sys.path.insert(0, sys.argv[1])
from make_fixtures import month_labels
labels, long_date = month_labels(2026, 10)
shifts = [""] * 31
shifts[4] = "Krank"
notes = [""] * 31
notes[9] = "Übergabe"
print(json.dumps({"longDate": long_date, "dayLabels": labels, "shifts": shifts, "dayNotes": notes,
                  "notesPad": "Block"}))
PY
mkdir "$WORK/ordner"
run 0 from-json "$WORK/okt.json" "$WORK/ordner/2026-10.hlx"

# A roster: weekly early shifts with an exception, a night over the change, a
# vacation block into November, an unmatched title with an escape sequence.
printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 "PRODID:-//Portal//DE" \
    BEGIN:VEVENT UID:f1 "DTSTART;TZID=Europe/Berlin:20261005T060000" "DTEND;TZID=Europe/Berlin:20261005T140000" \
    "SUMMARY:Frühdienst" "RRULE:FREQ=WEEKLY;COUNT=4" "EXDATE;TZID=Europe/Berlin:20261012T060000" END:VEVENT \
    BEGIN:VEVENT UID:n1 "DTSTART;TZID=Europe/Berlin:20261024T220000" "DTEND;TZID=Europe/Berlin:20261025T060000" \
    "SUMMARY:N" END:VEVENT \
    BEGIN:VEVENT UID:u1 "DTSTART;VALUE=DATE:20261030" "DTEND;VALUE=DATE:20261103" "SUMMARY:Urlaub" END:VEVENT \
    BEGIN:VEVENT UID:s1 "DTSTART:20261007T120000Z" "DTEND:20261007T200000Z" $'SUMMARY:\e[2JSchulung' END:VEVENT \
    END:VCALENDAR >"$WORK/plan.ics"

# --dry-run: the plan is shown, nothing is written.
before=$(snapshot "$WORK/ordner")
run 0 import-ics "$WORK/plan.ics" "$WORK/ordner" --dry-run
[ "$(snapshot "$WORK/ordner")" = "$before" ] || fail "--dry-run changed the folder"
stdout_has "Probelauf: nichts wurde geschrieben."
stdout_has "2026-11.hlx (neu): 2 Tage würden eingetragen"
stdout_has "05.10.2026  belegt, nicht geändert (Krank)"
stdout_has '"\x1B[2JSchulung"'
grep -q $'\e' "$WORK/out" && fail "an escape sequence of a title reached the terminal"

run 0 import-ics "$WORK/plan.ics" "$WORK/ordner" --format json
$PY - "$WORK/out" "$WORK/ordner" "$CLI" <<'PY' || fail "import-ics: months not as planned"
import json, subprocess, sys
report = json.load(open(sys.argv[1]))
assert report["dryRun"] is False
months = {m["month"]: m for m in report["months"]}
assert months["2026-10"]["file"] == "2026-10.hlx" and not months["2026-10"]["new"]
assert months["2026-10"]["kept"] == ["2026-10-05"], months
assert months["2026-11"]["new"] and months["2026-11"]["file"] == "2026-11.hlx"
filled = {d["date"]: d for d in months["2026-10"]["filled"]}
assert sorted(filled) == ["2026-10-07", "2026-10-19", "2026-10-24", "2026-10-26", "2026-10-30", "2026-10-31"], filled
assert filled["2026-10-24"]["shift"] == "Nachtschicht"
assert filled["2026-10-24"]["periods"] == [{"begin": "22:00", "end": "06:00"}]
assert filled["2026-10-07"]["periods"] == [{"begin": "14:00", "end": "22:00"}]
assert filled["2026-10-30"]["shift"] == "Urlaub " and filled["2026-10-30"]["periods"] == []
assert [u["title"] for u in report["unmatched"]] == ["\x1b[2JSchulung"], report["unmatched"]
doc = json.loads(subprocess.run([sys.argv[3], "to-json", sys.argv[2] + "/2026-10.hlx"], capture_output=True,
                                check=True).stdout)
assert doc["shifts"][4] == "Krank" and doc["dayNotes"][9] == "Übergabe" and doc["notesPad"] == "Block"
assert doc["shifts"][18] == "Frühschicht" and doc["hours"][18] == 7 and doc["minutes"][18] == 30, doc["hours"]
nov = json.loads(subprocess.run([sys.argv[3], "to-json", sys.argv[2] + "/2026-11.hlx"], capture_output=True,
                                check=True).stdout)
assert nov["longDate"] == "Sunday, November 01, 2026", nov["longDate"]
assert nov["shifts"][:3] == ["Urlaub ", "Urlaub ", ""], nov["shifts"][:3]
PY

# A second run changes nothing: every day it would fill is filled now.
before=$(snapshot "$WORK/ordner")
run 0 import-ics "$WORK/plan.ics" "$WORK/ordner"
[ "$(snapshot "$WORK/ordner")" = "$before" ] || fail "a second import changed filled days"
stdout_has "2026-10.hlx: 0 Tage eingetragen"

# A month open in a program (a lock from another machine) refuses the whole import.
mkdir "$WORK/offen"
run 0 from-json "$WORK/okt.json" "$WORK/offen/2026-10.hlx"
printf 'horalux-lock 1\npid=4242\nhost=anderer-rechner\nstarted=%s\nboot=\nticks=0\n' "$(date +%s)" \
    >"$WORK/offen/.~lock.2026-10.hlx#"
before=$(snapshot "$WORK/offen")
run 1 import-ics "$WORK/plan.ics" "$WORK/offen"
stderr_has "2026-10.hlx ist in einem Programm geöffnet; der Dienstplan wurde nicht eingetragen."
[ "$(snapshot "$WORK/offen")" = "$before" ] || fail "import-ics wrote beside an open month"

# Refusals: nothing is written, the message names the event or the file.
mkdir "$WORK/leer"
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:kaputt\r\nSUMMARY:Früh\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    >"$WORK/ohne.ics"
run 2 import-ics "$WORK/ohne.ics" "$WORK/leer"
stderr_has "Termin in Zeile 2 (UID kaputt) hat keinen Beginn (DTSTART)."
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:s\r\nDTSTART:20260329T023000\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    >"$WORK/sommer.ics"
run 2 import-ics "$WORK/sommer.ics" "$WORK/leer"
stderr_has "02:30 gibt es am 29.03.2026 nicht (Umstellung auf Sommerzeit)."
# A calendar whose END lines do not match its BEGIN lines: one line of our
# own on stderr, the line named, and nothing of the library's own output.
i=0
for body in 'END:VEVENT\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20261001T060000Z\r\nEND:VEVENT\r\nEND:VCALENDAR' \
            'BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20261001T060000Z\r\nEND:VTODO\r\nEND:VEVENT\r\nEND:VCALENDAR' \
            'BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20261001T060000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\nEND:VEVENT' \
            'BEGIN:VEVENT\r\nUID:a\r\nDTSTART:20261001T060000Z\r\nEND:VCALENDAR\r\nEND:VEVENT\r\nEND:VCALENDAR'; do
    i=$((i + 1))
    printf "BEGIN:VCALENDAR\r\n$body\r\n" >"$WORK/end$i.ics"
    run 2 import-ics "$WORK/end$i.ics" "$WORK/leer" --dry-run
    [ "$(wc -l <"$WORK/err")" = 1 ] || fail "end$i.ics: stderr is not one line: $(cat "$WORK/err")"
    grep -qE '^horalux-cli import-ics: Der Kalender ist beschädigt: Zeile [0-9]+ schließt mit END:' "$WORK/err" ||
        fail "end$i.ics: stderr '$(cat "$WORK/err")' is not our message"
done
printf 'Betreff: Dienstplan\n' >"$WORK/mail.ics"
run 2 import-ics "$WORK/mail.ics" "$WORK/leer"
stderr_has "Die Datei ist kein Kalender"
truncate -s 50M "$WORK/gross.ics"
run 1 import-ics "$WORK/gross.ics" "$WORK/leer"
stderr_has "ist größer als 8 MB"
run 1 import-ics "$WORK/ordner" "$WORK/leer"
stderr_has "ist ein Ordner."
printf 'kein Eintrag\n' >"$WORK/map.txt"
run 2 import-ics "$WORK/plan.ics" "$WORK/leer" --map "$WORK/map.txt"
stderr_has 'Zeile 1 der Zuordnung ist nicht "Titel=Schicht".'
[ -z "$(ls -A "$WORK/leer")" ] || fail "a refused import wrote: $(ls -A "$WORK/leer")"
run 2 import-ics "$WORK/plan.ics"
run 2 import-ics "$WORK/plan.ics" "$WORK/leer" --format xml

# An own mapping, and new months named as the folder's months are.
mkdir "$WORK/eigen"
run 0 from-json "$WORK/okt.json" "$WORK/eigen/Dienst 10_2026.hlx"
printf 'N=Nachtwache\nUrlaub=U\n' >"$WORK/map.txt"
run 0 import-ics "$WORK/plan.ics" "$WORK/eigen" --map "$WORK/map.txt"
[ -f "$WORK/eigen/Dienst 11_2026.hlx" ] || fail "new month not named after the folder: $(ls "$WORK/eigen")"
stdout_has "24.10.2026  Nachtwache  22:00–06:00"
stdout_has "30.10.2026  U"

# A calendar without any event, and a single day in a dry run, are said as such.
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n' >"$WORK/keine.ics"
run 0 import-ics "$WORK/keine.ics" "$WORK/leer"
stdout_has "Der Kalender enthält keine Termine."
printf 'BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:e\r\nDTSTART;VALUE=DATE:20270105\r\nSUMMARY:Früh\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
    >"$WORK/einer.ics"
run 0 import-ics "$WORK/einer.ics" "$WORK/leer" --dry-run
stdout_has "2027-01.hlx (neu): 1 Tag würde eingetragen"
[ -z "$(ls "$WORK/leer")" ] || fail "a dry run or an empty calendar wrote: $(ls "$WORK/leer")"

finish "import-ics: ok"
