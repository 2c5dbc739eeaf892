#pragma once

class CHoraluxDoc;
class IShell;

// The month tools of the command bar: public holidays ticked for the user's
// state, a shift rota filled in, the month exported for spreadsheets and
// calendars, and "Rückgängig" for what the last of them changed. They change
// the form only through the form's own handlers.

void OnEnterHolidays(IShell& shell);
// Asks for the state; false when the user cancelled.
bool OnChooseState(IShell& shell);
void OnToggleAutoTick(IShell& shell);
// Whether typing time into day nDay of the month doc ticks its box.
bool TicksWithTime(const CHoraluxDoc& doc, int nDay);
// Ties the holiday menu to the window: its state entry and switch filled as
// it opens, holidays ticked as time is typed into them.
void AttachHolidays(IShell& shell);

void OnShiftRota(IShell& shell);
