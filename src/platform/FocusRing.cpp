#include "platform/FocusRing.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace {
// A band of three pixels, black outside and white inside, so that it stands
// out on the form's green and yellow as on a dialog's grey; one pixel of the
// ground between the band and the control.
constexpr int kBand = 3;
constexpr int kGap = 1;
const QColor kRingOuter(0x00, 0x00, 0x00);
const QColor kRingInner(0xFF, 0xFF, 0xFF);

// Drawn over the control's parent, around the control; the mouse passes through.
class CFocusRing : public QWidget {
  public:
    CFocusRing() {
        setObjectName(QStringLiteral("FocusRing"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }
    void Follow(QWidget* pControl) {
        if (m_pControl != pControl) {
            if (m_pControl)
                m_pControl->removeEventFilter(this);
            m_pControl = pControl;
            if (pControl)
                pControl->installEventFilter(this);
        }
        Place();
    }

  protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pWatched == m_pControl && (pEvent->type() == QEvent::Move || pEvent->type() == QEvent::Resize ||
                                       pEvent->type() == QEvent::Hide || pEvent->type() == QEvent::Show))
            Place();
        return false;
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), kRingOuter);
        painter.setPen(kRingInner);
        painter.drawRect(rect().adjusted(kBand - 1, kBand - 1, -kBand, -kBand));
    }

  private:
    void Place() {
        QWidget* pControl = m_pControl;
        if (!pControl || !pControl->parentWidget() || !pControl->isVisible()) {
            hide();
            return;
        }
        if (parentWidget() != pControl->parentWidget())
            setParent(pControl->parentWidget());
        const int nOut = kBand + kGap;
        setGeometry(pControl->geometry().adjusted(-nOut, -nOut, nOut, nOut));
        // Only the band covers the parent; inside it the control shows.
        setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(kBand, kBand, -kBand, -kBand))));
        raise();
        show();
    }

    QPointer<QWidget> m_pControl;
};

// The control a user sees focused: the box around an edit part.
QWidget* Framed(QWidget* pFocus) {
    for (QWidget* w = pFocus; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w))
            return w;
    return pFocus;
}

// The ring lives in the window of the focus; when that window goes, so does
// the ring, and the next focus makes a new one.
QPointer<CFocusRing> g_pRing;
bool g_bRingInstalled = false;
} // namespace

void InstallFocusRing() {
    if (g_bRingInstalled || !qApp)
        return;
    g_bRingInstalled = true;
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* pNow) {
        QWidget* pControl = pNow ? Framed(pNow) : nullptr;
        const bool bFramed = pControl && !pControl->isWindow() &&
                             !(pControl->window()->windowType() == Qt::Popup) &&
                             (pControl->focusPolicy() & Qt::TabFocus);
        if (!g_pRing && !bFramed)
            return;
        if (!g_pRing)
            g_pRing = new CFocusRing;
        g_pRing->Follow(bFramed ? pControl : nullptr);
    });
    QObject::connect(qApp, &QObject::destroyed, [] { delete g_pRing; });
}
