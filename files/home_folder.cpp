#include "home_folder.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

namespace bindsmith {
namespace {

#ifdef Q_OS_UNIX
QString homeFromUserDatabase()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_dir)
        return {};
    return QFile::decodeName(found->pw_dir);
}
#endif

} // namespace

QString homeFolder()
{
    QString home = QDir::homePath();
#ifdef Q_OS_UNIX
    // Qt falls back to the root folder when HOME is unset or empty.
    if (qEnvironmentVariableIsEmpty("HOME")) {
        const QString fromDatabase = homeFromUserDatabase();
        if (!fromDatabase.isEmpty())
            home = QDir::cleanPath(fromDatabase);
    }
#endif
    if (home.endsWith(u'/'))
        home.chop(1);
    return home;
}

} // namespace bindsmith
