#pragma once

#include <QString>

class CHoraluxApp;

// The month tools of the command bar: public holidays ticked for the user's
// state, a shift rota filled in, the month exported for spreadsheets and
// calendars. They change the form only through the form's own handlers.
class CMonthTools {
  public:
    explicit CMonthTools(CHoraluxApp& app) : m_app(app) {}

    // Handles the tools' commands; false for any other command.
    bool OnCommand(int nId);

    void OnEnterHolidays();
    // Asks for the state; false when the user cancelled.
    bool OnChooseState();
    void OnShiftRota();
    void OnExportCsv();
    void OnExportIcs();
    void OnToggleAutoTick();
    // "Rückgängig": what the last month tool changed in the month shown.
    void OnUndo();
    // Ties the tools to the frame and the form once both exist: "Rückgängig"
    // greyed while there is nothing to undo, the holiday menu's state and
    // switch, holidays ticked as time is typed into them.
    void Attach();
    // Whether typing time into day nDay of the month shown ticks its box.
    bool TicksWithTime(int nDay) const;
    // The working-time record: the dialog (with the shift times of the
    // settings) and the Arbeitszeitnachweis printed or saved as PDF.
    void OnWorkTimes();

  private:
    void AttachHolidays(class CCommandBar& bar);
    // Asks for the export's file name and writes it; reports failures.
    void Export(const QString& strFilter, const QString& strSuffix, const std::string& bytes);
    // The folder in which last month's file is looked for.
    QString MonthFolder() const;

    CHoraluxApp& m_app;
};
