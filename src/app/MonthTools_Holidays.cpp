// "Feiertage eintragen": ticks the public holidays of the month shown in the
// user's state, as clicks on the holiday boxes would.
#include "app/MonthTools.h"

#include "app/HoraluxApp.h"
#include "app/MainFrame.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "holidays/Holidays.h"
#include "platform/MessageBox.h"
#include "view/BundeslandDlg.h"
#include "view/HoraluxView.h"
#include "year/YearColumns.h"

#include <map>

namespace {
constexpr char kCaption[] = "Feiertage eintragen";
constexpr char kTicked[] = "Gesetzliche Feiertage im %1 %2 in %3:\n\n%4";
constexpr char kAlreadyTicked[] = " (war schon angekreuzt)";
constexpr char kNone[] = "Im %1 %2 gibt es in %3 keinen gesetzlichen Feiertag.";
constexpr char kOutOfRange[] = "Feiertage kennt Horalux für die Jahre %1 bis %2.";

// The length is passed along because a string_view need not end in a null character.
QString FromView(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

// The dialog starts from the stored state. Cancel returns before anything is stored, so the
// earlier choice stays in force.
bool CMonthTools::OnChooseState() {
    CBundeslandDlg dlg(m_app.MainFrame());
    dlg.m_strStateCode = m_app.Settings().HolidayState();
    if (dlg.DoModal() != IDOK)
        return false;
    m_app.Settings().SetHolidayState(dlg.m_strStateCode);
    m_app.Settings().Sync();
    return true;
}

void CMonthTools::OnEnterHolidays() {
    CHoraluxView* pView = m_app.View();
    if (!pView)
        return;
    // The dialog opens only when the stored code names no known state; cancelling it ends the
    // command with no box ticked.
    if (!StateFromCode(m_app.Settings().HolidayState().toStdString()) && !OnChooseState())
        return;
    // Looked up afresh, since the dialog may just have stored another code.
    const EState eState = *StateFromCode(m_app.Settings().HolidayState().toStdString());
    QWidget* pOwner = m_app.MainFrame();

    const MonthPlace month = DocumentMonth(m_app.Document());
    // Year 0 stands for a document without a usable month. It is tested before the range so that
    // it gets its own message.
    if (month.m_nYear == 0) {
        AfxMessageBox(pOwner, QString::fromUtf8(kNoMonthMessage), QString::fromUtf8(kCaption),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (month.m_nYear < kFirstHolidayYear || month.m_nYear > kLastHolidayYear) {
        AfxMessageBox(pOwner, QString::fromUtf8(kOutOfRange).arg(kFirstHolidayYear).arg(kLastHolidayYear),
                      QString::fromUtf8(kCaption), MB_OK | MB_ICONINFORMATION);
        return;
    }

    // Two holidays on one day (Ascension Day on the 1st of May) are one tick.
    std::map<int, QStringList> days;
    // The map is keyed by day, so the message lists the days in ascending order whatever order the
    // holidays come in.
    for (const SHoliday& h : PublicHolidaysOfMonth(month.m_nYear, month.m_nMonth, eState))
        days[h.date.nDay] << FromView(h.strName);

    const QString strMonth = FromView(GermanMonthName(month.m_nMonth));
    const QString strState = FromView(StateInfo(eState).strName);
    if (days.empty()) {
        AfxMessageBox(pOwner, QString::fromUtf8(kNone).arg(strMonth).arg(month.m_nYear).arg(strState),
                      QString::fromUtf8(kCaption), MB_OK | MB_ICONINFORMATION);
        return;
    }
    QStringList lines;
    for (const auto& [nDay, names] : days) {
        // A false result is reported as a box that was ticked before; the day is listed either
        // way.
        const bool bTicked = pView->TickHolidayBox(nDay);
        // Day and month are padded to two digits: day 1 of month 5 with two holidays gives "01.05.
        // " and both names, separated by a comma.
        QString line = QStringLiteral("%1.%2. ")
                           .arg(nDay, 2, 10, QLatin1Char('0'))
                           .arg(month.m_nMonth, 2, 10, QLatin1Char('0')) +
                       names.join(QStringLiteral(", "));
        if (!bTicked)
            line += QString::fromUtf8(kAlreadyTicked);
        lines << line;
    }
    // State and list go in through one arg call, which fills %3 and %4 in a single pass, so a
    // percent sign in the inserted text is not taken for a placeholder.
    AfxMessageBox(pOwner,
                  QString::fromUtf8(kTicked).arg(strMonth).arg(month.m_nYear).arg(strState, lines.join('\n')),
                  QString::fromUtf8(kCaption), MB_OK | MB_ICONINFORMATION);
}
