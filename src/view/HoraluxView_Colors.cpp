// Colours of the form. Each coloured control asks for its colours before it
// paints, so a change of the weekend days or of the balance sign shows at the
// next paint; RefreshColors applies them at once.
#include "view/HoraluxView.h"

#include "platform/ControlTable.h"
#include "view/FormColors.h"
#include "view/FormSurface.h"

#include <QEvent>

void CHoraluxView::InstallColorRequests() {
    m_pForm->installEventFilter(this);
    for (QWidget* w : m_controls) {
        if (!FormCtlColor(ControlId(w)).IsDefault())
            w->installEventFilter(this);
    }
    RefreshColors();
}

void CHoraluxView::ApplyColors(QWidget* pControl, int nId) {
    if (!pControl)
        return;
    const SCtlColors colors = FormCtlColor(nId);
    if (colors.IsDefault())
        return;
    // Only a real change touches the palette: setting it repaints the control.
    const QPalette& palette = pControl->palette();
    const bool bSameBackground =
        !colors.background.isValid() ||
        (pControl->autoFillBackground() && palette.color(QPalette::Window) == colors.background &&
         palette.color(QPalette::Base) == colors.background);
    const bool bSameText = !colors.text.isValid() || (palette.color(QPalette::WindowText) == colors.text &&
                                                      palette.color(QPalette::Text) == colors.text);
    if (!bSameBackground || !bSameText)
        SetControlColors(pControl, colors.background, colors.text);
}

void CHoraluxView::RefreshColors() {
    ApplyColors(m_pForm, kFormBackground);
    for (QWidget* w : m_controls)
        ApplyColors(w, ControlId(w));
}

bool CHoraluxView::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pEvent->type() == QEvent::Paint) {
        if (auto* w = qobject_cast<QWidget*>(pWatched))
            ApplyColors(w, w == m_pForm ? kFormBackground : ControlId(w));
    }
    return QScrollArea::eventFilter(pWatched, pEvent);
}
