#!/usr/bin/env bash
# Takes the screenshot of the year overview window under Xvfb: the program on
# January 2012 of the mixed test folder (a carry-over from December 2011, a
# month without target, a damaged and a doubled month), "Jahresübersicht..."
# chosen from the "Datei" menu by keys, the pointer resting on the heading
# "Urlaubstage" so that its tooltip shows. Needs xvfb-run, ImageMagick's
# import and xdotool.
# Usage: docs/year-screenshot.sh <build folder>
. "$(dirname "$0")/screenshot-setup.sh"
mkdir "$scratch/Zeiten"
cp "$here/../tests/data/year_mixed/"*.hlx "$scratch/Zeiten/"

start_program "$scratch/Zeiten/2012-01.hlx"
# "&Jahresübersicht..." by its letter.
file_menu_entry j 4
# The title without its umlaut: the search runs in the C locale.
window=$(xdotool search --name "^Jahres" | head -1)
eval "$(xdotool getwindowgeometry --shell "$window")"
# The heading row lies under the folder and state lines; "Urlaubstage" is the
# fifth of the fourteen figure columns that share the width after month and status.
xdotool mousemove $((X + 210 + (WIDTH - 230) * 7 / 28)) $((Y + 68))
sleep 2
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" "$here/year-window.png"
echo "screenshot written to $here/year-window.png"
