#pragma once

#include <QDateTime>

// Local date and time. Print dates and the date picker's first date read it;
// tests pin it to a known moment.
QDateTime CurrentDateTime();
void SetCurrentDateTimeForTesting(const QDateTime& when); // invalid returns to the real clock
