#pragma once

#include <QString>

// The version of the build, "1.0.0.9": the numbers the build also writes into
// the program file's version information, so the two never disagree.
QString ProgramVersion();

// "Horalux 1.0.0.9", what both programs answer to "--version".
QString ProgramVersionText();
