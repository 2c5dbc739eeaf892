#pragma once

#include <string>

// "DRUCKDATUM: dd.mm.yyyy " for the local date of this moment, from the
// program's clock (tests set it).
std::string PrintDateNow();
