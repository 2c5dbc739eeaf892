#pragma once

#include <ctime>
#include <string>

// "DRUCKDATUM: 07.03.2010 " for the given local date; both print-outs put it at
// the top left.
std::string PrintDateText(const std::tm& localDate);
