// The animated picture control: where it finds its files and what it shows.
#include "platform/DataFolder.h"
#include "platform/PictureEx.h"
#include "support/TestSupport.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// This folder holds the real res directory. Tests copy the animation from it or name it as the
// data folder.
const QString kSourceDir = (QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/../.."));
} // namespace

// A picture may come from the working directory or from the data folder, so init makes both empty
// before each test. A test then puts the file where it wants it found, and nothing on the machine
// can help by chance. CPictureEx works in two steps: Load reads a file and Draw shows it on the
// host label.
class TestPictureEx : public QObject {
    Q_OBJECT
private slots:
    void init() {
        ResetForTest();
        m_work = std::make_unique<QTemporaryDir>();
        QVERIFY(m_work->isValid());
        // The old directory must be noted before the change below. cleanup goes back to it, so the
        // temporary folder is no longer the current one when the next init replaces and deletes
        // it.
        m_strOldCwd = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_work->path()));
        SetDataFolderForTesting(m_empty.path());
    }
    void cleanup() {
        QDir::setCurrent(m_strOldCwd);
        SetDataFolderForTesting(QString());
    }

    // The program names its pictures with Windows separators, relative to the
    // working directory; the installed data folder is the fallback.
    void findsTheFile_data() {
        QTest::addColumn<bool>("inWorkingDir");
        QTest::addColumn<bool>("inDataFolder");
        QTest::addColumn<bool>("loads");
        QTest::newRow("working directory") << true << false << true;
        QTest::newRow("data folder") << false << true << true;
        QTest::newRow("both") << true << true << true;
        QTest::newRow("neither") << false << false << false;
    }
    void findsTheFile() {
        QFETCH(bool, inWorkingDir);
        QFETCH(bool, inDataFolder);
        QFETCH(bool, loads);
        if (inWorkingDir)
            CopyGif(m_work->path());
        if (inDataFolder)
            SetDataFolderForTesting(kSourceDir);
        QLabel host;
        CPictureEx pic(&host);
        // The escaped literal is the name res\pello_new1.gif, so the separator has to be
        // translated where the system uses slashes. Draw, IsPlaying and the label's movie must all
        // follow the result of Load.
        QCOMPARE(pic.Load(QStringLiteral("res\\pello_new1.gif")), loads);
        QCOMPARE(pic.Draw(), loads);
        QCOMPARE(pic.IsPlaying(), loads);
        QCOMPARE(host.movie() != nullptr, loads);
    }

    void animationPlaysAndReadsTheWholeFile() {
        CopyGif(m_work->path());
        QLabel host;
        CPictureEx pic(&host);
        QVERIFY(pic.Load(QStringLiteral("res/pello_new1.gif")));
        QVERIFY(pic.FrameCount() > 1);
        QVERIFY(!pic.IsPlaying()); // loading alone shows nothing yet
        QVERIFY(host.movie() == nullptr);
        // With the file gone between Load and Draw, the animation can only come from data read
        // during Load. A Draw that went back to the file would fail here.
        QVERIFY(QFile::remove(QStringLiteral("res/pello_new1.gif")));
        QVERIFY(pic.Draw());
        QVERIFY(pic.IsPlaying());
        const int nFirst = host.movie()->currentFrameNumber();
        // The frames advance through timers, so the event loop has to run. QTRY_VERIFY keeps it
        // running and tries again until the frame changes or its time is up.
        QTRY_VERIFY(host.movie()->currentFrameNumber() != nFirst);
    }

    void singlePictureIsDrawnAtOnce() {
        SetDataFolderForTesting(kSourceDir);
        QLabel host;
        CPictureEx pic(&host);
        QVERIFY(pic.Load(QStringLiteral("res\\icons\\note344-32.png")));
        QCOMPARE(pic.FrameCount(), 1);
        QVERIFY(pic.Draw());
        // Draw succeeds although nothing plays: a file with a single frame goes to the label as a
        // pixmap, not as a movie. IsPlaying therefore does not tell whether a picture is shown.
        QVERIFY(!pic.IsPlaying());
        QCOMPARE(host.pixmap().size(), QSize(32, 32));
    }

    void failedLoadShowsNothingAndSaysNothing() {
        CopyGif(m_work->path());
        QFile broken(QStringLiteral("res/broken.gif"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        // The file starts with a proper GIF signature but holds no picture, so Load has to judge
        // by the content and not by the name or the first bytes.
        broken.write("GIF89a this is no picture");
        broken.close();

        QLabel host;
        CPictureEx pic(&host);
        QVERIFY(pic.Load(QStringLiteral("res\\pello_new1.gif")));
        QVERIFY(pic.Draw());
        // A later failed load also clears what was shown before.
        QVERIFY(!pic.Load(QStringLiteral("res\\broken.gif")));
        QVERIFY(host.movie() == nullptr);
        QVERIFY(host.pixmap().isNull());
        QVERIFY(!pic.Draw());
        QVERIFY(!pic.Load(QStringLiteral("res\\missing.gif")));
        QVERIFY(!pic.Load(QString()));
        QCOMPARE(MessageBoxCount(), 0);
    }

    void controlWithoutHostDoesNotCrash() {
        CopyGif(m_work->path());
        CPictureEx pic;
        QVERIFY(pic.Load(QStringLiteral("res\\pello_new1.gif")));
        // Without a label Load still succeeds and it is Draw that reports false, so a caller has
        // to check both results.
        QVERIFY(!pic.Draw());
        auto* host = new QLabel;
        pic.Attach(host);
        QVERIFY(pic.Load(QStringLiteral("res\\pello_new1.gif")));
        QVERIFY(pic.Draw());
        // The control does not own its label. It has to notice that the label is gone, or the Draw
        // below would use a deleted object.
        delete host; // the host may go first
        QVERIFY(!pic.Draw());
    }

private:
    static void CopyGif(const QString& strDir) {
        QVERIFY(QDir(strDir).mkpath(QStringLiteral("res")));
        // QFile::copy does not overwrite an existing file, so this relies on init having given the
        // test a new folder.
        QVERIFY(QFile::copy(kSourceDir + QStringLiteral("/res/pello_new1.gif"),
                            strDir + QStringLiteral("/res/pello_new1.gif")));
    }

    std::unique_ptr<QTemporaryDir> m_work; // fresh for every test
    // Nothing is ever put in here. As the data folder it makes the fallback miss unless a test
    // names another one.
    QTemporaryDir m_empty;
    QString m_strOldCwd;
};

QTEST_MAIN(TestPictureEx)
#include "tst_PictureEx.moc"
