#include "file_failure.h"

#include "home_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace bindsmith {

QString failureText(FileFailure failure, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(shownPath(path));
    // In the player's language, when the program has a translation for it.
    switch (failure) {
    case FileFailure::CannotCreate:
        return withFullStop(
            QCoreApplication::translate("FileFailure", "Cannot create file %1").arg(shown));
    case FileFailure::WriteError:
        return withFullStop(QCoreApplication::translate("FileFailure", "Stream write error"));
    case FileFailure::CannotOpen:
        return withFullStop(
            QCoreApplication::translate("FileFailure", "Cannot open file %1").arg(shown));
    case FileFailure::TooLarge:
        return withFullStop(
            QCoreApplication::translate("FileFailure", "Text exceeds memo capacity"));
    case FileFailure::NoSpace:
        return withFullStop(QCoreApplication::translate("FileFailure",
                                                        "There is no space left on the disk: %1 "
                                                        "could not be written")
                                .arg(shown));
    }
    return {};
}

QString withFullStop(QString text)
{
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    return text;
}

} // namespace bindsmith
