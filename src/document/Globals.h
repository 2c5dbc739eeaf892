#pragma once

#include <array>
#include <string>

// Process-wide state of one program run. Texts compare against fixed words:
// "OK" set, "" not set, "NO" a step done, "NEIN" a day the month lacks.
// Nothing here is stored in a file. ResetGlobals() returns all of it to the
// state at program start (tests call it between cases).

// Document
extern std::string g_strDocSaved;     // copy of m_strSavedMarker when a document is shown
extern std::string g_strNewDocument;  // "OK" while a never-stored document is shown the first time
extern std::string g_strBalanceSign;  // "Plus", "Minus" or ""

// Day rows
extern std::string g_strComboClosed;  // "OK" from a shift list closing until the next 300 ms tick

// Calendar
extern std::string g_strLongDate;
extern std::array<std::string, 31> g_strWeekend;
extern std::string g_strHasDay30;
extern std::string g_strHasDay31;
extern int g_nHintTicks;

// View start-up and layout
extern std::string g_strStartDone;
extern std::string g_strRevealDone;
extern int g_nRevealTicks;
extern int g_nHalfScreenHeight;
extern int g_nLayoutBase;

// Vacation hand-over
extern int g_nDocumentLoads;
extern std::string g_strHandoverDialogShown;

void ResetGlobals();
