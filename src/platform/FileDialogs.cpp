/*
 * Runs the open, save and folder choosers and hands back one path, or an empty text for cancel.
 * Each chooser looks at the test mode flag first: when it is set, the call is recorded and
 * answered from a queue, and no dialog is built. Otherwise a QFileDialog is set up and run through
 * Exec, where an installed handler takes the place of the modal loop. The flag, queue, record and
 * handler are shared by all three choosers.
 */
#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <deque>
#include <functional>

namespace {
bool g_bFileTestMode = false;
std::deque<QString> g_fileAnswers;
std::vector<CShownFileDialog> g_shownFileDialogs;
std::function<int(QFileDialog&)> g_dialogHandler;

int Exec(QFileDialog& dialog) {
    return g_dialogHandler ? g_dialogHandler(dialog) : dialog.exec();
}

// Works on its own copy, so the answer can be filled in before the record is stored. With an empty
// queue strAnswer stays as the chooser made it, empty, which reads as cancel. Answers are used
// first in, first out, whichever chooser asks.
QString Answer(CShownFileDialog shown) {
    if (!g_fileAnswers.empty()) {
        shown.strAnswer = g_fileAnswers.front();
        g_fileAnswers.pop_front();
    }
    g_shownFileDialogs.push_back(shown);
    return shown.strAnswer;
}

// Qt's own dialog rather than the desktop's: it speaks German with the rest of
// the program whatever language the desktop is set to.
void Prepare(QFileDialog& dialog, QFileDialog::AcceptMode mode) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
}
} // namespace

QString getOpenFileName(QWidget* pOwner, const QString& strCaption, const QString& strDir,
                        const QString& strFilter) {
    if (g_bFileTestMode)
        return Answer({false, strCaption, strDir, strFilter, QString(), QString()});
    QFileDialog dialog(pOwner, strCaption, strDir, strFilter);
    Prepare(dialog, QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // A handler can return Accepted with nothing selected, and constFirst needs a list that is not
    // empty.
    if (Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString getSaveFileName(QWidget* pOwner, const QString& strCaption, const QString& strSuggested,
                        const QString& strFilter, const QString& strDefaultSuffix) {
    if (g_bFileTestMode)
        return Answer({true, strCaption, strSuggested, strFilter, strDefaultSuffix, QString()});
    QFileDialog dialog(pOwner, strCaption, QString(), strFilter);
    Prepare(dialog, QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(strDefaultSuffix);
    // The constructor got no folder, because the suggestion may itself be a path and not just a
    // name.
    dialog.selectFile(strSuggested);
    if (Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString getExistingDirectory(QWidget* pOwner, const QString& strCaption, const QString& strDir) {
    if (g_bFileTestMode)
        return Answer({false, strCaption, strDir, QString(), QString(), QString(), true});
    QFileDialog dialog(pOwner, strCaption, strDir);
    Prepare(dialog, QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

namespace FileDialogTest {
void SetTestMode(bool bOn) {
    g_bFileTestMode = bOn;
}
bool IsTestMode() {
    return g_bFileTestMode;
}
void QueueAnswer(const QString& strPath) {
    g_fileAnswers.push_back(strPath);
}
const std::vector<CShownFileDialog>& Shown() {
    return g_shownFileDialogs;
}
void SetDialogHandler(std::function<int(QFileDialog&)> handler) {
    g_dialogHandler = std::move(handler);
}
// Test mode stays as it was set. A reference obtained from Shown remains valid but now sees an
// empty list.
void Clear() {
    g_dialogHandler = {};
    g_fileAnswers.clear();
    g_shownFileDialogs.clear();
}
} // namespace FileDialogTest
