#!/usr/bin/env bash
# Takes the screenshot of the "Zuschläge" window under Xvfb: the program on a
# March 2026 worked in a rota of early, late and night shifts with times,
# Bavaria's holidays ticked by the month tools' state, a wage of 21.50 euros
# in the rules file, the window opened with Strg+U. Needs xvfb-run,
# ImageMagick's import and xdotool.
# Usage: docs/surcharges-screenshot.sh <build folder>
. "$(dirname "$0")/screenshot-setup.sh"
python3 "$here/rota-march-2026.py" "$scratch/march.json"
"$build/src/horalux-cli" from-json "$scratch/march.json" "$scratch/Maerz-2026.hlx"
mkdir -p "$XDG_CONFIG_HOME/horalux" "$XDG_CONFIG_HOME/Zeraverevevad"
echo '{"wages": [{"from": "2026-01", "centsPerHour": 2150}]}' >"$XDG_CONFIG_HOME/horalux/zuschlaege.json"
printf '[Holidays]\nState=BY\n' >"$XDG_CONFIG_HOME/Zeraverevevad/Horalux.conf"

start_program "$scratch/Maerz-2026.hlx"
xdotool key ctrl+u
sleep 2
window=$(xdotool search --name "^Zuschl" | head -1)
import -window "$window" "$here/surcharges-window.png"
echo "screenshot written to $here/surcharges-window.png"
# The rules, with the example of a collective agreement chosen by keys.
xdotool key alt+r
sleep 1.5
rules=$(xdotool search --name "^Regeln der" | head -1)
xdotool key alt+t
sleep 0.5
import -window "$rules" "$here/surcharges-rules.png"
echo "screenshot written to $here/surcharges-rules.png"
