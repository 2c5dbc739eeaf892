#include "platform/FileDialogs.h"

#include <QFileDialog>
#include <deque>

namespace {
bool g_bFileTestMode = false;
std::deque<QString> g_fileAnswers;
std::vector<CShownFileDialog> g_shownFileDialogs;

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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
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
    dialog.selectFile(strSuggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

QString getExistingDirectory(QWidget* pOwner, const QString& strCaption, const QString& strDir) {
    if (g_bFileTestMode)
        return Answer({false, strCaption, strDir, QString(), QString(), QString(), true});
    QFileDialog dialog(pOwner, strCaption, strDir);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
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
void Clear() {
    g_fileAnswers.clear();
    g_shownFileDialogs.clear();
}
} // namespace FileDialogTest
