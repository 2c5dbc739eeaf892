// The version information the program carries in its own file, read back from
// the file's bytes: on the built program, on a stripped copy, on files without
// it and on damaged copies.
#include "shell/ModuleVersion.h"
#include "shell/SplashWnd.h"
#include "TestPaths.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Reads the version block out of program files through CModuleVersion and checks both the raw
// fields and the texts CSplashWnd makes from the same path. The built program at HORALUX_BINARY is
// the reference and is only read; tests that need a changed program make one in the scratch folder
// with strip, objcopy or a cut copy of the bytes. Tools run through Run, whose false result makes
// the calling test skip or fail. The last test starts both programs and compares their printed
// version with the one read from the file.
class TestModuleVersion : public QObject {
    Q_OBJECT
  private:
    // One folder serves all tests of the class and goes with the test object, so each test uses
    // its own file names: QFile::copy, for one, refuses a target that exists.
    QTemporaryDir m_dir;

    QString Scratch(const QString& name) const { return m_dir.filePath(name); }

    // Runs a binutils tool; skips the test if the tool is not installed.
    bool Run(const QString& tool, const QStringList& args) {
        // A missing tool gives false just as a timeout, a crash or a nonzero exit code does.
        // Skipping is left to the callers, because QSKIP returns only from the function it stands
        // in.
        const QString program = QStandardPaths::findExecutable(tool);
        if (program.isEmpty())
            return false;
        QProcess process;
        process.start(program, args);
        // The order matters: the exit code means something only once the process has finished, and
        // finished normally.
        return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

  private slots:
    void builtProgramCarriesItsVersion() {
        CModuleVersion version;
        QVERIFY(version.ReadVersionInfo(HORALUX_BINARY));
        QCOMPARE(version.dwSignature, CFixedVersionInfo::kSignature);
        // Each 32-bit field packs two 16-bit parts, the higher one first: 0x00010000 is 1 and 0,
        // 0x00000009 is 0 and 9, which together match the text "1, 0, 0, 9" below.
        QCOMPARE(version.dwProductVersionMS, 0x00010000u);
        QCOMPARE(version.dwProductVersionLS, 0x00000009u);
        QCOMPARE(version.m_nLanguage, uint16_t(0x0407));
        QCOMPARE(version.m_nCodePage, uint16_t(1252));
        QCOMPARE(version.QueryString("ProductName"), std::string("Horalux"));
        QCOMPARE(version.QueryString("ProductVersion"), std::string("1, 0, 0, 9"));
        QVERIFY(!version.QueryString("LegalCopyright").empty());
        // An unknown name yields an empty string, so callers can't tell a missing entry from an
        // empty one by the result alone.
        QCOMPARE(version.QueryString("NoSuchEntry"), std::string());
    }

    void strippedProgramKeepsIt() {
        const QString copy = Scratch(QStringLiteral("horalux-stripped"));
        // strip rewrites its argument in place, so it must work on a copy; the other tests still
        // need the original.
        QVERIFY(QFile::copy(HORALUX_BINARY, copy));
        if (!Run(QStringLiteral("strip"), {QStringLiteral("--strip-all"), copy}))
            QSKIP("strip is not installed");
        // Shows that strip really removed something, since an unchanged copy would prove nothing.
        // It needs a built program that still has symbols to lose.
        QVERIFY(QFileInfo(copy).size() < QFileInfo(HORALUX_BINARY).size());
        CModuleVersion version;
        QVERIFY(version.ReadVersionInfo(copy.toStdString()));
        QCOMPARE(version.QueryString("ProductVersion"), std::string("1, 0, 0, 9"));
    }

    void filesWithoutIt_data() {
        // The rows hold only paths. The empty and cut files don't exist yet when this runs;
        // filesWithoutIt writes them.
        QTest::addColumn<QString>("path");
        // The command-line tool is built from the same sources but does not carry the block.
        QTest::newRow("other program") << QString::fromUtf8(HORALUX_CLI_BINARY);
        QTest::newRow("missing file") << Scratch(QStringLiteral("does-not-exist"));
        QTest::newRow("text file") << (QString::fromUtf8(HORALUX_TEST_DATA) + QStringLiteral("/../CMakeLists.txt"));
        QTest::newRow("empty file") << Scratch(QStringLiteral("empty"));
        QTest::newRow("program cut after its header") << Scratch(QStringLiteral("cut-header"));
        QTest::newRow("program cut in half") << Scratch(QStringLiteral("cut-half"));
    }
    // Writes all three damaged files for every row, though a row reads at most one. WriteOnly
    // truncates, so each row finds the same contents whatever ran before.
    void filesWithoutIt() {
        QFETCH(QString, path);
        QFile program(QString::fromUtf8(HORALUX_BINARY));
        QVERIFY(program.open(QIODevice::ReadOnly));
        const QByteArray bytes = program.readAll();
        auto write = [&](const QString& name, const QByteArray& data) {
            QFile out(Scratch(name));
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(data);
        };
        write(QStringLiteral("empty"), {});
        // A 64-bit ELF header is 64 bytes long, so the header is complete while everything its
        // offsets point to lies beyond the end of the file.
        write(QStringLiteral("cut-header"), bytes.left(64));
        // The header still describes the whole program, so offsets into the second half now lead
        // past the end and have to be noticed by the reader.
        write(QStringLiteral("cut-half"), bytes.left(bytes.size() / 2));

        CModuleVersion version;
        QVERIFY(!version.ReadVersionInfo(path.toStdString()));
        QCOMPARE(version.QueryString("ProductName"), std::string());

        // A splash made from such a file has no texts.
        CSplashWnd splash(path);
        QVERIFY(splash.ProductName().isEmpty());
        QVERIFY(splash.Version().isEmpty());
        QVERIFY(splash.Legal().isEmpty());
    }

    // A block whose fixed part lacks the signature is not valid version
    // information, though its strings are still there.
    void wrongSignatureIsRefused() {
        const QString block = Scratch(QStringLiteral("block.bin"));
        const QString patched = Scratch(QStringLiteral("horalux-patched"));
        // objcopy rewrites its input when no output file is given; the "unused" output keeps the
        // built program untouched while the section is dumped to the block file.
        if (!Run(QStringLiteral("objcopy"),
                 {QStringLiteral("--dump-section"), QStringLiteral(".horalux_version=") + block,
                  QString::fromUtf8(HORALUX_BINARY), Scratch(QStringLiteral("unused"))}))
            QSKIP("objcopy is not installed");
        QFile file(block);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // Read as a little-endian 32-bit number these bytes are 0xFEEF04BD, lowest byte first.
        const QByteArray signature("\xBD\x04\xEF\xFE", 4);
        const qsizetype at = bytes.indexOf(signature);
        // indexOf gives -1 if the bytes are absent; 0 is refused as well, so something must
        // precede the signature in the section.
        QVERIFY(at > 0);
        // One byte is enough to spoil the signature, and the block keeps its length, so nothing
        // else in it moves.
        bytes[at] = '\0';
        // readAll left the position at the end; without the seek the patched block would be
        // appended to the old one instead of replacing it.
        file.seek(0);
        file.write(bytes);
        // Closing flushes the buffer, which must happen before objcopy, another process, reads the
        // file.
        file.close();
        // A failure here is a real one, not a reason to skip: objcopy has already run once above.
        QVERIFY(Run(QStringLiteral("objcopy"),
                    {QStringLiteral("--update-section"), QStringLiteral(".horalux_version=") + block,
                     QString::fromUtf8(HORALUX_BINARY), patched}));

        CModuleVersion version;
        QVERIFY(!version.ReadVersionInfo(patched.toStdString()));
    }

    void buildText_data() {
        QTest::addColumn<QString>("productVersion");
        QTest::addColumn<QString>("expected");
        QTest::newRow("commas and blanks") << "1, 0, 0, 9"
                                           << "Build:1.0.0.9";
        QTest::newRow("no blanks") << "2,1"
                                   << "Build:2.1";
        QTest::newRow("blanks everywhere") << " 3 , 4 "
                                           << "Build:3.4";
        // The prefix stays even when there is no version to show.
        QTest::newRow("empty") << ""
                               << "Build:";
    }
    void buildText() {
        QFETCH(QString, productVersion);
        QFETCH(QString, expected);
        QCOMPARE(CSplashWnd::BuildText(productVersion), expected);
    }

    void splashTextsComeFromTheProgramFile() {
        CSplashWnd splash(QString::fromUtf8(HORALUX_BINARY));
        QCOMPARE(splash.ProductName(), QStringLiteral("Horalux"));
        // The same text BuildText gives for "1, 0, 0, 9", the ProductVersion the built program
        // carries.
        QCOMPARE(splash.Version(), QStringLiteral("Build:1.0.0.9"));
        QCOMPARE(splash.Legal(), QStringLiteral("© Zeraverevevad"));
    }

    // What both programs answer to "--version" is the version the program
    // file carries, so the two cannot drift apart.
    void versionOptionsNameTheCarriedVersion() {
        CModuleVersion version;
        QVERIFY(version.ReadVersionInfo(HORALUX_BINARY));
        // Shifting by 16 takes the upper half of a field and the mask the lower: 0x00010000 would
        // give "1.0". The parts come from the file version, not the product version checked above.
        const QString carried = QStringLiteral("%1.%2.%3.%4")
                                    .arg(version.dwFileVersionMS >> 16)
                                    .arg(version.dwFileVersionMS & 0xFFFF)
                                    .arg(version.dwFileVersionLS >> 16)
                                    .arg(version.dwFileVersionLS & 0xFFFF);
        // The command-line program carries no block of its own, as filesWithoutIt shows, so both
        // outputs are measured against the block of the main program.
        for (const char* pszProgram : {HORALUX_BINARY, HORALUX_CLI_BINARY}) {
            QProcess process;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Without these variables neither program is told of a display or a platform plugin,
            // so "--version" has to be answered before anything needs a window system.
            for (const char* pszName : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                env.remove(QLatin1String(pszName));
            process.setProcessEnvironment(env);
            process.start(QString::fromLocal8Bit(pszProgram), {QStringLiteral("--version")});
            QVERIFY2(process.waitForFinished(30000), pszProgram);
            QCOMPARE(process.exitCode(), 0);
            // The whole standard output is compared, so one extra line or a missing line break
            // fails the test.
            QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
                     QStringLiteral("Horalux ") + carried + QLatin1Char('\n'));
        }
    }
};

QTEST_MAIN(TestModuleVersion)
#include "tst_moduleversion.moc"
