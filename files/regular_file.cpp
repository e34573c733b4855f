#include "regular_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace bindsmith {

#ifdef Q_OS_UNIX

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    using State = RegularFileRead::State;
    // Without O_NONBLOCK, opening a pipe for reading waits for a writer; with
    // it, the descriptor itself says what the path is, with no gap in which
    // the file could be swapped for another.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unusable, {}};
    QFile file;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxBytes
        || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {State::Unusable, {}};
    }
    // One byte more than allowed shows a file that grew since fstat.
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes)
        return {State::Unusable, {}};
    return {State::Read, std::move(bytes)};
}

namespace {

// The regular file at the path, open for reading, or false.
bool openRegular(QFile& file, const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)
        || !file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                      QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

} // namespace

#else

namespace {

bool openRegular(QFile& file, const QString& path)
{
    file.setFileName(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

} // namespace

RegularFileRead readRegularFile(const QString& path, qint64 maxBytes)
{
    using State = RegularFileRead::State;
    const QFileInfo info(path);
    if (!info.exists())
        return {State::Missing, {}};
    QFile file(path);
    if (!info.isFile() || info.size() > maxBytes || !file.open(QIODevice::ReadOnly))
        return {State::Unusable, {}};
    QByteArray bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > maxBytes)
        return {State::Unusable, {}};
    return {State::Read, std::move(bytes)};
}

#endif

bool fileHolds(const QString& path, QByteArrayView bytes)
{
    constexpr qint64 kPiece = 64 * 1024;
    QFile file;
    if (!openRegular(file, path) || file.size() != bytes.size())
        return false;
    QByteArray piece(std::min(kPiece, qint64(bytes.size())), Qt::Uninitialized);
    const auto same = [&](qint64 at, qint64 length) {
        return file.seek(at) && file.read(piece.data(), length) == length
               && QByteArrayView(piece.constData(), length) == bytes.sliced(at, length);
    };
    const qint64 lastAt = std::max<qint64>(0, bytes.size() - kPiece);
    if (!same(lastAt, bytes.size() - lastAt))
        return false;
    for (qint64 at = 0; at < lastAt; at += kPiece) {
        if (!same(at, std::min(kPiece, lastAt - at)))
            return false;
    }
    // Nothing more than the bytes: a file that grew since its size was read.
    char more = 0;
    return file.seek(bytes.size()) && file.read(&more, 1) == 0;
}

} // namespace bindsmith
