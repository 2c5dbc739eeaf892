#pragma once

#include "platform/ControlTable.h"

#include <vector>

// Form 101, the time sheet: 891 x 375 dialog units. Every control, in keyboard
// order; every one is created hidden and shown by the reveal after start-up.
const std::vector<CtlSpec>& FormTemplate101();

inline constexpr int kFormWidthDu = 891;
inline constexpr int kFormHeightDu = 375;
