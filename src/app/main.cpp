#include "app/HoraluxApp.h"
#include "platform/FileNames.h"

#include <QApplication>

#include <csignal>

int main(int argc, char** argv) {
    // Past a file size limit a save then fails and is reported, instead of the
    // signal ending the program with the month unsaved.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication app(argc, argv);
    CHoraluxApp theApp;
    // Not QApplication::arguments(): it loses file names that are not UTF-8.
    if (!theApp.InitInstance(ArgumentsOf(argc, argv).mid(1)))
        return 1;
    const int nResult = app.exec();
    theApp.ExitInstance();
    return nResult;
}
