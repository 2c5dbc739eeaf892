// Choosing the month: the date dialog, the 31 day labels, the weekend and
// month-row rules.
#include "view/HoraluxView.h"

#include "calendar/MonthCalendar.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "export/DocumentMonth.h"
#include "view/DatumDlg.h"
#include "view/FormPictures.h"

#include <QCalendarWidget>

void CHoraluxView::OnChooseDate() {
    StartPicture(m_picStart.get(), kStartPicture);
    if (m_dlgDatum->DoModal() == IDOK) {
        StartPicture(m_picStart.get(), kStartPicture);
        ClearCalendarState();
        const std::string strDateWeekday = m_dlgDatum->m_strDateWeekday.toStdString();
        g_strLongDate = m_dlgDatum->m_strLongDate.toStdString();

        DayLabels labels;
        for (int d = 0; d < kDays; ++d)
            labels[d] = m_strDayLabel[d].toStdString();
        const bool bAccepted = BuildDayLabels(m_dlgDatum->PickedDate(), strDateWeekday, labels);
        for (int d = 0; d < kDays; ++d)
            m_strDayLabel[d] = QString::fromStdString(labels[d]);

        if (!bAccepted) {
            // Only the form shows the refusal; the document keeps its month.
            ShowDlgItem(1254, true);
            StartPicture(m_picError.get(), kErrorPicture);
        } else {
            CHoraluxDoc& doc = *m_pDocument;
            doc.m_strLongDate = g_strLongDate;
            doc.m_strDayLabel = labels;
            ApplyWeekendRule(labels);
            ApplyMonthRows();
            // Choosing a month always counts as a change, even the month shown.
            doc.SetModifiedFlag(true);
            ShowDlgItem(1254, false);
            ShowSheetMonthInCalendar();
        }
    }
    update();
    UpdateData(false);
    RefreshColors();
}

// The small calendar shows the month of the sheet once it has one, not today's.
void CHoraluxView::ShowSheetMonthInCalendar() {
    const MonthPlace place = DocumentMonth(*m_pDocument);
    auto* pCalendar = qobject_cast<QCalendarWidget*>(GetDlgItem(1239));
    if (pCalendar && place.m_nYear != 0)
        pCalendar->setCurrentPage(place.m_nYear, place.m_nMonth);
}
