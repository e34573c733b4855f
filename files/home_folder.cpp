#include "home_folder.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#ifdef Q_OS_UNIX
#include <pwd.h>
#include <unistd.h>

#include <vector>
#endif

#ifdef Q_OS_LINUX
#include <fcntl.h>
#endif

namespace bindsmith {
namespace {

#ifdef Q_OS_UNIX
QByteArray homeFromUserDatabase()
{
    const long suggested = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? static_cast<std::size_t>(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found
        || !found->pw_dir)
        return {};
    return QByteArray(found->pw_dir);
}
#endif

// The folders reached through a descriptor: the name the toolkit uses for
// each, and the name it is shown by. Their descriptors stay open for the run.
struct HeldFolders {
    QMutex mutex;
    QHash<QByteArray, QString> reachedAs; // by the folder's own bytes
    QHash<QString, QString> shownAs;      // by the name reached through
};

HeldFolders& heldFolders()
{
    static HeldFolders folders;
    return folders;
}

// A name the toolkit keeps whole for the folder of that name in the file
// system's bytes.
QString reachableFolder(const QByteArray& native)
{
    QString decoded = QDir::cleanPath(QFile::decodeName(native));
#ifdef Q_OS_LINUX
    if (QFile::encodeName(QFile::decodeName(native)) == native)
        return decoded;
    HeldFolders& held = heldFolders();
    const QMutexLocker lock(&held.mutex);
    if (const auto found = held.reachedAs.constFind(native); found != held.reachedAs.cend())
        return *found;
    // O_PATH: the descriptor only names the folder, whatever its permissions.
    const int fd = ::open(native.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return decoded; // nothing there to reach: shown as it is
    QString reached = QStringLiteral("/proc/self/fd/%1").arg(fd);
    held.reachedAs.insert(native, reached);
    held.shownAs.insert(reached, decoded);
    return reached;
#else
    return decoded;
#endif
}

} // namespace

QString homeFolder()
{
    QByteArray native = qgetenv("HOME");
#ifdef Q_OS_UNIX
    // Qt falls back to the root folder when HOME is unset or empty.
    if (native.isEmpty())
        native = homeFromUserDatabase();
#endif
    QString home = native.isEmpty() ? QDir::homePath() : reachableFolder(native);
    if (home.endsWith(u'/'))
        home.chop(1);
    return home;
}

QString shownPath(const QString& path)
{
    HeldFolders& held = heldFolders();
    const QMutexLocker lock(&held.mutex);
    for (auto folder = held.shownAs.cbegin(); folder != held.shownAs.cend(); ++folder) {
        const QString& reached = folder.key();
        if (path == reached || (path.startsWith(reached) && path.at(reached.size()) == u'/'))
            return folder.value() + QStringView(path).sliced(reached.size());
    }
    return path;
}

} // namespace bindsmith
