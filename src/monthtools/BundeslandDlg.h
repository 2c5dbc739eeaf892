#pragma once

#include "platform/Dialog.h"

// The German state whose public holidays "Feiertage eintragen" ticks: a list
// of the sixteen states, one chosen.
class CBundeslandDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CBundeslandDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    // Ends only with a state chosen.
    void OnOK() override;

    QString m_strStateCode; // "BY"; empty for none yet

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void OnNotify(int nId, int nCode) override;
};
