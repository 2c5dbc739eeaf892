#pragma once

#include "calendar/DateText.h"
#include "document/HoraluxDoc.h"

#include <cstdio>

// A month as large as one normally gets: every day with a dated label, a note of
// three lines, hours and a shift; the vacation account and a notes pad of 10 KB.
inline CHoraluxDoc FullMonth(int nYear = 2010, int nMonth = 3) {
    CHoraluxDoc doc;
    doc.OnNewDocument();
    doc.m_strLongDate = FormatDate(CDateTime{nYear, nMonth, 1}, "%#x");
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        char label[48];
        std::snprintf(label, sizeof label, "%02d.%02d.%04d  (Donnerstag)", d + 1, nMonth, nYear);
        doc.m_strDayLabel[d] = label;
        doc.m_strDayNote[d] =
            "Übergabe an die Spätschicht um 14 Uhr\r\nSchlüssel für Halle 3 im Büro abgeben\r\n"
            "Überstunden mit Jürgen abgesprochen";
        doc.m_nHours[d] = 8;
        doc.m_nMinutes[d] = 15;
        doc.m_bHoliday[d] = d % 7 == 6;
        doc.m_strShift[d] = d % 5 == 0 ? "Nachtschicht" : "Frühschicht";
    }
    doc.m_nTargetHours = 160;
    doc.m_nNightMinutes = 90;
    doc.m_strTotalTime = "Stunden: 255    Minuten: 45 ";
    doc.m_strBalance = "PLUS Stunden: 95    Minuten: 45 ";
    doc.m_strBalanceSign = "Plus";
    for (auto& s : doc.m_strVacation)
        s = "2.5";
    while (doc.m_strNotesPad.size() < 10 * 1024)
        doc.m_strNotesPad += "Notizen für den Monat März: Schichtplan prüfen, Urlaub beantragen.\r\n";
    doc.m_strNotesPad.resize(10 * 1024);
    return doc;
}

// The same month with the working times of every day: a night shift with a
// second period on every third day, the break entered on most, and a name.
inline CHoraluxDoc FullMonthWithTimes(int nYear = 2010, int nMonth = 3) {
    CHoraluxDoc doc = FullMonth(nYear, nMonth);
    doc.m_times.strEmployee = "Jürgen Übermann";
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        SDayTimes& day = doc.m_times.days[d];
        day.periods[0] = {d % 5 == 0 ? 22 * 60 : 6 * 60, d % 5 == 0 ? 6 * 60 : 14 * 60 + 45};
        if (d % 3 == 0)
            day.periods[1] = {16 * 60, 18 * 60};
        day.nBreak = d % 4 == 0 ? SDayTimes::kNoBreak : 30;
    }
    return doc;
}
