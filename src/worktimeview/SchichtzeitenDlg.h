#pragma once

#include "platform/Dialog.h"
#include "worktime/ShiftTimes.h"

#include <QStringList>
#include <vector>

// "Schichtzeiten...": the usual begin, end and break per shift name, from
// which "Aus Schichten eintragen" fills a month.
class CSchichtzeitenDlg : public CDialog {
    Q_OBJECT
  public:
    enum : int {
        kShift = 1001,
        kBegin = 1002,
        kEnd = 1003,
        kBreak = 1004,
        kSave = 1005,
        kDelete = 1006,
        kList = 1007,
        kStatus = 1008,
    };

    explicit CSchichtzeitenDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    // Entries typed but not saved yet are saved first; a refused one keeps
    // the dialog open.
    void OnOK() override;

    QStringList m_shiftList;           // in: the form's shift names
    std::vector<SShiftTimes> m_table; // in and out

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void OnNotify(int nId, int nCode) override;

  private:
    // Reads the fields; false with the reason marked when one is refused.
    bool ReadEntry(SShiftTimes& entry);
    bool OnSave();
    void OnDelete();
    void ShowTable(int nSelect);
    void ShowEntry(int nIndex);
    bool FieldsBlank() const;
};
