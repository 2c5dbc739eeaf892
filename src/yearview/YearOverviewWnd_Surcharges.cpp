// The year's surcharges in the overview: per month the minutes of each rule
// of the user's rules file and, with a wage, the amount and its tax-free
// part, below the chart; the counted months' files are read once more for
// them after the year is summed, and only they.
#include "yearview/YearOverviewWnd.h"

#include "surcharge/SurchargeFile.h"
#include "surcharge/SurchargeOutput.h"
#include "worktime/MonthRecord.h"
#include "year/YearSurcharges.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

QWidget* CYearOverviewWnd::MakeSurchargeTable() {
    m_pSurcharges = new QTableWidget(this);
    m_pSurcharges->setObjectName(QStringLiteral("YearSurcharges"));
    m_pSurcharges->setAccessibleName(QStringLiteral("Zuschläge des Jahres"));
    m_pSurcharges->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pSurcharges->setTabKeyNavigation(false);
    m_pSurcharges->verticalHeader()->hide();
    m_pSurcharges->horizontalHeader()->setStretchLastSection(true);
    m_pSurcharges->hide();
    return m_pSurcharges;
}

void CYearOverviewWnd::SetSurchargeState(std::optional<EState> state) {
    m_surchargeState = state;
    if (m_summary.m_nYear != 0)
        ShowSurcharges();
}

// Only a year with working times shows them: the outputs of a folder kept
// without times stay as they were.
bool CYearOverviewWnd::HasSurcharges() const {
    const auto& total = m_surcharges.total.minutes;
    return m_surcharges.total.bHasTimes && std::any_of(total.begin(), total.end(), [](int64_t n) { return n != 0; });
}

void CYearOverviewWnd::ShowSurcharges() {
    const SSurchargeLoad load = LoadSurchargeSettings(SurchargeSettingsPath());
    m_surcharges = SummarizeYearSurcharges(
        SurchargesOfCountedMonths(m_strFolder.toStdString(), m_summary, m_surchargeState, load.settings),
        load.settings.rules);
    m_pSurcharges->setVisible(HasSurcharges());
    QStringList heads = {QStringLiteral("Zuschläge")};
    for (const SSurchargeRule& r : m_surcharges.rules)
        heads << QString::fromStdString(r.strId);
    heads << QStringLiteral("Betrag") << QStringLiteral("steuerfrei");
    m_pSurcharges->clear();
    m_pSurcharges->setColumnCount(int(heads.size()));
    m_pSurcharges->setHorizontalHeaderLabels(heads);
    const std::vector<const SYearSurchargeRow*> rows = YearSurchargeRows(m_surcharges);
    m_pSurcharges->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const SYearSurchargeRow& row = *rows[size_t(r)];
        QStringList cells = {row.nMonth ? QString::fromUtf8(WorkMonthName(row.nMonth).data(),
                                                            qsizetype(WorkMonthName(row.nMonth).size()))
                                        : QStringLiteral("Summe")};
        for (const int64_t n : row.minutes)
            cells << (row.bCounted ? QString::number(n) : QStringLiteral("–"));
        cells << (row.bWage ? QString::fromStdString(EuroText(row.nAmountCents)) : QStringLiteral("–"))
              << (row.bWage ? QString::fromStdString(EuroText(row.nTaxFreeCents)) : QStringLiteral("–"));
        for (int c = 0; c < int(cells.size()); ++c) {
            auto* pItem = new QTableWidgetItem(cells[c]);
            if (c > 0)
                pItem->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            m_pSurcharges->setItem(r, c, pItem);
        }
    }
    m_pSurcharges->resizeColumnsToContents();
    if (!load.bOk)
        m_pSurcharges->setToolTip(QString::fromStdString(load.strError));
}
