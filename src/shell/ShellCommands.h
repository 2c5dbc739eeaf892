#pragma once

class CCommandRegistry;
class CDocumentSession;

// The shell's own rows: the file commands of the session, printing the form,
// about and exit, the looks of the "Stil" menu, and the quick-access group of
// the bar that the features' buttons follow.
void AddShellCommands(CCommandRegistry& registry, CDocumentSession& session);
