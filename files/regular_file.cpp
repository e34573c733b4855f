#include "regular_file.h"

#include <QFile>
#include <QFileInfo>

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

#else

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

} // namespace bindsmith
