// Desktop registration at start: the user's desktop learns the ".hlx" type and
// this program as its opener, once, and again when the program file moved.
#include "app/DesktopIntegration.h"
#include "TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A file that cannot be opened reads as empty text, so a "contains" check on it fails like one on
// wrong contents.
QString Read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Makes the missing folders first, because QFile does not create them.
void Write(const QString& path, const QByteArray& contents) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // On failure QVERIFY leaves with a plain return, which is why this helper returns nothing.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents);
}
} // namespace

// The tests build their integration through Make() on folders below one temporary directory, so
// the desktop of whoever runs them is left alone.
class TestDesktop : public QObject {
    Q_OBJECT
  private:
    // Shared by all tests of the object, so what one test writes would be met by the next if
    // init() did not clear it.
    QTemporaryDir m_dir;
    // The refresh commands asked for since the last clear, one string each: the tool, then its
    // arguments, parted by blanks.
    QStringList m_refreshed;

    QString Home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString System() const { return m_dir.filePath(QStringLiteral("system")); }

    // The refresher only notes the command instead of running it. It holds this test object and
    // not the local one, so it stays valid when the integration is returned.
    CDesktopIntegration Make(const QString& program) {
        CDesktopIntegration desktop(program, Home(), {System()});
        desktop.SetRefresher([this](const QString& tool, const QStringList& args) {
            m_refreshed << tool + QLatin1Char(' ') + args.join(QLatin1Char(' '));
        });
        return desktop;
    }

  private slots:
    // Qt Test calls this before each test function, so every test starts with no user files, no
    // system files and an empty command list.
    void init() {
        QDir(Home()).removeRecursively();
        QDir(System()).removeRecursively();
        m_refreshed.clear();
    }

    void firstStartWritesTypeEntryAndIcon() {
        CDesktopIntegration desktop = Make(QString::fromUtf8(HORALUX_BINARY));
        const QStringList written = desktop.Ensure();
        // The order counts as well: type, entry, icon.
        QCOMPARE(written, QStringList({desktop.MimeFile(), desktop.DesktopFile(), desktop.IconFile()}));
        QCOMPARE(desktop.MimeFile(), Home() + QStringLiteral("/mime/packages/horalux.xml"));
        QCOMPARE(desktop.DesktopFile(), Home() + QStringLiteral("/applications/horalux.desktop"));
        QCOMPARE(desktop.IconFile(), Home() + QStringLiteral("/icons/hicolor/128x128/apps/horalux.png"));

        const QString mime = Read(desktop.MimeFile());
        QVERIFY(mime.contains(QStringLiteral("type=\"application/x-horalux\"")));
        QVERIFY(mime.contains(QStringLiteral("<glob pattern=\"*.hlx\"/>")));
        QVERIFY(mime.contains(QStringLiteral("<comment>Horalux.Document</comment>")));

        const QString entry = Read(desktop.DesktopFile());
        // The line breaks in the pattern tie it to a whole line, so nothing may follow "%f". It
        // expects the path unquoted, so the binary's path must have no blank.
        QVERIFY(entry.contains(QStringLiteral("\nExec=") + QString::fromUtf8(HORALUX_BINARY) +
                               QStringLiteral(" %f\n")));
        QVERIFY(entry.contains(QStringLiteral("\nMimeType=application/x-horalux;\n")));
        // Loading the file proves that it is a real picture, since an unreadable one would give an
        // empty size.
        QCOMPARE(QImage(desktop.IconFile()).size(), QSize(128, 128));

        // Three files but two commands: the type database first, then the entries, and none for
        // the icon.
        QCOMPARE(m_refreshed,
                 QStringList({QStringLiteral("update-mime-database ") + Home() + QStringLiteral("/mime"),
                              QStringLiteral("update-desktop-database ") + Home() +
                                  QStringLiteral("/applications")}));

        // The validator is an extra check where it is installed. Without it the test still passes
        // on the checks above.
        const QString validate = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (!validate.isEmpty()) {
            QProcess process;
            process.start(validate, {desktop.DesktopFile()});
            QVERIFY(process.waitForFinished());
            QVERIFY2(process.exitCode() == 0, process.readAllStandardOutput().constData());
        }
    }

    void laterStartsWriteNothing() {
        Make(QString::fromUtf8(HORALUX_BINARY)).Ensure();
        m_refreshed.clear();
        // A new object knows nothing of the first call, so it can only tell from the files that
        // all is in place.
        QVERIFY(Make(QString::fromUtf8(HORALUX_BINARY)).Ensure().isEmpty());
        QVERIFY(m_refreshed.isEmpty());
    }

    void movedProgramIsRegisteredAgain() {
        Make(QString::fromUtf8(HORALUX_BINARY)).Ensure();
        m_refreshed.clear();
        const QString moved = m_dir.filePath(QStringLiteral("Meine Programme/horalux"));
        CDesktopIntegration desktop = Make(moved);
        // Only the entry names the program's path, so the type and the icon stay as they are.
        QCOMPARE(desktop.Ensure(), QStringList({desktop.DesktopFile()}));
        // A path with a blank is quoted as the desktop entry format wants it.
        QVERIFY(Read(desktop.DesktopFile())
                    .contains(QStringLiteral("\nExec=\"") + moved + QStringLiteral("\" %f\n")));
        // One command instead of the two at the first start, as only one file was written.
        QCOMPARE(m_refreshed.size(), 1);
    }

    // An installation of this very program has its own files: nothing in the
    // home is added, changed or removed, not even a user entry for another copy.
    void installedProgramNeedsNoUserFiles() {
        // The Exec line names the same binary that Make() gets below, which is what marks this
        // installation as the running program's own.
        Write(System() + QStringLiteral("/applications/horalux.desktop"),
              "[Desktop Entry]\nType=Application\nName=Horalux\nExec=" + QByteArray(HORALUX_BINARY) +
                  " %f\nMimeType=application/x-horalux;\n");
        Write(System() + QStringLiteral("/mime/packages/horalux.xml"), CDesktopIntegration::MimeXml());
        // Three letters and no picture, so the system icon only has to be there for this test.
        Write(System() + QStringLiteral("/icons/hicolor/128x128/apps/horalux.png"), "png");
        // Names another program path, the case in which the moved-program test sees the entry
        // rewritten. Here it must stay.
        const QByteArray own = CDesktopIntegration::DesktopEntry(QStringLiteral("/somewhere/else/horalux"));
        Write(Home() + QStringLiteral("/applications/horalux.desktop"), own);

        CDesktopIntegration desktop = Make(QString::fromUtf8(HORALUX_BINARY));
        QVERIFY(desktop.Ensure().isEmpty());
        // Compares the full text, so even a small change to the user's entry would show.
        QCOMPARE(Read(desktop.DesktopFile()).toUtf8(), own);
        QVERIFY(m_refreshed.isEmpty());
        // Looks at the disk too, so the result does not rest on the returned list alone.
        QVERIFY(!QFile::exists(desktop.MimeFile()));
        QVERIFY(!QFile::exists(desktop.IconFile()));
    }
};

QTEST_MAIN(TestDesktop)
#include "tst_desktop.moc"
