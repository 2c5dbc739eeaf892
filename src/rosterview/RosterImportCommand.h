#pragma once

#include "roster/RosterMap.h"
#include "roster/RosterPlan.h"

#include <vector>

class CHoraluxView;
class QString;
class QWidget;

// "Dienstplan importieren...": a roster calendar chosen by the user laid over
// the month shown, previewed, and the days ticked there written through the
// form's own handlers, so that the totals, the save question and "Rückgängig"
// behave as if the user had typed them. table is the mapping the preview may
// change; returns true when it was changed (to be kept in the settings).
bool ImportRoster(QWidget* pOwner, CHoraluxView& view, std::vector<SRosterMapping>& table);

// The same from a file already chosen: for the command and its tests.
bool ImportRosterFile(QWidget* pOwner, CHoraluxView& view, const QString& strPath,
                      std::vector<SRosterMapping>& table);

// Writes the ticked days of plan into the form as one step of "Rückgängig":
// the shift chosen in its box, the times stored, the hours the times give typed.
void ApplyRosterToForm(CHoraluxView& view, const SRosterMonth& plan, const std::vector<int>& days);
