#include "yearview/YearTableModel.h"

#include "year/YearColumns.h"
#include "yearview/StatusIcons.h"

#include <QColor>
#include <QFont>

namespace {
// Minus balances stand in red, as the form shows them.
const QColor kMinusColour(220, 0, 0);

bool IsBalanceColumn(EYearColumn eColumn) {
    return eColumn == EYearColumn::Balance || eColumn == EYearColumn::Cumulative;
}

QString FromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

CYearTableModel::CYearTableModel(QObject* pParent) : QAbstractTableModel(pParent) {
    for (EMonthStatus eStatus :
         {EMonthStatus::Ok, EMonthStatus::Missing, EMonthStatus::Error, EMonthStatus::Duplicate})
        m_statusIcons[static_cast<size_t>(eStatus)] = MonthStatusIcon(eStatus);
    m_differsIcon = StoredTotalDiffersIcon();
}

void CYearTableModel::SetSummary(const YearSummary& summary) {
    beginResetModel();
    m_summary = summary;
    endResetModel();
}

std::vector<std::string> CYearTableModel::FilesOfRow(int nRow) const {
    if (nRow < 0 || nRow >= kTotalRow)
        return {};
    return m_summary.m_months[static_cast<size_t>(nRow)].m_strFiles;
}

int CYearTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kTotalRow + 1;
}

int CYearTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kFirstFigureColumn + static_cast<int>(YearColumns().size());
}

const YearFigures& CYearTableModel::FiguresOfRow(int nRow) const {
    return nRow == kTotalRow ? m_summary.m_total : m_summary.m_months[static_cast<size_t>(nRow)].m_figures;
}

QVariant CYearTableModel::data(const QModelIndex& index, int nRole) const {
    if (!index.isValid() || index.row() > kTotalRow || index.column() >= columnCount())
        return QVariant();
    const int nRow = index.row();
    const int nColumn = index.column();
    switch (nRole) {
    case Qt::DisplayRole:
        return Text(nRow, nColumn);
    case Qt::ForegroundRole:
        return Foreground(nRow, nColumn);
    case Qt::TextAlignmentRole:
        return nColumn >= kFirstFigureColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                             : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::FontRole:
        if (nRow == kTotalRow) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return QVariant();
    case Qt::DecorationRole:
        if (nColumn != kStatusColumn || nRow == kTotalRow)
            return QVariant();
        {
            const YearMonth& month = m_summary.m_months[static_cast<size_t>(nRow)];
            if (month.m_eStatus == EMonthStatus::Ok && month.m_figures.m_bStoredTotalDiffers)
                return m_differsIcon;
            return m_statusIcons[static_cast<size_t>(month.m_eStatus)];
        }
    case Qt::ToolTipRole:
        if (nRow == kTotalRow)
            return QVariant();
        if (nColumn >= kFirstFigureColumn &&
            YearColumns()[size_t(nColumn - kFirstFigureColumn)].m_eColumn == EYearColumn::ArbzgFindings)
            return ArbzgToolTip(nRow);
        return QVariant(ToolTip(nRow));
    default:
        return QVariant();
    }
}

QVariant CYearTableModel::Text(int nRow, int nColumn) const {
    if (nColumn == kMonthColumn)
        return nRow == kTotalRow ? QString::fromUtf8(kYearTotalRow) : FromUtf8(GermanMonthName(nRow + 1));
    if (nColumn == kStatusColumn)
        return nRow == kTotalRow
                   ? QString()
                   : FromUtf8(StatusText(m_summary.m_months[static_cast<size_t>(nRow)].m_eStatus));
    const YearColumn& column = YearColumns()[static_cast<size_t>(nColumn - kFirstFigureColumn)];
    // A month that is not counted has no figures of its own; the running
    // balance still passes through it.
    if (nRow != kTotalRow && m_summary.m_months[static_cast<size_t>(nRow)].m_eStatus != EMonthStatus::Ok &&
        column.m_eColumn != EYearColumn::Cumulative)
        return QString();
    return QString::fromStdString(YearCellText(FiguresOfRow(nRow), column));
}

QVariant CYearTableModel::Foreground(int nRow, int nColumn) const {
    if (nColumn < kFirstFigureColumn)
        return QVariant();
    const YearColumn& column = YearColumns()[static_cast<size_t>(nColumn - kFirstFigureColumn)];
    if (IsBalanceColumn(column.m_eColumn) && YearColumnValue(FiguresOfRow(nRow), column.m_eColumn) < 0)
        return kMinusColour;
    return QVariant();
}

QString CYearTableModel::ArbzgToolTip(int nRow) const {
    const YearMonth& month = m_summary.m_months[static_cast<size_t>(nRow)];
    if (month.m_eStatus != EMonthStatus::Ok)
        return ToolTip(nRow);
    QStringList lines;
    for (const SArbzgFinding& f : m_arbzgFindings)
        if (f.nYear == m_summary.m_nYear && f.nMonth == month.m_nMonth)
            lines << QString::fromStdString(f.strText);
    if (lines.isEmpty())
        return QStringLiteral("Keine Hinweise nach dem Arbeitszeitgesetz.");
    return lines.join(QLatin1Char('\n')) + QStringLiteral("\n\n") + QString::fromUtf8(kArbzgNotice);
}

QString CYearTableModel::ToolTip(int nRow) const {
    const YearMonth& month = m_summary.m_months[static_cast<size_t>(nRow)];
    if (!month.m_strMessage.empty())
        return QString::fromStdString(month.m_strMessage);
    QStringList files;
    for (const std::string& file : month.m_strFiles)
        files << QString::fromStdString(file);
    return files.join(QLatin1Char('\n'));
}

QVariant CYearTableModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const {
    if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole || nSection < 0 ||
        nSection >= columnCount())
        return QAbstractTableModel::headerData(nSection, orientation, nRole);
    if (nSection == kMonthColumn)
        return QString::fromUtf8(kYearMonthHeader);
    if (nSection == kStatusColumn)
        return QString::fromUtf8(kYearStatusHeader);
    return QString::fromUtf8(YearColumns()[static_cast<size_t>(nSection - kFirstFigureColumn)].m_szHeader);
}
