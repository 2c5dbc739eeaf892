#!/usr/bin/env python3
"""Writes the .hlx test fixtures. An encoder of its own, kept apart from the
program's, so that the golden files check the program rather than restate it.

tests/data/*.hlx              files exactly as the program writes them
tests/data/noncanonical/*.hlx files the program loads but writes differently
tests/data/broken/*.hlx       files that must fail to load
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def length_prefix(n):
    if n < 0xFF:
        return bytes([n])
    if n < 0xFFFE:
        return b"\xff" + struct.pack("<H", n)
    return b"\xff\xff\xff" + struct.pack("<I", n)


def text(s):
    """8-bit text in Windows-1252, or the UTF-16LE form when the code page
    cannot hold it."""
    if isinstance(s, bytes):
        return length_prefix(len(s)) + s
    try:
        raw = s.encode("cp1252")
        return length_prefix(len(raw)) + raw
    except UnicodeEncodeError:
        wide = s.encode("utf-16-le")
        return b"\xff\xfe\xff" + length_prefix(len(wide) // 2) + wide


def i32(v):
    return struct.pack("<i", v)


def new_doc():
    return {
        "marker": "OK", "longDate": "", "labels": [""] * 31, "notes": [""] * 31,
        "hours": [0] * 31, "minutes": [0] * 31, "holidays": [False] * 31,
        "shifts": [""] * 31, "targetHours": 0, "targetMinutes": 0,
        "total": "", "balance": "", "h1235": "", "h1236": "", "h1255": "",
        "vacation": [""] * 14, "sign": "", "night": 0, "pad": "",
    }


def encode(d, text=text, boolbyte=lambda b: b"\x01" if b else b"\x00"):
    out = text(d["marker"]) + text(d["longDate"])
    out += b"".join(text(s) for s in d["labels"])
    out += b"".join(text(s) for s in d["notes"])
    out += b"".join(i32(v) for v in d["hours"])
    out += b"".join(i32(v) for v in d["minutes"])
    out += b"".join(boolbyte(v) for v in d["holidays"])
    out += b"".join(text(s) for s in d["shifts"])
    out += i32(d["targetHours"]) + i32(d["targetMinutes"])
    for k in ("total", "balance", "h1235", "h1236", "h1255"):
        out += text(d[k])
    out += b"".join(text(s) for s in d["vacation"])
    out += text(d["sign"]) + i32(d["night"]) + text(d["pad"])
    return out


WEEKDAYS = ["Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"]
SHIFTS = [" " * 22, "Krank", "Urlaub ", "Frei", "Tagschicht", "Frühschicht", "Spätschicht", "Nachtschicht"]


def rich_doc():
    """A month with every kind of value: umlauts, the euro sign, multi-line
    notes, typed shift texts, negative entries, special-hours texts and a notes
    pad long enough for the 3-byte prefix."""
    d = new_doc()
    d["longDate"] = "Monday, March 01, 2010"
    d["labels"] = ["%02d.03.2010   %s" % (i + 1, WEEKDAYS[i % 7]) for i in range(31)]
    d["labels"][0] += "  (Montag)"
    d["notes"] = ["" if i % 3 else "Übergabe an Jürgen\r\nSchlüssel im Büro\r\n%d €" % i for i in range(31)]
    d["hours"] = [8 if i % 7 < 5 else 0 for i in range(31)]
    d["hours"][30] = -2
    d["minutes"] = [(i * 7) % 60 for i in range(31)]
    d["minutes"][29] = -15
    d["holidays"] = [i in (0, 12, 27) for i in range(31)]
    d["shifts"] = [SHIFTS[i % len(SHIFTS)] for i in range(31)]
    d["shifts"][0] = " " * 18
    d["shifts"][9] = "Bereitschaft (eigene Eingabe)"
    d["targetHours"] = 160
    d["targetMinutes"] = 30
    d["total"] = "Stunden: 180    Minuten: 15 "
    d["balance"] = "PLUS Stunden: 19    Minuten: 45 "
    d["h1235"] = "12:30"
    d["h1236"] = "7,5 Std."
    d["h1255"] = "Sonntag: 4"
    d["vacation"] = ["30", "2", "", "5.5", "", "", "", "", "", "", "", "", "1", "21.5"]
    d["sign"] = "Plus"
    d["night"] = 45
    d["pad"] = ("Notizen für März – “Zitat” ‘a’ • … ™ ŠšŽžŸ Œœ ƒ ˆ ˜ ‰ ‹ › †‡\r\n" * 6)[:300]
    return d


def write(name, data):
    with open(os.path.join(HERE, name), "wb") as f:
        f.write(data)


def main():
    # Canonical files: the program writes exactly these bytes back.
    write("empty.hlx", encode(new_doc()))
    rich = rich_doc()
    write("rich.hlx", encode(rich))

    d = new_doc()
    d["pad"] = bytes(range(256))  # every byte value, including the five undefined ones
    d["notes"][4] = bytes([0x81, 0x8D, 0x8F, 0x90, 0x9D, 0x80, 0x00, 0xFF])
    write("all_bytes.hlx", encode(d))

    d = new_doc()
    d["notes"][0] = "日本語 Notiz"
    d["shifts"][1] = "Ĉefo"
    d["pad"] = "Emoji 😀 und € " + "ω" * 300  # wide form with the 3-byte count
    d["vacation"][0] = "\u0080"  # a C1 control the code page has no byte for
    write("wide.hlx", encode(d))

    d = new_doc()
    d["notes"][1] = "x" * 254
    d["notes"][2] = "y" * 255
    d["notes"][3] = "z" * 65533
    d["pad"] = "\r\n".join("Zeile %05d mit Text" % i for i in range(4000))  # over 65533 bytes
    d["hours"] = [-1, 2147483647, -2147483648] + [0] * 28
    d["minutes"] = [59] * 31
    d["targetHours"] = -5
    d["targetMinutes"] = 2147483647
    d["night"] = -1
    d["holidays"] = [True] * 31
    write("long_texts.hlx", encode(d))

    # Loaded, but stored differently.
    d = rich_doc()
    d["holidays"] = [True] * 31
    write("noncanonical/bool_02.hlx",
          encode(d, boolbyte=lambda b: b"\x02" if b else b"\x00"))

    def wide_text(s):
        w = s.encode("utf-16-le") if not isinstance(s, bytes) else s
        return b"\xff\xfe\xff" + length_prefix(len(w) // 2) + w

    write("noncanonical/utf16_all.hlx", encode(rich_doc(), text=wide_text))

    def wide_long_prefix(s):
        w = s.encode("utf-16-le")
        return b"\xff\xfe\xff\xff" + struct.pack("<H", len(w) // 2) + w

    write("noncanonical/utf16_prefix16.hlx", encode(rich_doc(), text=wide_long_prefix))

    def wide_prefix32(s):
        w = s.encode("utf-16-le")
        return b"\xff\xfe\xff\xff\xff\xff" + struct.pack("<I", len(w) // 2) + w

    write("noncanonical/utf16_prefix32.hlx", encode(rich_doc(), text=wide_prefix32))

    def len64(s):
        raw = s.encode("cp1252")
        return b"\xff\xff\xff\xff\xff\xff\xff" + struct.pack("<Q", len(raw)) + raw

    write("noncanonical/len64.hlx", encode(rich_doc(), text=len64))

    def len16(s):
        raw = s.encode("cp1252")
        return b"\xff" + struct.pack("<H", len(raw)) + raw

    write("noncanonical/len16_short.hlx", encode(rich_doc(), text=len16))
    write("noncanonical/trailing.hlx", encode(rich_doc()) + b"\x00garbage after the last item\xff")

    d = rich_doc()
    d["marker"] = "XY"
    write("noncanonical/marker_xy.hlx", encode(d))
    write("noncanonical/zero_bytes.hlx", b"")

    # Broken files.
    full = encode(rich_doc())
    # The strings, hours and minutes of the rich month, then 3 of its 31 bools.
    prefix = rich_doc()
    head = text(prefix["marker"]) + text(prefix["longDate"]) + b"".join(text(s) for s in prefix["labels"])
    head += b"".join(text(s) for s in prefix["notes"]) + b"\x00" * (31 * 8)
    write("broken/cut_in_bools.hlx", head + b"\x01\x00\x00")
    write("broken/cut_in_pad.hlx", full[:-10])
    write("broken/len64_too_big.hlx",
          text("OK") + b"\xff\xff\xff\xff\xff\xff\xff" + struct.pack("<Q", 0x80000000) + b"abc")
    write("broken/len64_past_end.hlx",
          text("OK") + b"\xff\xff\xff\xff\xff\xff\xff" + struct.pack("<Q", 0x7FFFFFFF) + b"abc")
    write("broken/len32_past_end.hlx", text("OK") + b"\xff\xff\xff" + struct.pack("<I", 0xFFFFFFF0) + b"abc")
    write("broken/wide_past_end.hlx", text("OK") + b"\xff\xfe\xff\x05a\x00b\x00")
    write("broken/one_byte.hlx", b"\x02")


if __name__ == "__main__":
    main()
