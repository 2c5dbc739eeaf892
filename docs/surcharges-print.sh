#!/usr/bin/env bash
# Makes docs/surcharges-print.png: the Zuschlagsübersicht of a March 2026
# worked in a rota of early, late and night shifts with a wage of 21.50 euros,
# Bavaria's holidays counted, as horalux-cli prints it, turned into PNG.
# Usage: docs/surcharges-print.sh [BUILD-DIR]   (default build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
CLI=${1:-build/release}/src/horalux-cli
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
python3 - "$WORK/march.json" <<'PYEOF'
import datetime, json, sys
names = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
first = datetime.date(2026, 3, 1)
labels = [("" if k else " ") + "%02d.03.2026  (%s)" % (k + 1, names[(first.weekday() + k) % 7]) for k in range(31)]
rota = ["Frühschicht", "Frühschicht", "Spätschicht", "Spätschicht", "Nachtschicht", "Nachtschicht", "", ""]
clock = {"Frühschicht": ("06:00", "14:00"), "Spätschicht": ("14:00", "22:00"), "Nachtschicht": ("22:00", "06:00")}
hours, minutes, shifts, days = [0] * 31, [0] * 31, [""] * 31, []
for k in range(31):
    shifts[k] = rota[k % 8]
    if shifts[k]:
        begin, end = clock[shifts[k]]
        days.append({"day": k + 1, "periods": [{"begin": begin, "end": end}], "breakMinutes": 30})
        hours[k], minutes[k] = 7, 30
json.dump({"longDate": "Sunday, March 01, 2026", "dayLabels": labels, "hours": hours, "minutes": minutes,
           "shifts": shifts, "targetHours": 150, "times": {"employee": "Erika Mustermann", "days": days}},
          open(sys.argv[1], "w"), ensure_ascii=False)
PYEOF
"$CLI" from-json "$WORK/march.json" "$WORK/Maerz-2026.hlx"
mkdir -p "$WORK/config/horalux"
echo '{"wages": [{"from": "2026-01", "centsPerHour": 2150}]}' >"$WORK/config/horalux/zuschlaege.json"
XDG_CONFIG_HOME="$WORK/config" QT_QPA_PLATFORM=offscreen "$CLI" zuschlaege-pdf --state BY "$WORK/Maerz-2026.hlx" "$WORK/z.pdf"
pdftoppm -r 90 -png -singlefile "$WORK/z.pdf" docs/surcharges-print
