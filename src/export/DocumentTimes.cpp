/*
 * Turns a month's times into one evaluated record and renders it as a table for people, as JSON
 * and as CSV. DocumentTimeRecord takes the month from DocumentMonth and the figures from the
 * document; the three formatters read nothing but that record, so they agree on which days were
 * refused and what was worked. A refused day keeps its entered times in each format, but has no
 * worked time and brings its message instead.
 */
#include "export/DocumentTimes.h"

#include "csv/Csv.h"
#include "document/FileName.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"

#include <cstdio>

namespace {

std::string Pad(std::string s, size_t nWidth) {
    // Width in characters, not bytes: umlauts and "≠" are several bytes.
    size_t nChars = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so the three
    // bytes of "≠" are one character. A text wider than its column is kept whole and pushes the
    // rest of the row to the right.
    for (unsigned char c : s)
        nChars += (c & 0xC0) != 0x80;
    if (nChars < nWidth)
        s.append(nWidth - nChars, ' ');
    return s;
}

std::string MonthKey(const SMonthRecord& record) {
    return IsoDate(record.nYear, record.nMonth, 1).substr(0, 7);
}

std::string GermanDate(const SMonthRecord& record, int nDay) {
    return WorkDayText(record.nYear, record.nMonth, nDay);
}

std::string ClockOrNull(int nMinutes) {
    // The null goes out without quotes, so a period with one side entered keeps that side beside a
    // JSON null.
    return nMinutes == SWorkPeriod::kEmpty ? "null" : JsonQuoted(FormatClockTime(nMinutes));
}

// The periods that hold anything, the first kept in place when only the
// second does.
int PeriodCount(const SDayTimes& times) {
    return !times.periods[1].IsEmpty() ? 2 : !times.periods[0].IsEmpty() ? 1 : 0;
}

std::string BreakText(const SRecordDay& day) {
    // A refused day shows the break as it was entered, while an evaluated one shows the break that
    // counted. The star marks a suggestion: FormatTimesTable explains it below the sum and
    // FormatTimesCsv takes it off again.
    if (!day.ev.bOk)
        return day.times.nBreak == SDayTimes::kNoBreak ? "" : std::to_string(day.times.nBreak);
    return std::to_string(day.ev.nBreak) + (day.ev.bBreakSuggested ? "*" : "");
}

} // namespace

SMonthRecord DocumentTimeRecord(const CHoraluxDoc& doc) {
    const MonthPlace month = DocumentMonth(doc);
    return BuildMonthRecord(month.m_nYear, month.m_nMonth, doc.m_times, doc.m_nHours, doc.m_nMinutes,
                            doc.m_strShift);
}

std::string JsonQuoted(std::string_view strText) {
    std::string out = "\"";
    for (const char c : strText) {
        // Where char is signed, the bytes of an umlaut are negative and would pass for control
        // characters below 0x20. As unsigned values they lie above 0x7F and are copied unchanged.
        const auto u = static_cast<unsigned char>(c);
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (u < 0x20 || u == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", u);
                out += buf;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

std::string FormatTimesTable(const SMonthRecord& record) {
    std::string out = "Arbeitszeitnachweis " + std::string(WorkMonthName(record.nMonth)) + " " +
                      std::to_string(record.nYear) + "\n";
    // Texts from the file as visible escapes: a line break in a name or a
    // shift would start a row of its own.
    out += "Name: " + FileName::Visible(record.strEmployee) + "\n\n";
    // One width for each heading and in the same order. The shift comes last and is not padded, so
    // it needs no width; the first six widths are repeated in the sum row and must change together
    // with it.
    const size_t kWidths[] = {13, 8, 8, 10, 8, 7, 13, 10};
    const char* kHeads[] = {"Tag",    "Beginn", "Ende",        "Beginn 2",
                            "Ende 2", "Pause",  "Arbeitszeit", "Formular"};
    std::string line;
    for (size_t i = 0; i < std::size(kHeads); ++i)
        line += Pad(kHeads[i], kWidths[i]);
    out += line + "Schicht\n";
    bool bSuggested = false;
    for (const SRecordDay& day : record.days) {
        // Hours in the form without any times still get a row, so that they are not lost from
        // view. The text spans the six columns from "Beginn" to "Arbeitszeit", 8 + 8 + 10 + 8 + 7
        // + 13 = 54 characters, which puts the hours under "Formular".
        if (!day.HasTimes() && day.nFormMinutes != 0) {
            line = Pad(std::string(WorkWeekdayShort(day.nWeekday)) + " " + GermanDate(record, day.nDay).substr(0, 6),
                       kWidths[0]) +
                   Pad(kUntimedDay, kWidths[1] + kWidths[2] + kWidths[3] + kWidths[4] + kWidths[5] + kWidths[6]) +
                   Pad(DurationText(day.nFormMinutes), kWidths[7]) + FileName::Visible(day.strShift);
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            out += line + "\n";
            continue;
        }
        if (!day.HasTimes())
            continue;
        // The same condition under which BreakText adds a star, so the footnote appears exactly
        // when a row carries one.
        bSuggested = bSuggested || (day.ev.bOk && day.ev.bBreakSuggested);
        const std::string cells[] = {
            std::string(WorkWeekdayShort(day.nWeekday)) + " " + GermanDate(record, day.nDay).substr(0, 6),
            FormatClockTime(day.times.periods[0].nBegin),
            FormatClockTime(day.times.periods[0].nEnd),
            FormatClockTime(day.times.periods[1].nBegin),
            FormatClockTime(day.times.periods[1].nEnd),
            BreakText(day),
            day.ev.bOk ? DurationText(day.ev.nWorked) : "–",
            DurationText(day.nFormMinutes) + (day.bMatchesForm ? "" : " ≠"),
        };
        line.clear();
        for (size_t i = 0; i < std::size(cells); ++i)
            line += Pad(cells[i], kWidths[i]);
        line += FileName::Visible(day.strShift);
        // A day without a shift would otherwise end in the padding of its last column.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out += line + "\n";
    }
    // The first six columns make 54 characters, which puts the sum under "Arbeitszeit".
    out += Pad("Summe", 13 + 8 + 8 + 10 + 8 + 7) + DurationText(record.nWorked) + "\n";
    if (record.nUntimedDays > 0)
        out += UntimedDaysText(record) + "\n";
    if (bSuggested)
        out += "* vorgeschlagene Pause\n";
    for (const std::string& strError : record.errors)
        out += strError + "\n";
    return out;
}

std::string FormatTimesJson(const SMonthRecord& record) {
    std::string out = "{\n  \"month\": " + JsonQuoted(MonthKey(record)) +
                      ",\n  \"employee\": " + JsonQuoted(record.strEmployee) + ",\n  \"days\": [";
    bool bFirst = true;
    for (const SRecordDay& day : record.days) {
        // Days with form hours but no times are left out here, unlike in the table.
        if (!day.HasTimes())
            continue;
        // The comma goes before each object but the first, so none is left hanging after the last,
        // whichever days are skipped. bFirst still being true after the loop means that no day was
        // written, and the list closes as [].
        out += bFirst ? "\n    " : ",\n    ";
        bFirst = false;
        out += "{\"day\": " + std::to_string(day.nDay) +
               ", \"date\": " + JsonQuoted(IsoDate(record.nYear, record.nMonth, day.nDay)) +
               ", \"periods\": [";
        for (int i = 0; i < PeriodCount(day.times); ++i) {
            const SWorkPeriod& p = day.times.periods[size_t(i)];
            // The std::string is needed: without it two character pointers would be added, which
            // does not compile.
            out += (i ? ", " : "") + std::string("{\"begin\": ") + ClockOrNull(p.nBegin) +
                   ", \"end\": " + ClockOrNull(p.nEnd) + "}";
        }
        out += "]";
        if (day.ev.bOk) {
            out += ", \"breakMinutes\": " + std::to_string(day.ev.nBreak) +
                   ", \"workedMinutes\": " + std::to_string(day.ev.nWorked);
        } else {
            out += ", \"breakMinutes\": " +
                   (day.times.nBreak == SDayTimes::kNoBreak ? std::string("null")
                                                            : std::to_string(day.times.nBreak)) +
                   ", \"workedMinutes\": null";
        }
        out += ", \"formMinutes\": " + std::to_string(day.nFormMinutes) +
               ", \"matchesForm\": " + (day.bMatchesForm ? "true" : "false");
        if (!day.ev.bOk)
            out += ", \"error\": " + JsonQuoted(day.ev.strError);
        out += "}";
    }
    out += bFirst ? "],\n" : "\n  ],\n";
    out += "  \"workedMinutes\": " + std::to_string(record.nWorked) + "\n}\n";
    return out;
}

std::string FormatTimesCsv(const SMonthRecord& record) {
    std::string out(kCsvByteOrderMark);
    out += CsvRow({"Datum", "Wochentag", "Beginn", "Ende", "Beginn 2", "Ende 2", "Pause", "Arbeitszeit",
                   "Formular", "Schicht", "Hinweis"});
    for (const SRecordDay& day : record.days) {
        if (!day.HasTimes())
            continue;
        // The column holds bare numbers for a spreadsheet to reckon with, so a suggested "45*"
        // goes out as "45".
        std::string strBreak = BreakText(day);
        if (!strBreak.empty() && strBreak.back() == '*')
            strBreak.pop_back();
        out += CsvRow(
            {GermanDate(record, day.nDay), std::string(WorkWeekdayName(day.nWeekday)),
             FormatClockTime(day.times.periods[0].nBegin), FormatClockTime(day.times.periods[0].nEnd),
             FormatClockTime(day.times.periods[1].nBegin), FormatClockTime(day.times.periods[1].nEnd),
             strBreak, day.ev.bOk ? FormatHoursMinutes(day.ev.nWorked) : "",
             FormatHoursMinutes(day.nFormMinutes), CsvText(FileName::Visible(day.strShift)),
             day.ev.bOk ? "" : day.ev.strError});
    }
    // Eleven cells like the heading; the sum is the eighth, under "Arbeitszeit".
    out += CsvRow({"Summe", "", "", "", "", "", "", FormatHoursMinutes(record.nWorked), "", "", ""});
    return out;
}
