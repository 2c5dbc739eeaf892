#pragma once

#include <string>
#include <vector>

class CHoraluxDoc;

// A day of the month whose times the record refuses (a clock time the day
// lacks, an overlap, a begin without end, a day the month does not have):
// the check counts it by the form's hours, and says so.
struct SArbzgRefusedDay {
    int nDay = 0;           // 1..31
    std::string strMessage; // names the day
    bool operator==(const SArbzgRefusedDay&) const = default;
};

std::vector<SArbzgRefusedDay> RefusedDays(const CHoraluxDoc& doc, int nYear, int nMonth);

// Shown after the message wherever the check lists such a day.
inline constexpr char kArbzgRefusedDayNote[] = "Geprüft mit den Stunden des Formulars.";
