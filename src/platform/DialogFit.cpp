// A dialog of fixed layout on a screen shorter than it (200 % scale, a small
// laptop): the buttons of its lowest band stay at the window's bottom, and
// everything else scrolls above them, the keyboard's focus always in view.
#include "platform/Dialog.h"
#include "platform/Screen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {
// Buttons whose top lies in the lowest part of the dialog form its button band.
constexpr int kBandShare = 4; // the lowest quarter
constexpr int kBandMargin = 6;
constexpr int kFocusMargin = 8;
} // namespace

void CDialog::UnfitFromScreen() {
    if (!m_pScroll)
        return;
    for (QWidget* w : m_pinned)
        w->move(w->x(), w->y() + m_nPinShift);
    m_nPinShift = 0;
    setFixedSize(m_fullSize);
}

void CDialog::FitToScreen() {
    const int nAvailable = GetAvailableWindowHeight();
    const QSize full = size();
    if (!m_pScroll && (nAvailable <= 0 || full.height() <= nAvailable))
        return;
    if (!m_pScroll) {
        const int nBandTop = full.height() - full.height() / kBandShare;
        for (QWidget* w : m_controls)
            if (qobject_cast<QAbstractButton*>(w) && w->inherits("QPushButton") && w->y() >= nBandTop)
                m_pinned.push_back(w);
        // Moving a control to another parent takes its focus away: given back below.
        QWidget* pFocus = focusWidget();
        m_pScroll = new QScrollArea(this);
        m_pScroll->setFocusPolicy(Qt::NoFocus);
        m_pScroll->setFrameShape(QFrame::NoFrame);
        m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* pContent = new QWidget;
        for (QWidget* w : m_controls) {
            if (std::find(m_pinned.begin(), m_pinned.end(), w) != m_pinned.end())
                continue;
            const bool bShown = !w->isHidden();
            w->setParent(pContent);
            w->setVisible(bShown);
        }
        m_pScroll->setWidget(pContent);
        // The dialog paints its own ground; the scrolled part lets it through.
        pContent->setAutoFillBackground(false);
        m_pScroll->viewport()->setAutoFillBackground(false);
        for (QWidget* w : m_pinned)
            w->raise();
        if (pFocus)
            pFocus->setFocus(Qt::OtherFocusReason);
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* pNow) {
            if (pNow && m_pScroll->widget()->isAncestorOf(pNow))
                m_pScroll->ensureWidgetVisible(pNow, kFocusMargin, kFocusMargin);
        });
    }
    m_fullSize = full;
    int nBandTop = full.height();
    for (QWidget* w : m_pinned)
        if (!w->isHidden())
            nBandTop = std::min(nBandTop, w->y() - kBandMargin);
    const int nHeight = nAvailable > 0 ? std::min(full.height(), nAvailable) : full.height();
    const bool bScrolls = nHeight < full.height();
    m_nPinShift = full.height() - nHeight;
    for (QWidget* w : m_pinned)
        w->move(w->x(), w->y() - m_nPinShift);
    const int nBar = bScrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this) : 0;
    m_pScroll->widget()->resize(full.width(), nBandTop);
    m_pScroll->setGeometry(0, 0, full.width() + nBar, nBandTop - m_nPinShift);
    m_pScroll->setVerticalScrollBarPolicy(bScrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_pScroll->verticalScrollBar()->setValue(0);
    setFixedSize(full.width() + nBar, nHeight);
}
