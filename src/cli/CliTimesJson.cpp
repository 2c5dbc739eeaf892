/*
 * Converts a month's working times to a JSON object and back. TimesToJson leaves out days without
 * times and writes empty values as null; TimesFromJson takes null and a missing key alike for
 * clocks and breaks. Reading goes from the outer object down to the clock fields, checks keys and
 * types on the way and stops at the first error with the path of the key. The values are gathered
 * in a local copy, so the caller's times change only when the whole value is accepted.
 */
#include "cli/CliTimesJson.h"

#include "cli/CliSupport.h"

#include <QJsonArray>

#include <cmath>

namespace {

QJsonValue ClockJson(int nMinutes) {
    return nMinutes == SWorkPeriod::kEmpty ? QJsonValue(QJsonValue::Null)
                                           : QJsonValue(ToQString(FormatClockTime(nMinutes)));
}

// JSON numbers arrive as doubles, so 30.0 passes and 30.5 does not. The range is checked before
// the cast, because converting a double outside the range of int is undefined. n is set only on
// success.
bool IsInteger(const QJsonValue& v, int nMin, int nMax, int& n) {
    if (!v.isDouble())
        return false;
    const double d = v.toDouble();
    if (d != std::floor(d) || d < nMin || d > nMax)
        return false;
    n = int(d);
    return true;
}

bool OnlyKeys(const QJsonObject& object, std::initializer_list<const char*> keys, const QString& strWhere,
              QString& strError) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (std::none_of(keys.begin(), keys.end(),
                         [&](const char* k) { return it.key() == QLatin1String(k); })) {
            // Both texts go in with one arg() call, so a "%1" inside a foreign key is not replaced
            // in turn.
            strError = QStringLiteral("unbekannter Schlüssel \"%1.%2\"").arg(strWhere, it.key());
            return false;
        }
    }
    return true;
}

} // namespace

QJsonObject TimesToJson(const SMonthTimes& times) {
    QJsonArray days;
    for (size_t d = 0; d < times.days.size(); ++d) {
        const SDayTimes& day = times.days[d];
        if (!day.HasTimes())
            continue;
        QJsonArray periods;
        // Counts up to the last period that holds anything. With only the second filled the count
        // is 2 and the first is written with null for both clocks, so that the second keeps its
        // place when read back.
        const size_t nPeriods = !day.periods[1].IsEmpty() ? 2 : !day.periods[0].IsEmpty() ? 1 : 0;
        for (size_t p = 0; p < nPeriods; ++p)
            periods.append(QJsonObject{{QStringLiteral("begin"), ClockJson(day.periods[p].nBegin)},
                                       {QStringLiteral("end"), ClockJson(day.periods[p].nEnd)}});
        days.append(QJsonObject{
            {QStringLiteral("day"), int(d + 1)},
            {QStringLiteral("periods"), periods},
            {QStringLiteral("breakMinutes"),
             day.nBreak == SDayTimes::kNoBreak ? QJsonValue(QJsonValue::Null) : QJsonValue(day.nBreak)},
        });
    }
    return QJsonObject{{QStringLiteral("employee"), ToQString(times.strEmployee)},
                       {QStringLiteral("days"), days}};
}

bool TimesFromJson(const QJsonValue& value, SMonthTimes& times, QString& strError) {
    // Returns false itself, so a check can set the message and leave in one statement.
    const auto wrong = [&strError](const QString& strKey, const QString& strExpected) {
        strError = QStringLiteral("Schlüssel \"%1\" muss %2 sein").arg(strKey, strExpected);
        return false;
    };
    if (!value.isObject())
        return wrong(QStringLiteral("times"), QStringLiteral("ein Objekt"));
    const QJsonObject object = value.toObject();
    if (!OnlyKeys(object, {"employee", "days"}, QStringLiteral("times"), strError))
        return false;
    SMonthTimes loaded;
    if (object.contains(QLatin1String("employee"))) {
        if (!object.value(QLatin1String("employee")).isString())
            return wrong(QStringLiteral("times.employee"), QStringLiteral("ein Text"));
        loaded.strEmployee = ToStdString(object.value(QLatin1String("employee")).toString());
    }
    const QJsonValue daysValue = object.value(QLatin1String("days"));
    if (!daysValue.isUndefined() && !daysValue.isArray())
        return wrong(QStringLiteral("times.days"), QStringLiteral("eine Liste"));
    // A missing list is undefined here, and toArray() makes it an empty one, so the loop does not
    // run.
    const QJsonArray days = daysValue.toArray();
    std::array<bool, SMonthTimes::kDays> seen{};
    for (qsizetype i = 0; i < days.size(); ++i) {
        const QString strDay = QStringLiteral("times.days[%1]").arg(i);
        if (!days[i].isObject())
            return wrong(strDay, QStringLiteral("ein Objekt"));
        const QJsonObject dayObject = days[i].toObject();
        if (!OnlyKeys(dayObject, {"day", "periods", "breakMinutes"}, strDay, strError))
            return false;
        int nDay = 0;
        // The range check comes first: seen is looked up only once nDay is from 1 to kDays, so the
        // index nDay - 1 stays inside the array. A second entry for day 5 finds seen[4] set and is
        // refused instead of overwriting the first.
        if (!IsInteger(dayObject.value(QLatin1String("day")), 1, SMonthTimes::kDays, nDay) ||
            seen[size_t(nDay - 1)])
            return wrong(strDay + QStringLiteral(".day"),
                         QStringLiteral("ein noch nicht genannter Tag von 1 bis 31"));
        seen[size_t(nDay - 1)] = true;
        SDayTimes& day = loaded.days[size_t(nDay - 1)];

        const QJsonValue breakValue = dayObject.value(QLatin1String("breakMinutes"));
        // null or a missing key leaves nBreak as SDayTimes initializes it. The upper limit, 24 *
        // 60 = 1440 minutes, is a whole day.
        if (!breakValue.isNull() && !breakValue.isUndefined() &&
            !IsInteger(breakValue, 0, 24 * 60, day.nBreak))
            return wrong(strDay + QStringLiteral(".breakMinutes"), QStringLiteral("null oder 0 bis 1440"));

        const QJsonValue periodsValue = dayObject.value(QLatin1String("periods"));
        // The limit must hold before the loop below, which uses p as the index into day.periods.
        if (!periodsValue.isUndefined() && (!periodsValue.isArray() || periodsValue.toArray().size() > 2))
            return wrong(strDay + QStringLiteral(".periods"),
                         QStringLiteral("eine Liste von höchstens 2 Zeiträumen"));
        const QJsonArray periods = periodsValue.toArray();
        for (qsizetype p = 0; p < periods.size(); ++p) {
            const QString strPeriod = strDay + QStringLiteral(".periods[%1]").arg(p);
            if (!periods[p].isObject())
                return wrong(strPeriod, QStringLiteral("ein Objekt"));
            const QJsonObject periodObject = periods[p].toObject();
            if (!OnlyKeys(periodObject, {"begin", "end"}, strPeriod, strError))
                return false;
            SWorkPeriod& period = day.periods[size_t(p)];
            for (const bool bEnd : {false, true}) {
                const QLatin1String key(bEnd ? "end" : "begin");
                const QJsonValue clock = periodObject.value(key);
                int& nField = bEnd ? period.nEnd : period.nBegin;
                if (clock.isNull() || clock.isUndefined())
                    continue;
                const std::string strClock = clock.isString() ? ToStdString(clock.toString()) : std::string();
                // A text that parses to kEmpty is refused too: an empty field is spelled null or
                // left out.
                if (!clock.isString() || !ParseClockTime(strClock, bEnd, nField) ||
                    nField == SWorkPeriod::kEmpty)
                    return wrong(strPeriod + QLatin1Char('.') + key,
                                 bEnd ? QStringLiteral("null oder eine Uhrzeit wie \"14:30\" oder \"24:00\"")
                                      : QStringLiteral("null oder eine Uhrzeit wie \"06:30\""));
            }
        }
    }
    times = loaded;
    return true;
}
