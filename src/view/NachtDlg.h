#pragma once

#include "platform/CtlColors.h"
#include "platform/Dialog.h"

// Night-hours dialog 347: the night time the employer credits per night
// shift, as hours and minutes. Neither value is limited.
class CNachtDlg : public CDialog {
    Q_OBJECT
public:
    explicit CNachtDlg(QWidget* pParent = nullptr);

    static CCtlColor CtlColor(int nId, ECtlColorKind kind);

    bool OnInitDialog() override;
    // Refuses values whose total in minutes the document cannot hold.
    void OnOK() override;

    // The allowance as the document keeps it: hours x 60 + minutes.
    int AllowanceInMinutes() const { return m_nAllowanceHours * 60 + m_nAllowanceMinutes; }

    int m_nAllowanceHours = 0;   // edit 1001
    int m_nAllowanceMinutes = 0; // edit 1004

protected:
    std::vector<CtlSpec> ControlTable() const override;
    void DoDataExchange(CDataExchange* pDX) override;
};
