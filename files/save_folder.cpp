#include "save_folder.h"

#include "steam_libraries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace bindsmith {
namespace {

// Steam installs, from the home folder: the link Steam keeps to its own
// folder, the native install and the Flatpak's.
constexpr const char16_t* kSteamInstalls[] = {
    u"/.steam/steam",
    u"/.local/share/Steam",
    u"/.var/app/com.valvesoftware.Steam/.local/share/Steam",
};

constexpr char16_t kGameInLibrary[] = u"/steamapps/common/Half-Life/cstrike";

// A library list is a few hundred bytes; more is not Steam's file.
constexpr qint64 kMaxLibraryFileSize = 1024 * 1024;

QStringList librariesOf(const QString& install)
{
    QStringList libraries;
    QFile file(install + QStringLiteral("/steamapps/libraryfolders.vdf"));
    if (file.open(QIODevice::ReadOnly))
        libraries = steamLibraryFolders(file.read(kMaxLibraryFileSize));
    // Older files list only the libraries added to the install.
    libraries.append(install);
    return libraries;
}

} // namespace

QString gameSaveFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Sierra\\Half-Life\\cstrike\\");
#else
    return gameSaveFolderIn(QDir::homePath());
#endif
}

QString gameSaveFolderIn(const QString& home)
{
    for (const char16_t* install : kSteamInstalls) {
        for (const QString& library : librariesOf(home + QString::fromUtf16(install))) {
            // A relative path would be read from wherever the program started.
            if (!QDir::isAbsolutePath(library))
                continue;
            const QString folder = QDir::cleanPath(library + QString::fromUtf16(kGameInLibrary));
            if (QFileInfo(folder).isDir())
                return folder + u'/';
        }
    }
    return home + QString::fromUtf16(kSteamInstalls[0]) + QString::fromUtf16(kGameInLibrary) + u'/';
}

} // namespace bindsmith
