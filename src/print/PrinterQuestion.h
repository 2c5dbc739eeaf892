#pragma once

#include <QObject>
#include <QString>

class QProcess;

// Whether a printer is installed, for greying "Schnelldruck". Qt answers it
// through its print plugin, which brings the printing system's libraries (some
// MiB, and tens of milliseconds) into the process that asks; so the program
// asks a second run of itself, from the event loop, and only the user's first
// print loads them here. The answer follows by Answered; the seam's printer
// handler, where a test set one, answers instead of the second run, unless the
// test names a program to ask.
class CPrinterQuestion : public QObject {
    Q_OBJECT
  public:
    // The one question of the process: its windows connect to it before they
    // ask, tests before they start the program.
    static CPrinterQuestion& Instance();

    // Asks once more; Answered follows from the event loop, never from here.
    void Ask();

    // The second run's side: the answer as the exit status (0: a printer,
    // 1: none), asked without a window system.
    static constexpr const char* kArgument = "--printer-check";
    static int AnswerAsExitStatus();

    // Tests: the program asked instead of this one (empty: this one again),
    // even where a printer handler is set; a run that cannot answer leaves
    // the answer to the handler.
    static void SetProgramForTesting(const QString& strProgram);

  signals:
    void Answered(bool bHasPrinter);

  private:
    void OnFinished(QProcess* pRun);
};
