#include "cli/CliApplication.h"

#include <QGuiApplication>

#include <cstring>

namespace {

bool DrawsPages(const char* pszCommand) {
    for (const char* pszName : {"to-pdf", "notes-pdf", "year-pdf", "times-pdf", "zuschlaege-pdf"})
        if (std::strcmp(pszCommand, pszName) == 0)
            return true;
    return false;
}

// The tool reports its own failures, one line each; Qt's notes about the
// machine (no runtime folder, a painter that did not start) would only bury
// them. Critical and fatal messages still reach standard error.
QtMessageHandler g_pfnQtMessages = nullptr;

void QuietQtMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if ((type == QtCriticalMsg || type == QtFatalMsg) && g_pfnQtMessages)
        g_pfnQtMessages(type, context, text);
}

} // namespace

std::unique_ptr<QCoreApplication> CreateCliApplication(int& argc, char** argv) {
    g_pfnQtMessages = qInstallMessageHandler(QuietQtMessages);
    if (argc > 1 && DrawsPages(argv[1])) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}
