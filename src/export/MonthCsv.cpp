#include "export/MonthCsv.h"

#include "calc/Totals.h"
#include "calendar/MonthCalendar.h"
#include "csv/Csv.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "export/DocumentTimes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>
#include <string>
#include <string_view>

namespace {

// A line break inside a cell is a plain line feed, as spreadsheets write it:
// strNote itself when it holds no carriage return, else strRoom.
std::string_view NoteCell(std::string_view strNote, std::string& strRoom) {
    if (strNote.find('\r') == std::string_view::npos)
        return strNote;
    strRoom.clear();
    std::string_view rest = strNote;
    for (size_t nReturn; (nReturn = rest.find('\r')) != std::string_view::npos;) {
        strRoom += rest.substr(0, nReturn);
        strRoom += '\n';
        rest.remove_prefix(nReturn + 1);
        if (!rest.empty() && rest.front() == '\n')
            rest.remove_prefix(1);
    }
    strRoom += rest;
    return strRoom;
}

// n in decimal digits, written into digits for a cell.
std::string_view Decimal(int32_t n, std::array<char, 12>& digits) {
    const std::to_chars_result end = std::to_chars(digits.data(), digits.data() + digits.size(), n);
    return {digits.data(), size_t(end.ptr - digits.data())};
}

// The times' columns of day row d into cells: as entered, the break as it
// counts (the suggestion when none was entered and the day evaluates).
void TimesCells(const CHoraluxDoc& doc, const SMonthRecord& record, int d, std::array<std::string, 5>& cells) {
    const SDayTimes& times = doc.m_times.days[size_t(d)];
    cells[0] = FormatClockTime(times.periods[0].nBegin);
    cells[1] = FormatClockTime(times.periods[0].nEnd);
    cells[2] = FormatClockTime(times.periods[1].nBegin);
    cells[3] = FormatClockTime(times.periods[1].nEnd);
    if (size_t(d) < record.days.size() && record.days[size_t(d)].HasTimes() && record.days[size_t(d)].ev.bOk)
        cells[4] = std::to_string(record.days[size_t(d)].ev.nBreak);
    else
        cells[4] = times.nBreak == SDayTimes::kNoBreak ? "" : std::to_string(times.nBreak);
}

// A row's eight fields and the times' five, which a month without times
// leaves out (and the rows but the days' leave empty).
constexpr size_t kFields = 8;
using CRowCells = std::array<std::string_view, kFields + 5>;

void Row(std::string& out, const CRowCells& cells, bool bTimes, uint32_t nPlain = 0) {
    AppendCsvRow(out, std::span(cells.data(), bTimes ? cells.size() : kFields), nPlain);
}

// Of a day's row: its figures, the holiday's "ja" and the times.
constexpr uint32_t kDayPlain = 0b1'1111'0011'1100;

} // namespace

std::string MonthToCsv(const CHoraluxDoc& doc) {
    // A month without times keeps the table it always had.
    const bool bTimes = !doc.m_times.IsEmpty();
    const SMonthRecord record = bTimes ? DocumentTimeRecord(doc) : SMonthRecord{};

    std::string out(kCsvByteOrderMark);
    // The table's room at once: a row's figures, marks and separators take
    // less than 128 bytes, its texts at most twice their length and two.
    size_t nRoom = 128 * (CHoraluxDoc::kDays + 5);
    for (int d = 0; d < CHoraluxDoc::kDays; ++d)
        nRoom += 2 * (doc.m_strDayLabel[d].size() + doc.m_strShift[d].size() + doc.m_strDayNote[d].size());
    out.reserve(nRoom);
    Row(out, {"Datum", "Wochentag", "Stunden", "Minuten", "Dauer", "Feiertag", "Schicht", "Notiz", "Beginn", "Ende",
              "Beginn 2", "Ende 2", "Pause"},
        bTimes);

    const int nRows = ShownDayRows(doc.m_strLongDate);
    // The text cells' room, kept from row to row.
    std::array<std::string, 5> rooms;
    std::array<std::string, 5> times;
    std::array<char, 12> hoursDigits, minutesDigits;
    for (int d = 0; d < nRows; ++d) {
        const SLabelParts label = SplitDayLabel(doc.m_strDayLabel[d]);
        const int64_t nMinutes = 60 * int64_t(doc.m_nHours[d]) + doc.m_nMinutes[d];
        const std::string strDuration = FormatHoursMinutes(nMinutes);
        CRowCells cells = {CsvTextIn(label.strDate, rooms[0]), CsvTextIn(label.strWeekday, rooms[1]),
                           Decimal(doc.m_nHours[d], hoursDigits), Decimal(doc.m_nMinutes[d], minutesDigits),
                           strDuration, doc.m_bHoliday[d] ? "ja" : "", CsvTextIn(ShiftText(doc.m_strShift[d]), rooms[2]),
                           // Defused as typed: a note may begin with the carriage return.
                           NoteCell(CsvTextIn(doc.m_strDayNote[d], rooms[3]), rooms[4])};
        if (bTimes) {
            TimesCells(doc, record, d, times);
            std::copy(times.begin(), times.end(), cells.begin() + kFields);
        }
        Row(out, cells, bTimes, kDayPlain);
    }

    // All 31 rows count, as in the form, also those a short month hides.
    const int64_t nWorked = WorkedMinutes(doc.m_nHours, doc.m_nMinutes);
    const int64_t nTarget = TargetMinutes(doc.m_nTargetHours, doc.m_nTargetMinutes);
    const int64_t nDiff = nWorked - nTarget;
    // The hours and minutes as the total and balance fields show them: minutes
    // carry into hours by truncating division, both parts keep the sign.
    auto hours = [](int64_t n) { return std::to_string(n / 60); };
    auto minutes = [](int64_t n) { return std::to_string(n - 60 * (n / 60)); };
    int64_t nSumHours = 0, nSumMinutes = 0;
    for (int d = 0; d < CHoraluxDoc::kDays; ++d) {
        nSumHours += doc.m_nHours[d];
        nSumMinutes += doc.m_nMinutes[d];
    }
    Row(out, {kCsvTotalRow, "", std::to_string(nSumHours + nSumMinutes / 60), minutes(nSumMinutes),
              FormatHoursMinutes(nWorked)},
        bTimes);
    Row(out, {"Sollzeit", "", std::to_string(doc.m_nTargetHours), std::to_string(doc.m_nTargetMinutes),
              FormatHoursMinutes(nTarget)},
        bTimes);
    if (doc.m_nTargetHours == 0) {
        // The form compares nothing without target hours and says so.
        const STotals totals =
            ComputeTotalsTexts(doc.m_nHours, doc.m_nMinutes, doc.m_nTargetHours, doc.m_nTargetMinutes);
        Row(out, {"Plus/Minus", "", "", "", "", "", "", totals.strBalance}, bTimes);
    } else {
        Row(out, {"Plus/Minus", "", hours(nDiff), minutes(nDiff), FormatHoursMinutes(nDiff)}, bTimes);
    }
    return out;
}
