// The floor for the program's memory once its form is shown: a bare Qt
// window with the same kinds and number of widgets as the form (31 rows of a
// label, two line edits, a check box, an editable combo box and a button; a
// calendar; a tool bar), shown maximized as the program's frame is, and
// nothing else of the program. mem_form.sh measures both the same way.
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    QToolBar* pBar = window.addToolBar(QStringLiteral("Leiste"));
    const QStyle::StandardPixmap icons[] = {QStyle::SP_FileIcon,         QStyle::SP_DialogOpenButton,
                                            QStyle::SP_DialogSaveButton, QStyle::SP_DriveFDIcon,
                                            QStyle::SP_FileDialogDetailedView, QStyle::SP_ArrowBack,
                                            QStyle::SP_ArrowForward,     QStyle::SP_DialogHelpButton};
    for (QStyle::StandardPixmap icon : icons)
        pBar->addAction(app.style()->standardIcon(icon), QStringLiteral("Befehl"));

    auto* pForm = new QWidget;
    auto* pGrid = new QGridLayout(pForm);
    for (int nRow = 0; nRow < 31; ++nRow) {
        pGrid->addWidget(new QLabel(QStringLiteral("Mo. %1.").arg(nRow + 1)), nRow, 0);
        pGrid->addWidget(new QLineEdit(QStringLiteral("8")), nRow, 1);
        pGrid->addWidget(new QLineEdit(QStringLiteral("30")), nRow, 2);
        pGrid->addWidget(new QCheckBox, nRow, 3);
        auto* pShift = new QComboBox;
        pShift->setEditable(true);
        pShift->addItems({QStringLiteral("Früh"), QStringLiteral("Spät"), QStringLiteral("Nacht")});
        pGrid->addWidget(pShift, nRow, 4);
        pGrid->addWidget(new QPushButton(QStringLiteral("...")), nRow, 5);
    }
    pGrid->addWidget(new QCalendarWidget, 0, 6, 10, 1);
    window.setCentralWidget(pForm);
    window.setWindowTitle(QStringLiteral("Horalux - Boden"));
    window.showMaximized();
    return app.exec();
}
