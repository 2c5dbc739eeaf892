/*
 * Runs the program's file and folder choosers, or answers them from a queue in test mode. Each
 * chooser works out its start place, then either records the call through Answer or builds a Qt
 * dialog and runs it through Exec; the chosen path passes through Remember on its way out.
 * Remember and FileChooserStartFolder share g_strLastFolder, so one choice can set where the next
 * chooser begins. A cancelled chooser returns an empty text and leaves that folder as it was.
 */
#include "platform/FileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <deque>
#include <functional>

namespace {
bool g_bFileTestMode = false;
std::deque<QString> g_fileAnswers;
std::vector<CShownFileDialog> g_shownFileDialogs;
std::function<int(QFileDialog&)> g_dialogHandler;
std::function<QString()> g_fnMonthFolder;
QString g_strLastFolder;

// A chosen file or folder is where the next chooser starts when no month says otherwise.
QString Remember(const QString& strChosen, bool bFolder) {
    // For a file its folder is kept, for a folder the folder itself: the file "/a/b.hlx" gives
    // "/a", the folder "/a/b" gives "/a/b".
    if (!strChosen.isEmpty())
        g_strLastFolder = bFolder ? QFileInfo(strChosen).absoluteFilePath() : QFileInfo(strChosen).absolutePath();
    return strChosen;
}

QString InStartFolder(const QString& strSuggested) {
    // An absolute suggestion keeps its own folder; a bare "x.hlx" with the start folder "/a"
    // becomes "/a/x.hlx".
    if (!strSuggested.isEmpty() && QDir::isAbsolutePath(strSuggested))
        return strSuggested;
    return QDir(FileChooserStartFolder()).filePath(strSuggested);
}

int Exec(QFileDialog& dialog) {
    return g_dialogHandler ? g_dialogHandler(dialog) : dialog.exec();
}

// With an empty queue strAnswer stays as the caller passed it, empty, which reads as a cancel. The
// call is recorded either way.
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

void SetMonthFolderSource(std::function<QString()> fnFolder) {
    g_fnMonthFolder = std::move(fnFolder);
}

QString FileChooserStartFolder() {
    // Calling an empty std::function throws, so without a source the month counts as having no
    // folder.
    const QString strMonth = g_fnMonthFolder ? g_fnMonthFolder() : QString();
    // Checked at each call, since a folder may have been removed since it was named or chosen.
    if (!strMonth.isEmpty() && QFileInfo(strMonth).isDir())
        return strMonth;
    if (!g_strLastFolder.isEmpty() && QFileInfo(g_strLastFolder).isDir())
        return g_strLastFolder;
    return QDir::homePath();
}

QString getOpenFileName(QWidget* pOwner, const QString& strCaption, const QString& strDir,
                        const QString& strFilter) {
    const QString strStart = strDir.isEmpty() ? FileChooserStartFolder() : strDir;
    if (g_bFileTestMode)
        return Remember(Answer({false, strCaption, strStart, strFilter, QString(), QString()}), false);
    QFileDialog dialog(pOwner, strCaption, strStart, strFilter);
    Prepare(dialog, QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The list is tested as well as the result, because constFirst needs an element and a test
    // handler may return Accepted with nothing selected.
    if (Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return Remember(dialog.selectedFiles().constFirst(), false);
}

QString getSaveFileName(QWidget* pOwner, const QString& strCaption, const QString& strSuggested,
                        const QString& strFilter, const QString& strDefaultSuffix) {
    const QString strStart = InStartFolder(strSuggested);
    if (g_bFileTestMode)
        return Remember(Answer({true, strCaption, strStart, strFilter, strDefaultSuffix, QString()}), false);
    // The dialog opens in the folder part of the start path; selectFile below then brings in the
    // name.
    QFileDialog dialog(pOwner, strCaption, QFileInfo(strStart).absolutePath(), strFilter);
    Prepare(dialog, QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(strDefaultSuffix);
    dialog.selectFile(strStart);
    if (Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return Remember(dialog.selectedFiles().constFirst(), false);
}

QString getExistingDirectory(QWidget* pOwner, const QString& strCaption, const QString& strDir) {
    const QString strStart = strDir.isEmpty() ? FileChooserStartFolder() : strDir;
    // The values follow the field order of CShownFileDialog; the last one sets bFolder, which the
    // other two choosers leave false.
    if (g_bFileTestMode)
        return Remember(Answer({false, strCaption, strStart, QString(), QString(), QString(), true}), true);
    QFileDialog dialog(pOwner, strCaption, strStart);
    Prepare(dialog, QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (Exec(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return Remember(dialog.selectedFiles().constFirst(), true);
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
// This is the live list: later calls in test mode append to it and Clear empties it.
const std::vector<CShownFileDialog>& Shown() {
    return g_shownFileDialogs;
}
void SetDialogHandler(std::function<int(QFileDialog&)> handler) {
    g_dialogHandler = std::move(handler);
}
// The remembered folder and the dialog handler go too, so one test's choice does not become the
// next one's start. The test mode and the month folder source stay as set.
void Clear() {
    g_dialogHandler = {};
    g_strLastFolder.clear();
    g_fileAnswers.clear();
    g_shownFileDialogs.clear();
}
} // namespace FileDialogTest
