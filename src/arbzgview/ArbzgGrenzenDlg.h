#pragma once

#include "arbzg/ArbzgCheck.h"
#include "platform/Dialog.h"

// The limits the check works with: the Act's, or those a collective agreement
// allows; and the switch that turns the check off.
class CArbzgGrenzenDlg : public CDialog {
    Q_OBJECT
  public:
    static constexpr int kEnabled = 1001;
    static constexpr int kDay = 1002;
    static constexpr int kWeek = 1003;
    static constexpr int kRest = 1004;
    static constexpr int kSundays = 1005;
    static constexpr int kNightWorker = 1007;
    static constexpr int kNightFourWeeks = 1008;
    static constexpr int kSundayShift = 1009;
    static constexpr int kActValues = 1006;

    explicit CArbzgGrenzenDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    // Ends only with every field readable; a refused field keeps the focus.
    void OnOK() override;

    SArbzgLimits m_limits;
    bool m_bEnabled = true;

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void OnNotify(int nId, int nCode) override;

  private:
    void ShowLimits(const SArbzgLimits& limits);
};

// "10:00" for 600; "10:30".
QString ArbzgDurationText(int nMinutes);
// "10", "10:00", "10.30", "9:5" is refused; false for anything not "h" or
// "h:mm" (or "h.mm") with mm below 60.
bool ParseArbzgDuration(const QString& text, int& nMinutes);
