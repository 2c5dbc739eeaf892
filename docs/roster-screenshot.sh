#!/usr/bin/env bash
# Takes the screenshot of "Dienstplan importieren..." under Xvfb: October 2026
# (made with horalux-cli from-json) with a sick day and a day of hours already
# entered, a roster calendar of the month chosen in the file dialog by keys,
# and the preview it opens. Needs xvfb-run, ImageMagick's import and xdotool.
# Usage: docs/roster-screenshot.sh <build folder>
. "$(dirname "$0")/screenshot-setup.sh"
mkdir "$scratch/Zeiten"
python3 - "$scratch" <<'PY'
import datetime, json, sys
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
first = datetime.date(2026, 10, 1).weekday()
labels = [" 01.10.2026  (%s)" % WEEKDAYS[first]]
labels += ["%02d.10.2026  (%s)" % (k, WEEKDAYS[(first + k - 1) % 7]) for k in range(2, 32)]
shifts, hours = [""] * 31, [0] * 31
shifts[6] = "Krank"
hours[7] = 4
json.dump({"longDate": "Thursday, October 01, 2026", "dayLabels": labels, "shifts": shifts,
           "hours": hours, "targetHours": 160}, open(sys.argv[1] + "/Zeiten/2026-10.json", "w"))
# The roster as a portal sends it: weekly early and late shifts with
# exceptions, nights over the change to winter time, a vacation block.
z = "TZID=Europe/Berlin"
lines = ["BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Dienstplanportal//DE"]
def event(uid, start, end, summary, extra=()):
    lines.extend(["BEGIN:VEVENT", "UID:%s@portal" % uid, start, end, "SUMMARY:" + summary, *extra, "END:VEVENT"])
event("f", "DTSTART;%s:20261005T060000" % z, "DTEND;%s:20261005T141500" % z, "Frühdienst",
      ["RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE;UNTIL=20261016T000000Z", "EXDATE;%s:20261013T060000" % z])
event("s", "DTSTART;%s:20261001T133000" % z, "DTEND;%s:20261001T220000" % z, "Spätdienst",
      ["RRULE:FREQ=WEEKLY;BYDAY=TH,FR;COUNT=4"])
event("n", "DTSTART;%s:20261023T214500" % z, "DTEND;%s:20261024T061500" % z, "Nacht",
      ["RRULE:FREQ=DAILY;COUNT=3"])
event("u", "DTSTART;VALUE=DATE:20261028", "DTEND;VALUE=DATE:20261101", "Urlaub")
event("b", "DTSTART;%s:20261020T090000" % z, "DTEND;%s:20261020T160000" % z, "Fortbildung Hygiene")
event("x", "DTSTART;VALUE=DATE:20261102", "DTEND;VALUE=DATE:20261103", "Frei")
lines.append("END:VCALENDAR")
open(sys.argv[1] + "/dienstplan.ics", "w", newline="").write("\r\n".join(lines) + "\r\n")
PY
"$build/src/horalux-cli" from-json "$scratch/Zeiten/2026-10.json" "$scratch/Zeiten/2026-10.hlx"

start_program "$scratch/Zeiten/2026-10.hlx"
# "Dienstplan i&mportieren..." by its letter; the file's name typed into the file dialog.
file_menu_entry m 2
xdotool type --delay 20 "$scratch/dienstplan.ics"
xdotool key Return
sleep 3
window=$(xdotool search --name "^Dienstplan importieren$" | tail -1)
import -window "$window" "$here/roster-preview.png"
echo "screenshot written to $here/roster-preview.png"
