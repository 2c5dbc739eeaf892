#pragma once

#include <QColor>

// Colours of one element of the form: its background (text background and
// brush alike) and its text. An invalid colour leaves the element's default.
struct SCtlColors {
    QColor background;
    QColor text;
    bool IsDefault() const { return !background.isValid() && !text.isValid(); }
};

// The id that stands for the form's own background.
inline constexpr int kFormBackground = 0;

namespace FormColor {
inline const QColor kMint(0, 255, 180);
inline const QColor kYellow(255, 255, 0);
inline const QColor kPeach(255, 217, 183);
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kBrick(208, 45, 33);
} // namespace FormColor

// The colours of control nId in the current state (weekend days, balance sign).
// The first rule that matches decides.
SCtlColors FormCtlColor(int nId);
