#pragma once

#include <string>

class CHoraluxDoc;

// The month as a table for spreadsheets: a header, one row per day row the form
// shows for the month (Datum, Wochentag, Stunden, Minuten, Dauer, Feiertag,
// Schicht, Notiz), then the rows "Summe", "Sollzeit" and "Plus/Minus" with the
// form's own arithmetic. A month with working times appends the columns Beginn,
// Ende, Beginn 2, Ende 2 (as entered) and Pause (the entered break, else the
// suggestion). In the format of csv/Csv.h.
std::string MonthToCsv(const CHoraluxDoc& doc);
