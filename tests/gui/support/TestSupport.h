#pragma once

#include "platform/MessageBox.h"

#include <QString>

// Puts the platform layer into test mode (no real modal window ever opens) and
// returns every process-wide state to program start.
void ResetForTest();

// The most recent message box, or an empty record when none was shown.
CShownMessageBox LastMessageBox();
int MessageBoxCount();

class CDialog;
// Opens dlg twice, each time ended by a click on "Übernehmen", which takes the
// focus; both openings must start with the focus in control nId.
void VerifyEveryOpeningFocuses(CDialog& dlg, int nId);
