#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

class QLineEdit;

// "8:05" for 485 minutes, as the form's totals write hours.
QString HoursText(int nMinutes);

// "03.03." for the 3rd of March.
QString DayMonthText(int nDay, int nMonth);

// The record is kept in German time, whatever zone the machine is set to.
QDateTime GermanTime(const QDateTime& when);

// A refused entry: its field turns red and carries the reason as tooltip and
// as the description a screen reader speaks; an empty reason clears it.
void MarkRefused(QLineEdit* pField, const QString& strReason);
QColor RefusedTextColor();
