#include "backup_store.h"

#include "file_replace.h"
#include "home_folder.h"
#include "program_data_folder.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <algorithm>
#include <limits>
#include <map>
#include <set>

namespace bindsmith {
namespace {

constexpr char kCopySuffix[] = ".copy";
constexpr char kFactsSuffix[] = ".json";
constexpr qsizetype kKeyLength = 16;
constexpr char kTimeFormat[] = "yyyyMMddTHHmmsszzz";
// A copy is read whole, as a script is; the store holds no more in all.
constexpr qint64 kMostLineEnds = std::numeric_limits<qint64>::max();

QString sourceOf(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// Stands for the source's path in the names of its copies. Windows takes
// paths in any letter case for the same file.
QString keyOf(const QString& source)
{
#ifdef Q_OS_WIN
    const QByteArray path = source.toLower().toUtf8();
#else
    const QByteArray path = source.toUtf8();
#endif
    return QString::fromLatin1(
        QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(kKeyLength));
}

// The time in a new copy's name: later than any this program gave before,
// so that the names of copies made within one millisecond still sort in the
// order they were made.
QDateTime nextCopyTime()
{
    static QDateTime last;
    QDateTime now = QDateTime::currentDateTimeUtc();
    if (last.isValid() && now <= last)
        now = last.addMSecs(1);
    last = now;
    return now;
}

QString translated(const char* text) { return QCoreApplication::translate("BackupStore", text); }

QString shownFolder(const QString& folder) { return QDir::toNativeSeparators(shownPath(folder)); }

// Why the copy's bytes did not go in.
QString writeFailureReason(FileFailure failure, const QString& folder)
{
    if (failure == FileFailure::WriteError)
        return translated(QT_TRANSLATE_NOOP(
            "BackupStore", "not all of it could be written; the disk may be full"));
    return translated(QT_TRANSLATE_NOOP("BackupStore", "nothing can be written into %1"))
        .arg(shownFolder(folder));
}

// Whether the file holds exactly the bytes: read a piece at a time into one
// buffer, so that a large copy costs no memory of its size.
bool holdsTheBytes(const QString& path, QByteArrayView bytes)
{
    constexpr qint64 kPiece = 64 * 1024;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered) || file.size() != bytes.size())
        return false;
    QByteArray piece(kPiece, Qt::Uninitialized);
    for (qint64 at = 0; at < bytes.size();) {
        const qint64 read = file.read(piece.data(), std::min(kPiece, bytes.size() - at));
        if (read <= 0 || QByteArrayView(piece.constData(), read) != bytes.sliced(at, read))
            return false;
        at += read;
    }
    return true;
}

void removeCopy(const QDir& folder, const QString& id)
{
    // The facts first: a copy without them is no longer listed.
    QFile::remove(folder.filePath(id + QLatin1String(kFactsSuffix)));
    QFile::remove(folder.filePath(id + QLatin1String(kCopySuffix)));
}

} // namespace

BackupStore::BackupStore(QString folder, int copiesPerFile, qint64 mostBytes)
    : m_folder(std::move(folder))
    , m_copiesPerFile(copiesPerFile)
    , m_mostBytes(mostBytes)
{
}

QString BackupStore::defaultFolder() { return programDataFolder() + QStringLiteral("/backups"); }

std::optional<QString> BackupStore::keep(const QString& path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const ReadResult read = readConfigFile(path, m_mostBytes, kMostLineEnds);
    if (read.failure == FileFailure::TooLarge)
        return translated(
            QT_TRANSLATE_NOOP("BackupStore", "it is larger than all the copies together may be"));
    if (read.failure)
        return translated(QT_TRANSLATE_NOOP("BackupStore", "it cannot be read"));
    return keep(path, read.bytes);
}

std::optional<QString> BackupStore::keep(const QString& path, QByteArrayView bytes)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    const QString source = sourceOf(path);
    const QString key = keyOf(source);
    const std::vector<Entry> kept = entries();
    const auto newest = std::find_if(kept.rbegin(), kept.rend(), [&key](const Entry& entry) {
        return entry.id.startsWith(key);
    });
    if (newest != kept.rend() && newest->size == bytes.size()
        && holdsTheBytes(QDir(m_folder).filePath(newest->id + kCopySuffix), bytes))
        return std::nullopt;

    if (!QDir().mkpath(m_folder))
        return translated(QT_TRANSLATE_NOOP("BackupStore", "the folder %1 cannot be made"))
            .arg(shownFolder(m_folder));
    const QDateTime made = nextCopyTime();
    const QString id = key + u'-' + made.toString(QLatin1String(kTimeFormat)) + u'-'
                       + QString::number(QRandomGenerator::global()->bounded(0x10000), 16)
                             .rightJustified(4, u'0');
    const QDir folder(m_folder);
    if (const std::optional<FileFailure> failure
        = replaceFile(folder.filePath(id + QLatin1String(kCopySuffix)), bytes)) {
        removeCopy(folder, id);
        return writeFailureReason(*failure, m_folder);
    }
    const QJsonObject facts{{QStringLiteral("source"), source},
                            {QStringLiteral("made"), made.toString(Qt::ISODateWithMs)},
                            {QStringLiteral("size"), bytes.size()}};
    if (const std::optional<FileFailure> failure
        = replaceFile(folder.filePath(id + QLatin1String(kFactsSuffix)),
                      QJsonDocument(facts).toJson(QJsonDocument::Compact))) {
        removeCopy(folder, id);
        return writeFailureReason(*failure, m_folder);
    }
    prune(id);
    return std::nullopt;
}

bool BackupStore::holdsCopyOf(const QString& path) const
{
    const QString key = keyOf(sourceOf(path));
    const std::vector<Entry> kept = entries();
    return std::any_of(kept.cbegin(), kept.cend(),
                       [&key](const Entry& entry) { return entry.id.startsWith(key); });
}

std::vector<BackupStore::Entry> BackupStore::entries() const
{
    const QDir folder(m_folder);
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Unsorted);
    std::set<QString> facts;
    for (const QFileInfo& file : files) {
        if (file.fileName().endsWith(QLatin1String(kFactsSuffix)))
            facts.insert(file.completeBaseName());
    }
    std::vector<Entry> found;
    for (const QFileInfo& file : files) {
        if (file.fileName().endsWith(QLatin1String(kCopySuffix))
            && facts.contains(file.completeBaseName()))
            found.push_back({file.completeBaseName(), file.size()});
    }
    // The name's time follows the key of the source.
    std::stable_sort(found.begin(), found.end(), [](const Entry& a, const Entry& b) {
        return QStringView(a.id).sliced(kKeyLength) < QStringView(b.id).sliced(kKeyLength);
    });
    return found;
}

void BackupStore::prune(const QString& keepId) const
{
    const QDir folder(m_folder);
    std::vector<Entry> kept = entries();
    std::map<QString, int> left; // copies of each file not yet counted, newest last
    for (const Entry& entry : kept)
        ++left[entry.id.left(kKeyLength)];
    qint64 total = 0;
    for (const Entry& entry : kept)
        total += entry.size;

    std::vector<Entry> staying;
    for (const Entry& entry : kept) {
        int& count = left[entry.id.left(kKeyLength)];
        const bool tooMany = count > m_copiesPerFile;
        --count;
        if (tooMany && entry.id != keepId) {
            removeCopy(folder, entry.id);
            total -= entry.size;
        } else {
            staying.push_back(entry);
        }
    }
    for (const Entry& entry : staying) {
        if (total <= m_mostBytes)
            break;
        if (entry.id == keepId)
            continue;
        removeCopy(folder, entry.id);
        total -= entry.size;
    }
}

std::vector<BackupCopy> BackupStore::copies() const
{
    const QDir folder(m_folder);
    std::vector<BackupCopy> listed;
    const std::vector<Entry> kept = entries();
    listed.reserve(kept.size());
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry) {
        QFile file(folder.filePath(entry->id + QLatin1String(kFactsSuffix)));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject facts = QJsonDocument::fromJson(file.readAll()).object();
        BackupCopy copy{entry->id, facts.value(QStringLiteral("source")).toString(),
                        QDateTime::fromString(facts.value(QStringLiteral("made")).toString(),
                                              Qt::ISODateWithMs),
                        entry->size};
        if (!copy.source.isEmpty() && copy.made.isValid())
            listed.push_back(std::move(copy));
    }
    std::stable_sort(listed.begin(), listed.end(),
                     [](const BackupCopy& a, const BackupCopy& b) { return a.made > b.made; });
    return listed;
}

ReadResult BackupStore::bytesOf(const BackupCopy& copy) const
{
    // A copy once kept is read whole, whatever the store now takes.
    return readConfigFile(QDir(m_folder).filePath(copy.id + QLatin1String(kCopySuffix)),
                          std::max(m_mostBytes, kMostBytes), kMostLineEnds);
}

QString noCopyQuestionText(const QString& path, const QString& reason)
{
    return translated(QT_TRANSLATE_NOOP("BackupStore",
                                        "No copy of %1 could be kept (%2). Replace it anyway?"))
        .arg(QDir::toNativeSeparators(shownPath(path)), reason);
}

bool keepCopyOrAsk(BackupStore& store, const QString& path, const NoCopyQuestion& ask)
{
    const std::optional<QString> reason = store.keep(path);
    return !reason || ask(path, *reason);
}

RestoreResult restoreCopy(BackupStore& store, const BackupCopy& copy, const NoCopyQuestion& ask,
                          const ByteWriter& writer)
{
    const ReadResult read = store.bytesOf(copy);
    if (read.failure)
        return {false, read.failure,
                QDir(store.folder()).filePath(copy.id + QLatin1String(kCopySuffix))};
    if (!keepCopyOrAsk(store, copy.source, ask))
        return {true, std::nullopt, {}};
    if (const std::optional<FileFailure> failure = writeConfigFile(copy.source, read.bytes, writer))
        return {false, failure, copy.source};
    return {};
}

} // namespace bindsmith
