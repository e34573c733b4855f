#include "config_file.h"

#include "file_replace.h"
#include "windows_file_names.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <memory>

#ifdef Q_OS_UNIX
#include "device_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bindsmith {
namespace {

constexpr qint64 kReadChunk = 256 * 1024;

// A path that names something other than a file or a folder: a pipe, a
// socket or a device. Renaming a new file over it would take its place
// instead of writing into it.
bool isSpecialFile(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile() && !info.isDir();
}

// CR LF, a lone CR and a lone LF each end one line.
qsizetype lineEndCount(const QByteArray& bytes)
{
    return bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n");
}

// The file at the path, open for reading; null when it cannot be read.
#ifdef Q_OS_UNIX
std::unique_ptr<QIODevice> openForReading(const QString& path)
{
    // Opening a pipe without O_NONBLOCK waits until a program writes into it.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    if (!S_ISREG(status.st_mode))
        return std::make_unique<DeviceFile>(fd, S_ISFIFO(status.st_mode), QIODevice::ReadOnly);
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return nullptr;
    }
    return file;
}
#else
std::unique_ptr<QIODevice> openForReading(const QString& path)
{
    auto file = std::make_unique<QFile>(path);
    if (!file->open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return nullptr;
    return file;
}
#endif

std::optional<FileFailure> writeInPlace(const QString& path, QByteArrayView bytes,
                                        const ByteWriter& writer)
{
#ifdef Q_OS_UNIX
    // Without O_NONBLOCK, opening a pipe for writing waits until a program
    // reads from it; with it, a pipe nobody reads fails at once (ENXIO).
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return FileFailure::CannotCreate;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) {
        // Swapped for a file since it was looked at: it is not written over
        // without truncating it.
        ::close(fd);
        return FileFailure::CannotCreate;
    }
    DeviceFile file(fd, S_ISFIFO(status.st_mode), QIODevice::WriteOnly);
#else
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileFailure::CannotCreate;
#endif
    if (!writer(file, bytes))
        return FileFailure::WriteError;
    return std::nullopt;
}

} // namespace

bool isPlainFileName(const QString& name)
{
#ifdef Q_OS_WIN
    return windowsTakesFileName(QString(name + QStringLiteral(".cfg")));
#else
    // "." and ".." are plain too: with ".cfg" after them they name "..cfg"
    // and "...cfg" in the folder, not the folder or the one above it.
    const auto forbidden = [](QChar character) { return character == u'/' || character == u'\0'; };
    return std::none_of(name.cbegin(), name.cend(), forbidden);
#endif
}

bool writeBytes(QIODevice& file, QByteArrayView bytes)
{
    return file.write(bytes.data(), bytes.size()) == bytes.size();
}

ReadResult readConfigFile(const QString& path, qint64 capacity, qint64 lineCapacity)
{
    const std::unique_ptr<QIODevice> file = openForReading(path);
    if (!file)
        return {{}, FileFailure::CannotOpen};
    // A regular file's size is known; a pipe or device reports none, and only
    // reading it shows how much it holds.
    const qint64 size = file->size();
    if (size > capacity)
        return {{}, FileFailure::TooLarge};

    QByteArray bytes;
    bytes.reserve(size + kReadChunk);
    for (;;) {
        const qint64 room = std::min(kReadChunk, capacity + 1 - bytes.size());
        const qsizetype start = bytes.size();
        bytes.resize(start + room);
        const qint64 read = file->read(bytes.data() + start, room);
        if (read < 0)
            return {{}, FileFailure::CannotOpen};
        bytes.truncate(start + read);
        if (bytes.size() > capacity)
            return {{}, FileFailure::TooLarge};
        if (read == 0)
            break;
    }
    // No more line ends than bytes: counting them is needed only when the
    // capacity is below the size.
    if (lineCapacity < bytes.size() && lineEndCount(bytes) > lineCapacity)
        return {{}, FileFailure::TooLarge};
    return {std::move(bytes), std::nullopt};
}

std::optional<FileFailure> writeConfigFile(const QString& path, QByteArrayView bytes,
                                           const ByteWriter& writer,
                                           const BeforeReplacing& beforeReplacing)
{
#ifdef Q_OS_WIN
    // Windows would write another file than the one named ("name." as
    // "name"), or a device.
    if (!windowsTakesFileName(QFileInfo(path).fileName()))
        return FileFailure::CannotCreate;
#endif
    if (!isSpecialFile(path))
        return replaceFile(path, bytes, writer, beforeReplacing);
    if (beforeReplacing && !beforeReplacing())
        return FileFailure::CannotCreate;
    return writeInPlace(path, bytes, writer);
}

} // namespace bindsmith
