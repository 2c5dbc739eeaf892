#pragma once

#include <QKeySequence>
#include <QString>
#include <vector>

// Command numbers of the frame, the application and the commands the frame
// hands on to the view.
enum : int {
    ID_LOOK_FIRST = 205,
    ID_LOOK_WINDOWS_2000 = 205,
    ID_LOOK_OFFICE_XP = 206,
    ID_LOOK_WINDOWS_XP = 207,
    ID_LOOK_OFFICE_2003 = 208,
    ID_LOOK_VS_2005 = 209,
    ID_LOOK_VS_2008 = 210,
    ID_LOOK_OFFICE_2007_BLUE = 215,
    ID_LOOK_OFFICE_2007_BLACK = 216,
    ID_LOOK_OFFICE_2007_SILVER = 217,
    ID_LOOK_OFFICE_2007_AQUA = 218,
    ID_LOOK_WINDOWS_7 = 219,
    ID_LOOK_LAST = 219,

    ID_HILFE = 32772,
    ID_DRUCKEN = 32774,
    ID_JAHRESUEBERSICHT = 32790,

    // Month tools.
    ID_FEIERTAGE = 32791,
    ID_BUNDESLAND = 32792,
    ID_SCHICHTFOLGE = 32793,
    ID_EXPORT_CSV = 32794,
    ID_EXPORT_ICS = 32795,
    ID_FEIERTAGE_AUTO = 32798,

    // The working-time record.
    ID_ARBEITSZEITEN = 32800,
    ID_NACHWEIS_DRUCKEN = 32801,
    ID_NACHWEIS_PDF = 32802,

    // The check against the Working Hours Act.
    ID_ARBZG_PRUEFEN = 32810,
    ID_ARBZG_GRENZEN = 32811,

    ID_EDIT_UNDO = 57643,
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_DIRECT = 57608,
    ID_FILE_MRU_FILE1 = 57616,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
};

inline bool IsLookCommand(int nId) {
    return nId >= ID_LOOK_FIRST && nId <= ID_LOOK_LAST;
}

// A command's text on the bar and its prompt from the string table: the
// description, a line break, the short tooltip title.
struct CCommandText {
    int nId;
    const char* pszText;
    const char* pszPrompt;
};

// Every command the bar offers, in no particular order.
const std::vector<CCommandText>& CommandTexts();
const CCommandText* FindCommandText(int nId);

// The two halves of a prompt.
QString PromptDescription(int nId);
QString PromptTitle(int nId);

// Accelerator table 128: the keys of the file commands. The edit keys stay
// with the focused field, which handles them itself.
struct CAccelerator {
    QKeySequence keys;
    int nId;
};
const std::vector<CAccelerator>& AcceleratorTable();

// The looks the "Stil" menu offers, in its order.
const std::vector<int>& StyleMenuLooks();
