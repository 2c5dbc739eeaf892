#pragma once

#include "platform/Dialog.h"
#include "rota/ShiftRota.h"

#include <QStringList>
#include <array>
#include <optional>
#include <string>
#include <vector>

// "Schichtfolge eintragen...": the user builds a repeating sequence from the
// form's shift list or texts of their own, picks a day of the month and the sequence's position on
// that day, and whether filled shift boxes are overwritten. Named sequences
// are kept for the next month; one that the previous month's last days follow
// is offered, continued where that month stopped.
class CSchichtfolgeDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CSchichtfolgeDlg(QWidget* pParent = nullptr);

    bool OnInitDialog() override;
    // Ends only with a sequence; a named one is kept under its name.
    void OnOK() override;

    // In: what the dialog offers.
    QStringList m_shiftList;                                     // the form's list entries
    std::array<std::string, 31> m_currentShifts;                 // what the form's boxes show
    int m_nDays = 31;                                            // days of the month shown
    std::optional<std::array<std::string, 31>> m_previousShifts; // of last month's file
    int m_nPreviousDays = 0;
    QString m_strPreviousFile; // its name, for the hint
    // In and out: the saved sequences (saving and deleting act at once).
    std::vector<SRotaSequence> m_sequences;
    // Out, when it ended with OK.
    std::vector<std::string> m_sequence;
    int m_nStartDay = 1;
    int m_nStartPosition = 0; // from 0
    bool m_bOverwrite = false;

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void OnNotify(int nId, int nCode) override;

  private:
    void ShowSequence();
    void ShowSavedNames(const QString& strSelect);
    void LoadNamed(int nIndex);
    void OnAdd();
    void OnRemove();
    void OnSave();
    void OnDelete();
    // Says how many filled boxes "überschreiben" replaces from the start day on.
    void ShowOverwriteCount();
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    // Offers the continuation of last month for the sequence shown.
    void OfferContinuation();
};
