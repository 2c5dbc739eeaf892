#include "support/ViewFixture.h"

#include "document/Globals.h"
#include "platform/Screen.h"
#include "support/TestSupport.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cstdio>

CViewFixture::CViewFixture(EOrigin origin) {
    ResetForTest();
    SetScreenHeightForTesting(1080);
    m_doc.OnNewDocument();
    if (origin == EOrigin::Loaded)
        m_doc.m_strSavedMarker = "OK"; // what loading a stored file leaves
    m_pView = std::make_unique<CHoraluxView>(&m_doc);
    m_pView->resize(1600, 900);
    m_pView->show();
    m_pView->activateWindow();
    QApplication::setActiveWindow(m_pView.get());
    m_pView->OnInitialUpdate();
}

CViewFixture::~CViewFixture() {
    m_pView.reset();
    SetScreenHeightForTesting(0);
}

QWidget* CViewFixture::Ctl(int nId) const {
    return m_pView->GetDlgItem(nId);
}
QLineEdit* CViewFixture::Edit(int nId) const {
    return qobject_cast<QLineEdit*>(Ctl(nId));
}
QCheckBox* CViewFixture::Check(int nId) const {
    return qobject_cast<QCheckBox*>(Ctl(nId));
}
QComboBox* CViewFixture::Combo(int nId) const {
    return qobject_cast<QComboBox*>(Ctl(nId));
}

void CViewFixture::Reveal() {
    while (g_strRevealDone != "NO" && g_nRevealTicks < 10)
        m_pView->OnTimer(2);
}

void CViewFixture::Tick(int nTimerId, int nCount) {
    for (int i = 0; i < nCount; ++i)
        m_pView->OnTimer(nTimerId);
}

void CViewFixture::Type(int nId, const QString& strKeys) {
    QWidget* w = Ctl(nId);
    w->setFocus(Qt::TabFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        edit->selectAll();
    else if (auto* combo = qobject_cast<QComboBox*>(w))
        combo->lineEdit()->selectAll();
    QTest::keyClicks(w, strKeys);
}

void CViewFixture::MoveMouseOverForm() {
    // Left of the first column, above nothing but the form's background.
    MoveMouseTo(m_pView->Form(), QPoint(4, m_pView->Form()->height() / 2));
}

void CViewFixture::MoveMouseTo(QWidget* pOver, const QPoint& pt) {
    // Through the window, as the window system delivers a move: Qt itself
    // decides which widget gets it and whether it goes on to the parent.
    QWidget* pWindow = pOver->window();
    QPoint ptWindow = pOver->mapTo(pWindow, pt);
    // Qt drops a move to where the mouse already is; the spot one pixel lower
    // lies over the same widget.
    static QPoint s_ptLast(-1, -1);
    if (pWindow->mapToGlobal(ptWindow) == s_ptLast)
        ptWindow.ry() += 1;
    s_ptLast = pWindow->mapToGlobal(ptWindow);
    QTest::mouseMove(pWindow->windowHandle(), ptWindow);
}

void CViewFixture::PickShift(int nId, const QString& strEntry) {
    QComboBox* combo = Combo(nId);
    combo->setFocus(Qt::MouseFocusReason);
    combo->showPopup();
    QAbstractItemView* list = combo->view();
    const int nRow = combo->findText(strEntry, Qt::MatchExactly);
    QVERIFY2(nRow >= 0, qPrintable(strEntry));
    // Return in the open list picks its current entry (a mouse release right
    // after opening is ignored by the list).
    list->setCurrentIndex(list->model()->index(nRow, 0));
    QTest::keyClick(list, Qt::Key_Return);
}

void FillMarch2010Labels(CHoraluxDoc& doc) {
    static const char* const kWeekdays[] = {"Montag",  "Dienstag", "Mittwoch", "Donnerstag",
                                            "Freitag", "Samstag",  "Sonntag"};
    doc.m_strLongDate = "Monday, March 01, 2010";
    for (int d = 1; d <= 31; ++d) {
        char day[3];
        std::snprintf(day, sizeof day, "%02d", d);
        doc.m_strDayLabel[d - 1] =
            std::string(d == 1 ? " " : "") + day + ".03.2010  (" + kWeekdays[(d - 1) % 7] + ")";
    }
}
