#include "file_failure.h"

#include <QDir>

namespace bindsmith {

QString failureText(FileFailure failure, const QString& path)
{
    const QString shownPath = QDir::toNativeSeparators(path);
    switch (failure) {
    case FileFailure::CannotCreate:
        return withFullStop(QStringLiteral("Cannot create file ") + shownPath);
    case FileFailure::WriteError:
        return withFullStop(QStringLiteral("Stream write error"));
    case FileFailure::CannotOpen:
        return withFullStop(QStringLiteral("Cannot open file ") + shownPath);
    case FileFailure::TooLarge:
        return withFullStop(QStringLiteral("Text exceeds memo capacity"));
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
