#pragma once

#include "arbzg/ArbzgCheck.h"
#include "year/YearSummary.h"

#include <QAbstractTableModel>
#include <QIcon>

// The year's table as the window shows it: a row per month and the "Summe"
// row; the month, its status and the number columns of the overview. Every
// text and figure comes from the summary and the overview's column table.
class CYearTableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    static constexpr int kMonthColumn = 0;
    static constexpr int kStatusColumn = 1;
    static constexpr int kFirstFigureColumn = 2;
    static constexpr int kTotalRow = 12;

    explicit CYearTableModel(QObject* pParent = nullptr);

    void SetSummary(const YearSummary& summary);
    // The findings behind the "ArbZG" column's tooltips; set before the summary.
    void SetArbzgFindings(std::vector<SArbzgFinding> findings) { m_arbzgFindings = std::move(findings); }
    const YearSummary& Summary() const { return m_summary; }

    // The files behind a month row (names within the folder); none for the
    // total row.
    std::vector<std::string> FilesOfRow(int nRow) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation,
                        int nRole = Qt::DisplayRole) const override;

  private:
    QVariant Text(int nRow, int nColumn) const;
    QVariant Foreground(int nRow, int nColumn) const;
    QString ToolTip(int nRow) const;
    const YearFigures& FiguresOfRow(int nRow) const;

    QString ArbzgToolTip(int nRow) const;

    YearSummary m_summary;
    std::vector<SArbzgFinding> m_arbzgFindings;
    std::array<QIcon, 4> m_statusIcons;
    QIcon m_differsIcon;
};
