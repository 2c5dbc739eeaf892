#!/usr/bin/env bash
# Takes the screenshots of a new user's first hour at 200 % scale under Xvfb
# (1920 x 1080) with a window manager: the form, the form scrolled by the wheel
# to its last rows, the focus after Tab, the "Datei" menu, the "Arbeitszeiten"
# dialog and the check's window. Needs xvfb-run, openbox, ImageMagick's import
# and xdotool.
# Usage: docs/firsthour-screenshots.sh <build folder> <output folder>
out=${2:?output folder}
mkdir -p "$out"
out=$(cd "$out" && pwd)
if [ "${SHOTS_IN_XVFB:-}" != 1 ]; then
  exec env SHOTS_IN_XVFB=1 LANG=C LC_ALL=C xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$1" "$out"
fi
. "$(dirname "$0")/screenshot-setup.sh"
openbox >/dev/null 2>&1 &
wm=$!
export QT_SCALE_FACTOR=2
# March 2026: eight hours on weekdays, six on Sunday the 1st, eleven on the 5th.
python3 - "$scratch/maerz.json" <<'PY'
import datetime, json, sys
WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
first = datetime.date(2026, 3, 1).weekday()
labels = [" 01.03.2026  (%s)" % WEEKDAYS[first]]
labels += ["%02d.03.2026  (%s)" % (k, WEEKDAYS[(first + k - 1) % 7]) for k in range(2, 32)]
hours = [8 if datetime.date(2026, 3, k + 1).weekday() < 5 else 0 for k in range(31)]
hours[0], hours[4] = 6, 11  # a Sunday worked and a long day: findings of the check
shifts = ["Frühschicht" if h else "Frei" for h in hours]
json.dump({"longDate": "Sunday, March 01, 2026", "dayLabels": labels, "hours": hours, "shifts": shifts,
           "targetHours": 176}, open(sys.argv[1], "w"))
PY
"$build/src/horalux-cli" from-json "$scratch/maerz.json" "$scratch/maerz.hlx"

shot() { sleep 1; import -window root "$out/$1"; echo "$out/$1"; }
start_program "$scratch/maerz.hlx"
sleep 2
shot form-200.png
# The wheel over the form, as a user tries to reach the last rows.
xdotool mousemove 900 700
for _ in 1 2 3 4 5 6 7 8 9 10; do xdotool click 5; done
shot form-200-wheel.png
# Tab through the form's fields: the focus should stay in view.
xdotool search --name "^Horalux - " windowfocus --sync 2>/dev/null || true
for _ in $(seq 1 40); do xdotool key Tab; done
shot form-200-tab.png
# The "Datei" menu with "Hilfe zum Programm".
xdotool key Escape
xdotool key alt+f
shot file-menu-200.png
xdotool key Escape
sleep 0.5
xdotool key ctrl+r
sleep 2
shot worktimes-200.png
xdotool key Escape
sleep 1
file_menu_entry g 3
shot arbzg-200.png
xdotool key Escape
kill $wm 2>/dev/null || true
