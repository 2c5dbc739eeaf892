#pragma once

#include "document/DocumentFile.h"

#include <string>
#include <string_view>

// Writes an export whole or not at all (a temporary file beside the target,
// renamed over it when complete); the message says why it failed.
SaveResult WriteExportFile(const std::string& path, std::string_view bytes);
