#include "cli/CliSurchargeRules.h"

#include "cli/CliSupport.h"
#include "surcharge/SurchargeFile.h"

bool LoadCliSurchargeRules(const SCliCommand& command, const QString& rulesOption, SSurchargeSettings& settings) {
    const std::string path = rulesOption.isEmpty() ? SurchargeSettingsPath() : ToFileName(rulesOption);
    const SSurchargeLoad load = LoadSurchargeSettings(path);
    // A file named on the command line must be there; the user's own may be missing.
    if (load.bOk && !(load.bMissing && !rulesOption.isEmpty())) {
        settings = load.settings;
        return true;
    }
    const QString why = load.bOk ? QStringLiteral("%1: Die Datei gibt es nicht.").arg(ReadableFileName(rulesOption))
                                 : ToQString(load.strError);
    PrintErr(QStringLiteral("horalux-cli %1: %2\n").arg(QLatin1String(command.szName), why));
    return false;
}
