/*
 * Holds the constant tables that tie command numbers to their texts, keys and place among the
 * looks, and looks up a command's texts by its number. The number is the link between the tables:
 * an accelerator or a look carries just its number, and its wording is found through
 * FindCommandText. The tables are local statics, built at the first call and unchanged afterwards,
 * so the references and pointers handed out stay valid until the program's static objects are
 * destroyed.
 */
#include "app/CommandTable.h"

#include <algorithm>

// Building the table inside the function means that it exists whenever a caller asks, even during
// the start-up of other static objects.
const std::vector<CCommandText>& CommandTexts() {
    // In a row, "&" marks the letter that Qt underlines as the mnemonic. The prompt needs its line
    // break, since the title is whatever stands behind it. Where a prompt spans several literals
    // the compiler joins them without a gap, so a blank at the end of a piece, as in "Feiertage ",
    // belongs to the text.
    static const std::vector<CCommandText> table = {
        {ID_FILE_NEW, "&Neu", "Legt einen neuen, leeren Monat an.\nNeu"},
        {ID_FILE_OPEN, "Öff&nen...", "Öffnet einen gespeicherten Monat.\nÖffnen"},
        {ID_FILE_SAVE, "&Speichern", "Speichert den Monat in seiner Datei.\nSpeichern"},
        {ID_FILE_SAVE_AS, "Speichern &unter...",
         "Speichert den Monat unter einem neuen Namen.\nSpeichern unter"},
        {ID_DRUCKEN, "&Drucken", "Druckt das aktive Dokument.\nDrucken"},
        {ID_JAHRESUEBERSICHT, "&Jahresübersicht...",
         "Zeigt Soll, Ist, Saldo und Fehltage aller Monate eines Jahres aus einem Ordner.\nJahresübersicht"},
        {ID_FILE_PRINT_DIRECT, "Schnelldruck",
         "Druckt den Monat ohne Rückfrage auf dem Standarddrucker.\nSchnelldruck"},
        {ID_APP_EXIT, "&Beenden",
         "Beendet Horalux; geänderte Daten können vorher gespeichert werden.\nBeenden"},
        {ID_APP_ABOUT, "&Info", "Zeigt Programminformationen und die Versionsnummer an.\nInfo über Horalux"},
        {ID_EDIT_UNDO, "&Rückgängig",
         "Nimmt zurück, was das letzte Monatswerkzeug im Monat geändert hat.\nRückgängig"},
        {ID_FEIERTAGE, "&Feiertage eintragen",
         "Kreuzt die gesetzlichen Feiertage des Monats im gewählten Bundesland an.\nFeiertage eintragen"},
        {ID_FEIERTAGE_AUTO, "Feiertage &automatisch ankreuzen",
         "Kreuzt einen Feiertag des Bundeslands an, sobald für ihn Stunden eingetragen werden.\nFeiertage "
         "automatisch ankreuzen"},
        {ID_BUNDESLAND, "Bundesland &wählen...",
         "Legt fest, nach welchem Bundesland die Feiertage eingetragen werden.\nBundesland wählen"},
        {ID_SCHICHTFOLGE, "Schich&tfolge eintragen...",
         "Trägt eine sich wiederholende Folge von Schichten in die Tage des Monats ein.\nSchichtfolge "
         "eintragen"},
        {ID_EXPORT_CSV, "&Tabelle (CSV)...",
         "Speichert den Monat als Tabelle für Tabellenkalkulationen.\nAls Tabelle exportieren"},
        {ID_EXPORT_ICS, "&Kalender (iCalendar)...",
         "Speichert die Schichten des Monats als Kalenderdatei.\nAls Kalender exportieren"},
        {ID_ARBEITSZEITEN, "&Arbeitszeiten...",
         "Erfasst Beginn, Ende und Pausen jedes Tages und überträgt die Arbeitszeit ins Formular.\n"
         "Arbeitszeiten"},
        {ID_NACHWEIS_DRUCKEN, "Arbeits&zeitnachweis drucken...",
         "Druckt Beginn, Ende, Pausen und Arbeitszeit jedes Tages mit Zeilen für die Unterschriften.\n"
         "Arbeitszeitnachweis drucken"},
        {ID_NACHWEIS_PDF, "Arbeitszeitnachweis als &PDF...",
         "Speichert den Arbeitszeitnachweis des Monats als PDF-Datei.\nArbeitszeitnachweis als PDF"},
        {ID_ARBZG_PRUEFEN, "Arbeitszeit&gesetz prüfen...",
         "Zeigt, wo der Monat die Grenzen des Arbeitszeitgesetzes überschreitet: lange Tage, Pausen, "
         "Ruhezeiten, Sonntage.\nArbeitszeitgesetz prüfen"},
        {ID_ARBZG_GRENZEN, "Grenzen nach Arbeitszeitgesetz...",
         "Legt die Grenzen der Prüfung fest (etwa nach Tarifvertrag) oder schaltet sie aus.\nGrenzen nach "
         "Arbeitszeitgesetz"},
        {ID_LOOK_OFFICE_2007_BLUE, "Office 2007 (Stil '&Blau')",
         "Zeigt das Fenster im Stil Office 2007, Farbe Blau.\nBlau"},
        {ID_LOOK_OFFICE_2007_BLACK, "Office 2007 (Stil 'S&chwarz')",
         "Zeigt das Fenster im Stil Office 2007, Farbe Schwarz.\nSchwarz"},
        {ID_LOOK_OFFICE_2007_SILVER, "Office 2007 (Stil '&Silber')",
         "Zeigt das Fenster im Stil Office 2007, Farbe Silber.\nSilber"},
        {ID_LOOK_OFFICE_2007_AQUA, "Office 2007 (Stil '&Aqua')",
         "Zeigt das Fenster im Stil Office 2007, Farbe Aqua.\nAqua"},
        {ID_LOOK_WINDOWS_7, "Win&dows 7", "Zeigt das Fenster im Stil Windows 7.\nWindows 7"},
    };
    return table;
}

// Searches from the front, so if a number had two rows the first would win. A number without a
// row, such as ID_FILE_MRU_FILE1, gives nullptr, which callers have to check.
const CCommandText* FindCommandText(int nId) {
    const auto& table = CommandTexts();
    const auto it =
        std::find_if(table.begin(), table.end(), [nId](const CCommandText& c) { return c.nId == nId; });
    // Points into the static table, so the caller must not delete it.
    return it == table.end() ? nullptr : &*it;
}

// Takes the part before the line break: for ID_FILE_NEW that is "Legt einen neuen, leeren Monat
// an.". An unknown number gives an empty string. The literals are read as UTF-8 because they hold
// umlauts, which a Latin-1 reading would garble.
QString PromptDescription(int nId) {
    const CCommandText* pText = FindCommandText(nId);
    return pText ? QString::fromUtf8(pText->pszPrompt).section(QLatin1Char('\n'), 0, 0) : QString();
}

// Takes the part after the line break, "Neu" for ID_FILE_NEW. A prompt without a line break would
// give an empty title, just as an unknown number does.
QString PromptTitle(int nId) {
    const CCommandText* pText = FindCommandText(nId);
    return pText ? QString::fromUtf8(pText->pszPrompt).section(QLatin1Char('\n'), 1, 1) : QString();
}

const std::vector<CAccelerator>& AcceleratorTable() {
    // Key combinations have to stay distinct: Qt treats two active shortcuts with the same keys as
    // ambiguous and does not trigger them normally. The numbers used here also have rows in
    // CommandTexts.
    static const std::vector<CAccelerator> table = {
        {QKeySequence(Qt::CTRL | Qt::Key_N), ID_FILE_NEW},
        {QKeySequence(Qt::CTRL | Qt::Key_O), ID_FILE_OPEN},
        {QKeySequence(Qt::CTRL | Qt::Key_S), ID_FILE_SAVE},
        // A focused text field keeps Strg+Z for its own text.
        {QKeySequence(Qt::CTRL | Qt::Key_Z), ID_EDIT_UNDO},
        // The month tools and the year overview, for work without the mouse.
        {QKeySequence(Qt::CTRL | Qt::Key_F), ID_FEIERTAGE},
        {QKeySequence(Qt::CTRL | Qt::Key_T), ID_SCHICHTFOLGE},
        {QKeySequence(Qt::CTRL | Qt::Key_J), ID_JAHRESUEBERSICHT},
        {QKeySequence(Qt::CTRL | Qt::Key_R), ID_ARBEITSZEITEN},
    };
    return table;
}

// A subset of the range that IsLookCommand accepts: 205 to 210 count as looks there but are not
// listed here. A look added to this list also needs a row in CommandTexts for its wording. The
// mnemonics of the five rows are B, C, S, A and D, so they do not clash within one menu.
const std::vector<int>& StyleMenuLooks() {
    static const std::vector<int> looks = {ID_LOOK_OFFICE_2007_BLUE, ID_LOOK_OFFICE_2007_BLACK,
                                           ID_LOOK_OFFICE_2007_SILVER, ID_LOOK_OFFICE_2007_AQUA,
                                           ID_LOOK_WINDOWS_7};
    return looks;
}
