#pragma once

#include "platform/Dialog.h"
#include "roster/RosterPlan.h"

#include <array>
#include <functional>
#include <vector>

// "Dienstplan importieren": the month shown beside what the roster would set,
// a tick per day. Days that already hold a shift, times or hours come
// unticked and marked; only a tick lets the import change them.
class CRosterPreviewDlg : public CDialog {
    Q_OBJECT
  public:
    enum : int {
        kInfo = 1001,
        kDays = 1002,
        kMapping = 1003,
        kStatus = 1004,
    };
    enum EColumn : int { kColDay, kColNow, kColRoster, kColNote };

    explicit CRosterPreviewDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    // What a day of the form holds now.
    struct SFormDay {
        QString strShift;
        SDayTimes times;
        int nMinutes = 0; // the form's hours and minutes
        bool bFilled = false;
    };
    Ical::SMonth m_month;
    std::array<SFormDay, 31> m_form;
    int m_nOtherMonths = 0;
    std::vector<SRosterMapping> m_table; // in and out
    // Lays the roster over the month by a mapping; set by the caller.
    std::function<SRosterMonth(const std::vector<SRosterMapping>&)> m_plan;

    SRosterMonth m_shown;       // out: the plan of the last mapping
    std::vector<int> m_ticked;  // out: the days to take
    bool m_bTableChanged = false;

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void OnNotify(int nId, int nCode) override;

  private:
    void ShowPlan();
    void OnEditMapping();
};

// "12 Termine liegen in anderen Monaten"; empty for none.
QString OtherMonthsText(int nEvents);
// "06:00–14:00, 16:00–20:00"; empty without complete periods.
QString PeriodsText(const SDayTimes& times);
