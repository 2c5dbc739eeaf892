#pragma once

#include "platform/Dialog.h"
#include "view/DialogColors.h"

// Night-hours dialog 347: the night time the employer credits per night
// shift, as hours and minutes. Neither value is limited.
class CNachtDlg : public CDialog {
    Q_OBJECT
public:
    explicit CNachtDlg(QWidget* pParent = nullptr);

    static CCtlColor CtlColor(int nId, ECtlColorKind kind);

    bool OnInitDialog() override;

    int m_nAllowanceHours = 0;   // edit 1001
    int m_nAllowanceMinutes = 0; // edit 1004

protected:
    std::vector<CtlSpec> ControlTable() const override;
    void DoDataExchange(CDataExchange* pDX) override;
};
