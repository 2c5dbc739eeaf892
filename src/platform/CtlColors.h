#pragma once

#include <QColor>
#include <functional>
#include <vector>

class QWidget;

// What a colour request is about: the window's own background, a static-type
// element (static texts, group boxes, check boxes, lines, read-only edits), an
// editable field, or a button.
enum class ECtlColorKind { Dialog, Static, Edit, Button };

// The answer to a colour request; an invalid colour keeps the default.
struct CCtlColor {
    QColor m_clrBack;
    QColor m_clrText;
    bool IsDefault() const { return !m_clrBack.isValid() && !m_clrText.isValid(); }
};

ECtlColorKind CtlColorKindOf(const QWidget* pControl);

// A window's colour rules: (control id, request kind) to colours. The window's
// own background is asked for with id 0 and kind Dialog.
using CtlColorRule = std::function<CCtlColor(int nId, ECtlColorKind kind)>;

// Colours a window (the form or a dialog) and its controls by its rule, asked
// before each paint, so colours that follow a state show at the next paint.
// The window's own background is painted, not put into its palette: controls
// the rule leaves alone keep the platform's colours instead of inheriting the
// window's. A control gets the colours the rule gives it in its own palette.
// Calling it again replaces the rule and applies it at once.
void ApplyCtlColors(QWidget* pWindow, const std::vector<QWidget*>& controls, const CtlColorRule& rule);

// Applies the window's rule at once, for a state change that should show now.
void RefreshCtlColors(QWidget* pWindow);
