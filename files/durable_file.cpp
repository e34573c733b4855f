/*
 * Gets a file's bytes onto the disk and puts names on them by asking the system directly, since
 * Qt's own calls stop at the system's cache. A new file is filled and flushed through
 * writeFlushed(), which tries a clone first and falls back to plain writing. For the result to
 * outlast a crash, the order is to flush the bytes, then rename with renameOver(), then flush the
 * folder. linkAsCopy() keeps old bytes under a second name and has to run before that rename. No
 * state is kept between calls, and failures come back as false, except in flushFolder(), which
 * reports nothing.
 */
#include "durable_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <linux/fs.h>
#include <sys/ioctl.h>
#endif
#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#endif

namespace bindsmith {

bool flushToDisk(QFileDevice& file)
{
    // Qt's buffer has to be emptied first: the system call below sees only what has reached the
    // descriptor.
    if (!file.flush())
        return false;
#if defined(Q_OS_LINUX)
    return ::fdatasync(file.handle()) == 0;
#elif defined(Q_OS_UNIX)
    return ::fsync(file.handle()) == 0;
#elif defined(Q_OS_WIN)
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(file.handle()));
    return handle != INVALID_HANDLE_VALUE && FlushFileBuffers(handle) != 0;
#else
    return true;
#endif
}

bool startWritingOut(QFileDevice& file)
{
#ifdef Q_OS_LINUX
    // Offset 0 with length 0 covers the file from its start to its end. Neither the file's size
    // nor the disk's cache is flushed by this call, so success here does not yet mean the bytes
    // are durable.
    return file.flush() && ::sync_file_range(file.handle(), 0, 0, SYNC_FILE_RANGE_WRITE) == 0;
#else
    return flushToDisk(file);
#endif
}

namespace {

// Shares the blocks of the file at the path with the empty file, where the
// file system offers it (Btrfs, XFS); false when it does not.
bool cloneInto([[maybe_unused]] QFile& file, [[maybe_unused]] const QString& from,
               [[maybe_unused]] qint64 size)
{
#ifdef Q_OS_LINUX
    const int source = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (source < 0)
        return false;
    struct stat facts {};
    // Only the length is compared, not the content: the caller answers for the two files holding
    // the same bytes.
    const bool cloned = ::fstat(source, &facts) == 0 && facts.st_size == size
                        && ::ioctl(file.handle(), FICLONE, source) == 0;
    ::close(source);
    return cloned;
#else
    return false;
#endif
}

} // namespace

bool writeFlushed(QFile& file, QByteArrayView bytes, const QString& cloneFrom)
{
    const qint64 size = bytes.size();
    bool cloned = !cloneFrom.isEmpty() && cloneInto(file, cloneFrom, size);
    // The source can change length between the check in cloneInto() and the clone itself, so the
    // result is measured again.
    if (cloned && file.size() != size) {
        // A clone cut short is no copy: the bytes go in as written ones.
        cloned = false;
        if (!file.resize(0))
            return false;
    }
    if (!cloned) {
        // A write may take only part: of 10 bytes, if 6 are taken, the next round offers the 4
        // from offset 6. Empty input skips the loop and is still flushed.
        for (qint64 at = 0; at < size;) {
            const qint64 written = file.write(bytes.data() + at, size - at);
            if (written <= 0)
                return false;
            at += written;
        }
    }
    // Looked at after the flush: the room for the bytes may be found missing
    // only there.
    return flushToDisk(file) && file.error() == QFileDevice::NoError && file.size() == size;
}

bool renameOver(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    const QString native = QDir::toNativeSeparators(from);
    const QString nativeTo = QDir::toNativeSeparators(to);
    return MoveFileExW(reinterpret_cast<const wchar_t*>(native.utf16()),
                       reinterpret_cast<const wchar_t*>(nativeTo.utf16()),
                       MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
           != 0;
#else
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
#endif
}

bool linkAsCopy([[maybe_unused]] const QString& from, [[maybe_unused]] const QString& to)
{
#ifdef Q_OS_UNIX
    // The file itself, not a link to it: a link's target is what a save
    // replaces.
    const QFileInfo info(from);
    const QString file = info.canonicalFilePath();
    if (file.isEmpty())
        return false;
    const QByteArray fileName = QFile::encodeName(file);
    const QByteArray folderName = QFile::encodeName(QFileInfo(file).absolutePath());
    const QByteArray toName = QFile::encodeName(to);
    const int handle = ::open(fileName.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (handle < 0)
        return false;
    struct stat facts {};
    // The order matters: the link is made last, so a failed check or flush leaves no new name
    // behind.
    bool linked = ::fstat(handle, &facts) == 0 && S_ISREG(facts.st_mode) && facts.st_nlink == 1
                  && ::faccessat(AT_FDCWD, folderName.constData(), W_OK | X_OK, AT_EACCESS) == 0
                  && ::fdatasync(handle) == 0
                  && ::linkat(AT_FDCWD, fileName.constData(), AT_FDCWD, toName.constData(), 0) == 0;
    if (linked) {
        // Another program may have put another file under the name since it
        // was opened.
        struct stat made {};
        // Exactly 2 names are expected, the old and the new; a third would let another program
        // write into these bytes.
        if (::stat(toName.constData(), &made) != 0 || made.st_dev != facts.st_dev
            || made.st_ino != facts.st_ino || made.st_nlink != 2) {
            ::unlink(toName.constData());
            linked = false;
        }
    }
    ::close(handle);
    return linked;
#else
    return false;
#endif
}

bool systemGivesSecondNames()
{
#ifdef Q_OS_UNIX
    return true;
#else
    return false;
#endif
}

bool isSameFile([[maybe_unused]] const QString& first, [[maybe_unused]] const QString& second)
{
#ifdef Q_OS_UNIX
    struct stat a {};
    struct stat b {};
    // stat() follows links, so a symbolic link and its target count as the same file. A path that
    // cannot be looked up gives false.
    return ::stat(QFile::encodeName(first).constData(), &a) == 0
           && ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev
           && a.st_ino == b.st_ino;
#else
    return false;
#endif
}

void flushFolder([[maybe_unused]] const QString& folder)
{
#ifdef Q_OS_UNIX
    const int fd
        = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
#endif
}

} // namespace bindsmith
