#pragma once

#include "cli/CliCommand.h"
#include "surcharge/SurchargeRules.h"

#include <QString>

// The surcharge rules a command counts with: the file of --rules (which must
// exist), else the user's own (without it the tax-free rates). False after
// telling why they cannot be used.
bool LoadCliSurchargeRules(const SCliCommand& command, const QString& rulesOption, SSurchargeSettings& settings);
