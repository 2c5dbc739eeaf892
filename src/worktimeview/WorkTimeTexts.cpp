/*
 * Formats hours and dates for the working-time dialogs, converts moments to German time and shows
 * or clears the refused state of an input field.
 */
#include "worktimeview/WorkTimeTexts.h"

#include <QLineEdit>
#include <QTimeZone>

namespace {
const QColor kRefusedBase(0xFF, 0xD0, 0xD0);
const QColor kRefusedText(0xA0, 0x00, 0x00);
} // namespace

QString HoursText(int nMinutes) {
    // The sign is kept apart because whole hours lose it: -30 / 60 is 0, and the text has to be
    // "-0:30".
    const QString sign = nMinutes < 0 ? QStringLiteral("-") : QString();
    nMinutes = std::abs(nMinutes);
    return sign + QStringLiteral("%1:%2").arg(nMinutes / 60).arg(nMinutes % 60, 2, 10, QLatin1Char('0'));
}

QString DayMonthText(int nDay, int nMonth) {
    return QStringLiteral("%1.%2.").arg(nDay, 2, 10, QLatin1Char('0')).arg(nMonth, 2, 10, QLatin1Char('0'));
}

QDateTime GermanTime(const QDateTime& when) {
    // Built once, at the first call. Where the system does not know the zone, the moment is
    // returned unconverted.
    static const QTimeZone berlin(QByteArrayLiteral("Europe/Berlin"));
    return berlin.isValid() ? when.toTimeZone(berlin) : when;
}

QColor RefusedTextColor() {
    return kRefusedText;
}

void MarkRefused(QLineEdit* pField, const QString& strReason) {
    const bool bRefused = !strReason.isEmpty();
    // The palette is set only when the state changes, not at each keystroke. A field without the
    // property counts as not refused.
    if (pField->property("refused").toBool() != bRefused) {
        pField->setProperty("refused", bRefused);
        // Starting from the parent's palette means that clearing a refusal drops both reds at
        // once.
        QPalette palette = pField->parentWidget() ? pField->parentWidget()->palette() : QPalette();
        if (bRefused) {
            palette.setColor(QPalette::Base, kRefusedBase);
            palette.setColor(QPalette::Text, kRefusedText);
        }
        pField->setPalette(palette);
    }
    // Runs on every call while refused, since the reason can change while the field stays red. A
    // field that was never refused keeps whatever tooltip it has.
    if (bRefused || pField->property("refusedReason").toBool()) {
        pField->setToolTip(strReason);
        pField->setAccessibleDescription(strReason);
        pField->setProperty("refusedReason", bRefused);
    }
}
