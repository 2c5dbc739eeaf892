// What a screen reader says for the controls of the form and of its dialogs:
// every field has a German name of its own, and the day rows are named by
// their date as the month changes. Read through QAccessible, as assistive
// technology reads them.
#include "shell/CommandBar.h"
#include "app/HoraluxApp.h"
#include "shell/MainFrame.h"
#include "platform/Accessibility.h"
#include "platform/Dialog.h"
#include "support/AppFixture.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"
#include "view/DayRows.h"

#include <QAccessible>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <functional>
#include <map>

namespace {

// The name of what a screen reader lands on: an editable combo box hands the
// focus on to its edit field.
QString AccessibleName(QWidget* pWidget) {
    QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pWidget);
    // A widget without an accessible interface gives a null string, which no expected name equals
    // and which the checks for an empty name report.
    if (!pAccessible)
        return QString();
    if (QAccessibleInterface* pFocus = pAccessible->focusChild())
        pAccessible = pFocus;
    return pAccessible->text(QAccessible::Name);
}

// Controls a user reaches with the keyboard: shown and taking focus by Tab.
QList<QWidget*> FocusableControls(QWidget* pWindow) {
    QList<QWidget*> controls;
    // Only direct children count, so the inner parts of a compound control, such as the edit field
    // of an editable combo box, are not listed beside it. Visibility is asked relative to pWindow,
    // so the result does not depend on the window itself being on the screen. The mask also lets
    // through StrongFocus and WheelFocus, which contain the TabFocus bit. A control without an
    // object name is left out, because callers use that name as its id.
    for (QWidget* w : pWindow->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(pWindow) && (w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty())
            controls.append(w);
    return controls;
}

// The fixture's constructor has already run OnInitialUpdate once, before there were day labels.
// The labels go into the document first and the update runs again, so that the rows are named from
// them. Other changes a test makes to f.m_doc must come before this call.
void ShowMarch2010(CViewFixture& f) {
    FillMarch2010Labels(f.m_doc);
    f.View().OnInitialUpdate();
    f.Reveal();
}

// Sets the date in the dialog that button 1238 opens and presses OK. The handler has to be queued
// before the click, since the dialog is dealt with inside the click. A date the dialog refuses is
// no failure here; the caller sees the outcome in the names.
void ChooseDate(CViewFixture& f, const QDate& date) {
    CDialog::QueueTestHandler([date](CDialog& d) {
        d.Item<QDateEdit>(1002)->setDate(date);
        QTest::mouseClick(d.Item<QPushButton>(IDOK), Qt::LeftButton);
    });
    QTest::mouseClick(qobject_cast<QPushButton*>(f.Ctl(1238)), Qt::LeftButton);
    // The queue is empty only if the dialog opened and took the handler. A failure here returns
    // from this helper, not from the test that called it, which runs on with the failure recorded.
    QVERIFY(!CDialog::HasQueuedTestHandlers());
}

// Names of the shown dialog's controls by id, taken while it is open.
using Names = std::map<int, QString>;
// Key 0 stands for a dialog that did not appear. A control whose object name is not a number also
// lands on 0, as toInt gives 0 for it, so a caller that rejects key 0 catches both.
Names NamesOfNextDialog(const std::function<void()>& open) {
    Names names;
    bool bShown = false;
    CDialog::QueueTestHandler([&](CDialog& d) {
        bShown = true;
        for (QWidget* w : FocusableControls(&d))
            names[w->objectName().toInt()] = AccessibleName(w);
    });
    open();
    if (!bShown)
        names[0] = QStringLiteral("(not shown)");
    return names;
}

} // namespace

// Each test builds its own fixture. A function ending in _data fills the table that the test of
// the same name reads with QFETCH, once per row, so column names and types must agree between the
// two.
class TestAccessibility : public QObject {
    Q_OBJECT
  private slots:
    // Qt Test calls this before each test function and again for each data row, not once for the
    // class.
    void init() { ResetForTest(); }

    // Rows 5 and 16 cover both columns of the form, 1 and 31 the ends of the month. The label of
    // day 1 starts with a blank, which must not get into the name.
    void dayRowFieldsAreNamedByTheirDate_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("date");
        QTest::newRow("first day") << 1 << QStringLiteral("01.03.2010");
        QTest::newRow("a day of the left column") << 5 << QStringLiteral("05.03.2010");
        QTest::newRow("first day of the right column") << 16 << QStringLiteral("16.03.2010");
        QTest::newRow("last day") << 31 << QStringLiteral("31.03.2010");
    }
    void dayRowFieldsAreNamedByTheirDate() {
        QFETCH(int, day);
        QFETCH(QString, date);
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        ShowMarch2010(f);
        // DayRow turns the day into the control ids of its row. Five of the six fields take the
        // date from the label; the label field itself goes by number, so day 5 gives "Tag 5".
        const SDayRow& row = DayRow(day);
        QCOMPARE(AccessibleName(f.Ctl(row.nHours)), date + QStringLiteral(" Stunden"));
        QCOMPARE(AccessibleName(f.Ctl(row.nMinutes)), date + QStringLiteral(" Minuten"));
        QCOMPARE(AccessibleName(f.Ctl(row.nHoliday)), date + QStringLiteral(" Feiertag"));
        QCOMPARE(AccessibleName(f.Ctl(row.nShift)), date + QStringLiteral(" Schicht"));
        QCOMPARE(AccessibleName(f.Ctl(row.nNotes)), date + QStringLiteral(" Notizen"));
        QCOMPARE(AccessibleName(f.Ctl(row.nLabel)), QStringLiteral("Tag %1").arg(day));
    }

    void namesFollowTheMonthChosen() {
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        ShowMarch2010(f);
        // The dialog changes the month of a form already shown: row 5 goes from 05.03.2010 to
        // 05.04.2010 in the same view. Row 30 is the last day April has.
        ChooseDate(f, QDate(2010, 4, 1));
        QCOMPARE(AccessibleName(f.Ctl(DayRow(5).nHours)), QStringLiteral("05.04.2010 Stunden"));
        QCOMPARE(AccessibleName(f.Ctl(DayRow(30).nShift)), QStringLiteral("30.04.2010 Schicht"));
        // A refused date leaves the month and its names as they were.
        ChooseDate(f, QDate(2010, 5, 2));
        QCOMPARE(AccessibleName(f.Ctl(DayRow(1).nMinutes)), QStringLiteral("01.04.2010 Minuten"));
        QCOMPARE(AccessibleName(f.Ctl(DayRow(12).nHoliday)), QStringLiteral("12.04.2010 Feiertag"));
    }

    // A label read from a file names its row only where it starts with a
    // whole date, after any blanks; digits of any script count.
    void rowsAreNamedByADateTheLabelStartsWith_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("name");
        QTest::newRow("as the date dialog writes it") << " 07.03.2010  (Sonntag)" << "07.03.2010 Stunden";
        QTest::newRow("after a tab and a no-break space") << "\t\u00a007.03.2010" << "07.03.2010 Stunden";
        QTest::newRow("the date alone") << "07.03.2010" << "07.03.2010 Stunden";
        // The name keeps the digits in the script of the label and drops what follows the date,
        // here " x".
        QTest::newRow("Arabic-Indic digits") << "\u0660\u0667.\u0660\u0663.\u0662\u0660\u0661\u0660 x"
                                             << "\u0660\u0667.\u0660\u0663.\u0662\u0660\u0661\u0660 Stunden";
        // From here on the labels do not begin with two digits, a dot, two digits, a dot and four
        // digits, and the row falls back to its number.
        QTest::newRow("one digit of the day") << "7.03.2010" << "Tag 7 Stunden";
        QTest::newRow("a short year") << "07.03.201" << "Tag 7 Stunden";
        QTest::newRow("slashes") << "07/03/2010" << "Tag 7 Stunden";
        QTest::newRow("text first") << "Tag 07.03.2010" << "Tag 7 Stunden";
        QTest::newRow("a formula") << "=07.03.2010" << "Tag 7 Stunden";
        // U+00B2 has a digit value but is not a decimal digit (its Unicode category is No, not
        // Nd), so two of them do not make a day.
        QTest::newRow("superscript digits") << "\u00b2\u00b2.03.2010" << "Tag 7 Stunden";
    }
    void rowsAreNamedByADateTheLabelStartsWith() {
        QFETCH(QString, label);
        QFETCH(QString, name);
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        FillMarch2010Labels(f.m_doc);
        // Index 6 is day 7. This replaces the label just filled in, and has to happen before
        // OnInitialUpdate runs.
        f.m_doc.m_strDayLabel[6] = label.toStdString();
        f.View().OnInitialUpdate();
        f.Reveal();
        QCOMPARE(AccessibleName(f.Ctl(DayRow(7).nHours)), name);
        // The next row keeps its date, so an odd label does not spill over to its neighbour.
        QCOMPARE(AccessibleName(f.Ctl(DayRow(8).nHours)), QStringLiteral("08.03.2010 Stunden"));
    }

    void aNewMonthWithoutDatesNamesRowsByNumber() {
        CViewFixture f;
        f.Reveal();
        // Guards the premise: with a date in the label the names below would come from it, and the
        // test would say nothing about the fallback.
        QVERIFY(f.Edit(DayRow(7).nLabel)->text().trimmed().isEmpty());
        QCOMPARE(AccessibleName(f.Ctl(DayRow(7).nHours)), QStringLiteral("Tag 7 Stunden"));
        QCOMPARE(AccessibleName(f.Ctl(DayRow(7).nNotes)), QStringLiteral("Tag 7 Notizen"));
    }

    void sideBlockFieldsHaveTheirNames_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("target hours") << 1165 << QStringLiteral("Sollstunden");
        QTest::newRow("target minutes") << 1234 << QStringLiteral("Sollminuten");
        QTest::newRow("total") << 1232 << QStringLiteral("Gesamtstunden");
        QTest::newRow("balance") << 1233 << QStringLiteral("Plus/Minus-Stunden");
        QTest::newRow("calendar") << 1239 << QStringLiteral("Kalender");
        QTest::newRow("buttons say their text") << 1183 << QStringLiteral("Urlaub");
    }
    void sideBlockFieldsHaveTheirNames() {
        QFETCH(int, id);
        QFETCH(QString, name);
        CViewFixture f;
        f.Reveal();
        QCOMPARE(AccessibleName(f.Ctl(id)), name);
    }

    // No two fields a user can reach sound alike, so none is mistaken for another.
    void everyFocusableControlOfTheFormHasANameOfItsOwn() {
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        ShowMarch2010(f);
        const QList<QWidget*> controls = FocusableControls(f.View().Form());
        // 31 rows of six fields make 186. Without this bound an empty or short list would pass the
        // loop below.
        QVERIFY(controls.size() >= 31 * 6);
        std::map<QString, QString> owners;
        for (QWidget* w : controls) {
            const QString name = AccessibleName(w);
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(w->objectName()));
            // emplace leaves an existing entry alone and returns it, so on a clash it->second is
            // the control that had the name first, and the message shows both ids.
            const auto [it, bNew] = owners.emplace(name, w->objectName());
            QVERIFY2(bNew, qPrintable(name + QStringLiteral(": ") + it->second + QStringLiteral(", ") +
                                      w->objectName()));
        }
    }

    // The whole tree a screen reader walks on the form: every shown control
    // and every part of the small calendar has a name, without the blanks that
    // place captions; the shift boxes go by their field, not the shift they
    // show, and say the shift as their value.
    void theFormsTreeHasNoUnnamedControl() {
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        // Index 4 is day 5; it is set before ShowMarch2010 runs the update that shows it.
        f.m_doc.m_strShift[4] = "Krank";
        ShowMarch2010(f);
        // Asks the combo box itself and not through AccessibleName, which would go on to the edit
        // field inside it: role, name and value here belong to the box.
        QAccessibleInterface* pShift = QAccessible::queryAccessibleInterface(f.Ctl(DayRow(5).nShift));
        QCOMPARE(pShift->role(), QAccessible::ComboBox);
        QCOMPARE(pShift->text(QAccessible::Name), QStringLiteral("05.03.2010 Schicht"));
        QCOMPARE(pShift->text(QAccessible::Value), QStringLiteral("Krank"));
        QCOMPARE(QAccessible::queryAccessibleInterface(f.Ctl(1250))->text(QAccessible::Name),
                 QStringLiteral("GESAMT - STUNDEN:"));
        int nSeen = 0;
        // A std::function, because the walk calls itself. The root is not checked, only what lies
        // below it. A failed check returns from the current call only: the remaining siblings are
        // skipped and the levels above go on, with the failure recorded.
        std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* pNode, int nDepth) {
            for (int i = 0; i < pNode->childCount(); ++i) {
                QAccessibleInterface* pChild = pNode->child(i);
                // An invisible node is skipped with everything under it.
                if (!pChild || pChild->state().invisible)
                    continue;
                const QAccessible::Role role = pChild->role();
                // True for the roles that may go without a name: containers, scroll bars, and the
                // cells and headers of tables. They escape only the demand for a name; the checks
                // for blanks and rich text still apply to them.
                const bool bNamed = role == QAccessible::Cell || role == QAccessible::ColumnHeader ||
                                    role == QAccessible::RowHeader || role == QAccessible::Client ||
                                    role == QAccessible::ScrollBar || role == QAccessible::Pane ||
                                    role == QAccessible::Grouping;
                const QString name = pChild->text(QAccessible::Name);
                // Not every accessible node has a widget behind it. For the others the message
                // gives the role number in place of object name and class.
                QWidget* pWidget = qobject_cast<QWidget*>(pChild->object());
                const QString where = pWidget ? pWidget->objectName() + QLatin1Char('/') +
                                                    QLatin1String(pWidget->metaObject()->className())
                                              : QString::number(int(role));
                if (!bNamed && pChild->state().focusable) {
                    QVERIFY2(!name.trimmed().isEmpty(), qPrintable(where));
                    ++nSeen;
                }
                QVERIFY2(name == name.trimmed(), qPrintable(where + QStringLiteral(": \"") + name + QLatin1Char('"')));
                QVERIFY2(!Qt::mightBeRichText(pChild->text(QAccessible::Description)), qPrintable(where));
                // The root's children are at depth 0 and the descent ends at depth 4, so at most
                // five levels are checked. Tables and combo boxes are checked themselves but not
                // entered.
                if (nDepth < 4 && role != QAccessible::Table && role != QAccessible::ComboBox)
                    walk(pChild, nDepth + 1);
            }
        };
        walk(QAccessible::queryAccessibleInterface(f.View().Form()), 0);
        // More than the 186 fields of the day rows, so the walk cannot have ended early and has
        // reached other controls as well.
        QVERIFY(nSeen > 31 * 6);
        // The calendar's month arrows, year and day grid.
        QWidget* pCalendar = f.Ctl(1239);
        // These are the object names QCalendarWidget gives its own inner widgets. A part that is
        // not found fails under its name before the pointer is used.
        for (const char* pszPart : {"qt_calendar_prevmonth", "qt_calendar_nextmonth", "qt_calendar_yearedit",
                                    "qt_calendar_calendarview"}) {
            QWidget* pPart = pCalendar->findChild<QWidget*>(QLatin1String(pszPart));
            QVERIFY2(pPart, pszPart);
            QVERIFY2(!QAccessible::queryAccessibleInterface(pPart)->text(QAccessible::Name).isEmpty(), pszPart);
        }
    }

    // The dialog column is an index into the openers of dialogFieldsHaveNames, so both lists have
    // to keep the same order.
    void dialogFieldsHaveNames_data() {
        QTest::addColumn<int>("dialog");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("vacation total") << 0 << 1001 << QStringLiteral("GESAMT - URLAUB:");
        QTest::newRow("vacation taken in March") << 0 << 1007 << QStringLiteral("Genommen März:");
        QTest::newRow("vacation remaining") << 0 << 1019 << QStringLiteral("RESTURLAUB:");
        QTest::newRow("day note") << 1 << 1001 << QStringLiteral("Notizen");
        QTest::newRow("notes pad") << 2 << 1001 << QStringLiteral("Notizen");
        QTest::newRow("date") << 3 << 1002 << QStringLiteral("Datum");
        QTest::newRow("night hours") << 4 << 1001 << QStringLiteral("Stunden");
        QTest::newRow("night minutes") << 4 << 1004 << QStringLiteral("Minuten");
        // The cast gives the exact type of the int column; Qt Test does not accept a value of
        // another type there.
        QTest::newRow("a dialog's button") << 3 << int(IDCANCEL) << QStringLiteral("Abbrechen");
    }
    void dialogFieldsHaveNames() {
        QFETCH(int, dialog);
        QFETCH(int, id);
        QFETCH(QString, name);
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        ShowMarch2010(f);
        const std::function<void()> openers[] = {
            [&] { f.View().OnUrlaub(); },           [&] { f.View().OnDayNotes(5); },
            [&] { f.View().OnNotesPad(); },         [&] { f.View().OnChooseDate(); },
            [&] { f.View().EditNightAllowance(); },
        };
        const Names names = NamesOfNextDialog(openers[dialog]);
        // Rejects both a dialog that did not open and a control without a numeric id. The next
        // check uses count, because at throws for a missing key.
        QVERIFY(!names.count(0));
        QVERIFY2(names.count(id), qPrintable(QString::number(id)));
        QCOMPARE(names.at(id), name);
        // Every other control of the dialog has a name too.
        for (const auto& [nId, strName] : names)
            QVERIFY2(!strName.trimmed().isEmpty(), qPrintable(QString::number(nId)));
    }

    // The quick-access buttons show only their icons.
    void iconButtonsOfTheCommandBarHaveNames() {
        CAppFixture fixture;
        auto pApp = fixture.Start();
        QVERIFY(pApp->MainFrame());
        const auto buttons = pApp->MainFrame()->findChildren<QToolButton*>();
        // Both counters have to be above zero after the loop; otherwise a bar without such buttons
        // would pass unnoticed.
        int nIconOnly = 0;
        int nRich = 0;
        for (QToolButton* pButton : buttons) {
            if (!pButton->isVisibleTo(pApp->MainFrame()))
                continue;
            if (pButton->toolButtonStyle() == Qt::ToolButtonIconOnly && !pButton->icon().isNull())
                ++nIconOnly;
            QVERIFY2(!AccessibleName(pButton).trimmed().isEmpty(), qPrintable(pButton->objectName()));
            // A rich tooltip reaches the reader as its plain words.
            QAccessibleInterface* pAccessible = QAccessible::queryAccessibleInterface(pButton);
            const QString strDescription = pAccessible->text(QAccessible::Description);
            QVERIFY2(!Qt::mightBeRichText(strDescription), qPrintable(strDescription));
            // Only a tooltip with bold markup is compared word for word with its plain form; for
            // the others the check above is enough.
            if (pButton->toolTip().contains(QLatin1String("<b>"))) {
                ++nRich;
                QCOMPARE(strDescription, PlainToolTip(pButton->toolTip()));
            }
        }
        QVERIFY(nIconOnly > 0);
        QVERIFY(nRich > 0);
    }
};

// Creates the application object that widgets need and runs the tests. The .moc has to be included
// after the class, because Q_OBJECT is used in a source file here.
QTEST_MAIN(TestAccessibility)
#include "tst_Accessibility.moc"
