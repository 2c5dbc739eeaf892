#include "print/PrinterQuestion.h"

#include "print/PrintDialogSeam.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>

namespace {
QString g_strProgramForTesting;

constexpr int kHasPrinter = 0;
constexpr int kNoPrinter = 1;
} // namespace

CPrinterQuestion& CPrinterQuestion::Instance() {
    static CPrinterQuestion question;
    return question;
}

void CPrinterQuestion::Ask() {
    if (CPrintDialogSeam::HasPrinterHandler() && g_strProgramForTesting.isEmpty()) {
        // The handler is read when the answer is given, so an answer still
        // queued from an earlier window tells what holds now.
        QTimer::singleShot(0, this, [this] { emit Answered(CPrintDialogSeam::HasPrinter()); });
        return;
    }
    // Owned by the application, so that it ends with it and not after it.
    auto* pRun = new QProcess(QCoreApplication::instance());
    // Its messages are not the user's business; its exit status is the answer.
    pRun->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pRun->setStandardOutputFile(QProcess::nullDevice());
    connect(pRun, &QProcess::finished, this, [this, pRun] { OnFinished(pRun); });
    connect(pRun, &QProcess::errorOccurred, this, [this, pRun](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            OnFinished(pRun);
    });
    const QString strProgram =
        g_strProgramForTesting.isEmpty() ? QCoreApplication::applicationFilePath() : g_strProgramForTesting;
    pRun->start(strProgram, {QString::fromLatin1(kArgument)});
}

void CPrinterQuestion::OnFinished(QProcess* pRun) {
    pRun->deleteLater();
    const bool bAnswered = pRun->error() != QProcess::FailedToStart && pRun->exitStatus() == QProcess::NormalExit &&
                           (pRun->exitCode() == kHasPrinter || pRun->exitCode() == kNoPrinter);
    // A run that could not answer leaves the question to this process, which
    // then carries the libraries, but greys the command rightly.
    emit Answered(bAnswered ? pRun->exitCode() == kHasPrinter : CPrintDialogSeam::HasPrinter());
}

int CPrinterQuestion::AnswerAsExitStatus() {
    return CPrintDialogSeam::HasPrinter() ? kHasPrinter : kNoPrinter;
}

void CPrinterQuestion::SetProgramForTesting(const QString& strProgram) {
    g_strProgramForTesting = strProgram;
}
