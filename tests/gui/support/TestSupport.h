#pragma once

#include "platform/MessageBox.h"

#include <QString>

// Puts the platform layer into test mode (no real modal window ever opens) and
// returns every process-wide state to program start.
void ResetForTest();

// The most recent message box, or an empty record when none was shown.
CShownMessageBox LastMessageBox();
int MessageBoxCount();
