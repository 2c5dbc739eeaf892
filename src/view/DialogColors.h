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

// The dialogs' fixed colours.
namespace DialogRgb {
inline const QColor kGreen{0, 255, 0};
inline const QColor kWhite{255, 255, 255};
inline const QColor kLightYellow{255, 255, 145};
inline const QColor kPeach{255, 217, 183};
inline const QColor kBlue{0, 0, 255};
} // namespace DialogRgb

ECtlColorKind CtlColorKindOf(const QWidget* pControl);

// A dialog's colour rules: (control id, request kind) to colours. The dialog's
// own background is asked for with id 0 and kind Dialog.
using CtlColorRule = std::function<CCtlColor(int nId, ECtlColorKind kind)>;

// Paints the dialog and its controls by its rules.
void ApplyCtlColors(QWidget* pDialog, const std::vector<QWidget*>& controls, const CtlColorRule& rule);
