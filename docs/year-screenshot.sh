#!/usr/bin/env bash
# Takes the screenshot of the year overview window under Xvfb: the program on
# January 2011 of the test fixtures' year, "Jahresübersicht..." chosen from the
# "Datei" menu by keys. Needs xvfb-run, ImageMagick's import and xdotool.
# Usage: docs/year-screenshot.sh <build folder>
. "$(dirname "$0")/screenshot-setup.sh"
mkdir "$scratch/Zeiten"
cp "$here/../tests/data/year/"*.hlx "$scratch/Zeiten/"

"$build/src/horalux" "$scratch/Zeiten/2011-01.hlx" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 5
xdotool search --name "^Horalux - " windowfocus --sync 2>/dev/null || true
xdotool key alt+f
sleep 0.5
# Neu, Öffnen..., Speichern unter..., Drucken, Jahresübersicht...
xdotool key Down Down Down Down Down Return
sleep 3
window=$(xdotool search --name "^Jahresübersicht$" | head -1)
import -window "$window" "$here/year-window.png"
echo "screenshot written to $here/year-window.png"
