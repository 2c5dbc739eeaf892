/*
 * Builds the table of the form's controls, from which the view creates them. The ids of the day
 * rows come from DayRow, their places from IsLeft and RowTop, and the rest is written out entry by
 * entry. The order of the push_back calls is the order of the table, so moving an entry also moves
 * its place in the keyboard order.
 */
#include "view/FormTemplate.h"

#include "view/DayRows.h"

namespace {

// Entries of every shift box; only the blank first entry differs in length.
constexpr const char* kShiftsDay1 =
    "                  \nKrank\nUrlaub \nFrei\nTagschicht\nFrühschicht\nSpätschicht\nNachtschicht";
// Must offer the same shifts in the same order as the list for day 1. A shift added to one list
// goes into the other too, or day 1 would offer a different choice from the rest.
constexpr const char* kShiftsOther =
    "                      \nKrank\nUrlaub \nFrei\nTagschicht\nFrühschicht\nSpätschicht\nNachtschicht";

constexpr unsigned H = CS_HIDDEN;
constexpr unsigned HD = CS_HIDDEN | CS_DISABLED;
// Already contains CS_HIDDEN, so entries that use it need no H of their own.
constexpr unsigned kNumberEdit = CS_HIDDEN | CS_CENTER | CS_DIGITS;

// Row positions of the template; ArrangeControls replaces them by the pixel
// tops of the screen, so they only matter before the first layout.
int RowTop(int nDay) {
    // Both columns start again at row 1: day 1 and day kLeftColumnDays + 1 get 32, the row below
    // 53, the next 74.
    const int nRow = nDay <= kLeftColumnDays ? nDay : nDay - kLeftColumnDays;
    return 32 + 21 * (nRow - 1);
}

bool IsLeft(int nDay) {
    return nDay <= kLeftColumnDays;
}

std::vector<CtlSpec> Build() {
    std::vector<CtlSpec> t;
    t.push_back({1238, CtlKind::PushButton, "Datum wählen...", 276, 5, 192, 14, H});

    // Day rows: hours, minutes, holiday and shift of each day, day by day.
    for (int d = 1; d <= 31; ++d) {
        const SDayRow& row = DayRow(d);
        const bool bLeft = IsLeft(d);
        const int y = RowTop(d);
        t.push_back({row.nHours, CtlKind::Edit, "", bLeft ? 120 : 486, y, bLeft ? 23 : 22, 14, kNumberEdit});
        // The width is 23 in the left column and 22 in the right, except for day 31, which gets
        // 23.
        t.push_back({row.nMinutes, CtlKind::Edit, "", bLeft ? 148 : 512, y, bLeft ? 23 : (d == 31 ? 23 : 22),
                     14, kNumberEdit});
        // The box is 10 units high and the fields beside it 14, so an offset of 2 centres it: 2 +
        // 10 + 2 = 14.
        t.push_back({row.nHoliday, CtlKind::CheckBox, "", bLeft ? 191 : 551, y + 2, 9, 10, H});
        t.push_back({row.nShift, CtlKind::ComboDropDown, d == 1 ? kShiftsDay1 : kShiftsOther,
                     bLeft ? 210 : 570, y, bLeft ? 66 : 67, d == 31 ? 30 : 59, H});
    }
    // A loop of its own, so that the notes buttons follow the fields of all 31 days in the
    // keyboard order instead of interrupting each row.
    for (int d = 1; d <= 31; ++d) {
        const bool bLeft = IsLeft(d);
        // The caption "Notizen" also ends the name that NameRow gives this button, so a new
        // wording here changes both.
        t.push_back({DayRow(d).nNotes, CtlKind::PushButton, "Notizen", bLeft ? 287 : 648, RowTop(d), 50,
                     (d == 1 || d == 16) ? 17 : 14, H | CS_ICONBUTTON});
    }

    t.push_back({1184, CtlKind::PushButton, "Rechner", 732, 286, 138, 23, H});
    t.push_back({1183, CtlKind::PushButton, "Urlaub", 803, 312, 67, 22, H});
    t.push_back({1165, CtlKind::Edit, "", 805, 32, 22, 14, kNumberEdit, "Sollstunden"});
    t.push_back({1234, CtlKind::Edit, "", 836, 32, 22, 14, H | CS_CENTER, "Sollminuten"});
    // The date labels are read-only edit fields, not static texts. InstallDayRowNames casts them
    // to QLineEdit and listens to textChanged, which a QLabel does not have, and CtlColorKindOf
    // answers Static for them because they are read-only.
    for (int d = 1; d <= 31; ++d)
        t.push_back(
            {DayRow(d).nLabel, CtlKind::Edit, "", IsLeft(d) ? 6 : 372, RowTop(d), 96, 14, H | CS_READONLY});
    t.push_back({1232, CtlKind::Edit, "", 732, 74, 138, 14, H | CS_READONLY, "Gesamtstunden"});
    t.push_back({1233, CtlKind::Edit, "", 731, 111, 139, 14, H | CS_READONLY, "Plus/Minus-Stunden"});
    t.push_back({1263, CtlKind::PushButton, "Umrechnung:  Gleitkomma in Minuten", 732, 348, 138, 14, H});
    t.push_back({1264, CtlKind::PushButton, "Notizen", 732, 312, 65, 22, H});
    t.push_back({1239, CtlKind::MonthCalendar, "", 730, 142, 140, 100, H | CS_WEEKNUMBERS, "Kalender"});

    // Captions, lines and the totals area: no tab stops.
    t.push_back({1256, CtlKind::Static, "Stunden", 116, 19, 28, 8, H});
    t.push_back({1242, CtlKind::Static, "Minuten", 150, 19, 27, 8, H});
    t.push_back({1243, CtlKind::Static, "Feiertag", 182, 19, 26, 8, H});
    t.push_back({1244, CtlKind::Static, "Schicht", 224, 19, 24, 8, H});
    // The right column's captions repeat the words of the left ones. NameRow reads only the left
    // set for both columns, so a word changed here alone would not reach the names of the fields
    // below it.
    t.push_back({1245, CtlKind::Static, "Stunden", 479, 19, 31, 8, H});
    t.push_back({1246, CtlKind::Static, "Minuten", 512, 19, 27, 8, H});
    t.push_back({1247, CtlKind::Static, "Feiertag", 543, 19, 26, 8, H});
    t.push_back({1248, CtlKind::Static, "Schicht", 584, 19, 24, 8, H});
    // Stands in the gap between the columns: the left notes buttons end at 287 + 50 = 337, and the
    // right labels begin at 372. The second line at 709 does the same between 648 + 50 = 698 and
    // the totals area.
    t.push_back({1257, CtlKind::EtchedVLine, "", 351, 28, 1, 341, H});
    t.push_back({1258, CtlKind::EtchedVLine, "", 709, 28, 1, 340, H});
    t.push_back({1259, CtlKind::Static, "Stunden", 800, 21, 28, 8, H});
    t.push_back({1260, CtlKind::Static, "Minuten", 834, 21, 27, 8, H});
    t.push_back({1249, CtlKind::Static, "SOLL - STUNDEN:", 736, 35, 61, 8, H});
    t.push_back(
        {1250, CtlKind::Static, "GESAMT - STUNDEN:                                    ", 736, 62, 100, 8, H});
    t.push_back({1251, CtlKind::Static, "PLUS / MINUS - STUNDEN:", 736, 99, 92, 8, H});
    t.push_back({1240, CtlKind::BlackFrame, "", 16, 0, 13, 11, H});
    t.push_back({1254, CtlKind::BlackFrame, "", 52, 0, 20, 20, H});
    t.push_back({1262, CtlKind::EditMultiLine, "", 702, 250, 180, 31, H | CS_WANTRETURN});

    // Hidden and disabled in the template; nothing ever shows or enables them.
    t.push_back({1000, CtlKind::PushButton, "Rechner", 480, 5, 6, 8, HD});
    t.push_back({1001, CtlKind::EditMultiLine, "", 456, 6, 6, 12, HD | CS_WANTRETURN});
    t.push_back({1002, CtlKind::DatePicker, "", 782, 0, 100, 15, HD | CS_DROPRIGHT});
    t.push_back({1252, CtlKind::Static, "FEIERTAG - STUNDEN:", 488, 4, 8, 8, HD});
    t.push_back({1261, CtlKind::Static, "SONNTAG - STUNDEN:", 502, 5, 8, 8, HD});
    t.push_back({1253, CtlKind::Static, "NACHT - STUNDEN:", 520, 5, 8, 8, HD});
    // 1235, 1255 and 1236 share the colours of the visible total 1232 in FormCtlColor.
    t.push_back({1235, CtlKind::Edit, "", 537, 1, 14, 14, HD | CS_READONLY});
    t.push_back({1255, CtlKind::Edit, "", 560, 3, 10, 14, HD | CS_READONLY});
    t.push_back({1236, CtlKind::Edit, "", 578, 2, 11, 14, HD | CS_READONLY});
    // As in Windows dialog templates, -1 is the id of a static text that is not addressed on its
    // own.
    t.push_back({-1, CtlKind::Static, "Stunden", 747, 5, 28, 8, HD});
    t.push_back({1265, CtlKind::PushButton, "+", 650, 6, 18, 14, HD});
    return t;
}

} // namespace

const std::vector<CtlSpec>& FormTemplate101() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const std::vector<CtlSpec> table = Build();
    return table;
}
