#pragma once

#include "platform/CtlColors.h"
#include "platform/Dialog.h"

// Conversion table 323 "Umrechnung...": how decimal hours on a pay slip read
// as minutes. Fixed texts only.
class CUmrechnungDlg : public CDialog {
    Q_OBJECT
public:
    explicit CUmrechnungDlg(QWidget* pParent = nullptr);

    static CCtlColor CtlColor(int nId, ECtlColorKind kind);

    bool OnInitDialog() override;

protected:
    std::vector<CtlSpec> ControlTable() const override;
};
