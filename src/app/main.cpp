#include "app/CommandLine.h"
#include "app/HoraluxApp.h"
#include "platform/FileNames.h"
#include "print/PrinterQuestion.h"

#include <QApplication>
#include <QFileInfo>

#include <csignal>
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    // The program asking itself whether a printer is installed: answered
    // without a window, so that the printing system stays out of the window's
    // process.
    if (argc == 2 && std::strcmp(argv[1], CPrinterQuestion::kArgument) == 0) {
        QCoreApplication app(argc, argv);
        return CPrinterQuestion::AnswerAsExitStatus();
    }
    // Not QApplication::arguments(): it loses file names that are not UTF-8.
    const CCommandLine commandLine = CCommandLine::Parse(ArgumentsOf(argc, argv));
    if (commandLine.m_action != CCommandLine::Action::Run) {
        const QByteArray text = commandLine.Output().toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()),
                    commandLine.ToStandardError() ? stderr : stdout);
        return commandLine.ExitCode();
    }

    // Past a file size limit a save then fails and is reported, instead of the
    // signal ending the program with the month unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    CHoraluxApp theApp;
    // An absolute path, so a file named like an option ("horalux -- -x.hlx") is still a file.
    QStringList files;
    if (!commandLine.m_strFile.isEmpty())
        files << QFileInfo(commandLine.m_strFile).absoluteFilePath();
    if (!theApp.InitInstance(files))
        return 1;
    const int nResult = app.exec();
    theApp.ExitInstance();
    return nResult;
}
