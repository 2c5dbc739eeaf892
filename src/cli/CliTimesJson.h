#pragma once

#include "worktime/WorkTimes.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// The "times" member of to-json and from-json:
// {"employee": "…", "days": [{"day": 1, "periods": [{"begin": "06:00", "end": "14:30"}],
//  "breakMinutes": 30}]}, a day only when it has times, its periods up to the
// last that holds anything, an empty clock field and a break left to the
// suggestion null.
QJsonObject TimesToJson(const SMonthTimes& times);

// Reads what TimesToJson writes, clock times as typed into the program. False
// with a German message naming the key ("times.days[2].periods[0].end") for
// anything else.
bool TimesFromJson(const QJsonValue& value, SMonthTimes& times, QString& strError);
