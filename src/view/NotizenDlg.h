#pragma once

#include "platform/CtlColors.h"
#include "platform/Dialog.h"

#include <QString>

class QPlainTextEdit;

// Day-notes dialog 315 "Notizen": the note of one day, shown with that day's
// label as caption. The note holds what its box can show, about three lines.
class CNotizenDlg : public CDialog {
    Q_OBJECT
public:
    explicit CNotizenDlg(QWidget* pParent = nullptr);

    static constexpr int kTextId = 1001;
    static constexpr int kDeleteId = 1000;

    // The note's text box, once the dialog has been opened.
    QPlainTextEdit* TextBox();

    static CCtlColor CtlColor(int nId, ECtlColorKind kind);

    bool OnInitDialog() override;
    void OnDelete();
    void OnChangeNote();

    int m_nDay = 0; // 1 to 31 while being opened for a day, 0 after
    QString m_strCaption;
    QString m_strNote;

protected:
    std::vector<CtlSpec> ControlTable() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNotify(int nId, int nCode) override;

private:
    void EnableDelete();
};
