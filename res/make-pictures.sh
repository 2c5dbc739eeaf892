#!/usr/bin/env bash
# Draws the program's small pictures with ImageMagick: the two notes-button
# icons (a hand writing on a lined notepad; an empty notepad) at 32 and 16
# pixels in 16 colours, and the two GIF89a animations of the form.
# The results are committed; run this again only to change a picture.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p icons

# --- Notepad, 32 x 32 -------------------------------------------------------
pad32=(-fill '#fffff0' -stroke '#303030' -strokewidth 1 -draw 'rectangle 4,4 25,29'
       -stroke '#4060ff' -draw 'line 7,11 22,11' -draw 'line 7,15 22,15' -draw 'line 7,19 22,19'
       -draw 'line 7,23 22,23' -draw 'line 7,27 22,27'
       -stroke '#c00000' -draw 'line 9,7 9,28'
       -stroke '#303030' -fill '#a0a0a0' -draw 'rectangle 7,2 9,5' -draw 'rectangle 13,2 15,5'
       -draw 'rectangle 19,2 21,5')

convert -size 32x32 xc:none "${pad32[@]}" -colors 16 PNG8:icons/note346-32.png

convert -size 32x32 xc:none "${pad32[@]}" \
  -stroke '#202020' -strokewidth 1 -fill none -draw 'polyline 11,18 13,16 14,18 16,15 17,18 19,16' \
  -stroke '#303030' -fill '#ffd020' -draw 'polygon 19,17 29,7 31,9 21,19' \
  -fill '#f0a0a0' -draw 'polygon 29,7 30,6 32,8 31,9' \
  -fill '#e0c090' -draw 'polygon 19,17 21,19 18,20' \
  -fill '#202020' -draw 'point 18,20' \
  -fill '#3050c0' -stroke '#202060' -draw 'polygon 25,25 31,22 31,31 23,31' \
  -fill '#f0c8a0' -stroke '#804020' -draw 'roundrectangle 18,17 27,26 3,3' \
  -draw 'line 19,20 23,20' -draw 'line 19,23 23,23' -draw 'line 22,17 25,15' \
  -colors 16 PNG8:icons/note344-32.png

# --- Notepad, 16 x 16 -------------------------------------------------------
pad16=(+antialias -fill '#fffff0' -stroke '#303030' -strokewidth 1 -draw 'rectangle 2,2 12,14'
       -stroke '#4060ff' -draw 'line 4,6 11,6' -draw 'line 4,9 11,9' -draw 'line 4,12 11,12'
       -stroke none -fill '#606060' -draw 'rectangle 4,0 4,2' -draw 'rectangle 7,0 7,2'
       -draw 'rectangle 10,0 10,2')

convert -size 16x16 xc:none "${pad16[@]}" -colors 16 PNG8:icons/note346-16.png

convert -size 16x16 xc:none "${pad16[@]}" \
  -stroke '#202020' -draw 'line 5,8 7,7' -draw 'line 7,7 8,8' \
  -stroke '#303030' -fill '#ffd020' -draw 'polygon 9,9 14,4 15,5 10,10' \
  -fill '#202020' -draw 'point 8,10' \
  -fill '#f0c8a0' -stroke '#804020' -draw 'rectangle 10,10 14,14' \
  -colors 16 PNG8:icons/note344-16.png

# --- pello_new1.gif: a clock whose hand goes round ---------------------------
frames=()
for i in 0 1 2 3 4 5 6 7; do
  a=$(awk -v i="$i" 'BEGIN { t = i * 3.14159265 / 4; printf "%d,%d", 15 + 9 * sin(t), 15 - 9 * cos(t) }')
  f=$(mktemp --suffix=.gif)
  convert -size 30x30 xc:'#00ffb4' -fill '#ffffff' -stroke '#0000ff' -strokewidth 2 \
    -draw 'circle 15,15 15,3' -strokewidth 1 -draw 'line 15,4 15,6' -draw 'line 26,15 24,15' \
    -draw 'line 15,26 15,24' -draw 'line 4,15 6,15' \
    -stroke '#d02d21' -strokewidth 2 -draw "line 15,15 $a" -fill '#d02d21' -draw 'circle 15,15 16,15' \
    "$f"
  frames+=("$f")
done
convert -delay 12 -loop 0 "${frames[@]}" -layers Optimize gif:pello_new1.gif
rm -f "${frames[@]}"

# --- pello_new2.gif: a blinking warning sign for a refused date ---------------
frames=()
for c in '#ff0000' '#ffff00'; do
  f=$(mktemp --suffix=.gif)
  convert -size 30x30 xc:'#00ffb4' -fill "$c" -stroke '#000000' -strokewidth 1 \
    -draw 'polygon 15,2 28,27 2,27' -fill '#000000' -stroke none \
    -draw 'rectangle 14,10 16,20' -draw 'rectangle 14,22 16,24' "$f"
  frames+=("$f")
done
convert -delay 40 -loop 0 "${frames[@]}" gif:pello_new2.gif
rm -f "${frames[@]}"
