/*
 * Takes a save command from the file dialog to its closing message, leaving the writing itself to
 * the caller's function. Cancelling ends it without a message, and a non-empty text from the
 * writer is shown as the error.
 */
#include "platform/SaveToChosenFile.h"

#include "platform/FileDialogs.h"
#include "platform/FileNames.h"
#include "platform/MessageBox.h"

#include <QDir>
#include <QFileInfo>

namespace {
const char* const kWritten = "Die Datei wurde gespeichert:\n%1";
} // namespace

QString SaveToChosenFile(QWidget* pOwner, const SSaveRequest& request,
                         const std::function<std::string(const std::string& strFileName)>& fnWrite) {
    QString path = getSaveFileName(pOwner, request.strCaption, request.strSuggested, request.strFilter,
                                   request.strSuffix);
    if (path.isEmpty())
        return QString();
    // With suffix "csv", "Mai" becomes "Mai.csv", while "Mai.txt" keeps the ending the user typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + request.strSuffix;
    path = QFileInfo(path).absoluteFilePath();
    const std::string strError = fnWrite(ToFileName(path));
    if (!strError.empty()) {
        AfxMessageBox(pOwner, QString::fromStdString(strError), QString(), MB_OK | MB_ICONEXCLAMATION);
        return QString();
    }
    AfxMessageBox(pOwner, QString::fromUtf8(kWritten).arg(QDir::toNativeSeparators(path)), QString(),
                  MB_OK | MB_ICONINFORMATION);
    return path;
}
