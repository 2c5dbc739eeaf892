// Data exchange of the form: one binding table, in the template's order. A
// failed integer read stops the walk there (the platform reports it), so the
// order decides which members keep their old values.
#include "view/HoraluxView.h"

#include "view/DayRows.h"
#include "view/FormBindings.h"

#include <QPlainTextEdit>
#include <QPushButton>

// Pairs each control id with the address of the view member that holds its value; DoDataExchange
// then walks the pairs for both directions of a transfer and hands each to the DDX routine of its
// kind. The addresses point into one view object, so a table serves only the view it was built
// from, and only while that view exists.
std::vector<SBinding> BuildBindings(CHoraluxView& v) {
    std::vector<SBinding> b;
    b.reserve(240);
    b.push_back({EBind::Text, 1001, &v.m_strHidden1001});
    b.push_back({EBind::Date, 1002, &v.m_dateHidden1002});
    for (int d = 1; d <= 5; ++d)
        b.push_back({EBind::Text, DayRow(d).nLabel, &v.m_strDayLabel[d - 1]});
    // The notes button of day 1 stands here between the labels of days 5 and 6, the other 30 near
    // the end; all land in m_btnNote at day minus 1.
    b.push_back({EBind::Control, 1168, &v.m_btnNote[0]});
    for (int d = 6; d <= 31; ++d)
        b.push_back({EBind::Text, DayRow(d).nLabel, &v.m_strDayLabel[d - 1]});
    b.push_back({EBind::Int, 1004, &v.m_nHours[0]});
    b.push_back({EBind::Picture, 1240, &v.m_picStart});
    // If the hours of day 3 cannot be read, days 1 and 2 already hold their new values, while day
    // 4 onward and all minutes, ticks and shifts keep the old ones.
    for (int d = 2; d <= 31; ++d)
        b.push_back({EBind::Int, DayRow(d).nHours, &v.m_nHours[d - 1]});
    for (int d = 1; d <= 31; ++d)
        b.push_back({EBind::Int, DayRow(d).nMinutes, &v.m_nMinutes[d - 1]});
    for (int d = 1; d <= 31; ++d)
        b.push_back({EBind::Check, DayRow(d).nHoliday, &v.m_bHoliday[d - 1]});
    for (int d = 1; d <= 31; ++d)
        b.push_back({EBind::Combo, DayRow(d).nShift, &v.m_strShift[d - 1]});
    b.push_back({EBind::Int, 1165, &v.m_nTargetHours});
    b.push_back({EBind::Text, 1232, &v.m_strTotalTime});
    b.push_back({EBind::Text, 1233, &v.m_strBalance});
    b.push_back({EBind::Text, 1235, &v.m_strHidden1235});
    b.push_back({EBind::Text, 1236, &v.m_strHidden1236});
    b.push_back({EBind::Picture, 1254, &v.m_picError});
    b.push_back({EBind::Int, 1234, &v.m_nTargetMinutes});
    b.push_back({EBind::Text, 1255, &v.m_strHidden1255});
    // 1262 is bound twice: this entry moves its text, the next one gives the pointer through which
    // PreparePrintLines reads the text back.
    b.push_back({EBind::Text, 1262, &v.m_strWrapText});
    b.push_back({EBind::Control, 1262, &v.m_editWrapText});
    for (int d = 2; d <= 31; ++d)
        b.push_back({EBind::Control, DayRow(d).nNotes, &v.m_btnNote[d - 1]});
    b.push_back({EBind::Control, 1264, &v.m_btnNotesPad});
    b.push_back({EBind::Control, 1183, &v.m_btnUrlaub});
    return b;
}

void CHoraluxView::DoDataExchange(CDataExchange* pDX) {
    for (const SBinding& b : m_bindings) {
        // The kind must match the pointer type stored in the target, since std::get throws on a
        // mismatch.
        switch (b.eKind) {
        case EBind::Text:
            DDX_Text(pDX, b.nId, *std::get<QString*>(b.target));
            break;
        case EBind::Int:
            DDX_Int(pDX, b.nId, *std::get<int*>(b.target));
            break;
        case EBind::Check:
            DDX_Check(pDX, b.nId, *std::get<int*>(b.target));
            break;
        case EBind::Combo:
            DDX_CBString(pDX, b.nId, *std::get<QString*>(b.target));
            break;
        case EBind::Date:
            DDX_DateTimeCtrl(pDX, b.nId, *std::get<QDateTime*>(b.target));
            break;
        case EBind::Control:
            // Control entries hold one of two pointer types, so the variant itself is asked; a
            // third type would need its own branch.
            if (auto* ppButton = std::get_if<QPushButton**>(&b.target))
                DDX_Control(pDX, b.nId, **ppButton);
            else
                DDX_Control(pDX, b.nId, *std::get<QPlainTextEdit**>(b.target));
            break;
        case EBind::Picture:
            AttachPicture(pDX, *std::get<std::unique_ptr<CPictureEx>*>(b.target), b.nId);
            break;
        }
    }
}
