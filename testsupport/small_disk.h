#pragma once

// A real full disk for the tests of what the program does when a write does
// not fit, and a writer that fails as writing onto one does, for the runs
// that cannot mount a file system.

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#endif

namespace bindsmith::testing {

// A file system of its own, small, mounted for as long as this lives: a
// tmpfs on Linux when the test runs as root, on a temporary folder of its own
// or on the folder given, which must exist (a store's folder that alone is to
// be full). Elsewhere, or when mounting is refused, it is not mounted and
// skipReason() says why.
class SmallDisk final {
public:
    static constexpr qint64 kSize = 1024 * 1024;

    explicit SmallDisk(qint64 size = kSize, const QString& on = {})
        : m_folder(on.isEmpty() ? m_own.path() : on)
    {
#ifdef Q_OS_LINUX
        if (on.isEmpty() && !m_own.isValid()) {
            m_skipReason = QStringLiteral("no temporary folder to mount on");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(size);
        if (::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs", 0,
                    options.constData())
            != 0) {
            m_skipReason = QStringLiteral("a tmpfs cannot be mounted here (%1): run the test as "
                                          "root on Linux to write onto a real full disk")
                               .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
#else
        Q_UNUSED(size);
        m_skipReason = QStringLiteral("a small file system is mounted only on Linux");
#endif
    }
    ~SmallDisk()
    {
#ifdef Q_OS_LINUX
        // Lazily: a file a failed test left open keeps no mount behind.
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
#endif
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool isMounted() const { return m_mounted; }
    QString skipReason() const { return m_skipReason; }
    QString path() const { return m_folder; }
    QString filePath(const QString& name) const { return QDir(m_folder).filePath(name); }

    // Fills the room left with a file of its own, so that the next write
    // into the file system fails for want of space; true when it is full.
    bool fill() const
    {
#ifdef Q_OS_LINUX
        const int fd = ::open(QFile::encodeName(filePath(QStringLiteral(".filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const QByteArray block(4096, 'f');
        // A last block that fits only in part is written in part; the
        // next one then finds no room at all.
        while (::write(fd, block.constData(), block.size()) >= 0) {
        }
        const bool full = errno == ENOSPC;
        ::close(fd);
        return full;
#else
        return false;
#endif
    }

    // Makes room again.
    void empty() const { QFile::remove(filePath(QStringLiteral(".filler"))); }

private:
    QTemporaryDir m_own;
    QString m_folder;
    bool m_mounted = false;
    QString m_skipReason;
};

// Whether writeOntoFullDisk() fails with the system's own "no space" error,
// as a real full disk does: where /dev/full stands in for the disk.
inline bool simulatedFullDiskSaysSo()
{
#ifdef Q_OS_UNIX
    return QFileInfo::exists(QStringLiteral("/dev/full"));
#else
    return false;
#endif
}

// Writes the bytes as onto a full disk. The write into the file answers that
// every byte went in, as the toolkit's buffered write does; the bytes held
// back fail when they are flushed, with the system's "No space left on
// device" (the file's descriptor now leads to /dev/full), and the file itself
// keeps none of them. Where there is no /dev/full the file is left empty and
// the write still answers that all went in.
inline bool writeOntoFullDisk(QIODevice& device, QByteArrayView bytes)
{
#ifdef Q_OS_UNIX
    auto* file = qobject_cast<QFileDevice*>(&device);
    if (file && file->handle() >= 0 && simulatedFullDiskSaysSo()) {
        const int full = ::open("/dev/full", O_WRONLY | O_CLOEXEC);
        if (full >= 0 && ::dup2(full, file->handle()) >= 0) {
            ::close(full);
            // More than the toolkit's buffer holds fails here already, as it
            // does on a full disk.
            return device.write(bytes.data(), bytes.size()) == bytes.size();
        }
    }
#endif
    Q_UNUSED(device);
    Q_UNUSED(bytes);
    return true;
}

} // namespace bindsmith::testing
