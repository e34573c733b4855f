#include "file_replace.h"

#include "durable_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace bindsmith {
namespace {

// A save that is still running, in this program or another, has its
// temporary file open for at most a few seconds.
constexpr qint64 kLeftoverAgeSeconds = 60;

// QSaveFile puts its temporary file beside the file, named by the file's name
// followed by a full stop and six random letters (QTemporaryFile's ".XXXXXX"
// template). A name that holds six X in a row itself is a template of its
// own, and its temporary files could not be told from other files: nothing
// is removed for it.
bool hasOwnTemplate(const QString& fileName) { return fileName.contains(QStringLiteral("XXXXXX")); }

bool isLeftoverName(const QString& candidate, const QString& fileName)
{
    constexpr qsizetype kRandomPart = 6;
    if (candidate.size() != fileName.size() + 1 + kRandomPart || !candidate.startsWith(fileName)
        || candidate.at(fileName.size()) != u'.')
        return false;
    for (const QChar character : QStringView(candidate).last(kRandomPart)) {
        const char16_t code = character.unicode();
        if (!((code >= u'a' && code <= u'z') || (code >= u'A' && code <= u'Z')))
            return false;
    }
    return true;
}

// Flushes the folder's list of names to the disk: the rename that put the new
// file in place is kept only once the folder is written.
void syncFolder([[maybe_unused]] const QString& folder)
{
#ifdef Q_OS_UNIX
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    // The new file is in place whatever this answers; a folder that cannot
    // be flushed (some file systems refuse) is not a failed save.
    ::fsync(fd);
    ::close(fd);
#endif
}

} // namespace

std::optional<FileFailure> replaceFile(const QString& path, QByteArrayView bytes,
                                       const ByteWriter& writer,
                                       const BeforeReplacing& beforeReplacing)
{
    QSaveFile file(path);
    // QSaveFile falls back only when the folder refuses the temporary file
    // (EACCES) while the file itself is writable.
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly))
        return FileFailure::CannotCreate;
    if (!writer(file, bytes)) {
        file.cancelWriting(); // the temporary file goes, the old file stays
        return FileFailure::WriteError;
    }
    if (beforeReplacing) {
        // Flushed now, while what the caller waits for is written too.
        if (!flushToDisk(file)) {
            file.cancelWriting();
            return FileFailure::WriteError;
        }
        if (!beforeReplacing()) {
            file.cancelWriting();
            return FileFailure::CannotCreate;
        }
    }
    if (!file.commit()) {
        // Buffered bytes that do not fit on the disk fail here, on the way to
        // the temporary file; a failed rename leaves the old file in place.
        return file.error() == QFileDevice::WriteError ? FileFailure::WriteError
                                                       : FileFailure::CannotCreate;
    }
    // The file written is the link's target when the path is a link.
    const QString written = QFileInfo(path).canonicalFilePath();
    if (!written.isEmpty()) {
        syncFolder(QFileInfo(written).absolutePath());
        removeSaveLeftovers(written, QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds));
    }
    return std::nullopt;
}

void removeSaveLeftovers(const QString& path, const QDateTime& olderThan)
{
    const QFileInfo file(path);
    const QString fileName = file.fileName();
    if (fileName.isEmpty() || hasOwnTemplate(fileName))
        return;
    const QDir folder = file.absoluteDir();
    // Not through a name filter: the file's own name may hold the filter's
    // wildcards and brackets. Unsorted: a game's folder may hold hundreds of
    // files, and this runs after every save.
    QDirIterator names(folder.path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    while (names.hasNext()) {
        const QString name = names.nextFileInfo().fileName();
        if (!isLeftoverName(name, fileName))
            continue;
        const QFileInfo leftover(folder.filePath(name));
        if (leftover.isFile() && !leftover.isSymLink() && leftover.lastModified() < olderThan)
            QFile::remove(leftover.filePath());
    }
}

} // namespace bindsmith
