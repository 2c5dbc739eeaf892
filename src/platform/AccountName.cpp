#include "platform/AccountName.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

QString AccountFullName() {
    // The reentrant call: a plain getpwuid would share its buffer with any
    // other thread looking up accounts.
    long nSize = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(nSize > 0 ? nSize : 16384));
    passwd entry{};
    passwd* pFound = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &pFound) != 0 || !pFound)
        return QString();
    // Comment fields hold the name before the first comma; "&" there stands
    // for the login name, capitalised.
    const QString login = QString::fromLocal8Bit(pFound->pw_name ? pFound->pw_name : "");
    QString name = QString::fromLocal8Bit(pFound->pw_gecos ? pFound->pw_gecos : "").section(QLatin1Char(','), 0, 0);
    if (name.contains(QLatin1Char('&')) && !login.isEmpty())
        name.replace(QLatin1Char('&'), login.left(1).toUpper() + login.mid(1));
    name = name.simplified();
    return name.isEmpty() ? login : name;
}
