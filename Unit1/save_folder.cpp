/*
 * Returns a fixed path chosen at compile time, without checking that the folder exists.
 */
#include "save_folder.h"

#include <QDir>

namespace bindsmith {

QString gameSaveFolder()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Sierra\\Half-Life\\cstrike\\");
#else
    return QDir::homePath() + QStringLiteral("/.steam/steam/steamapps/common/Half-Life/cstrike/");
#endif
}

} // namespace bindsmith
