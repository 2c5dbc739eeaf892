// Day-row editing: every edit goes through to the view's copy and to the
// document at once; the totals are recomputed where the value counts.
#include "view/HoraluxView.h"

#include "calc/Totals.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "platform/MessageBox.h"
#include "view/DayRows.h"

namespace {
const QString kMinutesMessage = QStringLiteral("Es können keine 60 Minuten eingegeben      \n"
                                               "werden!                                    \n"
                                               "Geben Sie dafür 1 Stunde mehr ein.         \n");
const QString kMinutesCaption = QStringLiteral("Falsche Eingabe...");
} // namespace

void CHoraluxView::OnChangeHours(int nDay) {
    const int i = nDay - 1;
    const int v = GetDlgItemInt(DayRow(nDay).nHours);
    m_nHours[i] = v;
    m_pDocument->m_nHours[i] = v;
    ComputeTotals();
    // Work on a Sunday at the start of the month is no holiday. Only the
    // first four rows have this rule.
    if (nDay <= 4 && v > 0 && m_strDayLabel[i].contains(QLatin1String("Sonntag"))) {
        m_bHoliday[i] = 0;
        UpdateData(false);
        m_pDocument->m_bHoliday[i] = false;
    }
    m_pDocument->MarkModifiedBySavedRule();
}

void CHoraluxView::OnChangeMinutes(int nDay) {
    const int i = nDay - 1;
    m_nMinutes[i] = GetDlgItemInt(DayRow(nDay).nMinutes);
    if (m_nMinutes[i] > 59) {
        AfxMessageBox(this, kMinutesMessage, kMinutesCaption, MB_OK | MB_ICONINFORMATION);
        m_nMinutes[i] = 0;
        UpdateData(false);
    }
    m_pDocument->m_nMinutes[i] = m_nMinutes[i];
    ComputeTotals();
    m_pDocument->MarkModifiedBySavedRule();
}

void CHoraluxView::OnClickHoliday(int nDay) {
    const int i = nDay - 1;
    UpdateData(true);
    // Only this day's mark goes to the document; the other values just read
    // reach it through their own handlers.
    m_pDocument->m_bHoliday[i] = m_bHoliday[i] != 0;
    m_pDocument->MarkModifiedBySavedRule();
    UpdateData(false);
    ComputeTotals();
}

void CHoraluxView::OnKillFocusShift(int nDay) {
    const int i = nDay - 1;
    UpdateData(true);
    m_strShift[i] = GetDlgItemText(DayRow(nDay).nShift);
    m_pDocument->m_strShift[i] = m_strShift[i].toStdString();
    m_pDocument->MarkModifiedBySavedRule();
}

// The choice is committed on the next 300 ms tick, which takes the focus away
// from the box (OnTimer).
void CHoraluxView::OnCloseUpShift() {
    g_strComboClosed = "OK";
}

void CHoraluxView::OnChangeTargetHours() {
    m_nTargetHours = GetDlgItemInt(1165);
    m_pDocument->m_nTargetHours = m_nTargetHours;
    ComputeTotals();
    m_pDocument->MarkModifiedBySavedRule();
}

void CHoraluxView::OnChangeTargetMinutes() {
    m_nTargetMinutes = GetDlgItemInt(1234);
    m_pDocument->m_nTargetMinutes = m_nTargetMinutes;
    ComputeTotals();
    m_pDocument->MarkModifiedBySavedRule();
}

// 1001 is hidden and disabled: nobody can type into it.
void CHoraluxView::OnChangeHidden1001() {
    UpdateData(true);
    m_pDocument->SetModifiedFlag(true);
}

// The label is read-only and only a transfer changes it, whose notifications
// are not delivered.
void CHoraluxView::OnChangeLabel1201() {
    UpdateData(true);
}

void CHoraluxView::OnSelChangeShift1006() {}

void CHoraluxView::ComputeTotals() {
    const STotals totals = ComputeTotalsTexts(m_nHours, m_nMinutes, m_nTargetHours, m_nTargetMinutes);
    m_strTotalTime = QString::fromStdString(totals.strTotalTime);
    SetDlgItemText(1232, m_strTotalTime);
    m_strBalance = QString::fromStdString(totals.strBalance);
    SetDlgItemText(1233, m_strBalance);
    ApplyTotalsToDocument(*m_pDocument, totals, m_strHidden1235.toStdString(), m_strHidden1236.toStdString(),
                          m_strHidden1255.toStdString());
    // The balance's colour follows the sign word just set.
    RefreshColors();
}

// A holiday tick on a day without time stays: the box shows what the file
// stores, the print-out prints and the check counts.
void CHoraluxView::OnMouseMove() {
    UpdateData(true);
    if (IsNewForVacation())
        SyncVacationToDocument();
}
