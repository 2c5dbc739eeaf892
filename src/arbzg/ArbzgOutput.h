#pragma once

#include "arbzg/ArbzgCheck.h"
#include "arbzg/ArbzgFolder.h"

#include <string>
#include <vector>

// The findings for programs, one JSON object ending with a line break:
// {"findings": [{"date": "2026-03-05", "rule": "§3", "text": "…"}, …], "months": N,
//  "notChecked": [{"file": "2010-03 Kopie.hlx", "reason": "…"}, …],
//  "refusedDays": [{"file": "2026-03.hlx", "message": "…"}, …]}
std::string FormatArbzgJson(const std::vector<SArbzgFinding>& findings, int nMonths,
                            const std::vector<SArbzgNotChecked>& notChecked = {},
                            const std::vector<SArbzgNotChecked>& refusedDays = {});

// The findings for spreadsheets (Csv.h): a header, then date, rule and text
// per finding, then the files not checked with their reasons, then the days
// whose times are refused.
std::string FormatArbzgCsv(const std::vector<SArbzgFinding>& findings,
                           const std::vector<SArbzgNotChecked>& notChecked,
                           const std::vector<SArbzgNotChecked>& refusedDays = {});
