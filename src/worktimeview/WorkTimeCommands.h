#pragma once

#include "worktime/ShiftTimes.h"

#include <QString>
#include <functional>
#include <vector>

class CHoraluxDoc;
class CHoraluxView;
class QWidget;

// The commands of the working-time record on the month shown; their rows and
// the shift times setting are in WorkTimeFeature.cpp and WorkTimeSettings.h.

// "Arbeitszeiten...": the dialog over the form's month with the kept shift
// times. Where the user changed those, keep stores them: at "Übernehmen"
// written at once (where they cannot be written, the dialog stays open with
// what was entered), after "Abbrechen" as the dialog left them, since a
// change of the list takes effect in the dialog at once.
void EditWorkTimes(QWidget* pOwner, CHoraluxView& view, const std::vector<SShiftTimes>& shiftTimes,
                   const std::function<void(const std::vector<SShiftTimes>&)>& keep);

// The one way times enter a month: unchanged times leave the month
// unmodified, changed ones mark it as an edit of the form would.
void StoreWorkTimes(CHoraluxDoc& doc, const SMonthTimes& times);

// "Arbeitszeitnachweis drucken..." and "... als PDF...": the month's record
// on one page. A month without a date or with a refused day is not printed;
// the message says why.
void PrintWorkTimeRecord(QWidget* pOwner, const CHoraluxDoc& doc);
void SaveWorkTimeRecordPdf(QWidget* pOwner, const CHoraluxDoc& doc);

// Before a save drops a record that could not be read: asks whether to save
// all the same. True to save.
bool ConfirmDroppingDamagedTimes(QWidget* pOwner, const CHoraluxDoc& doc, const QString& strFileName);
