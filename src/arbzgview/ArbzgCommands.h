#pragma once

#include "arbzg/ArbzgCheck.h"
#include "arbzg/ArbzgFolder.h"
#include "arbzg/ArbzgRefused.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class CHoraluxDoc;
class CHoraluxView;
class QWidget;

// The check against the Working Hours Act in the program: what the settings
// keep for it, the findings of the month shown, its two commands.
struct SShownMonthFindings {
    int nYear = 0; // 0: the month has no date, so nothing was checked
    int nMonth = 0;
    std::vector<SArbzgFinding> findings; // dated in the month
    std::vector<SArbzgNotChecked> notChecked;  // files of the folder the check could not read
    std::vector<SArbzgRefusedDay> refusedDays; // of the month shown, checked by the form's hours
};

// The month as the form holds it, checked with the other months of its
// folder (none for a month never stored).
SShownMonthFindings CheckShownMonth(const CHoraluxDoc& doc, const SArbzgOptions& options);

// "Arbeitszeitgesetz prüfen...": the findings in a dialog; a double click on
// one puts the focus on that day's hours field of the form.
void OnArbzgCheck(CHoraluxView& view, const SArbzgOptions& options);

// "Grenzen nach Arbeitszeitgesetz...": true when the user took new values
// into options. save keeps them when OK is pressed; where they cannot be
// kept, the dialog stays open.
bool OnArbzgLimits(QWidget* pParent, SArbzgOptions& options,
                   const std::function<void(const SArbzgOptions&)>& save = {});

// "März 2026"
QString ArbzgMonthText(int nYear, int nMonth);
