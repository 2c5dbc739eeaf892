/*
 * Defines the program's shared state, which starts out empty or zero, and puts it back to exactly
 * those values on request.
 */
#include "document/Globals.h"

std::string g_strDocSaved;
std::string g_strNewDocument;
std::string g_strBalanceSign;
std::string g_strComboClosed;
std::string g_strLongDate;
std::array<std::string, 31> g_strWeekend;
std::string g_strHasDay30;
std::string g_strHasDay31;
int g_nHintTicks = 0;
std::string g_strStartDone;
std::string g_strRevealDone;
int g_nRevealTicks = 0;
int g_nHalfScreenHeight = 0;
int g_nLayoutBase = 0;
int g_nDocumentLoads = 0;
std::string g_strHandoverDialogShown;

// A variable added above needs its line here too, or its value carries over from one test case to
// the next.
void ResetGlobals() {
    g_strDocSaved.clear();
    g_strNewDocument.clear();
    g_strBalanceSign.clear();
    g_strComboClosed.clear();
    g_strLongDate.clear();
    for (auto& s : g_strWeekend)
        s.clear();
    g_strHasDay30.clear();
    g_strHasDay31.clear();
    g_nHintTicks = 0;
    g_strStartDone.clear();
    g_strRevealDone.clear();
    g_nRevealTicks = 0;
    g_nHalfScreenHeight = 0;
    g_nLayoutBase = 0;
    g_nDocumentLoads = 0;
    g_strHandoverDialogShown.clear();
}
