// Layout and timers. The form is laid out from the vertical middle of the
// screen, B = half the screen height: rows 35 pixels apart from B - 335. On a
// screen too short for that (200 % scale, a small laptop) the form starts at
// its own top and scrolls vertically.
#include "view/HoraluxView.h"

#include "document/Globals.h"
#include "platform/Screen.h"
#include "view/DayRows.h"
#include "view/FormSurface.h"

#include <QApplication>
#include <QScrollBar>
#include <algorithm>

namespace {

constexpr int kRowTop = -335;
constexpr int kRowPitch = 35;
constexpr int kRevealTick = 10;
constexpr int kTickWrapAt = 30;
constexpr int kTickWrapTo = 20;
// The topmost control the user sees, "Datum wählen...", sits 380 pixels above
// B: a lower B would put it above the form, out of every scroll's reach.
constexpr int kLowestBase = 380;
// Room below the lowest control when the form is taller than the window.
constexpr int kBottomMargin = 10;
// Room around a focused field scrolled into view.
constexpr int kFocusMargin = 8;

// The form's scroll width: 580 mm, sideways only.
constexpr double kScrollWidthMm = 580.0;
constexpr double kScrollLineMm = 11.6;

// Row groups in layout order: every control of a column takes the left edge
// and size of the column's first control.
struct SRowGroup {
    int SDayRow::*pField;
    bool bLeft;
};
constexpr SRowGroup kRowGroups[] = {
    {&SDayRow::nLabel, true},   {&SDayRow::nLabel, false},   {&SDayRow::nHours, true},
    {&SDayRow::nHours, false},  {&SDayRow::nMinutes, true},  {&SDayRow::nMinutes, false},
    {&SDayRow::nHoliday, true}, {&SDayRow::nHoliday, false}, {&SDayRow::nShift, true},
    {&SDayRow::nShift, false},  {&SDayRow::nNotes, true},    {&SDayRow::nNotes, false},
};

// Single controls in layout order, each keeping its own left edge and size.
struct SSingle {
    int nId;
    int nTop; // relative to B
};
constexpr SSingle kSingles[] = {
    {1256, -350}, {1242, -350}, {1243, -350}, {1244, -351}, {1245, -350}, {1246, -350}, {1247, -350},
    {1248, -351}, {1257, -340}, {1258, -340}, {1238, -380}, {1259, -350}, {1260, -350}, {1249, -330},
    {1165, -330}, {1234, -330}, {1250, -280}, {1232, -260}, {1251, -220}, {1233, -200}, {1252, -160},
    {1235, -140}, {1261, -100}, {1255, -80},  {1253, -40},  {1236, -20},  {1265, -20},  {1262, 10},
    {1183, 70},   {1264, 70},   {1184, 125},  {1240, -385}, {1254, -385}, {1263, 185},  {1239, -155},
};

// Everything the reveal shows, besides the six controls of every day row.
constexpr int kRevealSingles[] = {1256, 1242, 1243, 1244, 1245, 1246, 1247, 1248, 1257, 1258, 1259, 1260,
                                  1249, 1165, 1234, 1250, 1232, 1251, 1233, 1183, 1184, 1263, 1264, 1239};

} // namespace

void CHoraluxView::ArrangeControls() {
    g_nHalfScreenHeight = GetScreenHeight() / 2;
    g_nLayoutBase = g_nHalfScreenHeight;
    const int B = std::max(g_nLayoutBase, kLowestBase);

    for (const SRowGroup& group : kRowGroups) {
        const int nFirstDay = group.bLeft ? 1 : kLeftColumnDays + 1;
        const int nLastDay = group.bLeft ? kLeftColumnDays : kDays;
        QWidget* pFirst = GetDlgItem(DayRow(nFirstDay).*group.pField);
        const QRect first = pFirst->geometry();
        for (int d = nFirstDay; d <= nLastDay; ++d) {
            const int nId = DayRow(d).*group.pField;
            int nTop = B + kRowTop + kRowPitch * (d - nFirstDay);
            if (nId == 1201)
                nTop += 1; // the day-1 label sits one pixel lower than its row
            GetDlgItem(nId)->setGeometry(first.left(), nTop, first.width(), first.height());
        }
    }
    for (const SSingle& single : kSingles) {
        QWidget* w = GetDlgItem(single.nId);
        const QRect r = w->geometry();
        w->setGeometry(r.left(), B + single.nTop, r.width(), r.height());
    }
    FitFormHeight();
    m_pForm->update();
}

void CHoraluxView::OnTimer(int nIdEvent) {
    if (nIdEvent == 1) {
        g_nHalfScreenHeight = GetScreenHeight() / 2;
        if (g_nHalfScreenHeight != g_nLayoutBase)
            ArrangeControls();
    } else if (nIdEvent == 2) {
        ++g_nRevealTicks;
        // Combo commit: taking the focus away from the box whose list closed
        // makes it store its text (OnKillFocusShift).
        if (g_strComboClosed == "OK") {
            if (QWidget* pNotes = GetDlgItem(1168))
                pNotes->setFocus(Qt::OtherFocusReason);
            g_strComboClosed.clear();
            ComputeTotals();
        }
        if (g_nRevealTicks == kRevealTick)
            RevealForm();
        // Ticks run 20 to 29 from now on, so the reveal never comes again.
        if (g_nRevealTicks == kTickWrapAt)
            g_nRevealTicks = kTickWrapTo;
    }
}

void CHoraluxView::RevealForm() {
    ShowDlgItem(1238, true);
    for (const SDayRow& row : kDayRows) {
        for (int nId : {row.nLabel, row.nHours, row.nMinutes, row.nHoliday, row.nShift, row.nNotes})
            ShowDlgItem(nId, true);
    }
    for (int nId : kRevealSingles)
        ShowDlgItem(nId, true);
    if (g_strRevealDone != "NO")
        ApplyMonthRows();
    g_strRevealDone = "NO";
}

void CHoraluxView::UpdateScrollSizes() {
    const double dPixelsPerMm = logicalDpiX() / 25.4;
    const int nWidth = qRound(kScrollWidthMm * dPixelsPerMm);
    m_pForm->resize(nWidth, m_pForm->height());
    FitFormHeight();
    horizontalScrollBar()->setSingleStep(qRound(kScrollLineMm * dPixelsPerMm));
}

// The form is as high as the window, or as its lowest control where the window
// is shorter: then it scrolls vertically too.
void CHoraluxView::FitFormHeight() {
    int nBottom = 0;
    for (QWidget* w : m_controls)
        nBottom = std::max(nBottom, w->geometry().bottom() + 1);
    m_pForm->resize(m_pForm->width(), std::max(viewport()->height(), nBottom + kBottomMargin));
}

void CHoraluxView::resizeEvent(QResizeEvent* pEvent) {
    QScrollArea::resizeEvent(pEvent);
    FitFormHeight();
}

// Wherever the keyboard focus goes on the form (Tab, a mnemonic, a dialog's
// return), its whole field scrolls into view; Qt's own scrolling on Tab shows
// only an edit's cursor.
void CHoraluxView::FollowFocus() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* pNow) {
        while (pNow && pNow->parentWidget() != m_pForm)
            pNow = pNow->parentWidget();
        if (!pNow)
            return;
        const QRect r = pNow->geometry();
        ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + kFocusMargin, r.height() / 2 + kFocusMargin);
    });
}
