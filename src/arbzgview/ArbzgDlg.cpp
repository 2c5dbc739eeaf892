#include "arbzgview/ArbzgDlg.h"

#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTreeWidget>

namespace {
// The last column's text wraps. Tree views ask for a row's height without the
// column's width, and the style
// wraps only within a valid rectangle, so a wrapped text would stay one line
// high: the column's width, and room below, are put in here.
class CWrappingDelegate : public QStyledItemDelegate {
public:
    explicit CWrappingDelegate(QTreeView* pTree) : QStyledItemDelegate(pTree), m_pTree(pTree) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.column() != index.model()->columnCount(index.parent()) - 1)
            return QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem wrapped = option;
        wrapped.rect = QRect(0, 0, m_pTree->columnWidth(index.column()), QWIDGETSIZE_MAX);
        return QStyledItemDelegate::sizeHint(wrapped, index);
    }

private:
    QTreeView* m_pTree;
};
} // namespace

CArbzgDlg::CArbzgDlg(QWidget* pParent) : CDialog(QStringLiteral("Arbeitszeitgesetz prüfen"), 440, 250, pParent) {
    setObjectName(QStringLiteral("ArbzgDlg"));
}

std::vector<CtlSpec> CArbzgDlg::ControlTable() const {
    return {
        {kTitle, CtlKind::Static, "", 8, 8, 424, 10},
        {kList, CtlKind::ReportList, "Datum\nRegel\nHinweis", 8, 22, 424, 172, CS_NONE, "Hinweise"},
        {kNotice, CtlKind::Static, kArbzgNotice, 8, 200, 424, 18},
        {IDOK, CtlKind::DefPushButton, "Schließen", 360, 226, 72, 16},
    };
}

bool CArbzgDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Item<QLabel>(kTitle)->setText(
        m_findings.empty()
            ? QStringLiteral("Keine Hinweise für %1.").arg(m_strMonth)
            : QStringLiteral("Hinweise für %1 (Doppelklick: zum Tag im Formular):").arg(m_strMonth));
    Item<QLabel>(kNotice)->setWordWrap(true);
    auto* pList = Item<QTreeWidget>(kList);
    pList->clear();
    for (const SArbzgFinding& f : m_findings) {
        const QString text = QString::fromStdString(f.Text());
        const qsizetype nColon = text.indexOf(QLatin1String(": "));
        auto* pItem = new QTreeWidgetItem(
            pList, {text.left(nColon), QString::fromUtf8(f.strRule), text.mid(nColon + 2)});
        pItem->setData(0, Qt::UserRole, f.nDay);
        pItem->setToolTip(2, text);
    }
    // Each finding is read whole: the text wraps in its column, rows as high
    // as their lines, laid out again when the column changes its width.
    pList->setWordWrap(true);
    pList->setUniformRowHeights(false);
    pList->setTextElideMode(Qt::ElideNone);
    pList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    pList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    pList->header()->setStretchLastSection(true);
    if (!m_bRelayoutOnResize) {
        m_bRelayoutOnResize = true;
        pList->setItemDelegate(new CWrappingDelegate(pList));
        // Queued: a layout asked for while the header lays itself out is lost.
        connect(
            pList->header(), &QHeaderView::sectionResized, pList, [pList] { pList->doItemsLayout(); },
            Qt::QueuedConnection);
    }
    m_nChosenDay = 0;
    if (pList->topLevelItemCount() > 0) {
        pList->setCurrentItem(pList->topLevelItem(0));
        pList->setFocus();
    } else {
        GetDlgItem(IDOK)->setFocus();
    }
    return false;
}

void CArbzgDlg::OnNotify(int nId, int nCode) {
    if (nId != kList || nCode != LBN_DBLCLK)
        return;
    const QTreeWidgetItem* pItem = Item<QTreeWidget>(kList)->currentItem();
    if (!pItem)
        return;
    // Stored before the dialog ends, since the caller reads it once DoModal returns.
    m_nChosenDay = pItem->data(0, Qt::UserRole).toInt();
    EndDialog(IDOK);
}
