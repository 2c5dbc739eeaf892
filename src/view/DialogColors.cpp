/*
 * Sorts controls into the kinds of a colour request and paints a dialog by a rule. The rule is
 * asked once for the dialog itself, then once for each control in the list.
 */
#include "view/DialogColors.h"

#include "platform/ControlTable.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

ECtlColorKind CtlColorKindOf(const QWidget* pControl) {
    if (auto* edit = qobject_cast<const QLineEdit*>(pControl))
        return edit->isReadOnly() ? ECtlColorKind::Static : ECtlColorKind::Edit;
    if (auto* text = qobject_cast<const QPlainTextEdit*>(pControl))
        return text->isReadOnly() ? ECtlColorKind::Static : ECtlColorKind::Edit;
    if (qobject_cast<const QDateTimeEdit*>(pControl))
        return ECtlColorKind::Edit;
    // Must stand before the QAbstractButton test: a QCheckBox is also a QAbstractButton and would
    // otherwise be taken for a Button.
    if (qobject_cast<const QCheckBox*>(pControl))
        return ECtlColorKind::Static;
    if (qobject_cast<const QAbstractButton*>(pControl))
        return ECtlColorKind::Button;
    return ECtlColorKind::Static; // labels, group boxes, lines
}

void ApplyCtlColors(QWidget* pDialog, const std::vector<QWidget*>& controls, const CtlColorRule& rule) {
    const CCtlColor back = rule(0, ECtlColorKind::Dialog);
    if (back.m_clrBack.isValid()) {
        QPalette palette = pDialog->palette();
        palette.setColor(QPalette::Window, back.m_clrBack);
        pDialog->setPalette(palette);
        pDialog->setAutoFillBackground(true);
    }
    for (QWidget* w : controls) {
        const CCtlColor c = rule(ControlId(w), CtlColorKindOf(w));
        // An answer with only one valid colour is still passed on, the other one staying invalid.
        if (!c.IsDefault())
            SetControlColors(w, c.m_clrBack, c.m_clrText);
    }
}
