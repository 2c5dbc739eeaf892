#pragma once

#include "platform/CtlColors.h"
#include "platform/Dialog.h"

// About box 100 "Info über Horalux": the program icon, name and version, and
// picture 349, all on white.
class CAboutDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CAboutDlg(QWidget* pParent = nullptr);

    static CCtlColor CtlColor(int nId, ECtlColorKind kind);

    bool OnInitDialog() override;

  protected:
    std::vector<CtlSpec> ControlTable() const override;
};
