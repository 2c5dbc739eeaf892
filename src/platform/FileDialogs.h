#pragma once

#include <QString>
#include <functional>
#include <vector>

class QFileDialog;
class QWidget;

// The file dialogs of the Open and Save As commands. Each returns the chosen
// path, or an empty text when the user cancelled.
QString getOpenFileName(QWidget* pOwner, const QString& strCaption, const QString& strDir,
                        const QString& strFilter);
// strSuggested is the name (or path) the dialog starts with; a name typed
// without extension gets strDefaultSuffix ("hlx").
QString getSaveFileName(QWidget* pOwner, const QString& strCaption, const QString& strSuggested,
                        const QString& strFilter, const QString& strDefaultSuffix);

// The folder chooser of the year overview: an existing folder, or empty.
QString getExistingDirectory(QWidget* pOwner, const QString& strCaption, const QString& strDir);

// Where every file chooser starts when its caller names no folder (an empty
// folder, a suggested name without one): the folder of the month shown, else
// the folder last chosen in any file chooser, else the home folder. The form
// names its month's folder through the source (empty: none yet).
void SetMonthFolderSource(std::function<QString()> fnFolder);
QString FileChooserStartFolder();

// Test seam: with test mode on, no dialog is shown; each call is recorded and
// answered from the queue, or cancelled when the queue is empty.
struct CShownFileDialog {
    bool bSave = false;
    QString strCaption;
    QString strStart; // folder or suggested name
    QString strFilter;
    QString strDefaultSuffix;
    QString strAnswer;
    bool bFolder = false;
};

namespace FileDialogTest {
void SetTestMode(bool bOn);
bool IsTestMode();
void QueueAnswer(const QString& strPath); // an empty text cancels
const std::vector<CShownFileDialog>& Shown();
// Outside test mode: the dialog, made as for the user, goes to the handler in
// place of its modal run; the handler's result stands for the answer.
void SetDialogHandler(std::function<int(QFileDialog&)> handler);
void Clear(); // forgets the recorded dialogs and any queued answers
} // namespace FileDialogTest
