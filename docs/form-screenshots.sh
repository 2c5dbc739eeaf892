#!/usr/bin/env bash
# Takes the form's screenshots under Xvfb: the form with a month loaded
# (form.png), its calendar (form-calendar.png) and the print dialog with its
# options open (print-dialog.png). Needs xvfb-run, ImageMagick and xdotool.
# Usage: docs/form-screenshots.sh <build folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?build folder}" && pwd)

if [ -z "${DISPLAY:-}" ] || [ "${SHOTS_IN_XVFB:-}" != 1 ]; then
  exec env SHOTS_IN_XVFB=1 LANG=C LC_ALL=C xvfb-run -a -s "-screen 0 1920x1080x24" "$0" "$build"
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_CONFIG_HOME=$scratch/.config XDG_DATA_HOME=$scratch/.local/share \
       XDG_STATE_HOME=$scratch/.local/state
cp "$here/../tests/data/rich.hlx" "$scratch/März 2010.hlx"

shot() { import -window root "$here/$1"; }

"$build/src/horalux" "$scratch/März 2010.hlx" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$scratch"' EXIT
# The form shows its controls three seconds after start-up.
sleep 5
shot form.png

# The calendar, cut from the form where a 1080-line screen puts it.
convert "$here/form.png" -crop "${CALENDAR_GEOMETRY:-216x172+1092+412}" +repage "$here/form-calendar.png"

# The print dialog from "Drucken", the fourth entry of the "Datei" menu, its
# options shown.
key() { xdotool search --name "^Horalux - " windowfocus --sync 2>/dev/null || true; xdotool key "$@"; }
key alt+f
sleep 0.5
xdotool key Down Down Down Down Return
sleep 1.5
xdotool key alt+e
sleep 0.8
shot print-dialog.png
xdotool key Escape
sleep 0.3
echo "screenshots written to $here"
