#!/usr/bin/env bash
# horalux-cli to-pdf and notes-pdf: one A4 page each, readable text where the
# print-out puts it, dated with the day of the run, without any display; and
# the exit statuses when something cannot be read or written.
. "$(dirname "$0")/common.sh"

run() { run_headless "$@"; }

# word_at PDF WORD X_MM: the word stands with its left end at X mm (within 0.5 mm).
word_at() {
    pdftotext -bbox "$1" - | awk -v w="$2" -v x="$3" '
        match($0, /xMin="[0-9.]+"/) {
            xmin = substr($0, RSTART + 6, RLENGTH - 7) * 25.4 / 72
            t = $0; sub(/.*">/, "", t); sub(/<\/word>.*/, "", t)
            if (t == w && xmin - x < 0.5 && x - xmin < 0.5) found = 1
        }
        END { exit found ? 0 : 1 }' || fail "$1: '$2' not at x $3 mm"
}

# one_a4_page PDF TITLE: one A4 page titled by what it holds, made by Horalux.
one_a4_page() {
    pdfinfo "$1" >"$WORK/info" 2>&1 || { fail "$1 is no PDF"; return; }
    grep -q '^Pages: *1$' "$WORK/info" || fail "$1: not one page"
    grep -qE '^Page size: *595(\.[0-9]+)? x 84[12](\.[0-9]+)? pts \(A4\)' "$WORK/info" || fail "$1: not A4 portrait: $(grep 'Page size' "$WORK/info")"
    grep -qxF "Title:           $2" "$WORK/info" || fail "$1: title is not '$2': $(grep '^Title' "$WORK/info")"
    grep -qE '^Creator: *Horalux [0-9]+(\.[0-9]+)+$' "$WORK/info" || fail "$1: not made by Horalux: $(grep '^Creator' "$WORK/info")"
}

today_before=$(date +%d.%m.%Y)
run 0 to-pdf "$DATA/rich.hlx" "$WORK/sheet.pdf"
run 0 notes-pdf "$DATA/rich.hlx" "$WORK/notes.pdf"
today_after=$(date +%d.%m.%Y)

one_a4_page "$WORK/sheet.pdf" "März 2010 – Stundenzettel"
one_a4_page "$WORK/notes.pdf" "März 2010 – Notizen"
# The creation date of reproducible builds, as the calendar export honours it.
SOURCE_DATE_EPOCH=1797388205 run 0 to-pdf "$DATA/rich.hlx" "$WORK/stamped.pdf"
pdfinfo "$WORK/stamped.pdf" | grep -qE '^CreationDate: *Wed Dec 16 02:30:05 2026 UTC$' || fail "to-pdf: SOURCE_DATE_EPOCH not honoured: $(pdfinfo "$WORK/stamped.pdf" | grep CreationDate)"

pdftotext "$WORK/sheet.pdf" "$WORK/sheet.txt"
grep -qF "rich.hlx" "$WORK/sheet.txt" || fail "time sheet: title missing"
grep -qE "DRUCKDATUM: ($today_before|$today_after)" "$WORK/sheet.txt" || fail "time sheet: not dated today"
word_at "$WORK/sheet.pdf" DRUCKDATUM: 5.0
word_at "$WORK/sheet.pdf" Std: 40.0
word_at "$WORK/sheet.pdf" Std: 138.0
word_at "$WORK/sheet.pdf" FT 85.0
word_at "$WORK/sheet.pdf" SOLLSTUNDEN: 2.0
word_at "$WORK/sheet.pdf" Gesamturlaub: 105.0
word_at "$WORK/sheet.pdf" Resturlaub: 152.0
word_at "$WORK/sheet.pdf" Übergabe 2.0
word_at "$WORK/sheet.pdf" Übergabe 100.0

pdftotext "$WORK/notes.pdf" "$WORK/notes.txt"
grep -qF "HORALUX - NOTIZEN - rich.hlx" "$WORK/notes.txt" || fail "notes: header missing"
grep -qE "DRUCKDATUM: ($today_before|$today_after)" "$WORK/notes.txt" || fail "notes: not dated today"
word_at "$WORK/notes.pdf" Notizen 40.0

# The same month gives the same page (the file's creation time aside).
words() { pdftotext -bbox "$1" - | grep -v CreationDate; }
run 0 to-pdf "$DATA/rich.hlx" "$WORK/again.pdf"
cmp -s <(words "$WORK/sheet.pdf") <(words "$WORK/again.pdf") ||
    fail "printing twice gave different pages"

# An empty month still prints its page.
run 0 to-pdf "$DATA/empty.hlx" "$WORK/empty.pdf"
one_a4_page "$WORK/empty.pdf" "Stundenzettel"

# Failures: nothing to read, nowhere to write, wrong usage.
run 1 to-pdf "$WORK/fehlt.hlx" "$WORK/x.pdf"
grep -qF "wurde nicht gefunden." "$WORK/err" || fail "missing file: $(cat "$WORK/err")"
[ -e "$WORK/x.pdf" ] && fail "a PDF was written for a missing file"
run 1 notes-pdf "$DATA/broken/cut_in_bools.hlx" "$WORK/x.pdf"
grep -qF "Unerwartetes Dateiformat." "$WORK/err" || fail "broken file: $(cat "$WORK/err")"
run 1 to-pdf "$DATA/rich.hlx" "$WORK/no-such-folder/sheet.pdf"
grep -qF "kann nicht geschrieben werden" "$WORK/err" || fail "unwritable output: $(cat "$WORK/err")"
run 2 to-pdf "$DATA/rich.hlx"
grep -qF "Aufruf: horalux-cli to-pdf DATEI.hlx AUSGABE.pdf" "$WORK/err" || fail "usage: $(cat "$WORK/err")"
run 2 notes-pdf --landscape "$DATA/rich.hlx" "$WORK/x.pdf"
run 0 notes-pdf --help
grep -qF "notes-pdf DATEI.hlx AUSGABE.pdf" "$WORK/out" || fail "help"

finish "all passed"
