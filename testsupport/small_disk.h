#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <optional>

#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#endif

namespace bindsmith::testing {

// A small file system of its own (a tmpfs) mounted on a folder, for the tests
// that must meet a really full disk: a simulated one cannot show what the
// toolkit and the system report when the room runs out. Mounting needs root;
// elsewhere `unavailable()` says why there is none and the test skips. The
// file system goes with this object, whatever the test's outcome.
class SmallDisk {
public:
    // Mounts a file system of `bytes` on the folder, which must exist; an
    // empty folder gives one of this object's own.
    explicit SmallDisk(qint64 bytes, const QString& on = {})
        : m_folder(on.isEmpty() ? m_own.path() : on)
    {
#ifdef Q_OS_LINUX
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("bindsmith-test", QFile::encodeName(m_folder).constData(), "tmpfs",
                    MS_NOSUID | MS_NODEV, options.constData())
            == 0)
            m_mounted = true;
        else
            m_why = QStringLiteral("no small file system can be mounted here: ")
                    + QString::fromLocal8Bit(std::strerror(errno));
#else
        Q_UNUSED(bytes);
        m_why = QStringLiteral("small file systems are mounted on Linux only");
#endif
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk()
    {
#ifdef Q_OS_LINUX
        // Lazily: a file a test left open must not keep the mount in place.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
    }

    // Why there is no small file system, or nothing when it is mounted.
    std::optional<QString> unavailable() const
    {
        return m_mounted ? std::nullopt : std::optional<QString>(m_why);
    }
    const QString& folder() const { return m_folder; }

    // Fills the file system to its last byte with a file of its own; false
    // when it did not fill.
    bool fill() const
    {
        QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return false;
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
        // The last block that did not fit whole: byte by byte.
        while (filler.write("f", 1) == 1) {
        }
        return filler.error() == QFileDevice::ResourceError
               || filler.error() == QFileDevice::WriteError;
    }

    // Makes room again.
    void empty() const { QFile::remove(QDir(m_folder).filePath(QStringLiteral("filler"))); }

private:
    QTemporaryDir m_own;
    QString m_folder;
    bool m_mounted = false;
    QString m_why;
};

} // namespace bindsmith::testing
