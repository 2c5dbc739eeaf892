#include "platform/CtlColors.h"

#include "platform/ControlTable.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>

namespace {

// Answers the colour requests of one window: installed on the window and on
// each control the rule colours, it looks at every paint before the widget
// paints itself.
class CCtlColorRequests : public QObject {
  public:
    static constexpr const char* kName = "ctlColorRequests";

    // The window becomes the parent, so it deletes this object with itself and m_pWindow stays
    // valid throughout.
    CCtlColorRequests(QWidget* pWindow, CtlColorRule rule)
        : QObject(pWindow), m_pWindow(pWindow), m_rule(std::move(rule)) {
        setObjectName(QLatin1String(kName));
    }

    void SetRule(CtlColorRule rule) { m_rule = std::move(rule); }

    void Watch(const std::vector<QWidget*>& controls) {
        m_pWindow->installEventFilter(this);
        for (QWidget* w : controls) {
            // Asked once, with the rule in force now. A control whose colour depends on a state
            // needs a colour from the rule at this moment to be watched; SetRule does not extend
            // the list.
            if (!m_rule(ControlId(w), CtlColorKindOf(w)).IsDefault()) {
                w->installEventFilter(this);
                m_controls.push_back(w);
            }
        }
    }

    void Refresh() {
        m_pWindow->update();
        // The pointers are QPointers because a control may be deleted before the window; they then
        // turn null and are skipped.
        for (const QPointer<QWidget>& w : m_controls) {
            if (w)
                Apply(w);
        }
    }

  protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() == QEvent::Paint) {
            if (pWatched == m_pWindow)
                PaintBackground(static_cast<QPaintEvent*>(pEvent)->region());
            else if (auto* w = qobject_cast<QWidget*>(pWatched)) {
                Apply(w);
                FillBackground(w, static_cast<QPaintEvent*>(pEvent)->region());
            }
        }
        return QObject::eventFilter(pWatched, pEvent);
    }

  private:
    // Rectangle by rectangle of the region to be painted, each the painter's
    // clip: one fill clipped to the whole region between the controls made
    // the paint engine lay that clip out line by line first, 5 MiB for a
    // moment at every paint of a form on a full screen.
    void PaintBackground(const QRegion& region) {
        const QColor back = m_rule(0, ECtlColorKind::Dialog).m_clrBack;
        if (!back.isValid())
            return;
        QPainter painter(m_pWindow);
        for (const QRect& rect : region) {
            painter.setClipRect(rect);
            painter.fillRect(rect, back);
        }
    }

    // What Qt's own background fill would paint, beneath the control's paint.
    static void FillBackground(QWidget* w, const QRegion& region) {
        if (!w->property(kFilledBackgroundProperty).toBool() || w->testAttribute(Qt::WA_OpaquePaintEvent) ||
            w->testAttribute(Qt::WA_NoSystemBackground))
            return;
        const QBrush brush = w->palette().brush(w->backgroundRole());
        QPainter painter(w);
        for (const QRect& rect : region)
            painter.fillRect(rect, brush);
    }

    void Apply(QWidget* w) {
        const CCtlColor c = m_rule(ControlId(w), CtlColorKindOf(w));
        if (c.IsDefault())
            return;
        // Only a real change touches the palette: setting it repaints the control.
        const QPalette& palette = w->palette();
        const bool bSameBackground =
            !c.m_clrBack.isValid() ||
            (w->property(kFilledBackgroundProperty).toBool() && palette.color(QPalette::Window) == c.m_clrBack &&
             palette.color(QPalette::Base) == c.m_clrBack);
        const bool bSameText =
            !c.m_clrText.isValid() || (palette.color(QPalette::WindowText) == c.m_clrText &&
                                       palette.color(QPalette::Text) == c.m_clrText);
        if (!bSameBackground || !bSameText)
            SetControlColors(w, c.m_clrBack, c.m_clrText);
    }

    QWidget* m_pWindow;
    CtlColorRule m_rule;
    std::vector<QPointer<QWidget>> m_controls;
};

CCtlColorRequests* RequestsOf(const QWidget* pWindow) {
    // Found by name: the class has no meta-object of its own to cast by.
    QObject* pChild = pWindow ? pWindow->findChild<QObject*>(QLatin1String(CCtlColorRequests::kName),
                                                             Qt::FindDirectChildrenOnly)
                              : nullptr;
    // The cast relies on the name alone, so no other direct child of the window may be called
    // kName.
    return static_cast<CCtlColorRequests*>(pChild);
}

} // namespace

// Read-only is looked up at each call, so a field that is locked later is asked for as Static from
// its next paint on.
ECtlColorKind CtlColorKindOf(const QWidget* pControl) {
    if (auto* edit = qobject_cast<const QLineEdit*>(pControl))
        return edit->isReadOnly() ? ECtlColorKind::Static : ECtlColorKind::Edit;
    if (auto* text = qobject_cast<const QPlainTextEdit*>(pControl))
        return text->isReadOnly() ? ECtlColorKind::Static : ECtlColorKind::Edit;
    if (qobject_cast<const QDateTimeEdit*>(pControl))
        return ECtlColorKind::Edit;
    // Has to stand before the QAbstractButton test: a check box is one too and would be taken for
    // a Button.
    if (qobject_cast<const QCheckBox*>(pControl))
        return ECtlColorKind::Static;
    if (qobject_cast<const QAbstractButton*>(pControl))
        return ECtlColorKind::Button;
    return ECtlColorKind::Static; // labels, group boxes, lines
}

// The controls list counts only on the first call for a window; later calls keep the controls
// watched since then.
void ApplyCtlColors(QWidget* pWindow, const std::vector<QWidget*>& controls, const CtlColorRule& rule) {
    CCtlColorRequests* pRequests = RequestsOf(pWindow);
    if (pRequests) {
        pRequests->SetRule(rule);
    } else {
        pRequests = new CCtlColorRequests(pWindow, rule);
        pRequests->Watch(controls);
    }
    pRequests->Refresh();
}

void RefreshCtlColors(QWidget* pWindow) {
    if (CCtlColorRequests* pRequests = RequestsOf(pWindow))
        pRequests->Refresh();
}
