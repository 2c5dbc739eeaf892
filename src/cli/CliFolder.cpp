/*
 * Runs the folder scan for a command and turns its outcome into a return value and messages on
 * standard error. The caller's scan is overwritten in every case.
 */
#include "cli/CliFolder.h"

#include "cli/CliSupport.h"

#include <string_view>

bool ReadMonthFolder(const SCliCommand& command, const QString& folder, SArbzgFolderScan& scan,
                     const QString& strLeaveOut, bool bRequired) {
    scan = ScanArbzgFolder(ToFileName(folder), {}, strLeaveOut.isEmpty() ? std::string() : ToFileName(strLeaveOut));
    const QString prefix = QStringLiteral("horalux-cli %1: ").arg(QLatin1String(command.szName));
    if (!scan.m_bOk) {
        if (bRequired)
            PrintErr(prefix + ToQString(scan.m_strMessage) + QLatin1Char('\n'));
        // An optional folder gives true although its scan failed, so true alone does not prove a
        // listing.
        return !bRequired;
    }
    for (const SArbzgNotChecked& file : scan.m_notChecked)
        if (file.m_strReason == std::string_view(kArbzgTimesDamaged))
            PrintErr(prefix + ToQString(file.m_strFile) + QStringLiteral(": ") + ToQString(file.m_strReason) +
                     QLatin1Char('\n'));
    return true;
}
