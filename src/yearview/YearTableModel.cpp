/*
 * Turns a year's summary into the cells, icons, tooltips and headers a Qt view asks for.
 * SetSummary is the one way in: it stores summary and findings and derives the rows, and data()
 * then answers each role from that stored state. MonthOfRow decides what a row may show: months
 * count from 1, and 0 marks a row without status icon or tooltip. Figure columns follow the two
 * fixed ones, so a figure's index is its column less kFirstFigureColumn, both in a row's cells and
 * in YearColumns().
 */
#include "yearview/YearTableModel.h"

#include "yearview/StatusIcons.h"

#include <QColor>
#include <QFont>

namespace {
// Minus balances stand in red, as the form shows them.
const QColor kMinusColour(220, 0, 0);
// A month of findings on every day still fits on the screen.
constexpr int kMaxToolTipFindings = 25;
} // namespace

CYearTableModel::CYearTableModel(QObject* pParent) : QAbstractTableModel(pParent) {
    // The enum value is the index into the four slots, so a further status needs a larger array
    // and an entry in this list.
    for (EMonthStatus eStatus :
         {EMonthStatus::Ok, EMonthStatus::Missing, EMonthStatus::Error, EMonthStatus::Duplicate})
        m_statusIcons[static_cast<size_t>(eStatus)] = MonthStatusIcon(eStatus);
    m_differsIcon = StoredTotalDiffersIcon();
}

// The reset pair makes attached views drop their indexes, since the number of rows may change.
// Called without findings, it clears those of the year before.
void CYearTableModel::SetSummary(const YearSummary& summary, std::vector<SArbzgFinding> findings) {
    beginResetModel();
    m_summary = summary;
    m_arbzgFindings = std::move(findings);
    // Derived from the member just assigned, so this has to follow it.
    m_rows = YearRows(m_summary);
    endResetModel();
}

// Searched, not computed: a carry-over row in front moves January from row 0 to row 1. Gives -1
// when no row holds the month, as before the first summary.
int CYearTableModel::RowOfMonth(int nMonth) const {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].m_eKind == EYearRowKind::Month && m_rows[i].m_nMonth == nMonth)
            return static_cast<int>(i);
    return -1;
}

// Rows out of range give 0 just like the sum rows, so a caller needs one test before it uses the
// month less one as an index.
int CYearTableModel::MonthOfRow(int nRow) const {
    if (nRow < 0 || nRow >= rowCount() || m_rows[static_cast<size_t>(nRow)].m_eKind != EYearRowKind::Month)
        return 0;
    return m_rows[static_cast<size_t>(nRow)].m_nMonth;
}

int CYearTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CYearTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFirstFigureColumn + static_cast<int>(YearColumns().size());
}

QVariant CYearTableModel::data(const QModelIndex& index, int nRole) const {
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return QVariant();
    const int nRow = index.row();
    const int nColumn = index.column();
    const YearRow& row = m_rows[static_cast<size_t>(nRow)];
    const int nMonth = MonthOfRow(nRow);
    switch (nRole) {
    case Qt::DisplayRole:
        return Text(nRow, nColumn);
    case Qt::ForegroundRole:
        // Column 2 reads cell 0, column 3 cell 1; the month and status columns have no cell and
        // must be kept out first.
        if (nColumn >= kFirstFigureColumn && row.m_cells[static_cast<size_t>(nColumn - kFirstFigureColumn)].m_bNegative)
            return kMinusColour;
        return QVariant();
    case Qt::TextAlignmentRole:
        return nColumn >= kFirstFigureColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                             : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        // Bold sets the rows that are not months apart from the months.
        if (nMonth == 0) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case Qt::DecorationRole:
        if (nColumn != kStatusColumn || nMonth == 0)
            return QVariant();
        {
            const YearMonth& month = m_summary.m_months[static_cast<size_t>(nMonth - 1)];
            // A month that counts can still carry a stored total unlike the computed one; its own
            // icon then takes the place of the Ok icon.
            if (month.m_eStatus == EMonthStatus::Ok && month.m_figures.m_bStoredTotalDiffers)
                return m_differsIcon;
            return m_statusIcons[static_cast<size_t>(month.m_eStatus)];
        }
    case Qt::ToolTipRole:
        if (nMonth == 0)
            return QVariant();
        // The findings appear only if the check ran and the month is Ok; otherwise the cell falls
        // through to the files and the message. The column is recognised by its identity, so
        // reordering YearColumns() does no harm.
        if (nColumn >= kFirstFigureColumn && m_summary.m_bArbzgChecked &&
            m_summary.m_months[static_cast<size_t>(nMonth - 1)].m_eStatus == EMonthStatus::Ok &&
            YearColumns()[static_cast<size_t>(nColumn - kFirstFigureColumn)].m_eColumn ==
                EYearColumn::ArbzgFindings)
            return ArbzgToolTip(nMonth);
        return ToolTip(nRow);
    default:
        return QVariant();
    }
}

// Checks no bounds itself; data() has done so before calling.
QVariant CYearTableModel::Text(int nRow, int nColumn) const {
    const YearRow& row = m_rows[static_cast<size_t>(nRow)];
    if (nColumn == kMonthColumn)
        return QString::fromStdString(row.m_strLabel);
    if (nColumn == kStatusColumn)
        return QString::fromStdString(row.m_strStatus);
    return QString::fromStdString(row.m_cells[static_cast<size_t>(nColumn - kFirstFigureColumn)].m_strText);
}

// The files of the month, each on a line, then why it is not counted.
QString CYearTableModel::ToolTip(int nRow) const {
    // Only for month rows: a 0 from MonthOfRow would wrap to a huge index. data() returns earlier
    // for those.
    const YearMonth& month = m_summary.m_months[static_cast<size_t>(MonthOfRow(nRow) - 1)];
    QStringList lines;
    for (const std::string& file : month.m_strFiles)
        lines << QString::fromStdString(file);
    if (!month.m_strMessage.empty())
        lines << QString::fromStdString(month.m_strMessage);
    return lines.join(QLatin1Char('\n'));
}

// The month's findings as the check lists them: date, rule, what was found;
// then what they are worth.
QString CYearTableModel::ArbzgToolTip(int nMonth) const {
    QStringList lines;
    int nMore = 0;
    for (const SArbzgFinding& f : m_arbzgFindings) {
        // The findings may span several years of the folder, so the month alone would not do.
        if (f.nYear != m_summary.m_nYear || f.nMonth != nMonth)
            continue;
        // Counting goes on past the limit: 30 findings give 25 lines and "… und 5 weitere
        // Hinweise".
        if (lines.size() == kMaxToolTipFindings) {
            ++nMore;
            continue;
        }
        const QString text = QString::fromStdString(f.Text());
        // Splits at the first ": " only, so "A: B: C" under rule R becomes "A  R  B: C".
        const qsizetype nColon = text.indexOf(QLatin1String(": "));
        lines << text.left(nColon) + QStringLiteral("  ") + QString::fromUtf8(f.strRule) +
                     QStringLiteral("  ") + text.mid(nColon + 2);
    }
    if (nMore > 0)
        lines << QStringLiteral("… und %1 weitere Hinweise").arg(nMore);
    // Reached only after a check that ran, so an empty list means that nothing was found, not that
    // nobody looked.
    if (lines.isEmpty())
        lines << QStringLiteral("Keine Hinweise.");
    return lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + QString::fromUtf8(kArbzgNotice);
}

QVariant CYearTableModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const {
    // Row headers and other roles keep Qt's defaults. The section is checked here because it
    // indexes YearColumns() below.
    if (orientation != Qt::Horizontal || nSection < 0 || nSection >= columnCount() ||
        (nRole != Qt::DisplayRole && nRole != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(nSection, orientation, nRole);
    if (nSection == kMonthColumn)
        return nRole == Qt::DisplayRole ? QString::fromUtf8(kYearMonthHeader) : QVariant();
    if (nSection == kStatusColumn)
        return nRole == Qt::DisplayRole ? QString::fromUtf8(kYearStatusHeader) : QVariant();
    const YearColumn& column = YearColumns()[static_cast<size_t>(nSection - kFirstFigureColumn)];
    return nRole == Qt::DisplayRole ? QString::fromUtf8(column.m_szHeader)
                                    : QString::fromStdString(YearColumnExplanation(column));
}
