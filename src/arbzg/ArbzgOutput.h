#pragma once

#include "arbzg/ArbzgCheck.h"

#include <string>
#include <vector>

// The findings for programs, one JSON object ending with a line break:
// {"findings": [{"date": "2026-03-05", "rule": "§3", "text": "…"}, …], "months": N}
std::string FormatArbzgJson(const std::vector<SArbzgFinding>& findings, int nMonths);
