#include "file_replace.h"

#include "config_file.h"
#include "durable_file.h"
#include "regular_file.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

#include <mutex>
#include <set>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <qt_windows.h>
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

// The system's words for a full disk, as the toolkit gives them in a file's
// errorString() when a write fails so.
bool saysDiskIsFull(const QString& errorString)
{
#ifdef Q_OS_WIN
    return errorString == qt_error_string(ERROR_DISK_FULL)
           || errorString == qt_error_string(ERROR_HANDLE_DISK_FULL);
#else
    return errorString == qt_error_string(ENOSPC);
#endif
}

// Why the bytes did not all reach the file: a full disk when the system said
// so, or when the disk has less room left than they need; otherwise a write
// error of another kind.
FileFailure writeFailureOf(const QFileDevice& file, const QString& path, qint64 needed)
{
    if (file.error() == QFileDevice::ResourceError || saysDiskIsFull(file.errorString()))
        return FileFailure::NoSpace;
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < needed)
        return FileFailure::NoSpace;
    return FileFailure::WriteError;
}

// Whether QSaveFile, its direct-write fallback on, may write the file at the
// path in place when no temporary file can be made beside it: only on Unix,
// for a file that is there and may be written (through a link, the link's
// target), the folder refusing the temporary file (EACCES).
bool mayWriteInPlace(const QString& path)
{
#ifdef Q_OS_UNIX
    const QFileInfo file(path);
    return file.isFile() && file.isWritable();
#else
    Q_UNUSED(path)
    return false;
#endif
}

std::optional<FileFailure> replaceChecked(const QString& path, QByteArrayView bytes,
                                          const ByteWriter& writer,
                                          const std::optional<FileAsRead>& asRead,
                                          const BeforeReplacing& beforeReplacing);

// Whether the file is saved for the first time since the program started:
// what cut-off saves left beside it is looked for then. They are left by a
// run that ended half-way through a save, and a folder of hundreds of files
// is not listed at every save of a script.
bool firstSaveInThisRun(const QString& file)
{
    static std::mutex guard;
    static std::set<QString> saved;
    const std::lock_guard lock(guard);
    return saved.insert(file).second;
}

} // namespace

std::optional<FileFailure> replaceFile(const QString& path, QByteArrayView bytes,
                                       const ByteWriter& writer,
                                       const BeforeReplacing& beforeReplacing)
{
    return replaceChecked(path, bytes, writer, std::nullopt, beforeReplacing);
}

std::optional<FileFailure> replaceFile(const QString& path, QByteArrayView bytes,
                                       const ByteWriter& writer, const FileAsRead& asRead,
                                       const BeforeReplacing& beforeReplacing)
{
    return replaceChecked(path, bytes, writer, asRead, beforeReplacing);
}

bool isAsRead(const QString& path, const FileAsRead& asRead)
{
    const QFileInfo info(path);
    if (!asRead.exists)
        return !info.exists() && !info.isSymLink();
    return info.isFile() && info.size() == asRead.bytes.size() && fileHolds(path, asRead.bytes);
}

namespace {

std::optional<FileFailure> replaceChecked(const QString& path, QByteArrayView bytes,
                                          const ByteWriter& writer,
                                          const std::optional<FileAsRead>& asRead,
                                          const BeforeReplacing& beforeReplacing)
{
    QSaveFile file(path);
    // The file is written in place only when no temporary file can be made
    // beside it, and opening it so cuts it to nothing at once. So it is
    // opened without that fallback first; failing that, what must be on the
    // disk first (a copy of it) and the look at whether another program
    // changed it come before it is opened in place, instead of after the new
    // bytes are written as below.
    bool checkedBeforeOpening = false;
    if (!file.open(QIODevice::WriteOnly)) {
        if (!mayWriteInPlace(path))
            return FileFailure::CannotCreate;
        if (beforeReplacing && !beforeReplacing())
            return FileFailure::CannotCreate;
        if (asRead && !isAsRead(path, *asRead))
            return FileFailure::ChangedMeanwhile;
        checkedBeforeOpening = true;
        // Should the folder take the temporary file by now, the old file
        // stays until the rename as usual; the checks just made stand.
        file.setDirectWriteFallback(true);
        if (!file.open(QIODevice::WriteOnly))
            return FileFailure::CannotCreate;
    }
    if (!writer(file, bytes)) {
        const FileFailure failure = writeFailureOf(file, path, bytes.size());
        // The temporary file goes, the old file stays (in place, it is left
        // cut short).
        file.cancelWriting();
        return failure;
    }
    // What reached the disk is looked at before the rename, not taken from
    // one answer: the toolkit's commit() can fail to write its buffered bytes
    // (on a full disk), note the error and still rename the temporary file,
    // empty, over the old one. So the bytes are flushed here, and the file
    // must then hold all of them with no error noted on the way.
    if (!file.flush() || file.error() != QFileDevice::NoError || file.size() != bytes.size()) {
        const FileFailure failure = writeFailureOf(file, path, bytes.size());
        file.cancelWriting();
        return failure;
    }
    if (beforeReplacing && !checkedBeforeOpening) {
        // On their way to the disk now, while what the caller waits for is
        // written and the file is looked at; the commit's flush makes them
        // last.
        if (!startWritingOut(file)) {
            file.cancelWriting();
            return FileFailure::WriteError;
        }
        if (!beforeReplacing()) {
            file.cancelWriting();
            return FileFailure::CannotCreate;
        }
    }
    // Looked at last, after the copy too: another program may have changed
    // the file meanwhile.
    if (asRead && !checkedBeforeOpening && !isAsRead(path, *asRead)) {
        file.cancelWriting();
        return FileFailure::ChangedMeanwhile;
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
        flushFolder(QFileInfo(written).absolutePath());
        if (firstSaveInThisRun(written))
            removeSaveLeftovers(written,
                                QDateTime::currentDateTimeUtc().addSecs(-kLeftoverAgeSeconds));
    }
    return std::nullopt;
}

} // namespace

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
