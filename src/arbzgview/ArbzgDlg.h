#pragma once

#include "arbzg/ArbzgCheck.h"
#include "arbzg/ArbzgFolder.h"
#include "arbzg/ArbzgRefused.h"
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
    int m_nYear = 0;    // of the month, for the dates of its refused days
    int m_nMonth = 0;
    std::vector<SArbzgFinding> m_findings;
    // Listed after the findings: the days whose times are refused (a double
    // click reaches them too), the files of the folder not checked.
    std::vector<SArbzgRefusedDay> m_refusedDays;
    std::vector<SArbzgNotChecked> m_notChecked;
    int m_nChosenDay = 0; // after a double click: the day of its row

private:
    bool m_bRelayoutOnResize = false;

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void OnNotify(int nId, int nCode) override;
};
