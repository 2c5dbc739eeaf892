#pragma once

#include "holidays/States.h"
#include "surcharge/SurchargeMonth.h"

#include <QWidget>

#include <functional>
#include <optional>

class CHoraluxDoc;
class CSurchargeRulesWnd;
class QLabel;
class QPushButton;
class QTableWidget;

// "Zuschläge": the month shown, day by day (date, weekday, the day's class
// and why, the minutes of each rule) and its sums per rule (rate, amount,
// tax-free, free of social insurance, taxable). It follows the form: after
// every input to the program it looks whether the month's times, hours,
// holiday marks or date changed and shows the new figures at once.
class CSurchargeWnd : public QWidget {
    Q_OBJECT
  public:
    // Object names, for tests and screen readers.
    static constexpr char kDaysName[] = "SurchargeDays";
    static constexpr char kSumsName[] = "SurchargeSums";
    static constexpr char kHeadName[] = "SurchargeHead";
    static constexpr char kNotesName[] = "SurchargeNotes";
    static constexpr char kRulesButton[] = "SurchargeRulesButton";
    static constexpr char kPrintButton[] = "SurchargePrintButton";
    static constexpr char kPdfButton[] = "SurchargePdfButton";

    using StateSource = std::function<std::optional<EState>()>;
    CSurchargeWnd(const CHoraluxDoc& doc, StateSource fnState, QWidget* pParent = nullptr);
    ~CSurchargeWnd() override;

    const SMonthSurcharges& Month() const { return m_month; }
    CSurchargeRulesWnd* RulesWindow() const { return m_pRules; }
    // Reads the rules file again and shows the month anew.
    void Reload();

  signals:
    // The figures shown were computed anew (after a change, or Reload).
    void Updated();
    // The user closed the window (its place may be kept).
    void Closed();

  protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;

  private:
    void CheckForChange();
    void Recompute();
    void Fill();
    void OnRules();
    void OnPrint();
    void OnPdf();

    const CHoraluxDoc& m_doc;
    StateSource m_fnState;
    SSurchargeSettings m_settings;
    std::string m_strRulesError; // why the rules file could not be used
    SMonthSurcharges m_month;
    std::string m_strFingerprint; // what the figures were computed from
    bool m_bCheckQueued = false;
    QLabel* m_pHead = nullptr;
    QTableWidget* m_pDays = nullptr;
    QTableWidget* m_pSums = nullptr;
    QLabel* m_pNotes = nullptr;
    CSurchargeRulesWnd* m_pRules = nullptr;
};
