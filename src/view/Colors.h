#pragma once

#include <QColor>

// The program's fixed colours, for the form and its dialogs alike.
namespace Rgb {
inline const QColor kMint(0, 255, 180);
inline const QColor kYellow(255, 255, 0);
inline const QColor kPeach(255, 217, 183);
inline const QColor kGreen(0, 255, 0);
inline const QColor kWhite(255, 255, 255);
inline const QColor kLightYellow(255, 255, 145);
inline const QColor kBlue(0, 0, 255);
inline const QColor kRed(255, 0, 0);
inline const QColor kBrick(208, 45, 33);
} // namespace Rgb
