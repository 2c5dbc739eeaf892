#pragma once

#include "platform/CtlColors.h"
#include "platform/Dialog.h"

#include <QString>

class QPlainTextEdit;

// Notes-pad dialog 348 "Notizen...": the month's longer free text, which can be
// printed on a page of its own and deleted after a question.
class CGrossNotizenDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CGrossNotizenDlg(QWidget* pParent = nullptr);

    static constexpr int kTextId = 1001;
    static constexpr int kPrintId = 1000;
    static constexpr int kDeleteId = 1168;

    static CCtlColor CtlColor(int nId, ECtlColorKind kind);

    // Printing the pad from the open dialog; whoever creates the dialog sets it
    // (the view: PrintNotesPad). Without it the button does nothing.
    void (*m_pfnPrintNotes)(CGrossNotizenDlg& dlg) = nullptr;

    bool OnInitDialog() override;
    void OnPrintNotes();
    void OnDeleteNotes();
    void OnChangeText();

    QString m_strText;
    // The pad's text box, attached at the first exchange; the print-out reads
    // its lines as the box shows them.
    QPlainTextEdit* m_editText = nullptr;
    QString m_strTitle; // document title for the print header

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNotify(int nId, int nCode) override;

  private:
    void EnableDelete();
};
