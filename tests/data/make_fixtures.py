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

    write_year_fixtures()


# ---- A year of months for the year overview ---------------------------------
#
# The expected results are worked out here with arithmetic of this script's own
# (Python's calendar, truncating division written out, "%.1f"), not by the
# program, so that the overview's tests compare two independent sums.

import calendar
import collections
import datetime
import json

ENGLISH_DAYS = ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"]
ENGLISH_MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August",
                  "September", "October", "November", "December"]
GERMAN_MONTHS = ["Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September",
                 "Oktober", "November", "Dezember"]


def trunc_div(a, b):
    q = abs(a) // abs(b)
    return q if (a >= 0) == (b > 0) else -q


def totals_texts(hours, minutes, th, tm):
    sh, sm = sum(hours), sum(minutes)
    carry = trunc_div(sm, 60)
    total = "Stunden: %d    Minuten: %d " % (sh + carry, sm - 60 * carry)
    w, t = 60 * sh + sm, 60 * th + tm
    h = trunc_div(w - t, 60)
    m = (w - t) - 60 * h
    if w < t:
        bal, sign = "MINUS Stunden: %d    Minuten: %d " % (h, m), "Minus"
    elif w > t:
        bal, sign = "PLUS Stunden: %d    Minuten: %d " % (h, m), "Plus"
    else:
        bal, sign = "Stunden sind ausgeglichen.", "Plus"
    if th == 0:
        bal, sign = "Keine Sollstunden vorhanden!", "Minus"
    return total, bal, sign


def month_labels(y, m):
    """The 31 labels and the long date as the month selection builds them."""
    first = datetime.date(y, m, 1).weekday()  # 0 Monday
    labels = [" %02d.%02d.%04d  (%s)" % (1, m, y, WEEKDAYS[first])]
    labels += ["%02d.%02d.%04d  (%s)" % (k, m, y, WEEKDAYS[(first + k - 1) % 7]) for k in range(2, 32)]
    long_date = "%s, %s 01, %04d" % (ENGLISH_DAYS[first], ENGLISH_MONTHS[m - 1], y)
    return labels, long_date


def year_month_doc(y, m, target, changes=(), night=0, vacation=None, stale_total=None, long_date=True):
    """A month with 8 hours of early shift on every working day of the calendar,
    then the changes: (day, hours, minutes, holiday, shift) with day 1 to 31."""
    d = new_doc()
    d["labels"], d["longDate"] = month_labels(y, m)
    if not long_date:
        d["longDate"] = ""
    days = calendar.monthrange(y, m)[1]
    for i in range(31):
        working = i < days and datetime.date(y, m, i + 1).weekday() < 5
        d["hours"][i] = 8 if working else 0
        d["shifts"][i] = "Frühschicht" if working else (" " * 18 if i == 0 else " " * 22)
    for day, h, mi, holiday, shift in changes:
        d["hours"][day - 1], d["minutes"][day - 1] = h, mi
        d["holidays"][day - 1] = holiday
        d["shifts"][day - 1] = shift
    d["targetHours"], d["targetMinutes"] = target
    d["total"], d["balance"], d["sign"] = totals_texts(d["hours"], d["minutes"], *target)
    if stale_total:
        d["total"] = stale_total
    d["night"] = night
    if vacation:
        d["vacation"] = vacation
    return d


VACATION_TAKEN = ["3", "2", "", "1", "2", "", "5", "10", "", "1", "", "2.5"]


def vacation_account(month):
    """The account as it stands in the month's file: the year's allowance and
    the days taken up to that month, the remainder as the dialog left it."""
    taken = VACATION_TAKEN[:month] + [""] * (12 - month)
    rest = 30.0 - sum(float(t) if t else 0.0 for t in taken)
    return ["30"] + taken + ["%.1f" % rest]


def year_2011():
    """Twelve months of 2011; the comments name what each one adds."""
    v = vacation_account
    n = "Nachtschicht"
    return {
        # Three vacation days in a 168-hour month: a negative balance; a
        # worked holiday (Thursday the 6th).
        1: year_month_doc(2011, 1, (168, 0), [(3, 0, 0, False, "Urlaub "), (4, 0, 0, False, "Urlaub "),
                                              (5, 0, 0, False, "Urlaub "), (6, 8, 0, True, "Frühschicht")],
                          vacation=v(1)),
        # February of a common year: a Sunday worked, two vacation days, and row
        # 30, which the form hides, still holding hours and a vacation text.
        2: year_month_doc(2011, 2, (160, 0), [(13, 5, 30, False, "Spätschicht"), (7, 0, 0, False, "Urlaub "),
                                              (8, 0, 0, False, "urlaub"), (30, 2, 15, False, "Urlaub ")],
                          vacation=v(2)),
        # Six night shifts at 1:30 allowance each, one of them on a Sunday, one
        # typed in capitals with blanks.
        3: year_month_doc(2011, 3, (184, 0), [(14, 8, 0, False, n), (15, 8, 0, False, n), (16, 8, 0, False, n),
                                              (17, 8, 0, False, "  NACHTSCHICHT "), (18, 8, 0, False, n),
                                              (20, 7, 45, False, n)],
                          night=90, vacation=v(3)),
        # No long date: placed by its day labels. Sick days in three spellings,
        # Good Friday and Easter Monday ticked, a target above the hours.
        4: year_month_doc(2011, 4, (170, 30), [(11, 0, 0, False, "Krank"), (12, 0, 0, False, " krank  "),
                                               (13, 0, 0, False, "KRANK"), (22, 0, 0, True, "Frei"),
                                               (25, 0, 0, True, "Frei")],
                          vacation=v(4), long_date=False),
        # Overtime and two free days.
        5: year_month_doc(2011, 5, (168, 0), [(2, 9, 30, False, "Frühschicht"), (3, 9, 30, False, "Frühschicht"),
                                              (4, 10, 0, False, "Frühschicht"), (30, 0, 0, False, "Frei"),
                                              (31, 0, 0, False, "Frei")],
                          vacation=v(5)),
        # The stored total was never refreshed after the last edit.
        6: year_month_doc(2011, 6, (176, 0), [(13, 6, 0, True, "Frühschicht"), (24, 4, 0, False, "Frühschicht")],
                          vacation=v(6), stale_total="Stunden: 100    Minuten: 0 "),
        # Minutes that carry into hours.
        7: year_month_doc(2011, 7, (168, 0), [(k, 8, 45, False, "Tagschicht") for k in (4, 5, 6, 7, 8)],
                          vacation=v(7)),
        # A Sunday worked, ten vacation days.
        8: year_month_doc(2011, 8, (184, 0), [(7, 4, 0, False, "Spätschicht")] +
                          [(k, 0, 0, False, "Urlaub ") for k in (15, 16, 17, 18, 19, 22, 23, 24, 25, 26)],
                          vacation=v(8)),
        # A 30-day month: row 31, hidden, holds an hour and "Krank".
        9: year_month_doc(2011, 9, (176, 0), [(31, 1, 0, False, "Krank")], vacation=v(9)),
        # A free holiday on the 3rd.
        10: year_month_doc(2011, 10, (168, 0), [(3, 0, 0, True, "Frei")], vacation=v(10)),
        # A correction of -15 minutes, a night shift without allowance.
        11: year_month_doc(2011, 11, (176, 0), [(1, 8, 0, True, "Frühschicht"), (2, 8, -15, False, "Frühschicht"),
                                                (5, 6, 0, False, n)],
                           vacation=v(11)),
        # Christmas: the 25th is a Sunday and a holiday worked; vacation to the end.
        12: year_month_doc(2011, 12, (176, 0), [(25, 6, 0, True, "Nachtschicht"), (26, 0, 0, True, "Frei")] +
                           [(k, 0, 0, False, "Urlaub ") for k in (27, 28)],
                           night=120, vacation=v(12)),
    }


# ---- The overview's own arithmetic, for the expected files ------------------

SHIFT_KINDS = {"urlaub": "vacationDays", "krank": "sickDays", "frei": "freeDays", "nachtschicht": "nightShifts"}
NUMBER_KEYS = ["targetMinutes", "workedMinutes", "balanceMinutes", "cumulativeMinutes", "vacationDays",
               "sickDays", "freeDays", "nightShifts", "holidayDays", "holidayMinutes", "sundayMinutes",
               "nightAllowanceMinutes", "vacationRemaining", "arbzgFindings"]
CSV_HEADERS = ["Monat", "Status", "Soll", "Ist", "Saldo", "Saldo kumuliert", "Urlaubstage", "Krankheitstage",
               "Freie Tage", "Nachtschichten", "Feiertage", "Feiertagsstunden", "Sonntagsstunden",
               "Nachtzuschlag", "Resturlaub", "ArbZG", "Dateien", "Hinweis"]
STATUS_TEXT = {"ok": "OK", "missing": "fehlt", "error": "Fehler", "duplicate": "doppelt"}
MSG_MISSING = "Keine Datei für diesen Monat."
MSG_DUPLICATE = "Mehrere Dateien für diesen Monat: keine wird gezählt."
MSG_NO_DATE = "Kein Datum: weder das lange Datum noch eine Tagesbezeichnung nennt den Monat."
MSG_STALE = "Die gespeicherte Summe passt nicht zu den Tageszeilen; gezählt sind die Tageszeilen."
MSG_BROKEN = "Unerwartetes Dateiformat."


def month_figures(d, y, m):
    f = dict.fromkeys(NUMBER_KEYS, 0)
    f["targetMinutes"] = 60 * d["targetHours"] + d["targetMinutes"]
    f["workedMinutes"] = sum(60 * h + mi for h, mi in zip(d["hours"], d["minutes"]))
    # Without target hours the form compares nothing: no balance.
    f["balanceMinutes"] = f["workedMinutes"] - f["targetMinutes"] if d["targetHours"] else None
    shown = 29 if m == 2 else 30 if m in (4, 6, 9, 11) else 31
    days = calendar.monthrange(y, m)[1]
    for i in range(shown):
        minutes = 60 * d["hours"][i] + d["minutes"][i]
        kind = SHIFT_KINDS.get(d["shifts"][i].strip().lower())
        # A night is a night shift once it has working time.
        if kind and (kind != "nightShifts" or minutes != 0):
            f[kind] += 1
        if d["holidays"][i]:
            f["holidayDays"] += 1
            f["holidayMinutes"] += minutes
        if i < days and datetime.date(y, m, i + 1).weekday() == 6:
            f["sundayMinutes"] += minutes
    f["nightAllowanceMinutes"] = f["nightShifts"] * d["night"]
    acc = d["vacation"]
    if any(acc[:13]):
        rest = (float(acc[0]) if acc[0] else 0.0)
        for t in acc[1:13]:
            rest -= float(t) if t else 0.0
        f["vacationRemaining"] = "%.1f" % rest
    else:
        f["vacationRemaining"] = None
    total, balance, _ = totals_texts(d["hours"], d["minutes"], d["targetHours"], d["targetMinutes"])
    f["storedTotalDiffers"] = total != d["total"] or balance != d["balance"]
    return f


def arbzg_counts(counted):
    """Findings of the Working Hours Act per (year, month) over the counted
    months {(y, m): doc} of a folder, with the Act's limits, for months
    without begin and end times: days over 10 hours, 24 calendar weeks over
    48 hours on average, fewer than 15 free Sundays in a year, Sundays and
    ticked weekday holidays worked without a weekday off around them."""
    found = collections.Counter()
    runs, last = [], None
    for y, m in sorted(counted):
        if last is None or (y, m) != ((last[0] + (last[1] == 12)), last[1] % 12 + 1):
            runs.append([])
        last = (y, m)
        d = counted[(y, m)]
        for i in range(calendar.monthrange(y, m)[1]):
            runs[-1].append((datetime.date(y, m, i + 1), max(0, 60 * d["hours"][i] + d["minutes"][i]),
                             d["holidays"][i]))
    worked_sundays = collections.defaultdict(list)
    for run in runs:
        for date, minutes, _ in run:
            if minutes > 600:
                found[(date.year, date.month)] += 1
            if date.weekday() == 6 and minutes > 0:
                worked_sundays[date.year].append(date)
        start, over = (7 - run[0][0].weekday()) % 7, False
        while start + 168 <= len(run):
            now = sum(minutes for _, minutes, _ in run[start:start + 168]) > 24 * 48 * 60
            if now and not over:
                last_sunday = run[start + 167][0]
                found[(last_sunday.year, last_sunday.month)] += 1
            over, start = now, start + 7
        for i, (date, minutes, holiday) in enumerate(run):
            reach = 14 if date.weekday() == 6 else 56 if holiday else 0
            if not reach or minutes == 0 or i < reach or i + reach >= len(run):
                continue
            if not any(d.weekday() != 6 and not h and mi == 0 for d, mi, h in run[i - reach:i + reach + 1]):
                found[(date.year, date.month)] += 1
    for y in {y for y, _ in counted}:
        sundays = sum(1 for k in range(366) if (datetime.date(y, 1, 1) + datetime.timedelta(k)).year == y
                      and (datetime.date(y, 1, 1) + datetime.timedelta(k)).weekday() == 6)
        worked = sorted(worked_sundays[y])
        if sundays - len(worked) >= 15:
            continue
        if sum(1 for yy, _ in counted if yy == y) == 12:
            found[(y, 12)] += 1
        elif worked:
            tipping = worked[min(max(sundays - 15 + 1, 1), len(worked)) - 1]
            found[(y, tipping.month)] += 1
    return found


def expected_year(year, files, unassigned, carried=None, counted=None):
    """files: {month: [(name, doc or None for a broken file)]}; unassigned: [(name, message)];
    carried: the closing balance of the year before when the folder holds it;
    counted: every counted month of the folder {(y, m): doc}, for the check."""
    months, cumulative, latest, closing = [], carried or 0, None, 0
    total = dict.fromkeys(NUMBER_KEYS, 0)
    findings = arbzg_counts(counted or {})
    for m in range(1, 13):
        entries = sorted(files.get(m, []), key=lambda e: e[0].encode())
        row = {"month": m, "files": [e[0] for e in entries]}
        figures = dict.fromkeys(NUMBER_KEYS, 0)
        figures["vacationRemaining"] = None
        figures["storedTotalDiffers"] = False
        if not entries:
            row["status"], row["message"] = "missing", MSG_MISSING
        elif len(entries) > 1:
            row["status"], row["message"] = "duplicate", MSG_DUPLICATE
        elif entries[0][1] is None:
            row["status"], row["message"] = "error", MSG_BROKEN
        else:
            figures = month_figures(entries[0][1], year, m)
            figures["arbzgFindings"] = findings[(year, m)]
            row["status"], row["message"] = "ok", MSG_STALE if figures["storedTotalDiffers"] else ""
            for k in NUMBER_KEYS:
                if k != "vacationRemaining":
                    total[k] += figures[k] or 0
            latest, closing = figures["vacationRemaining"], m
        cumulative += figures["balanceMinutes"] or 0
        figures["cumulativeMinutes"] = cumulative
        ordered = {"month": m, "status": row["status"], "files": row["files"], "message": row["message"]}
        ordered.update((k, figures[k]) for k in NUMBER_KEYS)
        ordered["storedTotalDiffers"] = figures["storedTotalDiffers"]
        months.append(ordered)
    total["cumulativeMinutes"] = cumulative
    total["vacationRemaining"] = latest
    unassigned = sorted(unassigned, key=lambda e: e[0].encode())
    return {"year": year, "carriedMinutes": carried or 0, "months": months, "total": total,
            "unassigned": [{"file": n, "message": msg} for n, msg in unassigned],
            # for the CSV only, not in the JSON
            "_carried": carried is not None, "_closing": closing or 12}


def hours_minutes(v):
    return "%s%d:%02d" % ("-" if v < 0 else "", abs(v) // 60, abs(v) % 60)


def csv_field(s):
    if s and (s[0] in " \t" or s[-1] in " \t" or any(c in s for c in ";\"\r\n")):
        return '"' + s.replace('"', '""') + '"'
    return s


def expected_csv(summary):
    def cells(f, keys):
        out = []
        for k in NUMBER_KEYS:
            if k not in keys:
                out.append("")
            elif k == "balanceMinutes" and f[k] is None:
                out.append("kein Soll")
            elif k == "vacationRemaining":
                out.append((f[k] or "").replace(".", ","))
            elif k.endswith("Minutes"):
                out.append(hours_minutes(f[k]))
            else:
                out.append(str(f[k]))
        return out

    states = ["cumulativeMinutes", "vacationRemaining"]
    sums = [k for k in NUMBER_KEYS if k not in states]
    rows = [CSV_HEADERS]
    if summary["_carried"]:
        rows.append(["Übertrag aus %d" % (summary["year"] - 1), ""] +
                    cells({"cumulativeMinutes": summary["carriedMinutes"]}, ["cumulativeMinutes"]) + ["", ""])
    for mo in summary["months"]:
        shown = NUMBER_KEYS if mo["status"] == "ok" else ["cumulativeMinutes"]
        rows.append([GERMAN_MONTHS[mo["month"] - 1], STATUS_TEXT[mo["status"]]] + cells(mo, shown) +
                    [", ".join(mo["files"]), mo["message"]])
    rows.append(["Summe", ""] + cells(summary["total"], sums) + ["", ""])
    rows.append(["Stand " + GERMAN_MONTHS[summary["_closing"] - 1], ""] + cells(summary["total"], states) +
                ["", ""])
    for u in summary["unassigned"]:
        rows.append(["Ohne Monat", ""] + [""] * len(NUMBER_KEYS) + [u["file"], u["message"]])
    text = "".join(";".join(csv_field(c) for c in r) + "\r\n" for r in rows)
    return "\ufeff".encode("utf-8") + text.encode("utf-8")


def write_json(name, summary):
    """The summary as JSON: the vacation remainder, a text with one decimal
    here, is a number there."""
    value = json.loads(json.dumps({k: v for k, v in summary.items() if not k.startswith("_")}))
    for figures in value["months"] + [value["total"]]:
        if figures["vacationRemaining"] is not None:
            figures["vacationRemaining"] = float(figures["vacationRemaining"])
    with open(os.path.join(HERE, name), "w", encoding="utf-8") as f:
        json.dump(value, f, ensure_ascii=False, indent=1)
        f.write("\n")


def write_year_fixtures():
    os.makedirs(os.path.join(HERE, "year"), exist_ok=True)
    months = year_2011()
    for m, d in months.items():
        write("year/2011-%02d.hlx" % m, encode(d))
    full = expected_year(2011, {m: [("2011-%02d.hlx" % m, d)] for m, d in months.items()}, [],
                         counted={(2011, m): d for m, d in months.items()})
    write_json("year/expected-2011.json", full)
    write("year/expected-2011.csv", expected_csv(full))

    # A folder with everything that must not be counted: a file named for
    # February holding a March cut short (placed by its long date, so March has
    # three files), two files for March, no file for April, an October cut
    # short in its day rows, a June without target hours, a file without any
    # date, an empty file, a broken file without a month in its name, a month
    # in a sub-folder and a file of another kind. December 2011 is the year
    # before, whose balance 2012 carries on.
    mixed = os.path.join(HERE, "year_mixed")
    os.makedirs(os.path.join(mixed, "archiv"), exist_ok=True)
    december = year_month_doc(2011, 12, (160, 0), vacation=vacation_account(12))
    january = year_month_doc(2012, 1, (168, 0), [(9, 0, 0, False, "Krank"), (20, 0, 0, False, "Nachtschicht"),
                                                  (23, 7, 0, False, "Nachtschicht")], night=30)
    march = year_month_doc(2012, 3, (176, 0))
    march_copy = year_month_doc(2012, 3, (176, 0), [(1, 12, 0, False, "Frühschicht")])
    may = year_month_doc(2012, 5, (160, 0), [(1, 5, 0, True, "Frühschicht")])
    june = year_month_doc(2012, 6, (0, 30))
    october = encode(year_month_doc(2012, 10, (184, 0)))
    undated = new_doc()
    undated["labels"][0] = "Falsches Datum!"
    undated["hours"][0] = 8
    write("year_mixed/2011-12.hlx", encode(december))
    write("year_mixed/2012-01.hlx", encode(january))
    write("year_mixed/2012-02.hlx", encode(march)[:-7])
    write("year_mixed/2012-03.hlx", encode(march))
    write("year_mixed/2012-03 Kopie.hlx", encode(march_copy))
    write("year_mixed/Mai.hlx", encode(may))
    write("year_mixed/Juni ohne Soll.hlx", encode(june))
    write("year_mixed/Oktober.hlx", october[:len(october) // 3])
    write("year_mixed/ohne Datum.hlx", encode(undated))
    write("year_mixed/leer.hlx", b"")
    write("year_mixed/kaputt.hlx", b"\x02")
    write("year_mixed/archiv/2012-06.hlx", encode(year_month_doc(2012, 6, (160, 0))))
    write("year_mixed/liesmich.txt", b"Keine Monatsdatei.\n")
    unassigned = [("kaputt.hlx", MSG_BROKEN), ("leer.hlx", MSG_NO_DATE), ("ohne Datum.hlx", MSG_NO_DATE)]
    counted = {(2011, 12): december, (2012, 1): january, (2012, 5): may, (2012, 6): june}
    year_before = expected_year(2011, {12: [("2011-12.hlx", december)]}, unassigned, counted=counted)
    mixed_2012 = expected_year(
        2012, {1: [("2012-01.hlx", january)], 3: [("2012-02.hlx", None), ("2012-03.hlx", march),
                                                  ("2012-03 Kopie.hlx", march_copy)],
               5: [("Mai.hlx", may)], 6: [("Juni ohne Soll.hlx", june)], 10: [("Oktober.hlx", None)]},
        unassigned, carried=year_before["total"]["cumulativeMinutes"], counted=counted)
    write_json("year_mixed/expected-2012.json", mixed_2012)
    write("year_mixed/expected-2012.csv", expected_csv(mixed_2012))
    write_json("year_mixed/expected-2011.json", year_before)


if __name__ == "__main__":
    main()
