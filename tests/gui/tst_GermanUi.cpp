// Qt's own parts of the program in German whatever the system locale (the
// tests run under the C locale): the calendars, the print and file dialogs,
// the edit fields' context menus; and a print dialog that offers only what the
// one A4 portrait page can use. The program's English date texts stay English.
#include "document/Globals.h"
#include "platform/Dialog.h"
#include "platform/Dlu.h"
#include "platform/FileDialogs.h"
#include "platform/GermanUi.h"
#include "print/PrintDialogSeam.h"
#include "support/PdfReader.h"
#include "support/TestSupport.h"
#include "support/ViewFixture.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>

namespace {

// The calendar of the form (0) or the drop-down of the date dialog (1).
enum ECalendar { kFormCalendar, kDateDialogCalendar };

// What the captions row of a calendar shows, column by column after the week
// numbers, and whether each shows whole in its column.
struct SCaptions {
    // One entry for each weekday, Monday's column first if the calendar puts it there, as the
    // delegate formats it and not as the model stores it.
    QStringList texts;
    // The entries of texts that are too wide for their column; an empty list means that all seven
    // fit.
    QStringList cut;
};
// The captions come from the table's own delegate, because that is where the calendar's locale
// turns a cell's value into the text on the screen. The widths are those of the moment, so the
// calendar has to be laid out at its real size before this is called.
SCaptions Captions(QCalendarWidget* pCalendar) {
    SCaptions captions;
    auto* pDays = pCalendar->findChild<QTableView*>();
    // With week numbers the model's column 0 belongs to them and the weekdays are columns 1 to 7;
    // without them the weekdays are columns 0 to 6.
    const int nFirst = pCalendar->verticalHeaderFormat() == QCalendarWidget::NoVerticalHeader ? 0 : 1;
    // Qt's item drawing keeps this distance on both sides of a text: the style's focus margin plus
    // one pixel. With a margin of 2, a caption 20 pixels wide needs 20 + 2 * 3 = 26 pixels of
    // column.
    const int nMargin = pDays->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pDays) + 1;
    for (int nColumn = nFirst; nColumn < nFirst + 7; ++nColumn) {
        const QModelIndex index = pDays->model()->index(0, nColumn);
        auto* pDelegate = qobject_cast<QStyledItemDelegate*>(pDays->itemDelegateForIndex(index));
        const QString text = pDelegate->displayText(index.data(), pCalendar->locale());
        captions.texts << text;
        // The model may hand out a font of its own for a caption, so the text is measured in that
        // one and not in the font of the table.
        const QFontMetrics metrics(index.data(Qt::FontRole).value<QFont>());
        if (metrics.horizontalAdvance(text) + 2 * nMargin > pDays->columnWidth(nColumn))
            captions.cut << text;
    }
    return captions;
}

// Found by the object name that Qt gives the month button in the calendar's navigation bar. Its
// text is what the user reads, so it shows the language of the widget and not that of the test.
QString MonthShown(QCalendarWidget* pCalendar) {
    return pCalendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"))->text();
}

// Makes sense only for a calendar with week numbers, as column 0 holds Monday's dates otherwise.
// Row 0 is the captions row, hence rows 1 to 6 for the six weeks of a page.
QStringList WeekNumbers(QCalendarWidget* pCalendar) {
    auto* pDays = pCalendar->findChild<QTableView*>();
    QStringList numbers;
    for (int nRow = 1; nRow <= 6; ++nRow)
        numbers << pDays->model()->index(nRow, 0).data().toString();
    return numbers;
}

// Every text a visible widget of the window shows.
QStringList VisibleTexts(QWidget* pWindow) {
    QStringList texts;
    for (QWidget* w : pWindow->findChildren<QWidget*>()) {
        // Judged relative to the window, so a widget on a folded part is left out while one in a
        // window not yet on the screen still counts.
        if (!w->isVisibleTo(pWindow))
            continue;
        // A combo box adds all its entries and not just the current one, so a check that some word
        // is absent also covers choices the user would see only after opening the list.
        if (auto* pButton = qobject_cast<QAbstractButton*>(w))
            texts << pButton->text();
        else if (auto* pLabel = qobject_cast<QLabel*>(w))
            texts << pLabel->text();
        else if (auto* pGroup = qobject_cast<QGroupBox*>(w))
            texts << pGroup->title();
        else if (auto* pCombo = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < pCombo->count(); ++i)
                texts << pCombo->itemText(i);
    }
    return texts;
}

// Looks for the role and not the text, so it works in whatever language the dialog is. The first
// match wins; null if no button has the role or the match is no push button.
QPushButton* ButtonWithRole(QPrintDialog& dialog, QDialogButtonBox::ButtonRole role) {
    auto* pBox = dialog.findChild<QDialogButtonBox*>();
    for (QAbstractButton* pButton : pBox->buttons())
        if (pBox->buttonRole(pButton) == role)
            return qobject_cast<QPushButton*>(pButton);
    return nullptr;
}

} // namespace

// The default locale and the translations belong to the whole process, so a test that switches to
// German changes what the later ones find. Each test that needs German calls UseGermanForQt itself
// and can therefore also be run alone.
class TestGermanUi : public QObject {
    Q_OBJECT
  private slots:
    void init() { ResetForTest(); }
    void cleanup() {
        // This handler captures nothing and leaves the printer alone, so it stays valid when the
        // locals of the finished test are gone.
        CPrintDialogSeam::SetHandlerForTesting([](QPrinter&) { return false; });
    }

    // Before anything has made German the default: the calendars are German of
    // their own accord.
    void calendarsShowGermanMonthsWeekdaysAndWeekNumbers_data() {
        QTest::addColumn<int>("calendar");
        QTest::newRow("form") << int(kFormCalendar);
        QTest::newRow("date dialog") << int(kDateDialogCalendar);
    }
    void calendarsShowGermanMonthsWeekdaysAndWeekNumbers() {
        QFETCH(int, calendar);
        // With German as the default the test would pass even if the calendars merely followed the
        // system. Qt Test runs the slots in the order of their declaration, and later ones switch
        // to German for good, so behind them this test would just be skipped.
        if (QLocale().language() == QLocale::German)
            QSKIP("meant for a system locale other than German");
        CViewFixture f;
        f.Reveal();
        QString month;
        SCaptions captions;
        QStringList weekNumbers;
        // Both calendars are read by the same steps, and the results are copied out because the
        // drop-down is closed again before the comparisons run.
        const auto look = [&](QCalendarWidget* pCalendar) {
            pCalendar->setCurrentPage(2010, 12);
            month = MonthShown(pCalendar);
            captions = Captions(pCalendar);
            weekNumbers = WeekNumbers(pCalendar);
        };
        if (calendar == kFormCalendar) {
            look(qobject_cast<QCalendarWidget*>(f.Ctl(1239)));
        } else {
            // The drop-down, opened by its arrow and measured while it shows.
            CDialog::QueueTestHandler([&](CDialog& d) {
                auto* pPicker = d.Item<QDateEdit>(1002);
                // Four pixels from the right edge is on the arrow; a click further left would go
                // to a section of the date and open nothing.
                QTest::mouseClick(pPicker, Qt::LeftButton, Qt::NoModifier,
                                  QPoint(pPicker->width() - 4, pPicker->height() / 2));
                QCalendarWidget* pCalendar = pPicker->calendarWidget();
                // Until the drop-down is really on the screen its columns do not have their final
                // widths, and the captions could not be measured.
                QTRY_VERIFY(pCalendar->isVisible());
                look(pCalendar);
                // The calendar lives in a popup window of its own; closing that window gives the
                // input back to the dialog below.
                pCalendar->window()->close();
            });
            // The handler above must be queued before this call, which opens the dialog it
            // answers.
            f.View().OnChooseDate();
        }
        QCOMPARE(month, QStringLiteral("Dezember"));
        QCOMPARE(captions.texts.join(u' '), QStringLiteral("Mo Di Mi Do Fr Sa So"));
        QCOMPARE(captions.cut, QStringList());
        // The page of December 2010 begins with Monday 29 November, in week 48. Monday 27 December
        // starts week 52, and the sixth row, from 3 January 2011, is week 1 of the new year and
        // not week 53.
        if (calendar == kFormCalendar)
            QCOMPARE(weekNumbers, (QStringList{"48", "49", "50", "51", "52", "1"}));
    }

    void formCalendarFitsItsBox() {
        CViewFixture f;
        f.Reveal();
        auto* pCalendar = qobject_cast<QCalendarWidget*>(f.Ctl(1239));
        QVERIFY(pCalendar->isVisible());
        QCOMPARE(pCalendar->size(), QSize(DluX(140), DluY(100)));
        pCalendar->setCurrentPage(2010, 9); // the longest month name
        QCOMPARE(MonthShown(pCalendar), QStringLiteral("September"));
        // A widget with less room than its minimum size hint has to squeeze its contents. Width
        // and height are checked separately, since spare room in one does not make up for the
        // other.
        const QSize needed = pCalendar->minimumSizeHint();
        QVERIFY2(needed.width() <= pCalendar->width() && needed.height() <= pCalendar->height(),
                 qPrintable(QStringLiteral("%1 x %2").arg(needed.width()).arg(needed.height())));
    }

    void qtsOwnTextsAreGermanAfterStartUp() {
        // Dialogs take their texts from the translations installed, so this comes before the first
        // one is made.
        QVERIFY2(UseGermanForQt(), "Qt's German translations (qt6-translations-l10n) are needed");
        QCOMPARE(QLocale().language(), QLocale::German);

        // The file dialogs.
        QFileDialog fileDialog;
        // A native dialog has no Qt widgets for VisibleTexts to find, so the test insists on the
        // one that Qt draws itself.
        fileDialog.setOption(QFileDialog::DontUseNativeDialog);
        fileDialog.setAcceptMode(QFileDialog::AcceptOpen);
        fileDialog.show();
        const QStringList fileTexts = VisibleTexts(&fileDialog);
        // The texts are compared with their ampersands, which mark the underlined letters and are
        // part of what a button or label returns.
        QVERIFY2(fileTexts.contains(QStringLiteral("&Öffnen")), qPrintable(fileTexts.join(u'|')));
        QVERIFY(fileTexts.contains(QStringLiteral("Abbrechen")));
        QVERIFY(fileTexts.contains(QStringLiteral("Datei&name:")));
        fileDialog.close();

        // The year overview's folder chooser is the same dialog.
        FileDialogTest::SetTestMode(false);
        QStringList folderTexts;
        bool bQtsOwn = false;
        FileDialogTest::SetDialogHandler([&](QFileDialog& d) {
            // The handler takes the place of a user who looks at the dialog and cancels: Rejected
            // makes the chooser return an empty path.
            d.show();
            bQtsOwn = d.testOption(QFileDialog::DontUseNativeDialog);
            folderTexts = VisibleTexts(&d);
            d.close();
            return int(QDialog::Rejected);
        });
        QCOMPARE(getExistingDirectory(nullptr, QStringLiteral("Ordner wählen"), QDir::tempPath()), QString());
        // The handler refers to locals of this test, so it is taken out while they still exist,
        // and test mode is switched on again for the rest.
        FileDialogTest::SetDialogHandler({});
        FileDialogTest::SetTestMode(true);
        QVERIFY(bQtsOwn);
        QVERIFY2(folderTexts.contains(QStringLiteral("Abbrechen")), qPrintable(folderTexts.join(u'|')));
        QVERIFY(!folderTexts.contains(QStringLiteral("Cancel")));

        // The print dialog, as printing from the form shows it.
        CViewFixture f;
        f.Reveal();
        QStringList printTexts;
        CPrintDialogSeam::SetDialogHandlerForTesting([&](QPrintDialog& d) { printTexts = VisibleTexts(&d); });
        f.View().OnCommand(32774);
        // Without this count, a dialog that did not open would leave the list empty and the last
        // check, for a text that must not be there, would pass.
        QCOMPARE(CPrintDialogSeam::ExecCount(), 1);
        QVERIFY2(printTexts.contains(QStringLiteral("&Drucken")), qPrintable(printTexts.join(u'|')));
        QVERIFY(printTexts.contains(QStringLiteral("Abbrechen")));
        QVERIFY(printTexts.contains(QStringLiteral("Drucker")));
        QVERIFY(!printTexts.contains(QStringLiteral("&Print")));
    }

    // A right click on an hours field, delivered to the window as the user's.
    void editFieldContextMenuIsGerman() {
        QVERIFY(UseGermanForQt());
        CViewFixture f;
        f.Reveal();
        QWidget* pField = f.Ctl(1004);
        QWidget* pWindow = pField->window();
        QVERIFY(QTest::qWaitForWindowExposed(pWindow));
        f.Type(1004, QStringLiteral("8"));
        // The click enters through the native window, where Qt looks up the field and makes the
        // context menu event from the right button. Sent straight to the widget, it would be a
        // mouse event without a menu.
        QTest::mouseClick(pWindow->windowHandle(), Qt::RightButton, Qt::NoModifier,
                          pField->mapTo(pWindow, pField->rect().center()));
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList texts;
        // Menu entries may carry their shortcut behind a tab, as in "&Kopieren" followed by
        // "Strg+C"; only the part in front of it is compared.
        for (QAction* pAction : pMenu->actions())
            if (!pAction->isSeparator())
                texts << pAction->text().section(u'\t', 0, 0);
        // Closed before the comparison, because a failing QCOMPARE leaves the function at once and
        // the popup would stay open for the next test.
        pMenu->close();
        QCOMPARE(texts, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren",
                                     "Einf&ügen", "Löschen", "Alles auswählen"}));
    }

    // The program's own date texts are stored in its files: a month chosen with
    // German in force still reads as before.
    void chosenMonthKeepsTheProgramsDateTexts() {
        QVERIFY(UseGermanForQt());
        CViewFixture f;
        f.Reveal();
        CDialog::QueueTestHandler([](CDialog& d) {
            d.Item<QDateEdit>(1002)->setDate(QDate(2010, 3, 1));
            QTest::mouseClick(d.Item<QPushButton>(IDOK), Qt::LeftButton);
        });
        QTest::mouseClick(qobject_cast<QPushButton*>(f.Ctl(1238)), Qt::LeftButton);
        // 1 March 2010 is a Monday. Both the document and the global text must keep the English
        // names, although QLocale() is German by now.
        QCOMPARE(QString::fromStdString(f.m_doc.m_strLongDate), QStringLiteral("Monday, March 01, 2010"));
        QCOMPARE(QString::fromStdString(g_strLongDate), QStringLiteral("Monday, March 01, 2010"));
        QCOMPARE(f.Edit(1201)->text(), QString::fromStdString(f.m_doc.m_strDayLabel[0]));
        // The label field of a day has the number 1200 plus the day, so 1205 is the 5th. The
        // labels themselves are in German form, day first, and are not touched by the locale
        // either.
        QVERIFY2(f.Edit(1205)->text().startsWith(QStringLiteral("05.03.2010")),
                 qPrintable(f.Edit(1205)->text()));
    }

    // Paper size and orientation would be ignored by the one A4 portrait page:
    // the dialog does not offer them. Printer, copies and a file remain, and
    // printing to a file through the dialog's own buttons gives that page.
    void printDialogOffersOnlyWhatWorks() {
        QVERIFY(UseGermanForQt());
        QTemporaryDir dir;
        const QString strPdf = dir.filePath(QStringLiteral("blatt.pdf"));
        CViewFixture f(CViewFixture::EOrigin::Loaded);
        FillMarch2010Labels(f.m_doc);
        f.View().OnInitialUpdate();
        f.Reveal();

        QStringList texts;
        // Each flag starts with the value that fails its check below, so a handler that was not
        // called cannot pass for a good dialog.
        bool bPropertiesOffered = true, bCopiesOffered = false, bFileOffered = false;
        CPrintDialogSeam::SetDialogHandlerForTesting([&](QPrintDialog& d) {
            // The options are folded away at first, and VisibleTexts leaves out what is folded.
            QTest::mouseClick(ButtonWithRole(d, QDialogButtonBox::ResetRole), Qt::LeftButton); // the options
            texts = VisibleTexts(&d);
            auto* pProperties = d.findChild<QPushButton*>(QStringLiteral("properties"));
            // A button that is absent, hidden or disabled is equally not offered, so one flag
            // covers the three cases.
            bPropertiesOffered = pProperties && pProperties->isVisibleTo(&d) && pProperties->isEnabled();
            auto* pCopies = d.findChild<QSpinBox*>(QStringLiteral("copies"));
            bCopiesOffered = pCopies && pCopies->isVisibleTo(&d) && pCopies->isEnabled();

            // The file printer is the last entry of the printer list.
            auto* pPrinters = d.findChild<QComboBox*>(QStringLiteral("printers"));
            pPrinters->setFocus();
            QTest::keyClick(pPrinters, Qt::Key_End);
            auto* pFile = d.findChild<QLineEdit*>(QStringLiteral("filename"));
            bFileOffered = pFile && pFile->isVisibleTo(&d) && pFile->isEnabled();
            // Without the field there is nowhere to type the path; the checks after the dialog
            // then report the failure.
            if (!bFileOffered)
                return;
            // The field may already propose a name; selecting it lets the typed path replace it
            // instead of being added to it.
            pFile->setFocus();
            pFile->selectAll();
            QTest::keyClicks(pFile, strPdf);
            QTest::mouseClick(ButtonWithRole(d, QDialogButtonBox::AcceptRole), Qt::LeftButton);
        });
        f.View().OnCommand(32774);

        QCOMPARE(CPrintDialogSeam::ExecCount(), 1);
        QVERIFY(!bPropertiesOffered);
        QVERIFY(bCopiesOffered);
        QVERIFY(bFileOffered);
        QVERIFY2(texts.contains(QStringLiteral("Anzahl Exemplare:")), qPrintable(texts.join(u'|')));
        // The words are searched for inside the texts, so an entry such as "A4 quer" is caught as
        // well as a plain "A4".
        for (const char* pszPageChoice : {"A4", "Hochformat", "Querformat", "Papier", "&Eigenschaften"})
            for (const QString& text : texts)
                QVERIFY2(!text.contains(QString::fromUtf8(pszPageChoice)), qPrintable(text));

        const CPdfText pdf = ReadPdfText(strPdf);
        QVERIFY2(pdf.bOk, "pdftotext (poppler-utils) is needed");
        QCOMPARE(pdf.nPages, 1);
        // A PDF states its page in points: 595 by 842 for A4, which is 209.9 by 297.0 millimetres.
        // Hence the tolerance of one millimetre.
        QVERIFY(qAbs(pdf.pageSize.width() - 210.0) < 1.0);
        QVERIFY(qAbs(pdf.pageSize.height() - 297.0) < 1.0);
        // One word of the sheet is enough to tell the printed page from a blank one of the right
        // size.
        QVERIFY(std::any_of(pdf.words.begin(), pdf.words.end(),
                            [](const CPdfWord& w) { return w.strText == QStringLiteral("HORALUX"); }));
    }

    void printDialogLeftOpenPrintsNothing() {
        QTemporaryDir dir;
        const QString strPdf = dir.filePath(QStringLiteral("nie.pdf"));
        CViewFixture f;
        f.Reveal();
        bool bShown = false;
        // QPointer turns null when the dialog is destroyed, which is how the check below can tell
        // without touching a dead object.
        QPointer<QPrintDialog> pDialog;
        CPrintDialogSeam::SetDialogHandlerForTesting([&](QPrintDialog& d) {
            bShown = d.isVisible();
            pDialog = &d;
            // The handler neither accepts nor rejects. The output file is set all the same, so
            // that printing by mistake would leave a file to be found.
            d.printer()->setOutputFileName(strPdf);
        });
        f.View().OnCommand(32774);
        QVERIFY(bShown);
        QVERIFY(!pDialog);
        QVERIFY(!QFile::exists(strPdf));
    }
};

// The class is declared in a source file, so the moc output is included behind it; without it the
// slots would be unknown to Qt Test.
QTEST_MAIN(TestGermanUi)
#include "tst_GermanUi.moc"
