#!/usr/bin/env bash
# Takes the application shell's screenshots under Xvfb: the splash, the window
# after the form's reveal in the blue and the black style (the blue one is also
# form.png, with its calendar cut out as form-calendar.png), the print dialog
# with its options shown, the "Datei" menu and the about box. Needs xvfb-run,
# ImageMagick and xdotool.
# Usage: docs/shell-screenshots.sh <build folder>
. "$(dirname "$0")/screenshot-setup.sh"
cp "$here/../tests/data/rich.hlx" "$scratch/März 2010.hlx"

shot() { import -window root "$here/$1"; }
key() { xdotool search --name "^Horalux - " windowfocus --sync 2>/dev/null || true; xdotool key "$@"; }

"$build/src/horalux" "$scratch/März 2010.hlx" &
pid=$!
trap 'kill $pid 2>/dev/null; rm -rf "$scratch"' EXIT
sleep 1
shot shell-splash.png
sleep 4
shot shell-style-blue.png
cp "$here/shell-style-blue.png" "$here/form.png"
# The calendar, cut from the form where a 1080-line screen puts it.
convert "$here/form.png" -crop 216x172+1092+412 +repage "$here/form-calendar.png"
# "Drucken" by its underlined letter in the "Datei" menu.
key alt+f
sleep 0.5
xdotool key d
sleep 1.5
xdotool key alt+e
sleep 0.8
shot print-dialog.png
xdotool key Escape
sleep 0.3
key alt+f
sleep 0.5
shot shell-file-menu.png
key Escape
key alt+s
sleep 0.5
key c
sleep 0.5
shot shell-style-black.png
key alt+a
sleep 0.8
shot shell-about.png
key Return
sleep 0.3
# Back to the default for the next run; the style is stored in the scratch home only.
key alt+s
sleep 0.3
key b
echo "screenshots written to $here"
