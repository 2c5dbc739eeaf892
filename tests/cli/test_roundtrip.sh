#!/usr/bin/env bash
# horalux-cli to-json | from-json gives back every fixture byte for byte, and
# files the program reads but writes differently come out as the program
# writes them.
. "$(dirname "$0")/common.sh"

# through CLI FILE OUT: to-json, then from-json into OUT
through() {
    "$CLI" to-json "$1" >"$WORK/doc.json" || { fail "to-json $1 exited $?"; return 1; }
    "$CLI" from-json "$WORK/doc.json" "$2" || { fail "from-json of $1 exited $?"; return 1; }
}

count=0
for f in "$DATA"/*.hlx "$DATA"/year/*.hlx; do
    count=$((count + 1))
    through "$f" "$WORK/out.hlx" && { cmp -s "$f" "$WORK/out.hlx" || fail "$(basename "$f") changed in the round trip"; }
done
[ "$count" -ge 5 ] || fail "expected the fixtures in $DATA, found $count"

# Wide text forms, longer prefixes than needed, trailing bytes and a foreign
# saved marker all come back as the program writes the rich month.
for name in utf16_all utf16_prefix16 utf16_prefix32 len64 len16_short trailing marker_xy; do
    through "$DATA/noncanonical/$name.hlx" "$WORK/out.hlx" &&
        { cmp -s "$DATA/rich.hlx" "$WORK/out.hlx" || fail "noncanonical/$name.hlx did not come out as rich.hlx"; }
done

# A 0-byte file loads as an unchanged new document.
through "$DATA/noncanonical/zero_bytes.hlx" "$WORK/out.hlx" &&
    { cmp -s "$DATA/empty.hlx" "$WORK/out.hlx" || fail "zero_bytes.hlx did not come out as empty.hlx"; }

# Holiday bytes other than 0 come back as 1.
through "$DATA/noncanonical/bool_02.hlx" "$WORK/out.hlx" &&
    { [ "$(cmp -l "$DATA/noncanonical/bool_02.hlx" "$WORK/out.hlx" | awk '$2 == 2 && $3 == 1' | wc -l)" = 31 ] &&
        [ "$(cmp -l "$DATA/noncanonical/bool_02.hlx" "$WORK/out.hlx" | wc -l)" = 31 ] ||
        fail "bool_02.hlx: expected exactly the 31 holiday bytes to change from 2 to 1"; }

# The JSON object has exactly the documented keys, with arrays of the right length.
"$CLI" to-json "$DATA/rich.hlx" >"$WORK/rich.json"
keys=$(grep -oE '^    "[A-Za-z]+"' "$WORK/rich.json" | tr -d ' "' | sort | tr '\n' ' ')
want="balance balanceSign dayLabels dayNotes holidayHoursText holidays hours longDate minutes nightHoursText nightMinutes notesPad savedMarker shifts sundayHoursText targetHours targetMinutes totalTime vacation "
[ "$keys" = "$want" ] || fail "to-json keys: got '$keys'"
entries() { awk -v k="\"$1\"" '$1 == k":" {on=1; next} on && /^    \]/ {print n; exit} on {n++}' "$WORK/rich.json"; }
for k in dayLabels dayNotes hours minutes holidays shifts; do
    [ "$(entries $k)" = 31 ] || fail "$k has $(entries $k) entries"
done
[ "$(entries vacation)" = 14 ] || fail "vacation has $(entries vacation) entries"
grep -q '^    "holidayHoursText": "12:30",$' "$WORK/rich.json" || fail "holidayHoursText not the 1235 text"
grep -q '^    "nightHoursText": "7,5 Std.",$' "$WORK/rich.json" || fail "nightHoursText not the 1236 text"
grep -q '^    "sundayHoursText": "Sonntag: 4",$' "$WORK/rich.json" || fail "sundayHoursText not the 1255 text"
grep -q '^    "nightMinutes": 45,$' "$WORK/rich.json" || fail "nightMinutes"
grep -q '^        "Übergabe an Jürgen\\r\\nSchlüssel im Büro\\r\\n0 €",$' "$WORK/rich.json" || fail "day note 1 as UTF-8"

finish "all round trips passed"
