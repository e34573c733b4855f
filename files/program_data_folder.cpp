#include "program_data_folder.h"

#include "home_folder.h"

#include <QDir>

#ifdef Q_OS_WIN
#include <shlobj.h>
#endif

namespace bindsmith {

std::optional<QString> roamingAppDataFolder()
{
#ifdef Q_OS_WIN
    PWSTR roaming = nullptr;
    std::optional<QString> folder;
    if (SUCCEEDED(
            SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_DEFAULT, nullptr, &roaming)))
        folder = QDir::cleanPath(QDir::fromNativeSeparators(QString::fromWCharArray(roaming)));
    CoTaskMemFree(roaming);
    return folder;
#else
    return std::nullopt;
#endif
}

QString programDataFolder()
{
    if (const std::optional<QString> roaming = roamingAppDataFolder())
        return *roaming + QStringLiteral("/bindsmith");
    // The data home must be an absolute path; a relative one is ignored, as
    // the XDG base directories ask.
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome))
        return QDir::cleanPath(dataHome + QStringLiteral("/bindsmith"));
    return QDir::cleanPath(homeFolder() + QStringLiteral("/.local/share/bindsmith"));
}

} // namespace bindsmith
