/*
 * Carries the working times between the document, the form's view and the dialog. EditWorkTimes
 * fills the dialog from document and view, then takes results back on two paths: the apply handler
 * while the dialog is open, and the OK result after it closes. Both store through StoreWorkTimes,
 * but only the apply handler also writes hours into the form.
 */
#include "worktimeview/WorkTimeCommands.h"

#include "calendar/DateText.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "platform/AccountName.h"
#include "platform/MessageBox.h"
#include "view/DayRows.h"
#include "view/FormUndo.h"
#include "view/HoraluxView.h"
#include "worktimeview/ArbeitszeitenDlg.h"

namespace {
constexpr char kCaption[] = "Arbeitszeiten";
const char* const kDamagedQuestion = "Die Arbeitszeiten in %1 sind beschädigt und wurden nicht geladen.\n"
                                     "Beim Speichern gehen sie verloren. Trotzdem speichern?";

// One total per day, 7 hours 45 minutes giving 465. All 31 places are filled, whatever the month's
// length.
std::array<int, 31> FormMinutes(const CHoraluxDoc& doc) {
    std::array<int, 31> minutes{};
    for (size_t i = 0; i < minutes.size(); ++i)
        minutes[i] = doc.m_nHours[i] * 60 + doc.m_nMinutes[i];
    return minutes;
}
} // namespace

void StoreWorkTimes(CHoraluxDoc& doc, const SMonthTimes& times) {
    if (doc.m_times == times)
        return;
    doc.m_times = times;
    doc.MarkModifiedBySavedRule();
}

void EditWorkTimes(QWidget* pOwner, CHoraluxView& view, const std::vector<SShiftTimes>& shiftTimes,
                   const std::function<void(const std::vector<SShiftTimes>&)>& keep) {
    CHoraluxDoc& doc = *view.GetDocument();
    const MonthPlace month = DocumentMonth(doc);
    // Year 0 stands for a form without a month; the dialog needs one for its days.
    if (month.m_nYear == 0) {
        AfxMessageBox(pOwner, QString::fromUtf8(kNoMonthMessage), QString::fromUtf8(kCaption),
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    CArbeitszeitenDlg dlg(pOwner);
    dlg.m_nYear = month.m_nYear;
    dlg.m_nMonth = month.m_nMonth;
    dlg.m_nDays = DaysInMonth(month.m_nYear, month.m_nMonth);
    // What the shift boxes show, typed text not yet stored included.
    for (int d = 1; d <= CHoraluxView::kDays; ++d)
        dlg.m_shifts[size_t(d - 1)] = view.GetDlgItemText(DayRow(d).nShift);
    dlg.m_formMinutes = FormMinutes(doc);
    dlg.m_strDefaultName = AccountFullName();
    dlg.m_shiftList = view.ShiftListEntries();
    dlg.m_times = doc.m_times;
    dlg.m_shiftTimes = shiftTimes;
    // The references to view and doc are used only while DoModal runs, within this function.
    dlg.m_onApply = [&view, &doc](const SMonthTimes& times, const std::vector<std::pair<int, int>>& worked) {
        StoreWorkTimes(doc, times);
        {
            // "Rückgängig" puts the form's hours back; the times stay kept.
            CFormUndo::CRecord record(view.Undo());
            // Splits the total into the form's two fields: 485 becomes 8 hours and 5 minutes. One
            // undo record spans all days of the call.
            for (const auto& [nDay, nMinutes] : worked)
                view.EnterWorkedTime(nDay, nMinutes / 60, nMinutes % 60);
        }
        // Read back from the document rather than taken from worked, so the dialog's marks follow
        // what the form really holds.
        return FormMinutes(doc);
    };
    dlg.m_keepShiftTimes = keep;
    // After an "Übernehmen" with no later change the times are already equal, and this call leaves
    // the document alone. The form's hours are not touched on OK.
    if (dlg.DoModal() == IDOK)
        StoreWorkTimes(doc, dlg.m_times);
}

bool ConfirmDroppingDamagedTimes(QWidget* pOwner, const CHoraluxDoc& doc, const QString& strFileName) {
    // An undamaged record needs no question, so an ordinary save goes on without a message.
    if (!doc.m_bTimesDamaged)
        return true;
    return AfxMessageBox(pOwner, QString::fromUtf8(kDamagedQuestion).arg(strFileName), QString(),
                         MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}
