#pragma once

#include <QString>

// The folder the installed program keeps its pictures and help file in.
// Tests point it elsewhere; an empty text returns to the installed folder.
QString DataFolder();
void SetDataFolderForTesting(const QString& strFolder);

// A path as the program writes it, with Windows separators ("res\pello_new1.gif"),
// in the form this platform reads.
QString NativeRelativePath(const QString& strPath);

// The file at a relative path: below the working directory if it is there,
// else below the data folder; empty when neither has it. An absolute path is
// taken as it stands.
QString FindDataFile(const QString& strPath);
