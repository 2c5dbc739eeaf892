#pragma once

#include <string>

class CHoraluxDoc;

// The month as a table for spreadsheets: a header, one row per day row the form
// shows for the month (Datum, Wochentag, Stunden, Minuten, Dauer, Feiertag,
// Schicht, Notiz), then the rows "Summe", "Sollzeit" and "Plus/Minus" with the
// form's own arithmetic. In the format of export/Csv.h.
std::string MonthToCsv(const CHoraluxDoc& doc);
