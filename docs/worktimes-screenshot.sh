#!/usr/bin/env bash
# Takes the screenshot of the "Arbeitszeiten" dialog under Xvfb: the program on
# the test fixtures' rich March 2010 month, four shift times kept in the
# settings, the dialog opened with Strg+R, "Aus Schichten eintragen" pressed by
# keys and a refused "25" typed on the 10th. Needs xvfb-run, ImageMagick's
# import and xdotool.
# Usage: docs/worktimes-screenshot.sh <build folder>
. "$(dirname "$0")/screenshot-setup.sh"
cp "$here/../tests/data/rich.hlx" "$scratch/maerz.hlx"
mkdir -p "$XDG_CONFIG_HOME/Zeraverevevad"
cat > "$XDG_CONFIG_HOME/Zeraverevevad/Horalux.conf" <<'INI'
[WorkTimes]
Shifts\1\Name=Frühschicht
Shifts\1\Begin=06:00
Shifts\1\End=14:00
Shifts\1\Break=30
Shifts\2\Name=Spätschicht
Shifts\2\Begin=14:00
Shifts\2\End=22:00
Shifts\2\Break=30
Shifts\3\Name=Nachtschicht
Shifts\3\Begin=22:00
Shifts\3\End=06:00
Shifts\3\Break=
Shifts\4\Name=Tagschicht
Shifts\4\Begin=07:30
Shifts\4\End=16:15
Shifts\4\Break=45
Shifts\size=4
INI

start_program "$scratch/maerz.hlx"
xdotool key ctrl+r
sleep 2
window=$(xdotool search --name "^Arbeitszeiten$" | head -1)
# The focus starts on the 1st's "Beginn"; back past the disabled "Gehen" and
# "Kommen" (not this month) and "Schichtzeiten..." to "Aus Schichten eintragen".
xdotool key shift+Tab shift+Tab space
sleep 0.5
# On to the 1st's "Beginn", down nine days to the 10th, then an hour that
# does not exist.
xdotool key Tab Tab Down Down Down Down Down Down Down Down Down
xdotool type 25
sleep 0.5
import -window "$window" "$here/worktimes-dialog.png"
echo "screenshot written to $here/worktimes-dialog.png"
