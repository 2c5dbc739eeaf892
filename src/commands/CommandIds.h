#pragma once

// Command numbers of the shell: the file commands, the looks, about and exit,
// and the form's own commands the shell hands on. A feature keeps its numbers
// in its own folder (monthtools/MonthToolsIds.h, worktimeview/WorkTimeIds.h,
// arbzgview/ArbzgIds.h); 32791 to 32899 are the features'.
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
