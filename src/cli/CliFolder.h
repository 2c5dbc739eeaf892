#pragma once

#include "arbzg/ArbzgFolder.h"
#include "cli/CliCommand.h"

#include <QString>

// A folder of months read for `check` and `year`: the overview's inputs and
// the months the check counts, in one read. Each month whose working times are
// damaged is named on standard error ("horalux-cli check: 2010-03.hlx:
// Arbeitszeiten beschädigt"), whichever output follows.
// strLeaveOut: a file of the folder not to read as a neighbour (the month asked about).
// bRequired: a folder that cannot be listed is reported and gives false;
// otherwise (a file's neighbours, a help rather than a need) it gives an empty scan.
bool ReadMonthFolder(const SCliCommand& command, const QString& folder, SArbzgFolderScan& scan,
                     const QString& strLeaveOut = {}, bool bRequired = true);
