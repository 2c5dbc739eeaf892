#include "platform/Dlu.h"

#include <QStringList>

namespace {
// Rounds half away from zero, as dialog templates have always been mapped.
int MulDivRound(int value, int mul, int div) {
    const long long p = static_cast<long long>(value) * mul;
    return static_cast<int>(p >= 0 ? (p + div / 2) / div : -((-p + div / 2) / div));
}
} // namespace

int DluX(int du) { return MulDivRound(du, 6, 4); }
int DluY(int du) { return MulDivRound(du, 13, 8); }

QRect DluRect(int x, int y, int cx, int cy) { return QRect(DluX(x), DluY(y), DluX(cx), DluY(cy)); }

QFont DialogFont() {
    QFont font;
    // Arial metrics come closest to the width the templates were drawn for.
    font.setFamilies(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    return font;
}
