#pragma once

#include "document/HoraluxDoc.h"
#include "view/HoraluxView.h"

#include <QString>
#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPoint;
class QWidget;

// A time-sheet form on a document, as the frame shows it: platform seams in
// test mode, a screen of 1080 lines, the view shown and active, its first
// OnInitialUpdate run. Timers are ticked by hand (Tick), never by waiting.
class CViewFixture {
  public:
    enum class EOrigin { New, Loaded };
    explicit CViewFixture(EOrigin origin = EOrigin::New);
    ~CViewFixture();

    CHoraluxDoc m_doc;
    std::unique_ptr<CHoraluxView> m_pView;

    CHoraluxView& View() { return *m_pView; }
    QWidget* Ctl(int nId) const;
    QLineEdit* Edit(int nId) const;
    QCheckBox* Check(int nId) const;
    QComboBox* Combo(int nId) const;

    // Timer 2 ticks until the form is revealed (the tenth tick).
    void Reveal();
    void Tick(int nTimerId, int nCount = 1);
    // Replaces a field's text as a user would: select all, then the keys.
    void Type(int nId, const QString& strKeys);
    // Mouse movement over an empty spot of the form's surface.
    void MoveMouseOverForm();
    // Mouse movement to pt of pOver (its own coordinates), through its window.
    void MoveMouseTo(QWidget* pOver, const QPoint& pt);
    // Opens the shift list of control nId and picks the entry with that text.
    void PickShift(int nId, const QString& strEntry);
};

// Day labels of March 2010 (day 1 a Monday), as the month selection writes them.
void FillMarch2010Labels(CHoraluxDoc& doc);
