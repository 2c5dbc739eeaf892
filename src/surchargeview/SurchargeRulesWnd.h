#pragma once

#include "surcharge/SurchargeRules.h"

#include <QWidget>

class QLabel;
class QTableWidget;

// "Regeln": the rules table and the wage history, each row a cell per field,
// with the two presets to start from. "Speichern" writes the user's rules
// file; every refused entry is marked at its field (red, the reason as its
// tooltip) and listed below, and nothing is written until all are right.
class CSurchargeRulesWnd : public QWidget {
    Q_OBJECT
  public:
    static constexpr char kRulesName[] = "SurchargeRulesTable";
    static constexpr char kWagesName[] = "SurchargeWagesTable";
    static constexpr char kErrorsName[] = "SurchargeRulesErrors";
    // Columns of the rules table.
    enum EColumn { kId, kName, kKind, kPercent, kDays, kDates, kFrom, kTo, kNextMorning, kColumns };

    CSurchargeRulesWnd(const SSurchargeSettings& settings, QWidget* pParent = nullptr);
    // Shows these settings, dropping what was typed.
    void Show(const SSurchargeSettings& settings);
    QTableWidget* Rules() const { return m_pRules; }
    QTableWidget* Wages() const { return m_pWages; }

    // The settings the cells hold, or false with every refused cell marked.
    bool Read(SSurchargeSettings& settings);

  signals:
    void Saved();

  private:
    void FillRules(const std::vector<SSurchargeRule>& rules);
    void FillWages(const std::vector<SWageEntry>& wages);
    void OnSave();
    void AddRule();
    void RemoveRule();
    void AddWage();
    void RemoveWage();

    QTableWidget* m_pRules = nullptr;
    QTableWidget* m_pWages = nullptr;
    QLabel* m_pErrors = nullptr;
};
