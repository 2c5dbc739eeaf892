#pragma once

#include <QLocale>

class QCalendarWidget;

// Qt's own parts of the program speak German as the rest of it does, whatever
// the system locale says: the print and file dialogs, the context menus of the
// edit fields, the calendars. The English date texts the program stores in its
// files are made without QLocale and do not change.
QLocale GermanLocale();

// Loads Qt's German translations (once per run) and makes German the default
// locale of the widgets made from then on. False when the translations are not
// installed: Qt's parts then stay English and everything else works as before.
bool UseGermanForQt();

// German month names, and weekday captions in their short stand-alone form
// ("Mo", "Di", ...) without the abbreviation dot, so that they fit a narrow
// column whole.
void MakeCalendarGerman(QCalendarWidget* pCalendar);
