#include "save_folder.h"

#include "home_folder.h"
#include "regular_file.h"
#include "steam_libraries.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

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
    // Read only when it is a regular file: a pipe there would hold the start
    // of the program until some other program wrote into it.
    const RegularFileRead list = readRegularFile(
        install + QStringLiteral("/steamapps/libraryfolders.vdf"), kMaxLibraryFileSize);
    if (list.state == RegularFileRead::State::Read)
        libraries = steamLibraryFolders(list.bytes);
    // Older files list only the libraries added to the install.
    libraries.append(install);
    return libraries;
}

// The game folder in the first of the libraries that holds it; empty when
// none does.
QString gameFolderIn(const QStringList& libraries)
{
    for (const QString& library : libraries) {
        // A relative path would be read from wherever the program started.
        if (!QDir::isAbsolutePath(library))
            continue;
        QString folder = QDir::cleanPath(library + QString::fromUtf16(kGameInLibrary));
        if (QFileInfo(folder).isDir())
            return folder;
    }
    return {};
}

} // namespace

QString gameSaveFolder()
{
#ifdef Q_OS_WIN
    const QSettings steam(QStringLiteral("HKEY_CURRENT_USER\\Software\\Valve\\Steam"),
                          QSettings::NativeFormat);
    return gameSaveFolderOnWindows(QString::fromUtf16(kWindowsGameFolder),
                                   steam.value(QStringLiteral("SteamPath")).toString());
#else
    return gameSaveFolderIn(homeFolder());
#endif
}

QString gameSaveFolderOnWindows(const QString& fixedFolder, const QString& steamInstall)
{
    if (QFileInfo(fixedFolder).isDir() || steamInstall.isEmpty())
        return fixedFolder;
    const QString found = gameFolderIn(librariesOf(QDir::cleanPath(steamInstall)));
    if (found.isEmpty())
        return fixedFolder;
    return QDir::toNativeSeparators(found) + QDir::separator();
}

QString gameSaveFolderIn(const QString& givenHome)
{
    // The root folder as home would otherwise give "//.steam/...".
    QString home = givenHome;
    if (home.endsWith(u'/'))
        home.chop(1);
    for (const char16_t* install : kSteamInstalls) {
        const QString found = gameFolderIn(librariesOf(home + QString::fromUtf16(install)));
        if (!found.isEmpty())
            return found + u'/';
    }
    return home + QString::fromUtf16(kSteamInstalls[0]) + QString::fromUtf16(kGameInLibrary) + u'/';
}

} // namespace bindsmith
