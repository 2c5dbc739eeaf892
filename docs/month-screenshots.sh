#!/usr/bin/env bash
# Takes the month tools' screenshots under Xvfb: the "Datei" menu, the holiday
# button's menu with the chosen state, and the message of "Feiertage eintragen" on a month whose
# holidays partly have no hours yet. Needs xvfb-run, ImageMagick and xdotool.
# Usage: docs/month-screenshots.sh <build folder>
. "$(dirname "$0")/screenshot-setup.sh"
# May 2026 with hours on Ascension Day only, labelled as the date dialog labels it.
python3 - "$scratch/mai.json" <<'PY'
import datetime, json, sys
days = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
labels = []
for d in range(1, 32):
    if d <= 31:
        date = datetime.date(2026, 5, d)
        labels.append((" " if d == 1 else "") + date.strftime("%d.%m.%Y") + "  (" + days[date.weekday()] + ")")
hours = [0] * 31
hours[13] = 8
json.dump({"longDate": "Friday, May 01, 2026", "dayLabels": labels, "hours": hours, "targetHours": 160},
          open(sys.argv[1], "w"))
PY
"$build/src/horalux-cli" from-json "$scratch/mai.json" "$scratch/Mai 2026.hlx"
mkdir -p "$XDG_CONFIG_HOME/Zeraverevevad"
printf '[Holidays]\nState=BY\n' > "$XDG_CONFIG_HOME/Zeraverevevad/Horalux.conf"

shot() { import -window root "$here/$1"; }
key() { xdotool search --name "^Horalux - " windowfocus --sync 2>/dev/null || true; xdotool key "$@"; }

"$build/src/horalux" "$scratch/Mai 2026.hlx" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 6
# The holiday entry of "Datei" by its letter, then its message.
key ctrl+f
sleep 1
shot holiday-message.png
xdotool key Return
sleep 0.5
# The "Datei" menu with its underlined letters and keys.
key alt+f
sleep 0.5
shot holiday-file-menu.png
xdotool key Escape
sleep 0.3
# The holiday button's menu: its arrow, right of the button's text.
xdotool mousemove 351 15 click 1
sleep 0.5
shot holiday-menu.png
xdotool key Escape
sleep 0.3
