/*
 * Sets the roster's days for one month beside the form's present content and collects the days the
 * user ticks. The caller fills m_month, m_form, m_nOtherMonths, m_table and m_plan before the
 * dialog runs. ShowPlan calls m_plan with the current mapping and rebuilds the list from its
 * result; a changed mapping runs it again. OK reads the ticks back into m_ticked, to be used
 * together with the plan kept in m_shown.
 */
#include "rosterview/RosterPreviewDlg.h"

#include "calendar/DateText.h"
#include "rosterview/RosterMapDlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace {
// Sunday must stay first: ShowPlan's weekday arithmetic indexes this table with 0 for Sunday.
const char* const kWeekdays[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const char* const kFilled = "belegt";
const char* const kUnmatched = "Titel ohne Zuordnung";
const char* const kSummary = "%1 %2: %3 aus dem Dienstplan. Belegte Tage werden nur mit Haken überschrieben.";
const char* const kNothing = "%1 %2: der Dienstplan hat für diesen Monat keine Termine.";
const char* const kTicked = "%1 zum Übernehmen ausgewählt.";

QString DaysText(int n) {
    return n == 1 ? QStringLiteral("1 Tag") : QStringLiteral("%1 Tage").arg(n);
}

// Joins only the parts that hold something, so a day without text, complete periods or minutes
// gives an empty cell and no stray commas.
QString FormText(const CRosterPreviewDlg::SFormDay& day) {
    QStringList parts;
    if (!day.strShift.trimmed().isEmpty())
        parts << day.strShift.trimmed();
    if (const QString periods = PeriodsText(day.times); !periods.isEmpty())
        parts << periods;
    // The minutes are padded to two digits: 485 becomes "8:05 Std.".
    if (day.nMinutes != 0)
        parts << QStringLiteral("%1:%2 Std.").arg(day.nMinutes / 60).arg(std::abs(day.nMinutes % 60), 2, 10, QLatin1Char('0'));
    return parts.join(QStringLiteral(", "));
}
} // namespace

QString OtherMonthsText(int nEvents) {
    if (nEvents <= 0)
        return {};
    return nEvents == 1 ? QStringLiteral("1 Termin liegt in einem anderen Monat")
                        : QStringLiteral("%1 Termine liegen in anderen Monaten").arg(nEvents);
}

QString PeriodsText(const SDayTimes& times) {
    QStringList periods;
    for (const SWorkPeriod& p : times.periods)
        if (p.IsComplete())
            periods << QString::fromStdString(FormatClockTime(p.nBegin)) + QStringLiteral("–") +
                           QString::fromStdString(FormatClockTime(p.nEnd));
    return periods.join(QStringLiteral(", "));
}

CRosterPreviewDlg::CRosterPreviewDlg(QWidget* pParent)
    : CDialog(QStringLiteral("Dienstplan importieren"), 340, 250, pParent) {
    setObjectName(QStringLiteral("RosterPreviewDlg"));
}

std::vector<CtlSpec> CRosterPreviewDlg::ControlTable() const {
    return {
        {kInfo, CtlKind::Static, "", 8, 6, 324, 20},
        {kDays, CtlKind::ReportList, "Tag\nJetzt im Formular\nAus dem Dienstplan\nHinweis", 8, 28, 324, 174, CS_NONE,
         "Tage des Monats"},
        {kStatus, CtlKind::Static, "", 8, 206, 324, 10},
        {kMapping, CtlKind::PushButton, "&Zuordnung...", 8, 228, 70, 14},
        {IDOK, CtlKind::DefPushButton, "Übernehmen", 200, 228, 64, 14},
        {IDCANCEL, CtlKind::PushButton, "Abbrechen", 268, 228, 64, 14},
    };
}

bool CRosterPreviewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Item<QLabel>(kInfo)->setWordWrap(true);
    auto* pTree = Item<QTreeWidget>(kDays);
    pTree->setRootIsDecorated(false);
    pTree->header()->setStretchLastSection(true);
    // Reset before the first plan, so the flag reports only mapping changes made during this run
    // of the dialog.
    m_bTableChanged = false;
    ShowPlan();
    // The keyboard starts on the days, the first one current: the space bar
    // ticks, the arrows move, Return takes them.
    if (pTree->topLevelItemCount() > 0) {
        pTree->setCurrentItem(pTree->topLevelItem(0));
        pTree->setFocus(Qt::OtherFocusReason);
        // By the MFC convention, false says that the focus has been set here and must not be moved
        // to the first control.
        return false;
    }
    return true;
}

// Rebuilds everything from m_table, including the ticks: ticks the user set by hand are replaced
// by the defaults whenever the mapping changes.
void CRosterPreviewDlg::ShowPlan() {
    // Without a planner the month counts as empty, which shows the "no events" text and disables
    // OK.
    m_shown = m_plan ? m_plan(m_table) : SRosterMonth{};
    const QString strMonth = QString::fromUtf8(GermanMonthName(m_month.nMonth).data(),
                                               qsizetype(GermanMonthName(m_month.nMonth).size()));
    QString info = m_shown.days.empty()
                       ? QString::fromUtf8(kNothing).arg(strMonth).arg(m_month.nYear)
                       : QString::fromUtf8(kSummary).arg(strMonth).arg(m_month.nYear).arg(DaysText(int(m_shown.days.size())));
    if (const QString others = OtherMonthsText(m_nOtherMonths); !others.isEmpty())
        info += QLatin1Char('\n') + others + QLatin1Char('.');
    Item<QLabel>(kInfo)->setText(info);

    auto* pTree = Item<QTreeWidget>(kDays);
    // Keeps the tree's own signals, such as itemChanged for each check state set below, from
    // firing while the list is half built. It ends with the function.
    const QSignalBlocker block(pTree);
    pTree->clear();
    const int64_t nFirst = BerlinTime::DaysFromCivil(m_month.nYear, m_month.nMonth, 1);
    int nTicked = 0;
    for (const SRosterDay& day : m_shown.days) {
        // m_form counts from 0 and the days from 1, so day 31 is entry 30. The plan must deliver
        // days from 1 to 31; nothing checks that here.
        const SFormDay& form = m_form[size_t(day.nDay - 1)];
        auto* pItem = new QTreeWidgetItem(pTree);
        // The number is stored beside the visible text, so OnOK need not parse the label to learn
        // which day a row stands for.
        pItem->setData(kColDay, Qt::UserRole, day.nDay);
        // With days counted from 1 January 1970, a Thursday, adding 4 turns the count into a
        // Sunday-based index: count 0 gives 4, "Do", and count 3 gives 7 % 7 = 0, "So".
        pItem->setText(kColDay, QStringLiteral("%1 %2.%3.")
                                    .arg(QLatin1String(kWeekdays[(nFirst + day.nDay - 1 + 4) % 7]))
                                    .arg(day.nDay, 2, 10, QLatin1Char('0'))
                                    .arg(m_month.nMonth, 2, 10, QLatin1Char('0')));
        pItem->setText(kColNow, FormText(form));
        QString roster = QString::fromStdString(day.strShift).trimmed();
        if (const QString periods = PeriodsText(day.times); !periods.isEmpty())
            roster += QStringLiteral(", ") + periods;
        pItem->setText(kColRoster, roster);
        QStringList notes;
        if (form.bFilled)
            notes << QString::fromUtf8(kFilled);
        if (!day.bMatched)
            notes << QString::fromUtf8(kUnmatched);
        pItem->setText(kColNote, notes.join(QStringLiteral(", ")));
        pItem->setFlags(pItem->flags() | Qt::ItemIsUserCheckable);
        pItem->setCheckState(kColDay, form.bFilled ? Qt::Unchecked : Qt::Checked);
        nTicked += form.bFilled ? 0 : 1;
        if (form.bFilled)
            for (int c = kColDay; c <= kColNote; ++c)
                pItem->setForeground(c, QColor(160, 0, 0));
    }
    // The note column is left out because the header stretches the last section over the remaining
    // width.
    for (int c = kColDay; c < kColNote; ++c)
        pTree->resizeColumnToContents(c);
    Item<QLabel>(kStatus)->setText(QString::fromUtf8(kTicked).arg(DaysText(nTicked)));
    // Depends on the plan having days, not on ticks, so OK can also end with an empty m_ticked.
    GetDlgItem(IDOK)->setEnabled(!m_shown.days.empty());
}

// The mapping dialog works on its own copy. Cancel, or OK with an equal table, returns early, so
// the list is not rebuilt and the ticks made so far survive.
void CRosterPreviewDlg::OnEditMapping() {
    CRosterMapDlg dlg(this);
    dlg.m_table = m_table;
    if (dlg.DoModal() != IDOK || dlg.m_table == m_table)
        return;
    m_table = dlg.m_table;
    m_bTableChanged = true;
    ShowPlan();
}

void CRosterPreviewDlg::OnOK() {
    // Emptied first, so the result holds this OK's ticks alone. The days come out in the order of
    // the rows, which is that of m_shown.days.
    m_ticked.clear();
    auto* pTree = Item<QTreeWidget>(kDays);
    for (int i = 0; i < pTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* pItem = pTree->topLevelItem(i);
        if (pItem->checkState(kColDay) == Qt::Checked)
            m_ticked.push_back(pItem->data(kColDay, Qt::UserRole).toInt());
    }
    EndDialog(IDOK);
}

void CRosterPreviewDlg::OnNotify(int nId, int nCode) {
    if (nId == kMapping && nCode == BN_CLICKED)
        OnEditMapping();
}
