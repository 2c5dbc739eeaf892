#pragma once

class CHoraluxView;

// The view's own code (HoraluxView_DayRowNames.cpp): it reads the form's fields.
// Screen readers call each field of a day row by the row's date and the
// caption of its column ("05.03.2010 Stunden"); the names follow the day
// labels as the month changes. A row without a date goes by its day number
// ("Tag 5 Stunden"), and so does its label field ("Tag 5").
void InstallDayRowNames(CHoraluxView& view);
