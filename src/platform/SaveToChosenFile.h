#pragma once

#include <QString>
#include <functional>
#include <string>

class QWidget;

// What the file dialog of an export or print-to-file command starts with.
struct SSaveRequest {
    QString strCaption;
    QString strSuggested; // name or path the dialog offers
    QString strFilter;
    QString strSuffix; // without the point: "csv"
};

// The one way a command writes a file the user names: asks for the name (a
// name typed without extension gets strSuffix), hands the absolute file name
// to fnWrite, which returns an empty text or the message of its failure, and
// shows a failure in a box owned by pOwner. Success is said in a box too, the
// same for every command that writes a file: "Die Datei wurde gespeichert:"
// and the path. Returns the absolute path written; empty when the user
// cancelled or writing failed.
QString SaveToChosenFile(QWidget* pOwner, const SSaveRequest& request,
                         const std::function<std::string(const std::string& strFileName)>& fnWrite);
