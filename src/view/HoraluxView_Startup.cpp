// Showing a document: OnInitialUpdate runs at start-up and after every New and
// Open; the single view is reused.
#include "view/HoraluxView.h"

#include "calendar/MonthCalendar.h"
#include "document/Globals.h"
#include "document/HoraluxDoc.h"
#include "view/Colors.h"
#include "view/DayRows.h"
#include "view/FormUndo.h"

#include <QPushButton>
#include <QTimerEvent>

namespace {
constexpr int kTimerLayout = 1;
constexpr int kTimerReveal = 2;
constexpr int kLayoutPeriodMs = 1000;
// Ten ticks of 300 ms put the reveal about 3 s after the start. The timer runs on afterwards,
// because OnTimer also commits closed shift lists on it.
constexpr int kRevealPeriodMs = 300;

QString FromDoc(const std::string& str) {
    return QString::fromStdString(str);
}
} // namespace

void CHoraluxView::OnInitialUpdate() {
    // The last month tool changed the month shown before; it cannot be undone in this one.
    m_pUndo->Clear();
    ArrangeControls();
    update();
    UpdateScrollSizes();
    // A brush without a style has not been set up yet, so the colours are assigned on the first
    // pass only and kept for later documents.
    if (m_hbrForm.style() == Qt::NoBrush) {
        m_hbrForm = QBrush(Rgb::kMint);
        m_hbrWeekday = QBrush(Rgb::kMint);
        m_hbrWeekend = QBrush(Rgb::kYellow);
        m_hbrTotals = QBrush(Rgb::kPeach);
    }
    // Timers and splash belong to the program run, not to each document.
    if (g_strStartDone.empty()) {
        m_nQtTimer1 = startTimer(kLayoutPeriodMs);
        m_nQtTimer2 = startTimer(kRevealPeriodMs);
        emit FirstShown();
        g_strStartDone = "NO";
    }
    g_strDocSaved = m_pDocument->m_strSavedMarker;
    // Must come before UpdateFromDocument, which clears this flag right after the vacation
    // handover.
    if (IsNewForVacation())
        g_strNewDocument = "OK";
    UpdateFromDocument();
    UpdateData(false);
    update();
    // Needs the day notes that UpdateFromDocument has just copied, since the icon depends on
    // whether a note is empty.
    SetNoteIcons();
}

// Copies the document into the view's members and globals first, and only near the end moves them
// to the controls with UpdateData(false). OnNotify drops notifications during a transfer, so
// loading a month does not count as an edit.
void CHoraluxView::UpdateFromDocument() {
    const CHoraluxDoc& doc = *m_pDocument;
    ClearCalendarState();

    m_strDocTitle = FromDoc(doc.m_strTitle);
    g_strDocSaved = doc.m_strSavedMarker;
    g_strBalanceSign = doc.m_strBalanceSign;
    m_nNightMinutes = doc.m_nNightMinutes;
    SetNotesPadDialogText(FromDoc(doc.m_strNotesPad));
    g_strLongDate = doc.m_strLongDate;
    for (int i = 0; i < kDays; ++i)
        m_strDayLabel[i] = FromDoc(doc.m_strDayLabel[i]);
    for (int i = 0; i < kDays; ++i)
        m_strDayNote[i] = FromDoc(doc.m_strDayNote[i]);
    m_nHours = doc.m_nHours;
    m_nMinutes = doc.m_nMinutes;
    for (int i = 0; i < kDays; ++i)
        m_bHoliday[i] = doc.m_bHoliday[i] ? 1 : 0;
    for (int i = 0; i < kDays; ++i)
        m_strShift[i] = FromDoc(doc.m_strShift[i]);
    m_nTargetHours = doc.m_nTargetHours;
    m_nTargetMinutes = doc.m_nTargetMinutes;
    m_strTotalTime = FromDoc(doc.m_strTotalTime);
    m_strBalance = FromDoc(doc.m_strBalance);
    m_strHidden1235 = FromDoc(doc.m_strHidden1235);
    m_strHidden1236 = FromDoc(doc.m_strHidden1236);
    m_strHidden1255 = FromDoc(doc.m_strHidden1255);

    RunVacationHandover();
    g_strNewDocument.clear();

    DayLabels labels;
    for (int i = 0; i < kDays; ++i)
        labels[i] = m_strDayLabel[i].toStdString();
    // The labels are passed as the view now holds them, so this has to follow the loop that copies
    // them from the document.
    ApplyWeekendRule(labels);
    // Before the first reveal the reveal applies the month-row rule, because
    // revealing shows every row.
    if (g_strRevealDone == "NO")
        ApplyMonthRows();
    ShowSheetMonthInCalendar();

    update();
    UpdateData(false);
    // Comes last because the balance's colour follows the sign word, which was taken from the
    // document above.
    RefreshColors();
}

// Shows or hides controls by the month-row rule. RevealForm calls it as well, after showing all
// rows, so that rows the month lacks do not stay visible.
void CHoraluxView::ApplyMonthRows() {
    for (const CRowVisibility& row : ::ApplyMonthRowRule())
        ShowDlgItem(row.m_nControlId, row.m_bShow);
}

// Two passes, as m_hNoteIcon holds one picture at a time: 344 for days with a note, then 346 for
// days without. The member is left holding 346.
void CHoraluxView::SetNoteIcons() {
    m_hNoteIcon = NoteIcon(344);
    for (int i = 0; i < kDays; ++i) {
        if (!m_strDayNote[i].isEmpty() && m_btnNote[i])
            m_btnNote[i]->setIcon(m_hNoteIcon);
    }
    m_hNoteIcon = NoteIcon(346);
    for (int i = 0; i < kDays; ++i) {
        if (m_strDayNote[i].isEmpty() && m_btnNote[i])
            m_btnNote[i]->setIcon(m_hNoteIcon);
    }
}

// Qt hands out its own timer ids, so they are mapped to the fixed numbers OnTimer expects. Other
// timers go on to the scroll area.
void CHoraluxView::timerEvent(QTimerEvent* pEvent) {
    if (pEvent->timerId() == m_nQtTimer1)
        OnTimer(kTimerLayout);
    else if (pEvent->timerId() == m_nQtTimer2)
        OnTimer(kTimerReveal);
    else
        QScrollArea::timerEvent(pEvent);
}

void CHoraluxView::OnDestroy() {
    if (m_nQtTimer1)
        killTimer(m_nQtTimer1);
    if (m_nQtTimer2)
        killTimer(m_nQtTimer2);
    // Zero means no timer, so a second call kills nothing.
    m_nQtTimer1 = m_nQtTimer2 = 0;
}
