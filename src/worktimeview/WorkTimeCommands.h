#pragma once

#include "worktime/ShiftTimes.h"

#include <QString>
#include <vector>

class CHoraluxDoc;
class CHoraluxView;
class QWidget;

// The commands of the working-time record on the month shown; their rows and
// the shift times setting are in WorkTimeFeature.cpp and WorkTimeSettings.h.

// "Arbeitszeiten...": the dialog over the form's month. shiftTimes comes back
// as the user left it; true when it changed.
bool EditWorkTimes(QWidget* pOwner, CHoraluxView& view, std::vector<SShiftTimes>& shiftTimes);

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
