#include "platform/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Watches one window for its first paint, then hands fn to the event loop
// and goes.
class CFirstPaintWatch : public QObject {
  public:
    CFirstPaintWatch(QWidget* pWindow, std::function<void()> fn) : QObject(pWindow), m_fn(std::move(fn)) {
        pWindow->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint && !m_bDone) {
            m_bDone = true;
            // After the paint itself, and out of this filter, which then goes.
            QTimer::singleShot(0, parent(), std::move(m_fn));
            deleteLater();
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

  private:
    std::function<void()> m_fn;
    bool m_bDone = false;
};

} // namespace

void AfterFirstPaint(QWidget* pWindow, std::function<void()> fn) {
    new CFirstPaintWatch(pWindow, std::move(fn));
}
