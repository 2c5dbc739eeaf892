// What the month tools of the frame (public holidays, shift rota) do to the
// form: clicks and list choices as a user makes them.
#include "view/HoraluxView.h"

#include "platform/ControlTable.h"
#include "view/DayRows.h"

#include <QCheckBox>
#include <QComboBox>

bool CHoraluxView::TickHolidayBox(int nDay) {
    auto* pBox = qobject_cast<QCheckBox*>(GetDlgItem(DayRow(nDay).nHoliday));
    if (!pBox || pBox->isChecked())
        return false;
    // The box's own click: it ticks itself and reports the click to OnClickHoliday.
    pBox->click();
    return pBox->isChecked();
}

void CHoraluxView::TickIfHolidayWithTime(int nDay) {
    const int i = nDay - 1;
    if (!m_fnTicksWithTime || (m_nHours[i] == 0 && m_nMinutes[i] == 0) || !m_fnTicksWithTime(nDay))
        return;
    TickHolidayBox(nDay);
}

void CHoraluxView::ChooseShifts(const std::vector<std::pair<int, QString>>& dayShifts) {
    for (const auto& [nDay, strShift] : dayShifts) {
        const int nId = DayRow(nDay).nShift;
        auto* pCombo = qobject_cast<QComboBox*>(GetDlgItem(nId));
        if (!pCombo)
            continue;
        const int nIndex = pCombo->findText(strShift, Qt::MatchExactly);
        if (nIndex >= 0)
            pCombo->setCurrentIndex(nIndex);
        else
            pCombo->setEditText(strShift);
        // The box loses the focus after a choice, which stores its text.
        OnNotify(nId, CBN_KILLFOCUS);
    }
    // As the timer does after a list has closed.
    if (!dayShifts.empty())
        ComputeTotals();
}

QStringList CHoraluxView::ShiftListEntries() const {
    QStringList entries;
    if (const auto* pCombo = qobject_cast<const QComboBox*>(GetDlgItem(DayRow(2).nShift))) {
        for (int i = 0; i < pCombo->count(); ++i) {
            if (!pCombo->itemText(i).trimmed().isEmpty())
                entries << pCombo->itemText(i);
        }
    }
    return entries;
}

void CHoraluxView::EnterWorkedTime(int nDay, int nHours, int nMinutes) {
    const SDayRow& row = DayRow(nDay);
    // Only a field that changes: an unchanged one would be no edit at all.
    if (GetDlgItemText(row.nHours) != QString::number(nHours))
        SetDlgItemText(row.nHours, QString::number(nHours));
    if (GetDlgItemText(row.nMinutes) != QString::number(nMinutes))
        SetDlgItemText(row.nMinutes, QString::number(nMinutes));
}
