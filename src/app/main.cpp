#include "app/HoraluxApp.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    CHoraluxApp theApp;
    if (!theApp.InitInstance(QApplication::arguments().mid(1)))
        return 1;
    const int nResult = app.exec();
    theApp.ExitInstance();
    return nResult;
}
