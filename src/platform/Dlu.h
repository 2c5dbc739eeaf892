#pragma once

#include <QFont>
#include <QRect>

// Dialog units of an 8-point dialog font at 96 dpi: a horizontal unit is a
// quarter of the average character width (6 px), a vertical one an eighth of
// the character height (13 px). All window templates are written in these.
int DluX(int du);
int DluY(int du);
QRect DluRect(int x, int y, int cx, int cy);

// The font every form and dialog uses.
QFont DialogFont();
