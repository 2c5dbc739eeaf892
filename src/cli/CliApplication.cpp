#include "cli/CliApplication.h"

#include <QApplication>

#include <cstring>

namespace {

bool DrawsPages(const char* pszCommand) {
    for (const char* pszName : {"to-pdf", "notes-pdf", "year-pdf"})
        if (std::strcmp(pszCommand, pszName) == 0)
            return true;
    return false;
}

} // namespace

std::unique_ptr<QCoreApplication> CreateCliApplication(int& argc, char** argv) {
    if (argc > 1 && DrawsPages(argv[1])) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }
    return std::make_unique<QCoreApplication>(argc, argv);
}
