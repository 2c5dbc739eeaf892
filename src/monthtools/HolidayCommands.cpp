// "Feiertage eintragen": ticks the public holidays of the month shown in the
// user's state, as clicks on the holiday boxes would.
#include "monthtools/MonthTools.h"

#include "commands/Command.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "holidays/Holidays.h"
#include "monthtools/BundeslandDlg.h"
#include "monthtools/MonthToolsIds.h"
#include "monthtools/MonthToolsSettings.h"
#include "platform/MessageBox.h"
#include "view/DayRows.h"
#include "view/FormUndo.h"
#include "view/HoraluxView.h"
#include "year/YearColumns.h"

#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <chrono>
#include <map>
#include <optional>

namespace {
constexpr char kCaption[] = "Feiertage eintragen";
// %1 is the month, %2 the year, %3 the state and %4 the list of days, one to a line.
constexpr char kTicked[] = "Gesetzliche Feiertage im %1 %2 in %3:\n\n%4";
constexpr char kAlreadyTicked[] = " (war schon angekreuzt)";
constexpr char kTicksWithTime[] = " (ohne Arbeitszeit, wird angekreuzt, sobald Stunden eingetragen sind)";
constexpr char kNotTicked[] = " (ohne Arbeitszeit, nicht angekreuzt)";
constexpr char kStateEntry[] = "Bundesland: %1";
constexpr char kNoStateEntry[] = "Bundesland: noch nicht gewählt";
constexpr char kNone[] = "Im %1 %2 gibt es in %3 keinen gesetzlichen Feiertag.";
constexpr char kOutOfRange[] = "Feiertage kennt Horalux für die Jahre %1 bis %2.";

// A string_view need not end in a NUL, so its length is passed along.
QString FromView(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

// Hooks the holiday functions into the menu and the form. The lambdas keep pointers to the actions
// and a reference to the shell, so the shell must outlive the view's use of the hook.
void AttachHolidays(IShell& shell) {
    QAction* pAuto = shell.Action(ID_FEIERTAGE_AUTO);
    QMenu* pHolidayMenu = shell.Menu(QStringLiteral("FeiertageMenu"));
    pHolidayMenu->addSeparator();
    // Filled in each time the menu opens.
    QAction* pStateEntry = pHolidayMenu->addAction(QString());
    pStateEntry->setObjectName(QStringLiteral("StateEntry"));
    pStateEntry->setEnabled(false);
    // State and setting are read again at each opening, so a state chosen in the meantime shows
    // without further notice. pAuto as context object ends the connection when the action is
    // destroyed.
    QObject::connect(pHolidayMenu, &QMenu::aboutToShow, pAuto, [pStateEntry, pAuto] {
        const std::optional<EState> state = StateFromCode(kHolidayState.Get().toStdString());
        pStateEntry->setText(state ? QString::fromUtf8(kStateEntry).arg(FromView(StateInfo(*state).strName))
                                   : QString::fromUtf8(kNoStateEntry));
        // Without a state there is nothing to tick automatically.
        pAuto->setEnabled(state.has_value());
        // Without a state the entry shows unticked, whatever is stored; the stored setting itself
        // is not touched here.
        pAuto->setChecked(state && kAutoTickHolidays.Get());
    });
    if (CHoraluxView* pView = shell.View())
        pView->m_fnTicksWithTime = [&shell](int nDay) { return TicksWithTime(shell.Document(), nDay); };
}

void OnToggleAutoTick(IShell& shell) {
    // Takes over the tick the action shows at this moment, so the action must have been switched
    // before this runs.
    kAutoTickHolidays.Set(shell.Action(ID_FEIERTAGE_AUTO)->isChecked());
    CSettingsStore::Instance().Sync();
}

// Whether the box of day nDay is to be ticked as soon as the day has time. The view asks through
// its hook, and OnEnterHolidays asks to choose the wording for days without time. It changes
// nothing itself.
bool TicksWithTime(const CHoraluxDoc& doc, int nDay) {
    if (!kAutoTickHolidays.Get())
        return false;
    const std::optional<EState> state = StateFromCode(kHolidayState.Get().toStdString());
    const MonthPlace month = DocumentMonth(doc);
    // A year of 0 means that the document has no month yet.
    if (!state || month.m_nYear == 0)
        return false;
    using namespace std::chrono;
    const year_month_day date{year{month.m_nYear}, std::chrono::month{unsigned(month.m_nMonth)},
                              day{unsigned(nDay)}};
    // A Sunday's box follows the form's own Sunday rule.
    if (!date.ok() || weekday{sys_days{date}} == Sunday)
        return false;
    for (const SHoliday& h : PublicHolidaysOfMonth(month.m_nYear, month.m_nMonth, *state))
        if (h.date.nDay == nDay)
            return true;
    return false;
}

// True only if the dialog ended with OK. The dialog starts from the stored code, and the callback
// given to SaveSettingsOnOk writes the chosen one back to the settings.
bool OnChooseState(IShell& shell) {
    CBundeslandDlg dlg(shell.MainWindow());
    dlg.m_strStateCode = kHolidayState.Get();
    // The state's holidays count in the check: an open year overview follows the change.
    dlg.SaveSettingsOnOk([&dlg] { kHolidayState.Set(dlg.m_strStateCode); });
    return dlg.DoModal() == IDOK;
}

void OnEnterHolidays(IShell& shell) {
    CHoraluxView* pView = shell.View();
    if (!pView)
        return;
    // The dialog comes up only if the stored code names no state; cancelling it ends the command
    // with nothing ticked.
    if (!StateFromCode(kHolidayState.Get().toStdString()) && !OnChooseState(shell))
        return;
    // Read again from the settings, as the dialog may just have changed them. The dereference
    // relies on the check above: either the code was valid already or the dialog ended with OK,
    // which it does only with a code from States().
    const EState eState = *StateFromCode(kHolidayState.Get().toStdString());
    QWidget* pOwner = shell.MainWindow();

    const MonthPlace month = DocumentMonth(shell.Document());
    if (month.m_nYear == 0) {
        AfxMessageBox(pOwner, QString::fromUtf8(kNoMonthMessage), QString::fromUtf8(kCaption),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    // Checked before the holidays are asked for, so a year outside the table's range gets its own
    // message and not the one for a month without holidays.
    if (month.m_nYear < kFirstHolidayYear || month.m_nYear > kLastHolidayYear) {
        AfxMessageBox(pOwner, QString::fromUtf8(kOutOfRange).arg(kFirstHolidayYear).arg(kLastHolidayYear),
                      QString::fromUtf8(kCaption), MB_OK | MB_ICONINFORMATION);
        return;
    }

    // Two holidays on one day (Ascension Day on the 1st of May) are one tick.
    std::map<int, QStringList> days;
    // The map also sorts by day, so the message lists the days in calendar order; the names of a
    // shared day are later joined with commas.
    for (const SHoliday& h : PublicHolidaysOfMonth(month.m_nYear, month.m_nMonth, eState))
        days[h.date.nDay] << FromView(h.strName);

    const QString strMonth = FromView(GermanMonthName(month.m_nMonth));
    const QString strState = FromView(StateInfo(eState).strName);
    if (days.empty()) {
        AfxMessageBox(pOwner, QString::fromUtf8(kNone).arg(strMonth).arg(month.m_nYear).arg(strState),
                      QString::fromUtf8(kCaption), MB_OK | MB_ICONINFORMATION);
        return;
    }
    // A day without time would lose its tick at the next mouse move (the
    // form's rule); such days are ticked once time is typed into them.
    QStringList lines;
    {
        // Covers all ticks of the loop with one record. The inner block ends it before the message
        // box opens.
        CFormUndo::CRecord record(pView->Undo());
        for (const auto& [nDay, names] : days) {
            const SDayRow& row = DayRow(nDay);
            // Either field is enough: 0 hours and 30 minutes count as time.
            const bool bHasTime = pView->GetDlgItemInt(row.nHours) != 0 || pView->GetDlgItemInt(row.nMinutes) != 0;
            const auto* pBox = qobject_cast<const QCheckBox*>(pView->GetDlgItem(row.nHoliday));
            QString line = QStringLiteral("%1.%2. ")
                               .arg(nDay, 2, 10, QLatin1Char('0'))
                               .arg(month.m_nMonth, 2, 10, QLatin1Char('0')) +
                           names.join(QStringLiteral(", "));
            // The order matters: a box already ticked is reported as such even if its day has no
            // time, and TickHolidayBox is reached only for a day with time whose box is not
            // ticked.
            if (pBox && pBox->isChecked())
                line += QString::fromUtf8(kAlreadyTicked);
            else if (!bHasTime)
                line += QString::fromUtf8(TicksWithTime(shell.Document(), nDay) ? kTicksWithTime : kNotTicked);
            else
                pView->TickHolidayBox(nDay);
            lines << line;
        }
    }
    AfxMessageBox(pOwner,
                  QString::fromUtf8(kTicked).arg(strMonth).arg(month.m_nYear).arg(strState, lines.join('\n')),
                  QString::fromUtf8(kCaption), MB_OK | MB_ICONINFORMATION);
}
