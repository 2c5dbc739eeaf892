#pragma once

#include "platform/CtlColors.h"
#include "platform/Dialog.h"

#include <QString>
#include <array>

// Vacation dialog 314 "Urlaub...": the year's allowance, the days taken in
// each month and the days that remain. All values are texts; the remainder is
// recomputed at every change of an input field.
class CUrlaubDlg : public CDialog {
    Q_OBJECT
  public:
    explicit CUrlaubDlg(QWidget* pParent = nullptr);

    // Input edits in the order of the account: total, then January to December.
    static constexpr std::array<int, 13> kInputIds = {1001, 1004, 1005, 1007, 1008, 1011, 1012,
                                                      1013, 1014, 1015, 1016, 1018, 1017};
    static constexpr int kRemainingId = 1019;

    // The fourteen texts in the account's order: total, January to December, remainder.
    std::array<QString, 14> Account() const;
    void SetAccount(const std::array<QString, 14>& account);

    static CCtlColor CtlColor(int nId, ECtlColorKind kind);

    bool OnInitDialog() override;
    // Change of input edit nId: a comma is refused, the remainder recomputed.
    // Any other number changes nothing.
    void OnChangeVacationField(int nId);
    void RecomputeRemaining();

    QString m_strTotal;
    std::array<QString, 12> m_strTaken; // January to December
    QString m_strRemaining = QStringLiteral("0.0");
    QString m_strChanged; // "OK" once the remainder has been recomputed; never reset

  protected:
    std::vector<CtlSpec> ControlTable() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnNotify(int nId, int nCode) override;

  private:
    // The text behind an edit of the dialog; null for a number that is none.
    QString* MemberOf(int nId);
};
