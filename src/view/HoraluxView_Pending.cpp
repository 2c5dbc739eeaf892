// Placeholders for view handlers whose owners have not landed them yet. Each
// owner deletes its functions here as it implements them in its own file.
#include "view/HoraluxView.h"

// Month selection and vacation (HoraluxView_Calendar.cpp, HoraluxView_Vacation.cpp)
void CHoraluxView::OnChooseDate() {}                                 // placeholder
void CHoraluxView::OnUrlaub() {}                                     // placeholder
void CHoraluxView::RunVacationHandover() {}                          // placeholder
void CHoraluxView::SyncVacationToDocument() {}                       // placeholder

// Notes (HoraluxView_Notes.cpp)
void CHoraluxView::OnDayNotes(int /*nDay*/) {}                       // placeholder
void CHoraluxView::OnNotesPad() {}                                   // placeholder
void CHoraluxView::SetNotesPadDialogText(const QString& /*strText*/) {} // placeholder
QIcon CHoraluxView::NoteIcon(int /*nResource*/) { return QIcon(); }  // placeholder

// Side commands (HoraluxView_Side.cpp)
void CHoraluxView::OnCalculator() {}                                 // placeholder
void CHoraluxView::OnConversionTable() {}                            // placeholder
void CHoraluxView::OnNightAllowanceButton() {}                       // placeholder
void CHoraluxView::EditNightAllowance() {}                           // placeholder
void CHoraluxView::OnProgramHelp() {}                                // placeholder
void CHoraluxView::OnRButtonUp(const QPoint& /*ptClient*/) {}        // placeholder
void CHoraluxView::OnContextMenu(const QPoint& /*ptScreen*/) {}      // placeholder

// Time-sheet print-out (HoraluxView_Print.cpp)
void CHoraluxView::PreparePrintLines() {}                            // placeholder
void CHoraluxView::OnPrintTimeSheet() {}                             // placeholder
