#pragma once

#include "arbzg/ArbzgCheck.h"
#include "year/YearColumns.h"
#include "year/YearSummary.h"

#include <QAbstractTableModel>
#include <QIcon>

// The year's table as the window shows it: the rows of YearRows (the
// carry-over when there is one, the months, "Summe" and the closing state);
// the month, its status and the number columns of the overview. Every text and
// figure comes from the summary and the overview's column table.
class CYearTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kMonthColumn = 0;
    static constexpr int kStatusColumn = 1;
    static constexpr int kFirstFigureColumn = 2;

    explicit CYearTableModel(QObject* pParent = nullptr);

    // findings: those the summary's "ArbZG" column counts, listed in the
    // tooltips of its cells.
    void SetSummary(const YearSummary& summary, std::vector<SArbzgFinding> findings = {});
    const YearSummary& Summary() const { return m_summary; }

    // The row of a month (1 to 12), and the month of a row (0 for the others).
    int RowOfMonth(int nMonth) const;
    int MonthOfRow(int nRow) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation,
                        int nRole = Qt::DisplayRole) const override;

  private:
    QVariant Text(int nRow, int nColumn) const;
    QString ToolTip(int nRow) const;
    QString ArbzgToolTip(int nMonth) const;

    YearSummary m_summary;
    std::vector<YearRow> m_rows;
    std::vector<SArbzgFinding> m_arbzgFindings;
    std::array<QIcon, 4> m_statusIcons;
    QIcon m_differsIcon;
};
