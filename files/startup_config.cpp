#include "startup_config.h"

#include "byte_view.h"
#include "config_codec.h"
#include "config_file.h"
#include "file_replace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>
#include <string_view>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace bindsmith {
namespace {

constexpr char kFileName[] = "userconfig.cfg";
constexpr char kGameConfigName[] = "config.cfg";
// As large a file as the copies may hold: one larger could not be kept.
constexpr qint64 kMostBytes = BackupStore::kMostBytes;
constexpr qint64 kMostLineEnds = std::numeric_limits<qint64>::max();
// How often a change is made anew when another program changed the file
// between its reading and its replacing: a program appending a line now and
// then gives way at the second; one that never stops is not waited for.
constexpr int kAttempts = 3;

QByteArrayView bytesOf(const std::string& text)
{
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// Whether a path lies inside a folder, both taken as they really are on the
// disk (links followed).
bool liesInside(const QString& path, const QString& folder)
{
    const QString real = QFileInfo(path).canonicalFilePath();
    const QString realFolder = QFileInfo(folder).canonicalFilePath();
    return !real.isEmpty() && !realFolder.isEmpty()
           && real.startsWith(realFolder + u'/', Qt::CaseSensitive);
}

// Whether the path names a pipe (FIFO), not a device or socket.
bool isPipe([[maybe_unused]] const QString& path)
{
#ifdef Q_OS_UNIX
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
#else
    return false;
#endif
}

} // namespace

StartupConfig::StartupConfig(QString gameFolder, BackupStore& backups, ByteWriter writer)
    : m_gameFolder(std::move(gameFolder))
    , m_backups(backups)
    , m_writer(std::move(writer))
{
}

QString StartupConfig::filePath() const { return m_gameFolder + QLatin1String(kFileName); }

QString StartupConfig::gameConfigPath() const
{
    return m_gameFolder + QLatin1String(kGameConfigName);
}

std::optional<QByteArray> StartupConfig::scriptFileOf(const QString& configName)
{
    return encodeLine(QString(configName + QStringLiteral(".cfg")), typedTextEncoding());
}

StartupLines StartupConfig::linesFor(const QByteArray& scriptFile)
{
    const QFileInfo info(filePath());
    const bool exists = info.exists();
    const qint64 size = exists ? info.size() : -1;
    const QDateTime modified = exists ? info.lastModified() : QDateTime();
    const bool fileUnchanged = m_look.valid && m_look.exists == exists && m_look.size == size
                               && m_look.modified == modified;
    if (fileUnchanged && m_look.scriptFile == scriptFile)
        return m_look.lines;

    if (!fileUnchanged) {
        m_look = {exists, size, modified, {}, {}, {}, true};
        if (info.isFile()) {
            ReadResult read = readConfigFile(filePath(), kMostBytes, kMostLineEnds);
            if (!read.failure)
                m_look.bytes = std::move(read.bytes);
        }
    }
    m_look.scriptFile = scriptFile;
    m_look.lines = m_look.bytes.isEmpty()
                       ? StartupLines()
                       : startupLinesIn(viewOf(m_look.bytes), viewOf(scriptFile));
    return m_look.lines;
}

StartupConfig::Current StartupConfig::read() const
{
    const QString path = filePath();
    const QFileInfo info(path);
    if (info.isSymLink() && !info.exists())
        return {true, {}, FileFailure::BrokenLink};
    if (info.isSymLink() && !liesInside(path, m_gameFolder))
        return {true, {}, FileFailure::LinkOutside};
    if (!info.exists())
        return {false, {}, std::nullopt};
    if (info.isDir())
        return {true, {}, FileFailure::Folder};
    if (!info.isFile())
        return {true, {}, isPipe(path) ? FileFailure::Pipe : FileFailure::Device};
    if (!info.permissions().testFlag(QFileDevice::WriteOwner))
        return {true, {}, FileFailure::ReadOnly};
    ReadResult read = readConfigFile(path, kMostBytes, kMostLineEnds);
    return {true, std::move(read.bytes), read.failure};
}

StartupConfig::Change StartupConfig::write(QByteArrayView bytes, bool remove,
                                           const Current& current, PendingCopy& copy,
                                           const NoCopyQuestion& ask) const
{
    using Outcome = Change::Outcome;
    const FileAsRead asRead{current.exists, current.bytes};
    bool declined = false;
    const auto copyKept = [&] {
        const std::optional<QString> reason = copy.wait();
        declined = reason && !ask(filePath(), *reason);
        return !declined;
    };
    std::optional<FileFailure> failure;
    if (remove) {
        if (copyKept()) {
            if (!isAsRead(filePath(), asRead))
                failure = FileFailure::ChangedMeanwhile;
            else if (!QFile::remove(filePath()))
                failure = FileFailure::CannotCreate;
        }
    } else {
        // The new bytes are written beside the file while its copy is kept,
        // and take its place only while it holds what was read.
        failure = replaceFile(filePath(), bytes, m_writer, asRead, copyKept);
    }
    if (declined)
        return {Outcome::Declined, std::nullopt};
    if (failure)
        return {Outcome::Failed, failure};
    return {Outcome::Written, std::nullopt};
}

StartupConfig::Change StartupConfig::tick(const QByteArray& scriptFile, const NoCopyQuestion& ask)
{
    Change change;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        change = tickOnce(scriptFile, ask);
        if (change.failure != FileFailure::ChangedMeanwhile)
            break;
    }
    return change;
}

StartupConfig::Change StartupConfig::untick(const QByteArray& scriptFile, const NoCopyQuestion& ask)
{
    Change change;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        change = untickOnce(scriptFile, ask);
        if (change.failure != FileFailure::ChangedMeanwhile)
            break;
    }
    return change;
}

StartupConfig::Change StartupConfig::tickOnce(const QByteArray& scriptFile,
                                              const NoCopyQuestion& ask)
{
    using Outcome = Change::Outcome;
    Current current = read();
    if (current.failure)
        return {Outcome::Failed, current.failure};
    const StartupLines lines = startupLinesIn(viewOf(current.bytes), viewOf(scriptFile));
    if (!lines.runsScript()) {
        if (const std::optional<UnreadEnd> end = gameStopsReading(viewOf(current.bytes)))
            return {Outcome::Unread, std::nullopt, end};
    }
    const std::string added
        = startupLinesToAdd(viewOf(current.bytes), viewOf(scriptFile), !current.exists, lines);
    if (added.empty())
        return {Outcome::Unchanged, std::nullopt};

    // The script will change the game's own settings at every start from now
    // on: what they were before is kept once.
    if (!m_gameConfigKept) {
        if (!m_backups.holdsCopyOf(gameConfigPath())
            && !keepCopyOrAsk(m_backups, gameConfigPath(), ask))
            return {Outcome::Declined, std::nullopt};
        m_gameConfigKept = true;
    }
    // The lines go after the bytes read, into the room the read left behind
    // them: a file of megabytes is not copied for a line or two.
    const qsizetype readSize = current.bytes.size();
    QByteArray written = std::move(current.bytes);
    written.append(added.data(), static_cast<qsizetype>(added.size()));
    // What was read is the start of what is written, which outlives the
    // copy kept of the file as it is on the disk (a file not there yet has
    // nothing to keep).
    current.bytes = QByteArray::fromRawData(written.constData(), readSize);
    PendingCopy copy = m_backups.keepAside(filePath(), current.bytes);
    return write(written, false, current, copy, ask);
}

StartupConfig::Change StartupConfig::untickOnce(const QByteArray& scriptFile,
                                                const NoCopyQuestion& ask)
{
    using Outcome = Change::Outcome;
    const Current current = read();
    if (current.failure)
        return {Outcome::Failed, current.failure};
    if (!current.exists)
        return {Outcome::Unchanged, std::nullopt};
    const StartupRemoval removal = withoutStartupLines(viewOf(current.bytes), viewOf(scriptFile));
    if (!removal.madeByTicking && viewOf(current.bytes) == removal.file)
        return {Outcome::Unchanged, std::nullopt};
    PendingCopy copy = m_backups.keepAside(filePath(), current.bytes);
    return write(bytesOf(removal.file), removal.madeByTicking, current, copy, ask);
}

} // namespace bindsmith
