#pragma once

#include "roster/RosterFolder.h"

#include <string>

// What an import into a folder does (or, dry, would do), for people and for
// programs: per month its file, the days filled and the days kept because
// they held an entry, then the titles no mapping matched and the notes.
std::string FormatImportTable(const SFolderImport& import, bool bDryRun);
// One JSON object, ending with a line break.
std::string FormatImportJson(const SFolderImport& import, bool bDryRun);
