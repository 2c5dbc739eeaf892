/*
 * Returns a pinned moment while a valid one is set, otherwise the system's local time.
 */
#include "platform/Clock.h"

namespace {
QDateTime g_fixedNow;
}

QDateTime CurrentDateTime() { return g_fixedNow.isValid() ? g_fixedNow : QDateTime::currentDateTime(); }

void SetCurrentDateTimeForTesting(const QDateTime& when) { g_fixedNow = when; }
