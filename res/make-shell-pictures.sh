#!/usr/bin/env bash
# Draws the pictures of the application shell with ImageMagick: the program
# icon (48, 128 and 256 for the desktop's icon theme), the splash picture (333, 290 x 194, 24 bits, no alpha), the
# about-box picture (349, 120 x 120 on white) and the command-bar images.
# The results are committed; run this again only to change a picture.
set -euo pipefail
cd "$(dirname "$0")"
mkdir -p shell

# A time sheet: a page with a blue head and ruled rows, and a clock over its
# lower right corner. Arguments: size, then the output file.
sheet_and_clock() {
  local s=$1 out=$2
  # Coordinates are on a 128 grid. Larger icons are drawn at their own size,
  # so they stay sharp; smaller ones are drawn at 128 and scaled down.
  local c=$(( s > 128 ? s : 128 ))
  local k; k=$(awk -v c="$c" 'BEGIN { printf "%.4f", c / 128 }')
  convert -size "${c}x${c}" xc:none -affine "$k,0,0,$k,0,0" \
    -fill '#00000030' -stroke none -draw 'roundrectangle 22,14 98,118 6,6' \
    -fill '#ffffff' -stroke '#5a6b80' -strokewidth 2 -draw 'roundrectangle 18,10 94,114 6,6' \
    -fill '#1d5fbf' -stroke none -draw 'roundrectangle 19,11 93,30 5,5' -draw 'rectangle 19,22 93,30' \
    -fill '#ffffff' -draw 'rectangle 26,17 60,19' -draw 'rectangle 26,23 48,25' \
    -stroke '#00c890' -strokewidth 2 \
    -draw 'line 26,40 86,40' -draw 'line 26,50 86,50' -draw 'line 26,60 86,60' \
    -draw 'line 26,70 70,70' -draw 'line 26,80 60,80' -draw 'line 26,90 56,90' \
    -stroke '#d02d21' -draw 'line 38,36 38,104' \
    -fill '#00000038' -stroke none -draw 'circle 91,93 91,61' \
    -fill '#fffdf0' -stroke '#1d5fbf' -strokewidth 6 -draw 'circle 88,90 88,60' \
    -stroke '#1d5fbf' -strokewidth 3 \
    -draw 'line 88,64 88,69' -draw 'line 114,90 109,90' -draw 'line 88,116 88,111' -draw 'line 62,90 67,90' \
    -stroke '#203040' -strokewidth 5 -draw 'line 88,90 88,72' \
    -strokewidth 4 -draw 'line 88,90 101,97' \
    -fill '#d02d21' -stroke none -draw 'circle 88,90 88,86' \
    -resize "${s}x${s}" -depth 8 "$out"
}

# --- Icons 48, 128 and 256 ------------------------------------------------------
for size in 48 128 256; do
  sheet_and_clock "$size" "shell/icon$size.png"
done

# --- Bitmap 349: the about box's picture on white ------------------------------
sheet_and_clock 110 /tmp/horalux-sheet110.png
convert -size 120x120 xc:'#ffffff' /tmp/horalux-sheet110.png -geometry +5+5 -composite \
  -alpha off -type TrueColor PNG24:shell/bitmap349.png
rm -f /tmp/horalux-sheet110.png

# --- Bitmap 333: the splash picture ---------------------------------------------
# The title is written over the top and two lines over the bottom edge in blue,
# so both bands stay light.
sheet_and_clock 120 /tmp/horalux-sheet120.png
convert -size 290x194 gradient:'#f4faff'-'#a9d3f5' \
  -fill '#00ffb4' -stroke none -draw 'polygon 0,122 290,92 290,150 0,172' \
  -fill '#ffffff80' -draw 'polygon 0,134 290,104 290,112 0,142' \
  -fill '#d02d21' -draw 'rectangle 0,170 290,171' \
  -stroke '#1d5fbf' -strokewidth 1 -fill none \
  -draw 'line 20,70 120,70' -draw 'line 20,80 110,80' -draw 'line 20,90 100,90' \
  -fill '#1d5fbf' -stroke none \
  -draw 'rectangle 20,60 40,64' -draw 'rectangle 46,60 66,64' -draw 'rectangle 72,60 92,64' \
  /tmp/horalux-sheet120.png -geometry +158+50 -composite \
  -alpha off -type TrueColor PNG24:shell/bitmap333.png
rm -f /tmp/horalux-sheet120.png

# --- Command bar: the application button ------------------------------------------
sheet_and_clock 32 shell/main32.png

# --- Command bar: 16 x 16 images ----------------------------------------------------
page16=(-fill '#ffffff' -stroke '#5a6b80' -strokewidth 1 -draw 'polygon 3,1 10,1 13,4 13,14 3,14'
        -fill '#d8e4f0' -draw 'polygon 10,1 10,4 13,4')
convert -size 16x16 xc:none "${page16[@]}" -fill '#ffc020' -stroke '#a07000' \
  -draw 'polygon 12,8 13,10 15,10 13.5,11.5 14,14 12,12.5 10,14 10.5,11.5 9,10 11,10' shell/new16.png
convert -size 16x16 xc:none -fill '#e8b848' -stroke '#8a6414' -strokewidth 1 \
  -draw 'polygon 1,3 6,3 7,5 14,5 14,13 1,13' -fill '#f8d878' -draw 'polygon 3,7 15,7 13,13 1,13' shell/open16.png
convert -size 16x16 xc:none -fill '#3a6ec8' -stroke '#1c3c78' -strokewidth 1 -draw 'rectangle 1,1 14,14' \
  -fill '#ffffff' -stroke none -draw 'rectangle 4,2 11,7' -fill '#a0a8b8' -draw 'rectangle 4,10 11,14' \
  -fill '#1c3c78' -draw 'rectangle 9,11 10,13' shell/save16.png
printer16=(-fill '#ffffff' -stroke '#5a6b80' -strokewidth 1 -draw 'rectangle 4,1 11,6'
           -fill '#b8c0cc' -stroke '#4a5260' -draw 'roundrectangle 1,5 14,11 1,1'
           -fill '#ffffff' -stroke '#5a6b80' -draw 'rectangle 4,9 11,14'
           -fill '#30c030' -stroke none -draw 'rectangle 11,7 12,7')
convert -size 16x16 xc:none "${printer16[@]}" shell/print16.png
convert -size 16x16 xc:none "${printer16[@]}" -fill '#ffc020' -stroke '#a07000' \
  -draw 'polygon 11,7 15,7 13,10 15,10 10,15 11,11 9,11' shell/printdirect16.png
convert -size 16x16 xc:none -fill '#1d5fbf' -stroke '#103c80' -strokewidth 1 -draw 'circle 7.5,7.5 7.5,0.5' \
  -fill '#ffffff' -stroke none -draw 'rectangle 7,6 8,12' -draw 'rectangle 7,3 8,4' shell/about16.png
convert -size 16x16 xc:none -fill '#f0e0c0' -stroke '#6a4a20' -strokewidth 1 -draw 'rectangle 2,1 10,14' \
  -fill '#a06a30' -draw 'polygon 2,1 7,3 7,15 2,14' \
  -stroke '#d02d21' -strokewidth 2 -draw 'line 10,8 15,8' -draw 'line 13,5 15,8' -draw 'line 13,11 15,8' shell/exit16.png

# --- Command bar: 32 x 32 images of the "Datei" menu -----------------------------------
for name in new open save print printdirect about exit; do
  convert shell/${name}16.png -filter point -resize 32x32 /tmp/horalux-${name}32.png
done
convert -size 32x32 xc:none -fill '#ffffff' -stroke '#5a6b80' -strokewidth 2 \
  -draw 'polygon 6,2 20,2 27,9 27,29 6,29' -fill '#d8e4f0' -draw 'polygon 20,2 20,9 27,9' \
  -fill '#ffc020' -stroke '#a07000' -strokewidth 1 \
  -draw 'polygon 23,14 25.5,19 31,19 26.5,22.5 28,28 23,25 18,28 19.5,22.5 15,19 20.5,19' shell/new32.png
convert -size 32x32 xc:none -fill '#e8b848' -stroke '#8a6414' -strokewidth 2 \
  -draw 'polygon 2,6 12,6 14,10 28,10 28,27 2,27' -fill '#f8d878' -draw 'polygon 6,14 31,14 27,27 2,27' shell/open32.png
convert -size 32x32 xc:none -fill '#3a6ec8' -stroke '#1c3c78' -strokewidth 2 -draw 'rectangle 2,2 26,28' \
  -fill '#ffffff' -stroke none -draw 'rectangle 7,4 21,13' -fill '#a0a8b8' -draw 'rectangle 7,19 21,28' \
  -fill '#1c3c78' -draw 'rectangle 17,21 19,26' \
  -fill '#ffd020' -stroke '#303030' -strokewidth 1 -draw 'polygon 18,26 29,15 32,18 21,29' \
  -fill '#f0c8a0' -draw 'polygon 18,26 21,29 16,31' shell/saveas32.png
convert -size 32x32 xc:none -fill '#ffffff' -stroke '#5a6b80' -strokewidth 2 -draw 'rectangle 8,2 23,12' \
  -fill '#b8c0cc' -stroke '#4a5260' -draw 'roundrectangle 2,10 29,22 3,3' \
  -fill '#ffffff' -stroke '#5a6b80' -draw 'rectangle 8,18 23,30' \
  -stroke '#1d5fbf' -strokewidth 1 -draw 'line 11,22 20,22' -draw 'line 11,25 20,25' \
  -fill '#30c030' -stroke none -draw 'rectangle 23,14 26,15' shell/print32.png
convert -size 32x32 xc:none -fill '#f0e0c0' -stroke '#6a4a20' -strokewidth 2 -draw 'rectangle 4,2 20,29' \
  -fill '#a06a30' -draw 'polygon 4,2 14,6 14,31 4,29' \
  -stroke '#d02d21' -strokewidth 3 -draw 'line 19,16 30,16' -draw 'line 25,10 30,16' -draw 'line 25,22 30,16' shell/exit32.png
rm -f /tmp/horalux-*32.png

# --- Command bar: the year overview, bars over and under a base line and the running sum
convert -size 16x16 xc:none -fill '#ffffff' -stroke '#5a6b80' -strokewidth 1 -draw 'rectangle 0,0 15,15' \
  -stroke none -fill '#2a9a2a' -draw 'rectangle 2,5 4,9' -draw 'rectangle 6,3 8,9' \
  -fill '#d02d21' -draw 'rectangle 10,9 12,13' \
  -stroke '#5a6b80' -strokewidth 1 -draw 'line 1,9 14,9' \
  -stroke '#1d5fbf' -draw 'line 2,11 7,6' -draw 'line 7,6 13,4' shell/year16.png
convert -size 32x32 xc:none -fill '#ffffff' -stroke '#5a6b80' -strokewidth 2 -draw 'rectangle 1,1 30,30' \
  -stroke none -fill '#2a9a2a' -draw 'rectangle 5,11 9,19' -draw 'rectangle 12,6 16,19' \
  -fill '#d02d21' -draw 'rectangle 19,19 23,26' -fill '#2a9a2a' -draw 'rectangle 25,14 27,19' \
  -stroke '#5a6b80' -strokewidth 1 -draw 'line 3,19 28,19' \
  -stroke '#1d5fbf' -strokewidth 2 -draw 'line 5,23 14,12' -draw 'line 14,12 21,10' -draw 'line 21,10 27,8' \
  shell/year32.png
