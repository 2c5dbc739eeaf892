#include "app/CommandLine.h"
#include "app/HoraluxApp.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    const CCommandLine commandLine = CCommandLine::Parse(args);
    if (commandLine.m_action != CCommandLine::Action::Run) {
        const QByteArray text = commandLine.Output().toUtf8();
        std::fwrite(text.constData(), 1, size_t(text.size()),
                    commandLine.ToStandardError() ? stderr : stdout);
        return commandLine.ExitCode();
    }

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
