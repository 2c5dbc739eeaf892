#pragma once

#include "arbzg/ArbzgCheck.h"
#include "platform/Dialog.h"

#include <vector>

// The findings of one month against the Working Hours Act: date, rule and
// text per row, the notice below. A double click on a row ends the dialog
// with the row's day chosen, for the form to put the focus on.
class CArbzgDlg : public CDialog {
    Q_OBJECT
  public:
    static constexpr int kTitle = 1001;
    static constexpr int kList = 1002;
    static constexpr int kNotice = 1003;

    explicit CArbzgDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;

    QString m_strMonth; // "März 2026"
    std::vector<SArbzgFinding> m_findings;
    int m_nChosenDay = 0; // after a double click: the day of its row

private:
    bool m_bRelayoutOnResize = false;

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void OnNotify(int nId, int nCode) override;
};
