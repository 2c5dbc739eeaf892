/*
 * Converts the fields of rules and wages to the text of table cells and back. The readers judge
 * the form of a text and mostly leave ranges to CheckRules and CheckWages, so a month 13 or a rate
 * of zero cents gets through here. A reader that fills a struct may have changed part of it before
 * it returns false.
 */
#include "surchargeview/SurchargeRuleCells.h"

#include "surcharge/SurchargeFile.h"
#include "worktime/WorkTimes.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The position is the weekday number, 0 for Sunday, and so also the bit number in nWeekdays; the
// order must not change.
const QStringList& WeekdayTexts() {
    static const QStringList kDays = {QStringLiteral("So"), QStringLiteral("Mo"), QStringLiteral("Di"),
                                      QStringLiteral("Mi"), QStringLiteral("Do"), QStringLiteral("Fr"),
                                      QStringLiteral("Sa")};
    return kDays;
}

// Empty parts are dropped, so a blank cell yields no words, and the days and dates readers accept
// it as "none".
QStringList Words(const QString& text) {
    return text.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts);
}

} // namespace

QString DaysCellText(const SSurchargeRule& rule) {
    QStringList words;
    // Monday first, as a German week is read.
    for (int d : {1, 2, 3, 4, 5, 6, 0})
        if (rule.nWeekdays >> d & 1u)
            words << WeekdayTexts()[d];
    if (rule.bHolidays)
        words << QString::fromUtf8(kHolidayKey.data(), qsizetype(kHolidayKey.size()));
    return words.join(QLatin1Char(' '));
}

// Clears both fields first, so that a day deleted from the text is also gone from the rule. "Mo,
// Mi" sets bits 1 and 3, giving 10; a repeated day changes nothing. Upper and lower case must
// match the texts written by DaysCellText.
bool ReadDaysCell(const QString& text, SSurchargeRule& rule) {
    rule.nWeekdays = 0;
    rule.bHolidays = false;
    for (const QString& w : Words(text)) {
        const qsizetype d = WeekdayTexts().indexOf(w, 0);
        if (d >= 0)
            rule.nWeekdays |= 1u << d;
        else if (w == QString::fromUtf8(kHolidayKey.data(), qsizetype(kHolidayKey.size())))
            rule.bHolidays = true;
        else
            return false;
    }
    return true;
}

QString DatesCellText(const SSurchargeRule& rule) {
    QStringList words;
    for (const SFixedDate& d : rule.dates)
        words << QStringLiteral("%1.%2.").arg(d.nDay, 2, 10, QLatin1Char('0')).arg(d.nMonth, 2, 10, QLatin1Char('0'));
    return words.join(QLatin1Char(' '));
}

bool ReadDatesCell(const QString& text, SSurchargeRule& rule) {
    rule.dates.clear();
    // The last dot is optional and single digits are taken: "1.5" is read as day 1, month 5 and
    // written back as "01.05.".
    static const QRegularExpression kDate(QStringLiteral("^(\\d{1,2})\\.(\\d{1,2})\\.?$"));
    for (const QString& w : Words(text)) {
        const QRegularExpressionMatch m = kDate.match(w);
        if (!m.hasMatch())
            return false;
        rule.dates.push_back({m.captured(1).toInt(), m.captured(2).toInt()});
    }
    return true;
}

QString KindCellText(ESurchargeKind eKind) {
    return eKind == ESurchargeKind::Night ? QStringLiteral("Nacht") : QStringLiteral("Tag");
}

std::optional<ESurchargeKind> ReadKindCell(const QString& text) {
    const QString t = text.trimmed();
    if (t.compare(QStringLiteral("Nacht"), Qt::CaseInsensitive) == 0)
        return ESurchargeKind::Night;
    if (t.compare(QStringLiteral("Tag"), Qt::CaseInsensitive) == 0)
        return ESurchargeKind::Day;
    return std::nullopt;
}

QString ClockCellText(int nMinutes) {
    return QString::fromStdString(RuleClockText(nMinutes));
}

std::optional<int> ReadClockCell(const QString& text, bool bAsEnd) {
    int nMinutes = 0;
    if (!ParseClockTime(text.toStdString(), bAsEnd, nMinutes) || nMinutes < 0)
        return std::nullopt;
    return nMinutes;
}

QString WageCellText(int64_t nCents) {
    // The cents are padded to two digits, so 2105 becomes "21,05" and not "21,5".
    return QStringLiteral("%1,%2").arg(nCents / 100).arg(nCents % 100, 2, 10, QLatin1Char('0'));
}

std::optional<int64_t> ReadWageCell(const QString& text) {
    static const QRegularExpression kEuros(QStringLiteral("^(\\d{1,6})(?:[,.](\\d{1,2}))?\\s*(?:€)?$"));
    const QRegularExpressionMatch m = kEuros.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    // The decimals are filled up on the right: "21,5" gives "50" and 2150 cents, "21" gives "00"
    // and 2100. Six digits of euros at most keep the sum far from overflow.
    QString cents = m.captured(2);
    while (cents.size() < 2)
        cents += QLatin1Char('0');
    return m.captured(1).toLongLong() * 100 + cents.toLongLong();
}

QString MonthCellText(int nYear, int nMonth) {
    return QStringLiteral("%1-%2").arg(nYear, 4, 10, QLatin1Char('0')).arg(nMonth, 2, 10, QLatin1Char('0'));
}

bool ReadMonthCell(const QString& text, SWageEntry& wage) {
    // The month may have one digit: "2026-7" is read like "2026-07". When the text does not match,
    // wage stays as it was.
    static const QRegularExpression kMonth(QStringLiteral("^(\\d{4})-(\\d{1,2})$"));
    const QRegularExpressionMatch m = kMonth.match(text.trimmed());
    if (!m.hasMatch())
        return false;
    wage.nYear = m.captured(1).toInt();
    wage.nMonth = m.captured(2).toInt();
    return true;
}
