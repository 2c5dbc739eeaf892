#!/usr/bin/env bash
# Takes the screenshot of "Arbeitszeitgesetz prüfen..." under Xvfb: March 2026
# with February beside it in the folder (made with horalux-cli from-json),
# the command chosen from the "Datei" menu by keys. Needs xvfb-run,
# ImageMagick's import and xdotool.
# Usage: docs/arbzg-screenshot.sh <build folder>
. "$(dirname "$0")/screenshot-setup.sh"
mkdir "$scratch/Zeiten"
python3 - "$scratch/Zeiten" <<'PY'
import datetime, json, sys
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
MONTHS = ["January", "February", "March"]
# Early shifts Monday to Saturday; in March a Sunday, two long days and a night.
special = {(3, 1): (6, 0), (3, 5): (10, 45), (3, 12): (11, 15), (3, 21): (12, 0), (3, 29): (7, 30)}
for m in (2, 3):
    first = datetime.date(2026, m, 1).weekday()
    labels = [" %02d.%02d.2026  (%s)" % (1, m, WEEKDAYS[first])]
    labels += ["%02d.%02d.2026  (%s)" % (k, m, WEEKDAYS[(first + k - 1) % 7]) for k in range(2, 32)]
    hours, minutes, shifts = [0] * 31, [0] * 31, [""] * 31
    for k in range(31):
        try:
            day = datetime.date(2026, m, k + 1)
        except ValueError:
            continue
        h, mi = special.get((m, k + 1), (8, 0) if day.weekday() < 6 else (0, 0))
        hours[k], minutes[k] = h, mi
        shifts[k] = "Frühschicht" if h else "Frei"
    doc = {"longDate": "%s, %s 01, 2026" % (DAYS[first], MONTHS[m - 1]), "dayLabels": labels,
           "hours": hours, "minutes": minutes, "shifts": shifts, "targetHours": 168}
    json.dump(doc, open("%s/2026-%02d.json" % (sys.argv[1], m), "w"))
PY
for f in "$scratch"/Zeiten/*.json; do
    "$build/src/horalux-cli" from-json "$f" "${f%.json}.hlx"
    rm "$f"
done

start_program "$scratch/Zeiten/2026-03.hlx"
# "Arbeitszeit&gesetz prüfen..." by its letter, as a keyboard user opens it.
file_menu_entry g 3
# The title without its umlaut: the search runs in the C locale.
window=$(xdotool search --name "^Arbeitszeitgesetz pr" | head -1)
import -window "$window" "$here/arbzg-dialog.png"
echo "screenshot written to $here/arbzg-dialog.png"
