/*
 * Puts the clock's local date into a std::tm, whose years count from 1900 and months from 0, for
 * PrintDateText.
 */
#include "print/PrintDateNow.h"

#include "platform/Clock.h"
#include "print/page/PrintDate.h"

#include <ctime>

std::string PrintDateNow() {
    const QDate date = CurrentDateTime().toLocalTime().date();
    std::tm local{};
    local.tm_year = date.year() - 1900;
    local.tm_mon = date.month() - 1;
    local.tm_mday = date.day();
    return PrintDateText(local);
}
