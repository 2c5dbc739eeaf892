// The platform layer under the form and the dialogs: dialog units, data
// exchange, the modal seams.
#include "platform/ComboBox.h"
#include "platform/Dialog.h"
#include "platform/Dlu.h"
#include "platform/FileDialogs.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cerrno>
#include <cstdlib>
#include <limits>

namespace {
// A small dialog with one field of each kind the exchange knows.
class CProbeDlg : public CDialog {
public:
    CProbeDlg() : CDialog(QStringLiteral("Probe"), 200, 100) {}
    // The members from here to m_strCombo are each tied to one control in DoDataExchange: they
    // fill the controls when the dialog opens and take the values back on OK.
    QString m_strText;
    int m_nFirst = 0;
    int m_nSecond = 0;
    int m_bCheck = 0;
    QString m_strCombo;
    // Counts every notification, whatever its control or code, so a test can show that filling the
    // controls causes none.
    int m_nNotifications = 0;

protected:
    // A click on button 1 ends DoModal with IDOK, one on button 2 with IDCANCEL. Line breaks
    // separate the combo entries, whose blanks count: the first entry is 18 blanks and "Urlaub "
    // ends in one. Field 102 lacks CS_DIGITS and is the one given a negative number.
    std::vector<CtlSpec> ControlTable() const override {
        return {
            {1, CtlKind::DefPushButton, "OK", 10, 80, 50, 14},
            {2, CtlKind::PushButton, "Abbrechen", 70, 80, 50, 14},
            {100, CtlKind::Edit, "", 10, 10, 40, 14},
            {101, CtlKind::Edit, "", 60, 10, 40, 14, CS_CENTER | CS_DIGITS},
            {102, CtlKind::Edit, "", 110, 10, 40, 14},
            {103, CtlKind::CheckBox, "", 10, 30, 10, 10},
            {104, CtlKind::ComboDropDown, "                  \nKrank\nUrlaub \nFrei", 10, 50, 66, 59},
        };
    }
    // The same calls serve both directions. Their order is part of what is tested: a read stops at
    // the first field that fails, so fields listed before it are updated and those after it keep
    // their old values.
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, 100, m_strText);
        DDX_Int(pDX, 101, m_nFirst);
        DDX_Int(pDX, 102, m_nSecond);
        DDX_Check(pDX, 103, m_bCheck);
        DDX_CBString(pDX, 104, m_strCombo);
    }
    void OnNotify(int, int) override { ++m_nNotifications; }
};
} // namespace

// Modal calls would wait for a user, so the tests queue a handler or an answer before the call
// that opens the dialog, box or file chooser, and afterwards check the result and the record of
// what was shown.
class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row. Queues and counters are shared by the whole
    // process, and tests such as unansweredModalReturnsCancel expect to count from zero.
    void init() { ResetForTest(); }

    // File choosers start in the month's folder, else where the last one
    // chose, else in the home folder; a caller's own folder or full path stands.
    void fileChoosersStartInTheMonthsFolder() {
        QTemporaryDir month, other;
        QString strMonth;
        // The lambda holds strMonth by reference, so later assignments take effect without setting
        // the source again.
        SetMonthFolderSource([&strMonth] { return strMonth; });
        // With no month folder and no earlier choice, only the home folder is left.
        QCOMPARE(FileChooserStartFolder(), QDir::homePath());
        // Only the folder of the answer matters later; a.csv itself is never created.
        FileDialogTest::QueueAnswer(other.filePath(QStringLiteral("a.csv")));
        getSaveFileName(nullptr, QStringLiteral("Export"), QStringLiteral("a.csv"), QString(), QStringLiteral("csv"));
        QCOMPARE(FileDialogTest::Shown().back().strStart, QDir::home().filePath(QStringLiteral("a.csv")));
        QCOMPARE(FileChooserStartFolder(), QFileInfo(other.path()).absoluteFilePath());
        strMonth = month.path();
        // No answer is queued for this chooser or the following ones, and they leave the
        // remembered folder alone: the end of the test still finds the one from the first answer.
        getOpenFileName(nullptr, QStringLiteral("Öffnen"), QString(), QString());
        QCOMPARE(FileDialogTest::Shown().back().strStart, month.path());
        getSaveFileName(nullptr, QStringLiteral("Export"), QStringLiteral("b.csv"), QString(), QStringLiteral("csv"));
        QCOMPARE(FileDialogTest::Shown().back().strStart, QDir(month.path()).filePath(QStringLiteral("b.csv")));
        // The suggested name is a full path here, so the month's folder is not put in front of it.
        getSaveFileName(nullptr, QStringLiteral("Export"), other.filePath(QStringLiteral("c.csv")), QString(),
                        QStringLiteral("csv"));
        QCOMPARE(FileDialogTest::Shown().back().strStart, other.filePath(QStringLiteral("c.csv")));
        // A month folder that is gone: where the last chooser chose.
        strMonth = month.path() + QStringLiteral("/weg");
        QCOMPARE(FileChooserStartFolder(), QFileInfo(other.path()).absoluteFilePath());
        // The source refers to a local variable and must be gone before that variable is.
        SetMonthFolderSource({});
    }

    // The rows fit x = du * 6 / 4 and y = du * 13 / 8, rounded to the nearest whole pixel with
    // halves going up.
    void dialogUnits_data() {
        QTest::addColumn<int>("du");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::newRow("zero") << 0 << 0 << 0;
        // 4 * 13 / 8 is 6.5 and becomes 7; plain integer division would give 6.
        QTest::newRow("four") << 4 << 6 << 7;
        QTest::newRow("eight") << 8 << 12 << 13;
        QTest::newRow("row height") << 14 << 21 << 23;
        // 891 * 6 / 4 is 1336.5, giving 1337, and 891 * 13 / 8 is 1447.875, giving 1448. At this
        // size a rounded factor would show as an error of several pixels.
        QTest::newRow("form width") << 891 << 1337 << 1448;
    }
    void dialogUnits() {
        QFETCH(int, du);
        QFETCH(int, x);
        QFETCH(int, y);
        QCOMPARE(DluX(du), x);
        QCOMPARE(DluY(du), y);
    }

    // Each row must also agree with strtol, which parseLeadingInt runs on the same text, so a new
    // row has to follow its rules for blanks, signs and digits.
    void parseLeadingInt_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("value");
        QTest::newRow("digits") << "42" << true << 42;
        QTest::newRow("blanks and sign") << "  -17" << true << -17;
        QTest::newRow("plus") << "+5" << true << 5;
        QTest::newRow("trailing letters") << "7 Stunden" << true << 7;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("sign only") << "-" << false << 0;
        // Out of range is refused, not clamped to the largest int. This value still fits a 64-bit
        // long, so there the comparison with strtol relies on the int limits rather than on
        // ERANGE.
        QTest::newRow("too large") << "99999999999" << false << 0;
        // Written as a subtraction because 2147483648 doesn't fit an int, so the negated literal
        // would have a wider type.
        QTest::newRow("int min") << "-2147483648" << true << int(-2147483647 - 1);
        // Only the first 63 characters are looked at.
        QTest::newRow("beyond 63") << QString(63, QLatin1Char(' ')) + "5" << false << 0;
        QTest::newRow("two minus signs") << "--5" << false << 0;
        QTest::newRow("plus then minus") << "+-5" << false << 0;
        QTest::newRow("minus then plus") << "-+5" << false << 0;
        QTest::newRow("sign, blank, digit") << "- 5" << false << 0;
        QTest::newRow("two signs, too large") << "--9999999999" << false << 0;
        QTest::newRow("below int min") << "-2147483649" << false << 0;
        QTest::newRow("int max") << "2147483647" << true << 2147483647;
        // Too large even for a 64-bit long, which is the case where strtol reports ERANGE.
        QTest::newRow("far too large") << "123456789012345678901234567890" << false << 0;
        QTest::newRow("line break and tab first") << "\n\t 12" << true << 12;
        // Reading is decimal only: the 0 counts, and the x ends the number.
        QTest::newRow("hexadecimal is 0") << "0x10" << true << 0;
        QTest::newRow("leading zeros") << "007" << true << 7;
        QTest::newRow("minus inside") << "5-3" << true << 5;
    }
    void parseLeadingInt() {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(int, value);
        int v = 0;
        QCOMPARE(ParseLeadingInt(text, v), ok);
        // The value is compared only on success; what a refused text leaves in v is not part of
        // the test.
        if (ok)
            QCOMPARE(v, value);

        // The C library reads the same characters to the same number, and
        // finds no whole number where the exchange refuses one.
        const QByteArray bytes = text.left(63).toUtf8();
        char* pEnd = nullptr;
        // strtol sets errno on overflow but never clears it, so an old ERANGE would spoil the
        // check below.
        errno = 0;
        const long n = std::strtol(bytes.constData(), &pEnd, 10);
        // An unmoved end pointer means no digits were found, ERANGE a number beyond long, and the
        // two limits catch numbers that fit a long but not an int.
        const bool bCReadsAnInt = pEnd != bytes.constData() && errno != ERANGE &&
                                  n >= std::numeric_limits<int>::min() &&
                                  n <= std::numeric_limits<int>::max();
        QCOMPARE(bCReadsAnInt, ok);
        if (ok)
            QCOMPARE(long(v), n);
    }

    void writeThenReadRoundTrips() {
        CProbeDlg dlg;
        dlg.m_strText = QStringLiteral("Hallo");
        dlg.m_nFirst = 12;
        dlg.m_nSecond = -3;
        dlg.m_bCheck = 1;
        dlg.m_strCombo = QStringLiteral("frei");
        // The handler runs inside DoModal, once the controls have been filled, so it sees the
        // result of the first exchange; its click on OK starts the second one.
        CDialog::QueueTestHandler([](CDialog& d) {
            QCOMPARE(d.Item<QLineEdit>(100)->text(), QStringLiteral("Hallo"));
            QCOMPARE(d.Item<QLineEdit>(101)->text(), QStringLiteral("12"));
            QVERIFY(d.Item<QCheckBox>(103)->isChecked());
            // A text matching the start of an entry, in any case, selects that entry.
            QCOMPARE(d.Item<QComboBox>(104)->currentText(), QStringLiteral("Frei"));
            QTest::mouseClick(d.Item<QPushButton>(1), Qt::LeftButton);
        });
        QCOMPARE(dlg.DoModal(), int(IDOK));
        // The member went in as "frei" and comes back in the spelling of the list entry it
        // selected.
        QCOMPARE(dlg.m_strCombo, QStringLiteral("Frei"));
        QCOMPARE(dlg.m_nSecond, -3);
        // Writing the controls delivers no notification to the dialog.
        QCOMPARE(dlg.m_nNotifications, 0);
    }

    void comboSelection_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("shown");
        // An empty member doesn't come back empty: it selects the first entry and returns as its
        // 18 blanks.
        QTest::newRow("empty selects the blank entry") << "" << QString(18, QLatin1Char(' '));
        QTest::newRow("without trailing blank") << "Urlaub" << "Urlaub ";
        QTest::newRow("prefix") << "Kr" << "Krank";
        // A text that starts no entry is kept as it is instead of being dropped or replaced by an
        // entry.
        QTest::newRow("not in the list") << "Dienstreise" << "Dienstreise";
    }
    void comboSelection() {
        QFETCH(QString, member);
        QFETCH(QString, shown);
        CProbeDlg dlg;
        dlg.m_strCombo = member;
        // Pressing OK at once sends the member to the control and straight back, so any difference
        // comes from the selection.
        CDialog::QueueTestHandler([](CDialog& d) { QTest::mouseClick(d.Item<QPushButton>(1), Qt::LeftButton); });
        QCOMPARE(dlg.DoModal(), int(IDOK));
        QCOMPARE(dlg.m_strCombo, shown);
    }

    void failedIntegerReadStopsAndReports() {
        CProbeDlg dlg;
        // The starting values differ from what the handler puts into the controls, so a field that
        // was read can be told from one that was skipped.
        dlg.m_nFirst = 1;
        dlg.m_nSecond = 2;
        dlg.m_bCheck = 0;
        // The handler needs dlg itself to look at the members while the dialog is still open.
        CDialog::QueueTestHandler([&dlg](CDialog& d) {
            d.activateWindow();
            // QApplication::focusWidget is null unless one of the program's windows is active, and
            // the focus is checked below.
            QVERIFY(QTest::qWaitForWindowActive(&d));
            // An empty field holds no whole number, so the read fails at 101, the second field of
            // the exchange.
            d.Item<QLineEdit>(101)->clear();
            d.Item<QLineEdit>(102)->setText(QStringLiteral("9"));
            d.Item<QCheckBox>(103)->setChecked(true);
            d.Item<QLineEdit>(100)->setText(QStringLiteral("neu"));
            QTest::mouseClick(d.Item<QPushButton>(1), Qt::LeftButton);
            // The dialog stays open; the field before the failure was read, the later ones not.
            QVERIFY(d.isVisible());
            QCOMPARE(dlg.m_strText, QStringLiteral("neu"));
            QCOMPARE(dlg.m_nSecond, 2);
            QCOMPARE(dlg.m_bCheck, 0);
            // The focus moves to the field that has to be corrected.
            QCOMPARE(QApplication::focusWidget(), d.GetDlgItem(101));
            // The failed OK left the dialog running, so DoModal returns only after this click.
            QTest::mouseClick(d.Item<QPushButton>(2), Qt::LeftButton);
        });
        QCOMPARE(dlg.DoModal(), int(IDCANCEL));
        const CShownMessageBox box = LastMessageBox();
        QCOMPARE(box.strText, QStringLiteral("Geben Sie eine ganze Zahl ein."));
        QCOMPARE(box.strCaption, QStringLiteral("Horalux"));
        // The mask leaves only the button set, so the icon of the box is not fixed by this test.
        QCOMPARE(box.nType & MB_TYPEMASK, unsigned(MB_OK));
    }

    // Each opening starts the controls as the first did, whatever the last
    // one left behind: shown, enabled, and the focus where it first stood.
    void everyOpeningStartsAsTheFirst() {
        CProbeDlg dlg;
        // A QPointer turns null when its widget is destroyed, so the comparison in the second
        // opening also fails if the controls were made anew.
        QPointer<QWidget> pFirstFocus;
        CDialog::QueueTestHandler([&pFirstFocus](CDialog& d) {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            pFirstFocus = QApplication::focusWidget();
            QVERIFY(pFirstFocus);
            // Had the focus started in 101, the click below would move nothing and the second
            // opening would prove nothing.
            QVERIFY(pFirstFocus != d.GetDlgItem(101));
            QTest::mouseClick(d.GetDlgItem(101), Qt::LeftButton);
            QCOMPARE(QApplication::focusWidget(), d.GetDlgItem(101));
            d.GetDlgItem(102)->hide();
            d.GetDlgItem(100)->setEnabled(false);
            QTest::mouseClick(d.Item<QPushButton>(2), Qt::LeftButton);
        });
        QCOMPARE(dlg.DoModal(), int(IDCANCEL));
        // A window remembers its last focused child while hidden. Here that is the cancel button,
        // so the second opening finds the first focus only if it is set again.
        QCOMPARE(dlg.focusWidget(), dlg.GetDlgItem(2)); // what the window would bring back
        // Queued only now, after the first handler has been used up by the first opening.
        CDialog::QueueTestHandler([&pFirstFocus](CDialog& d) {
            QVERIFY(QTest::qWaitForWindowActive(&d));
            QCOMPARE(QApplication::focusWidget(), pFirstFocus.data());
            QVERIFY(d.GetDlgItem(102)->isVisible());
            QVERIFY(d.GetDlgItem(100)->isEnabled());
            QTest::mouseClick(d.Item<QPushButton>(2), Qt::LeftButton);
        });
        QCOMPARE(dlg.DoModal(), int(IDCANCEL));
    }

    void unansweredModalReturnsCancel() {
        CProbeDlg dlg;
        // With no handler queued, DoModal returns at once instead of waiting, and the opening is
        // counted so that a test can notice it.
        QCOMPARE(dlg.DoModal(), int(IDCANCEL));
        QCOMPARE(CDialog::UnansweredModalCount(), 1);
    }

    void messageBoxAnswersFromQueue() {
        MessageBoxTest::QueueAnswer(IDNO);
        QCOMPARE(AfxMessageBox(nullptr, QStringLiteral("Frage?"), QStringLiteral("Titel"), MB_YESNO | MB_ICONQUESTION),
                 int(IDNO));
        // The first box used up the queued answer; with the queue empty this one returns IDOK.
        QCOMPARE(AfxMessageBox(nullptr, QStringLiteral("Info")), int(IDOK));
        QCOMPARE(MessageBoxCount(), 2);
        // Boxes are recorded in the order they were shown, so the front one is the question.
        QCOMPARE(MessageBoxTest::Shown().front().strCaption, QStringLiteral("Titel"));
        QCOMPARE(MessageBoxTest::Shown().front().nType, unsigned(MB_YESNO | MB_ICONQUESTION));
    }

    void comboReportsCloseUp() {
        // Declared before the window and so destroyed after it: a notification sent while the
        // window goes down would still find the list alive.
        std::vector<std::pair<int, int>> seen;
        QWidget window;
        const std::vector<QWidget*> controls =
            CreateControls(&window, {{1006, CtlKind::ComboDropDown, "A\nB", 0, 0, 66, 59}});
        ConnectNotifications(controls, &window, [&seen](int id, int code) { seen.emplace_back(id, code); });
        window.show();
        // The cast relies on CreateControls making a CComboBox for this kind; nothing checks it at
        // run time.
        auto* combo = static_cast<CComboBox*>(controls.front());
        combo->showPopup();
        combo->hidePopup();
        // Looks for the close-up anywhere in the list, as opening and closing may report other
        // codes too.
        QVERIFY(std::find(seen.begin(), seen.end(), std::make_pair(1006, int(CBN_CLOSEUP))) != seen.end());
    }
};

// Supplies main with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestPlatform)
#include "tst_platform.moc"
