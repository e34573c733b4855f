#include "backup_store.h"

#include "durable_file.h"
#include "home_folder.h"
#include "program_data_folder.h"
#include "regular_file.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <new>
#include <set>

namespace bindsmith {
namespace {

constexpr char kCopySuffix[] = ".copy";
constexpr char kSourceSuffix[] = ".source";
// Beside each copy of an earlier version: where it came from, when, its size.
constexpr char kFactsSuffix[] = ".json";
// A copy or a source record on its way in, under a name of its own.
constexpr char kPartialSuffix[] = ".partial";
constexpr qsizetype kKeyLength = 16;
constexpr char kTimeFormat[] = "yyyyMMddTHHmmsszzz";
constexpr qsizetype kTimeLength = 18;
// "<key>-<time>-": what every copy's name starts with.
constexpr qsizetype kNumberAt = kKeyLength + 1 + kTimeLength + 1;
// A copy is read whole, as a script is; the store holds no more in all.
constexpr qint64 kMostLineEnds = std::numeric_limits<qint64>::max();
// A copy being written, in this program or another, has its partial file
// for at most a few seconds.
constexpr qint64 kPartialAgeSeconds = 60;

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

// The time in a new copy's name: later than any this program gave before.
QDateTime nextCopyTime()
{
    static QDateTime last;
    QDateTime now = QDateTime::currentDateTimeUtc();
    if (last.isValid() && now <= last && now.secsTo(last) < 1)
        now = last.addMSecs(1);
    last = now;
    return now;
}

// The number of the digits, or -1 when they are not all digits or too many.
qint64 digitsValue(QStringView digits)
{
    constexpr qsizetype kMostDigits = 15;
    if (digits.isEmpty() || digits.size() > kMostDigits)
        return -1;
    qint64 value = 0;
    for (const QChar digit : digits) {
        if (digit < u'0' || digit > u'9')
            return -1;
        value = value * 10 + (digit.unicode() - u'0');
    }
    return value;
}

// The time a copy's name gives, read by hand: a list of hundreds of copies is
// read at every look at the folder.
QDateTime timeInName(QStringView time)
{
    const auto number = [time](qsizetype at, qsizetype length) {
        return int(digitsValue(time.sliced(at, length)));
    };
    const int year = number(0, 4);
    const int month = number(4, 2);
    const int day = number(6, 2);
    const int hour = number(9, 2);
    const int minute = number(11, 2);
    const int second = number(13, 2);
    const int milliseconds = number(15, 3);
    if (time.at(8) != u'T' || year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0
        || second < 0 || milliseconds < 0)
        return {};
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, milliseconds), Qt::UTC);
}

bool isHex(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
    });
}

QString translated(const char* text) { return QCoreApplication::translate("BackupStore", text); }

QString shownFolder(const QString& folder) { return QDir::toNativeSeparators(shownPath(folder)); }

QString fullDiskReason()
{
    return translated(
        QT_TRANSLATE_NOOP("BackupStore", "not all of it could be written; the disk may be full"));
}

QString unwritableReason(const QString& folder)
{
    return translated(QT_TRANSLATE_NOOP("BackupStore", "nothing can be written into %1"))
        .arg(shownFolder(folder));
}

// Writes the bytes under a partial name, flushed; nothing when they are all
// on the disk, else why not.
std::optional<QString> writePartial(const QString& partial, QByteArrayView bytes,
                                    const QString& cloneFrom, const QString& folder)
{
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        // One left behind by a crash within the last minute, or no room.
        return unwritableReason(folder);
    }
    const bool written = writeFlushed(file, bytes, cloneFrom);
    file.close();
    if (written && file.error() == QFileDevice::NoError)
        return std::nullopt;
    QFile::remove(partial);
    return fullDiskReason();
}

} // namespace

// The files of the store's folder, as one listing gives them.
struct BackupStore::Scan {
    std::vector<Entry> copies;       // oldest first
    std::set<QString> sourceRecords; // keys with a .source
    std::set<QString> facts;         // ids of the copies of earlier versions with a .json
    QStringList stalePartials;
    quint64 lastNumber = 0;
};

BackupStore::BackupStore(QString folder, int copiesPerFile, qint64 mostBytes)
    : m_folder(std::move(folder))
    , m_copiesPerFile(copiesPerFile)
    , m_mostBytes(mostBytes)
{
}

QString BackupStore::defaultFolder() { return programDataFolder() + QStringLiteral("/backups"); }

std::optional<QString> PendingCopy::wait()
{
    if (!m_reason && m_outcome.valid()) {
        KeepOutcome outcome = m_outcome.get();
        m_reason = outcome.reason;
        m_linked = std::move(outcome.linked);
        m_prune = std::move(outcome.prune);
        if (outcome.made)
            m_store->tellListeners();
    }
    return m_reason.value_or(std::nullopt);
}

PendingCopy::~PendingCopy()
{
    wait();
    if (!m_linked.isEmpty())
        m_store->separate(m_linked, m_path, m_asRead);
    if (m_prune)
        m_store->m_worker.post(std::move(m_prune));
}

std::optional<QString> BackupStore::keep(const QString& path)
{
    settle();
    const KeepOutcome outcome = keepFile(path, {}, false);
    if (outcome.made)
        tellListeners();
    return outcome.reason;
}

std::optional<QString> BackupStore::keep(const QString& path, QByteArrayView bytes)
{
    settle();
    const KeepOutcome outcome = keepBytes(path, bytes, {});
    if (outcome.made)
        tellListeners();
    return outcome.reason;
}

PendingCopy BackupStore::keepAside(const QString& path)
{
    return keepAside(path, {},
                     [this, path](const Kept& kept) { return keepFile(path, kept, true); });
}

PendingCopy BackupStore::keepAside(const QString& path, const QByteArray& asRead)
{
    return keepAside(path, asRead, [this, path, asRead](const Kept& kept) {
        return keepFile(path, kept, true, asRead);
    });
}

PendingCopy BackupStore::keepAside(const QString& path, const QByteArray& asRead,
                                   std::function<KeepOutcome(const Kept&)> keeping)
{
    // The copy is there for the caller once it is on the disk. It is kept
    // after whatever the store's thread still has to do (the oldest copies'
    // going after the last replace), which the caller need not wait for.
    auto ready = std::make_shared<std::promise<KeepOutcome>>();
    std::future<KeepOutcome> outcome = ready->get_future();
    m_worker.post([keeping = std::move(keeping), ready] {
        bool told = false;
        KeepOutcome kept;
        try {
            kept = keeping([&ready, &told](const KeepOutcome& made) {
                ready->set_value(made);
                told = true;
            });
        } catch (const std::bad_alloc&) {
            // A copy as large as the memory left: none is kept.
            kept = {
                translated(QT_TRANSLATE_NOOP("BackupStore", "it cannot be read")), false, {}, {}};
        }
        if (!told)
            ready->set_value(std::move(kept));
    });
    return {*this, path, asRead, std::move(outcome)};
}

void BackupStore::settle() const { m_worker.waitIdle(); }

BackupStore::~BackupStore() { settle(); }

void BackupStore::tellListeners() const
{
    for (const auto& listener : std::vector(m_listeners))
        listener.second();
}

KeepOutcome BackupStore::keepFile(const QString& path, const Kept& kept, bool mayLink,
                                  const QByteArray& asRead)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return {};
    // The folder listed once, whether the copy is a second name of the file
    // or, where it cannot be, its bytes written.
    std::optional<Scan> listed;
    if (mayLink && systemGivesSecondNames() && info.size() <= m_mostBytes) {
        listed = scan();
        if (std::optional<KeepOutcome> linked
            = keepLinked(path, info.size(), kept, asRead, *listed))
            return std::move(*linked);
    }
    const ReadResult read = readConfigFile(path, m_mostBytes, kMostLineEnds);
    if (read.failure == FileFailure::TooLarge)
        return {translated(QT_TRANSLATE_NOOP("BackupStore",
                                             "it is larger than all the copies together may be")),
                false,
                {},
                {}};
    if (read.failure)
        return {translated(QT_TRANSLATE_NOOP("BackupStore", "it cannot be read")), false, {}, {}};
    return keepBytes(path, read.bytes, kept, listed ? &*listed : nullptr);
}

const BackupStore::Entry* BackupStore::newestOf(const QString& key, const Scan& listed)
{
    const auto newest
        = std::find_if(listed.copies.rbegin(), listed.copies.rend(),
                       [&key](const Entry& entry) { return entry.id.startsWith(key); });
    return newest == listed.copies.rend() ? nullptr : &*newest;
}

std::optional<KeepOutcome> BackupStore::keepLinked(const QString& path, qint64 size,
                                                   const Kept& kept, const QByteArray& asRead,
                                                   const Scan& listed)
{
    const QString source = sourceOf(path);
    const QString key = keyOf(source);
    const Entry* newest = newestOf(key, listed);
    // A file as long as its newest copy may hold the same bytes, and needs
    // no copy then.
    if (newest && newest->size == size) {
        const QString newestCopy = QDir(m_folder).filePath(newest->id + QLatin1String(kCopySuffix));
        if (!asRead.isNull()) {
            if (asRead.size() == size && fileHolds(newestCopy, asRead))
                return KeepOutcome{};
        } else {
            const ReadResult read = readConfigFile(path, m_mostBytes, kMostLineEnds);
            if (read.failure || read.bytes.size() != size)
                return std::nullopt;
            if (fileHolds(newestCopy, read.bytes))
                return KeepOutcome{};
        }
    }
    return keepNew(path, source, key, listed, {}, size, true, kept);
}

KeepOutcome BackupStore::keepBytes(const QString& path, QByteArrayView bytes, const Kept& kept,
                                   const Scan* listedBefore)
{
    if (!QFileInfo(path).isFile())
        return {};
    if (bytes.size() > m_mostBytes)
        return {translated(QT_TRANSLATE_NOOP("BackupStore",
                                             "it is larger than all the copies together may be")),
                false,
                {},
                {}};
    const QString source = sourceOf(path);
    const QString key = keyOf(source);
    std::optional<Scan> own;
    const Scan& listed = listedBefore ? *listedBefore : own.emplace(scan());
    const Entry* newest = newestOf(key, listed);
    if (newest && newest->size == bytes.size()
        && fileHolds(QDir(m_folder).filePath(newest->id + QLatin1String(kCopySuffix)), bytes))
        return {};
    return *keepNew(path, source, key, listed, bytes, bytes.size(), false, kept);
}

std::optional<KeepOutcome> BackupStore::keepNew(const QString& path, const QString& source,
                                                const QString& key, const Scan& listed,
                                                QByteArrayView bytes, qint64 size, bool link,
                                                const Kept& kept)
{
    if (!QDir().mkpath(m_folder)) {
        if (link)
            return std::nullopt;
        return KeepOutcome{
            translated(QT_TRANSLATE_NOOP("BackupStore", "the folder %1 cannot be made"))
                .arg(shownFolder(m_folder)),
            false,
            {},
            {}};
    }
    for (const QString& partial : std::as_const(listed.stalePartials))
        QFile::remove(partial);

    const QDateTime made = nextCopyTime();
    const Entry entry{key + u'-' + made.toString(QLatin1String(kTimeFormat)) + QStringLiteral("-s")
                          + QString::number(listed.lastNumber + 1) + u'-' + QString::number(size),
                      listed.lastNumber + 1, made, size};
    const bool sourceKnown
        = listed.sourceRecords.contains(key) && sourceOfKey(key, listed) == source;
    bool linkRefused = false;
    std::optional<QString> failure
        = write(entry.id, key, source, bytes, path, sourceKnown, link, linkRefused);
    if (linkRefused)
        return std::nullopt;
    if (failure)
        return KeepOutcome{std::move(failure), false, {}, {}};
    KeepOutcome outcome{std::nullopt,
                        true,
                        link ? QDir(m_folder).filePath(entry.id + QLatin1String(kCopySuffix))
                             : QString(),
                        {}};
    if (stepAllowed(Step::Prune)) {
        // Kept aside, the copy is waited for by a replace that the oldest
        // copies' going would only slow down: they go once it is done.
        if (kept)
            outcome.prune = [this, listed, entry] { prune(listed, entry); };
        else
            prune(listed, entry);
    }
    if (kept)
        kept(outcome);
    return outcome;
}

std::optional<QString> BackupStore::write(const QString& id, const QString& key,
                                          const QString& source, QByteArrayView bytes,
                                          const QString& path, bool sourceKnown, bool link,
                                          bool& linkRefused)
{
    const QDir folder(m_folder);
    const QString copy = folder.filePath(id + QLatin1String(kCopySuffix));
    const QString partial = copy + QLatin1String(kPartialSuffix);
    const QString record = folder.filePath(key + QLatin1String(kSourceSuffix));
    const QString partialRecord = record + QLatin1String(kPartialSuffix);
    // A stop here, as a crash would, leaves what the steps before did.
    const auto stopped = [] {
        return std::optional<QString>(
            translated(QT_TRANSLATE_NOOP("BackupStore", "it was stopped before it was whole")));
    };

    if (!stepAllowed(Step::WriteBytes))
        return stopped();
    if (!link) {
        if (std::optional<QString> failure = writePartial(partial, bytes, path, m_folder))
            return failure;
    }
    if (!sourceKnown) {
        if (std::optional<QString> failure
            = writePartial(partialRecord, source.toUtf8(), {}, m_folder)) {
            QFile::remove(partial);
            return failure;
        }
    }
    if (!stepAllowed(Step::PutInPlace))
        return stopped();
    // Where the copy came from first: a copy is listed only with it.
    if (!sourceKnown && !renameOver(partialRecord, record)) {
        QFile::remove(partial);
        QFile::remove(partialRecord);
        return unwritableReason(m_folder);
    }
    if (link) {
        // The file's second name comes in whole, in one step.
        linkRefused = !linkAsCopy(path, copy);
        if (linkRefused)
            return std::nullopt;
    } else if (!QFile::rename(partial, copy)) {
        QFile::remove(partial);
        return unwritableReason(m_folder);
    }
    if (!stepAllowed(Step::FlushFolder))
        return stopped();
    flushFolder(m_folder);
    return std::nullopt;
}

bool BackupStore::holdsCopyOf(const QString& path) const
{
    settle();
    const QString key = keyOf(sourceOf(path));
    const Scan listed = scan();
    return std::any_of(listed.copies.cbegin(), listed.copies.cend(),
                       [&key](const Entry& entry) { return entry.id.startsWith(key); });
}

BackupStore::Scan BackupStore::scan() const
{
    Scan listed;
    const QDateTime staleBefore = QDateTime::currentDateTimeUtc().addSecs(-kPartialAgeSeconds);
    QDirIterator files(m_folder, QDir::Files | QDir::Hidden);
    while (files.hasNext()) {
        files.next();
        const QString name = files.fileName();
        if (name.endsWith(QLatin1String(kPartialSuffix))) {
            if (QFileInfo(files.filePath()).lastModified() < staleBefore)
                listed.stalePartials.append(files.filePath());
            continue;
        }
        if (name.endsWith(QLatin1String(kSourceSuffix))) {
            listed.sourceRecords.insert(name.chopped(int(std::strlen(kSourceSuffix))));
            continue;
        }
        if (name.endsWith(QLatin1String(kFactsSuffix))) {
            listed.facts.insert(name.chopped(int(std::strlen(kFactsSuffix))));
            continue;
        }
        if (!name.endsWith(QLatin1String(kCopySuffix)))
            continue;
        const QStringView id = QStringView(name).chopped(qsizetype(std::strlen(kCopySuffix)));
        if (id.size() <= kNumberAt || id.at(kKeyLength) != u'-' || id.at(kNumberAt - 1) != u'-'
            || !isHex(id.first(kKeyLength)))
            continue;
        const QDateTime made = timeInName(id.sliced(kKeyLength + 1, kTimeLength));
        const QStringView tail = id.sliced(kNumberAt);
        Entry entry{id.toString(), 0, made, 0};
        if (tail.startsWith(u's')) {
            // "s<number>-<size>": the size in the name spares a look at
            // each copy's file.
            const qsizetype dash = tail.indexOf(u'-');
            const qint64 number = dash > 1 ? digitsValue(tail.sliced(1, dash - 1)) : -1;
            const qint64 size = dash > 1 ? digitsValue(tail.sliced(dash + 1)) : -1;
            if (number <= 0 || size < 0)
                continue;
            entry.number = quint64(number);
            entry.size = size;
            listed.lastNumber = std::max(listed.lastNumber, entry.number);
        } else if (tail.size() == 4 && isHex(tail)) {
            entry.size = QFileInfo(files.filePath()).size();
        } else {
            continue;
        }
        if (made.isValid())
            listed.copies.push_back(std::move(entry));
    }
    // In the order they were made: by their numbers, and those of earlier
    // versions, unnumbered, before them by the times in their names.
    std::sort(listed.copies.begin(), listed.copies.end(), [](const Entry& a, const Entry& b) {
        if (a.number != b.number)
            return a.number < b.number;
        return a.made != b.made ? a.made < b.made : a.id < b.id;
    });
    return listed;
}

std::optional<QString> BackupStore::sourceOfKey(const QString& key, const Scan& scan) const
{
    const QDir folder(m_folder);
    const auto ofThisKey = [&key](const QString& source) {
        return !source.isEmpty() && QDir::isAbsolutePath(source) && keyOf(source) == key;
    };
    if (scan.sourceRecords.contains(key)) {
        QFile record(folder.filePath(key + QLatin1String(kSourceSuffix)));
        if (record.open(QIODevice::ReadOnly)) {
            const QString source = QString::fromUtf8(record.readAll());
            if (ofThisKey(source))
                return source;
        }
    }
    // Copies of an earlier version each say where they came from: one that
    // still reads is enough for all of the key's.
    for (auto id = scan.facts.lower_bound(key); id != scan.facts.end() && id->startsWith(key);
         ++id) {
        QFile facts(folder.filePath(*id + QLatin1String(kFactsSuffix)));
        if (!facts.open(QIODevice::ReadOnly))
            continue;
        const QString source
            = QJsonDocument::fromJson(facts.readAll()).object().value(u"source").toString();
        if (ofThisKey(source))
            return source;
    }
    return std::nullopt;
}

void BackupStore::prune(const Scan& scan, const Entry& made) const
{
    const QDir folder(m_folder);
    std::vector<Entry> kept = scan.copies;
    kept.push_back(made);
    std::map<QString, int> left; // copies of each file not yet counted
    for (const Entry& entry : kept)
        ++left[entry.id.left(kKeyLength)];
    qint64 total = 0;
    for (const Entry& entry : kept)
        total += entry.size;

    const auto remove = [&](const Entry& entry) {
        // The copy last: while it is there, its facts still list it.
        QFile::remove(folder.filePath(entry.id + QLatin1String(kFactsSuffix)));
        QFile::remove(folder.filePath(entry.id + QLatin1String(kCopySuffix)));
        total -= entry.size;
    };
    std::map<QString, int> staying = left;
    std::vector<Entry> notTooMany;
    for (const Entry& entry : kept) {
        const QString key = entry.id.left(kKeyLength);
        int& count = left[key];
        const bool tooMany = count > m_copiesPerFile;
        --count;
        if (tooMany && entry.id != made.id) {
            remove(entry);
            --staying[key];
        } else {
            notTooMany.push_back(entry);
        }
    }
    for (const Entry& entry : notTooMany) {
        if (total <= m_mostBytes)
            break;
        if (entry.id == made.id)
            continue;
        remove(entry);
        --staying[entry.id.left(kKeyLength)];
    }
    // A source none of whose copies is left needs no record.
    for (const auto& [key, count] : staying) {
        if (count == 0)
            QFile::remove(folder.filePath(key + QLatin1String(kSourceSuffix)));
    }
}

CopyList BackupStore::list() const
{
    settle();
    const Scan listed = scan();
    CopyList result;
    result.copies.reserve(listed.copies.size());
    std::map<QString, std::optional<QString>> sources;
    for (auto entry = listed.copies.rbegin(); entry != listed.copies.rend(); ++entry) {
        const QString key = entry->id.left(kKeyLength);
        auto known = sources.find(key);
        if (known == sources.end())
            known = sources.emplace(key, sourceOfKey(key, listed)).first;
        if (!known->second) {
            ++result.unlisted;
            continue;
        }
        result.copies.push_back({entry->id, *known->second, entry->made, entry->size});
    }
    return result;
}

void BackupStore::separate(const QString& copy, const QString& path, const QByteArray& asRead)
{
    if (!isSameFile(copy, path))
        return;
    const QString partial = copy + QLatin1String(kPartialSuffix);
    // Another program may have written into the file since it was read:
    // the replace did not go ahead then, and the copy holds what was read.
    const ReadResult read
        = asRead.isNull() ? readConfigFile(copy, std::max(m_mostBytes, kMostBytes), kMostLineEnds)
                          : ReadResult{asRead, std::nullopt};
    if (!read.failure && !writePartial(partial, read.bytes, {}, m_folder)
        && renameOver(partial, copy)) {
        flushFolder(m_folder);
        return;
    }
    // A copy that would change with the file is none; the file itself still
    // holds the bytes.
    QFile::remove(partial);
    QFile::remove(copy);
    tellListeners();
}

std::vector<BackupCopy> BackupStore::copies() const { return list().copies; }

ReadResult BackupStore::bytesOf(const BackupCopy& copy) const
{
    settle();
    // A copy once kept is read whole, whatever the store now takes.
    return readConfigFile(QDir(m_folder).filePath(copy.id + QLatin1String(kCopySuffix)),
                          std::max(m_mostBytes, kMostBytes), kMostLineEnds);
}

CopyStart BackupStore::startOf(const BackupCopy& copy, qint64 most) const
{
    settle();
    QFile file(QDir(m_folder).filePath(copy.id + QLatin1String(kCopySuffix)));
    if (!file.open(QIODevice::ReadOnly))
        return {{}, false, FileFailure::CannotOpen};
    CopyStart start;
    start.bytes = file.read(most);
    start.cut = file.size() > start.bytes.size();
    if (file.error() != QFileDevice::NoError)
        start.failure = FileFailure::CannotOpen;
    return start;
}

int BackupStore::addListener(std::function<void()> told)
{
    m_listeners.emplace_back(++m_lastListener, std::move(told));
    return m_lastListener;
}

void BackupStore::removeListener(int listener)
{
    std::erase_if(m_listeners, [listener](const auto& entry) { return entry.first == listener; });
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
