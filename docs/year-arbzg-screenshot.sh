#!/usr/bin/env bash
# Takes the screenshot of the year overview's column "ArbZG" under Xvfb: the
# year 2011 of the test fixtures, whose March gets two long days and a short
# rest through horalux-cli (to-json, from-json, as the program stores them),
# opened from March by "Jahresübersicht..." in the "Datei" menu, the pointer
# resting on March's count so that its tooltip lists the findings. Needs
# xvfb-run (or a running X server in $DISPLAY with SHOTS_IN_XVFB=1),
# ImageMagick's import and xdotool.
# Usage: docs/year-arbzg-screenshot.sh <build folder>
. "$(dirname "$0")/screenshot-setup.sh"
mkdir "$scratch/Zeiten"
cp "$here/../tests/data/year/"*.hlx "$scratch/Zeiten/"
march="$scratch/Zeiten/2011-03.hlx"
"$build/src/horalux-cli" to-json "$march" >"$scratch/maerz.json"
# Tuesday 1 March 11:00, Wednesday 2 March 10:01 with times (7:00 to 17:46,
# 45 minutes break), Thursday 3 March from 3:00 after the Wednesday's 17:46.
python3 - "$scratch/maerz.json" <<'PY'
import json, sys
d = json.load(open(sys.argv[1]))
d["hours"][0], d["minutes"][0] = 11, 0
d["hours"][1], d["minutes"][1] = 10, 1
d["hours"][2], d["minutes"][2] = 8, 0
# The totals as the form shows them once the hours are typed.
worked = sum(60 * h + m for h, m in zip(d["hours"], d["minutes"]))
target = 60 * d["targetHours"] + d["targetMinutes"]
d["totalTime"] = "Stunden: %d    Minuten: %d " % (worked // 60, worked % 60)
over = worked - target
d["balance"] = "PLUS Stunden: %d    Minuten: %d " % (over // 60, over % 60)
d["balanceSign"] = "Plus"
d["times"] = {"employee": "", "days": [
    {"day": 2, "periods": [{"begin": "07:00", "end": "17:46"}], "breakMinutes": 45},
    {"day": 3, "periods": [{"begin": "03:00", "end": "11:30"}], "breakMinutes": 30}]}
json.dump(d, open(sys.argv[1], "w"))
PY
"$build/src/horalux-cli" from-json "$scratch/maerz.json" "$march"

start_program "$march"
# "&Jahresübersicht..." by its letter.
file_menu_entry j 4
# The title without its umlaut: the search runs in the C locale.
window=$(xdotool search --name "^Jahres" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# "ArbZG" is the last of the fourteen figure columns that share the width
# after month and status; March is the third row under the headings.
xdotool mousemove $((X + 210 + (WIDTH - 230) * 27 / 28)) $((Y + ${ROW_Y:-152}))
sleep 2
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$here/year-arbzg.png"
echo "screenshot written to $here/year-arbzg.png"
