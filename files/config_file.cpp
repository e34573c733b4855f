#include "config_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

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

std::optional<FileFailure> replaceAtomically(const QString& path, QByteArrayView bytes,
                                             const ByteWriter& writer)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FileFailure::CannotCreate;
    if (!writer(file, bytes)) {
        file.cancelWriting(); // the temporary file goes, the old file stays
        return FileFailure::WriteError;
    }
    if (!file.commit()) {
        // Buffered bytes that do not fit on the disk fail here, on the way to
        // the temporary file; a failed rename leaves the old file in place.
        return file.error() == QFileDevice::WriteError ? FileFailure::WriteError
                                                       : FileFailure::CannotCreate;
    }
    return std::nullopt;
}

std::optional<FileFailure> writeInPlace(const QString& path, QByteArrayView bytes,
                                        const ByteWriter& writer)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return FileFailure::CannotCreate;
    if (!writer(file, bytes))
        return FileFailure::WriteError;
    return std::nullopt;
}

// CR LF, a lone CR and a lone LF each end one line.
qsizetype lineEndCount(const QByteArray& bytes)
{
    return bytes.count('\n') + bytes.count('\r') - bytes.count("\r\n");
}

} // namespace

bool isPlainFileName(const QString& name)
{
    if (name == u"." || name == u"..")
        return false;
#ifdef Q_OS_WIN
    const auto forbidden = [](QChar character) {
        return character.unicode() < 32 || QStringView(u"/\\:*?\"<>|").contains(character);
    };
#else
    const auto forbidden = [](QChar character) { return character == u'/' || character == u'\0'; };
#endif
    return std::none_of(name.cbegin(), name.cend(), forbidden);
}

bool writeBytes(QIODevice& file, QByteArrayView bytes)
{
    return file.write(bytes.data(), bytes.size()) == bytes.size();
}

ReadResult readConfigFile(const QString& path, qint64 capacity, qint64 lineCapacity)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {{}, FileFailure::CannotOpen};
    // A regular file's size is known; a pipe or device reports none, and only
    // reading it shows how much it holds.
    const qint64 size = file.size();
    if (size > capacity)
        return {{}, FileFailure::TooLarge};

    QByteArray bytes;
    bytes.reserve(size + kReadChunk);
    for (;;) {
        const qint64 room = std::min(kReadChunk, capacity + 1 - bytes.size());
        const qsizetype start = bytes.size();
        bytes.resize(start + room);
        const qint64 read = file.read(bytes.data() + start, room);
        if (read < 0)
            return {{}, FileFailure::CannotOpen};
        bytes.truncate(start + read);
        if (bytes.size() > capacity)
            return {{}, FileFailure::TooLarge};
        if (read == 0)
            break;
    }
    if (lineEndCount(bytes) > lineCapacity)
        return {{}, FileFailure::TooLarge};
    return {std::move(bytes), std::nullopt};
}

std::optional<FileFailure> writeConfigFile(const QString& path, QByteArrayView bytes,
                                           const ByteWriter& writer)
{
    return isSpecialFile(path) ? writeInPlace(path, bytes, writer)
                               : replaceAtomically(path, bytes, writer);
}

} // namespace bindsmith
