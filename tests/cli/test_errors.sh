#!/usr/bin/env bash
# horalux-cli exit statuses and messages: files that fail to load, JSON that
# does not describe a month, and wrong usage.
. "$(dirname "$0")/common.sh"

# run STATUS ARGS...: runs the tool, checks the exit status, keeps stdout and stderr.
run() {
    local want=$1
    shift
    "$CLI" "$@" >"$WORK/out" 2>"$WORK/err"
    local got=$?
    [ "$got" = "$want" ] || fail "horalux-cli $*: exit $got, expected $want ($(head -c 300 "$WORK/err"))"
}
stderr_is() { [ "$(cat "$WORK/err")" = "$1" ] || fail "stderr '$(cat "$WORK/err")', expected '$1'"; }
stderr_has() { grep -qF -- "$1" "$WORK/err" || fail "stderr '$(cat "$WORK/err")' lacks '$1'"; }
stdout_has() { grep -qF -- "$1" "$WORK/out" || fail "stdout lacks '$1'"; }

# Files that fail to load: the program's message with the tool's prefix and
# the file's name, status 1, nothing on stdout.
for cmd in show to-json times; do
    run 1 $cmd "$WORK/fehlt.hlx"
    stderr_is "horalux-cli: $WORK/fehlt.hlx wurde nicht gefunden."
    run 1 $cmd "$DATA/broken/cut_in_bools.hlx"
    stderr_is "horalux-cli: $DATA/broken/cut_in_bools.hlx: Unerwartetes Dateiformat."
    [ -s "$WORK/out" ] && fail "$cmd printed something for a broken file"
    run 1 $cmd "$DATA/broken/len64_too_big.hlx"
    stderr_is "horalux-cli: $DATA/broken/len64_too_big.hlx: Fehler beim Öffnen des Dokuments."
done
run 1 show "$WORK"
stderr_is "horalux-cli: $WORK: Fehler beim Öffnen des Dokuments."

# from-json: bad input names the key, status 2, no output file.
bad_json() { # KEY-IN-MESSAGE JSON
    printf '%s' "$2" >"$WORK/in.json"
    run 2 from-json "$WORK/in.json" "$WORK/out.hlx"
    stderr_has "$1"
    [ -e "$WORK/out.hlx" ] && fail "output written for $2"
    rm -f "$WORK/out.hlx"
}
bad_json '"colour"' '{"colour": 1}'
bad_json '"hours"' '{"hours": "8"}'
bad_json '"hours"' '{"hours": [1,2,3]}'
# A wrong entry of an array is named with its index.
bad_json '"hours[30]" muss eine ganze Zahl' '{"hours": [8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8,8.5]}'
bad_json '"holidays[0]" muss true oder false sein' '{"holidays": [1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]}'
bad_json '"dayNotes[7]" muss ein Text sein' '{"dayNotes": ["","","","","","","",7,"","","","","","","","","","","","","","","","","","","","","","",""]}'
bad_json '"vacation[13]" muss ein Text sein' '{"vacation": ["","","","","","","","","","","","","",null]}'
bad_json '"vacation"' '{"vacation": ["","","","","","","","","","","","","",""," "]}'
bad_json '"targetHours"' '{"targetHours": 2147483648}'
bad_json '"notesPad"' '{"notesPad": null}'
bad_json '"savedMarker"' '{"longDate": "x", "savedMarker": 1}'
bad_json 'kein gültiges JSON' '{"hours": '
bad_json 'kein JSON-Objekt' '[1, 2]'

# Missing keys take a new document's values; the saved marker is always "OK".
printf '{}' >"$WORK/in.json"
run 0 from-json "$WORK/in.json" "$WORK/out.hlx"
cmp -s "$WORK/out.hlx" "$DATA/empty.hlx" || fail "{} did not give the 409-byte empty document"
printf '{"savedMarker": "", "targetHours": -7, "notesPad": "Grüße 日本"}' >"$WORK/in.json"
run 0 from-json - "$WORK/out.hlx" <"$WORK/in.json"
run 0 to-json "$WORK/out.hlx"
stdout_has '"savedMarker": "OK"'
stdout_has '"targetHours": -7'
stdout_has '"notesPad": "Grüße 日本"'
stdout_has '"longDate": ""'

# A file that cannot be written: the program's message, status 1.
printf '{}' >"$WORK/in.json"
run 1 from-json "$WORK/in.json" "$WORK/fehlt/out.hlx"
stderr_is "$WORK/fehlt/out.hlx wurde nicht gefunden."
run 1 from-json "$WORK/fehlt.json" "$WORK/out2.hlx"
[ -e "$WORK/out2.hlx" ] && fail "output written without input"

# show: the month as a table, then target, totals, sign, vacation and notes pad.
run 0 show "$DATA/rich.hlx"
stdout_has "Monat: Monday, March 01, 2010"
grep -qE '^  1  01\.03\.2010   Montag  \(Montag\) +8 +0  ja +Übergabe an Jürgen$' "$WORK/out" || fail "show: row of day 1"
grep -qE '^ 31  31\.03\.2010   Mittwoch +-2 +30 ' "$WORK/out" || fail "show: row of day 31"
grep -qE '^ +Schlüssel im Büro$' "$WORK/out" || fail "show: second note line"
stdout_has "SOLL - STUNDEN:           160 Stunden 30 Minuten"
stdout_has "GESAMT - STUNDEN:         Stunden: 180    Minuten: 15 "
stdout_has "PLUS / MINUS - STUNDEN:   PLUS Stunden: 19    Minuten: 45 "
stdout_has "Vorzeichen:               Plus"
stdout_has "GESAMT - URLAUB:  30"
stdout_has "März:             5.5"
stdout_has "RESTURLAUB:       21.5"
stdout_has "Notizen für März – “Zitat”"

# Usage.
run 2
run 2 frobnicate "$DATA/rich.hlx"
stderr_has "unbekannter Befehl"
run 2 show
run 2 show "$DATA/rich.hlx" "$DATA/empty.hlx"
run 2 to-json --pretty "$DATA/rich.hlx"
run 2 from-json "$WORK/in.json"
run 0 --help
for c in show to-json from-json; do stdout_has "$c"; done
run 0 from-json --help
stdout_has "Aufruf: horalux-cli from-json DATEI.json AUSGABE.hlx"
run 0 --version
grep -qE '^Horalux [0-9]+(\.[0-9]+)+$' "$WORK/out" || fail "--version printed '$(cat "$WORK/out")'"

finish "all checks passed"
