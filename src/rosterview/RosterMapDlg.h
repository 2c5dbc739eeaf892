#pragma once

#include "platform/Dialog.h"
#include "roster/RosterMap.h"

#include <vector>

// "Zuordnung": which event titles stand for which shift, one "Titel=Schicht"
// a line; "Vorgaben" brings back the program's own table.
class CRosterMapDlg : public CDialog {
    Q_OBJECT
  public:
    enum : int { kText = 1001, kDefaults = 1002, kStatus = 1003 };

    explicit CRosterMapDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    // A line that is no "Titel=Schicht" keeps the dialog open, named.
    void OnOK() override;

    std::vector<SRosterMapping> m_table; // in and out

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void OnNotify(int nId, int nCode) override;
};
