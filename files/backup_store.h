#pragma once

#include "byte_writer.h"
#include "config_file.h"
#include "serial_worker.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <future>
#include <optional>
#include <utility>
#include <vector>

namespace bindsmith {

// One kept copy of a file, as the store lists it.
struct BackupCopy {
    QString id;     // the copy's name in the store
    QString source; // the absolute path of the file it is a copy of
    QDateTime made; // when the copy was made, in UTC
    qint64 size = 0;
};

// The copies a store lists, and how many copies it holds that it cannot list
// because where they came from is recorded nowhere any more (a side file
// removed or damaged by hand).
struct CopyList {
    std::vector<BackupCopy> copies; // the newest first
    int unlisted = 0;
};

// The start of a copy's bytes, for a look at a copy too large to show whole.
struct CopyStart {
    QByteArray bytes;
    bool cut = false; // the copy holds more than these bytes
    std::optional<FileFailure> failure;
};

class BackupStore;

// What keeping a copy came to: nothing, or why no copy could be kept; and
// whether a copy was made.
struct KeepOutcome {
    std::optional<QString> reason;
    bool made = false;
    QString linked; // the copy made, when it is the file itself under a second name
    // The oldest copies' going, when it is left until the file is replaced.
    std::function<void()> prune;
};

// A copy being kept on a thread of its own (BackupStore::keepAside), while
// the caller writes the file's new bytes beside it.
class PendingCopy final {
public:
    PendingCopy(PendingCopy&&) = default;
    PendingCopy& operator=(PendingCopy&&) = delete;
    PendingCopy(const PendingCopy&) = delete;
    PendingCopy& operator=(const PendingCopy&) = delete;
    // Waits for the copy, which must not outlive the store, and is the end
    // of the replace it was kept for. A copy kept as the file itself under a
    // second name gets bytes of its own here when the file was not replaced
    // after all (the player said No, the disk was full): it would change with
    // the file. Then the oldest copies go, on the store's thread, off the
    // replace's way.
    ~PendingCopy();

    // Waits until the copy is on the disk; nothing when it is kept (or none
    // was needed), else why no copy could be kept. The store's listeners are
    // told here, on the thread that waits.
    std::optional<QString> wait();

private:
    friend class BackupStore;
    PendingCopy(BackupStore& store, QString path, QByteArray asRead,
                std::future<KeepOutcome> outcome)
        : m_store(&store)
        , m_path(std::move(path))
        , m_asRead(std::move(asRead))
        , m_outcome(std::move(outcome))
    {
    }

    BackupStore* m_store;
    QString m_path;      // the file kept
    QByteArray m_asRead; // what the caller read from it, or null
    QString m_linked;    // its copy, once waited for, when that is the file itself
    std::function<void()> m_prune;
    std::future<KeepOutcome> m_outcome;
    std::optional<std::optional<QString>> m_reason; // once waited for
};

// The copies of the files the program replaces, kept in a folder of the
// program's own data: before a file that exists is replaced or changed, the
// bytes it held are kept there with where they came from and when, so that
// any replace can be undone.
//
// Each copy is one file, `<key>-<time>-s<number>-<size>.copy`: the key
// stands for the source's path, the time is when the copy was made (UTC), the
// number counts the copies in the order they were made, whatever the clock
// said, and the size is the copy's, so that the copies list from their names
// alone. Where the copies of one source came from is
// written once, in `<key>.source`. A copy is written under a name of its own
// and flushed, then renamed into place and the folder flushed once, so that
// a copy cut off half-way is never listed. A copy kept while the file is
// replaced (keepAside) is, where the file system lets it (linkAsCopy), the
// file itself under the copy's name: the save puts a new file in its place,
// and the old one's bytes stay where they are, with nothing written twice.
// Copies kept by earlier versions
// (`<key>-<time>-<tag>.copy` with a `.json` beside each) are listed and put
// back as well, older than any copy numbered.
class BackupStore final {
public:
    static constexpr int kCopiesPerFile = 50;
    static constexpr qint64 kMostBytes = qint64{50} * 1024 * 1024;

    // The steps of keeping a copy, in their order.
    enum class Step {
        WriteBytes, // the copy, and where it came from, under names of their own
        PutInPlace, // renamed to their names
        FlushFolder,
        Prune, // the oldest copies go
    };
    // Told of each step before it is taken; false stops the keeping there,
    // as a crash would: nothing after it is done, nothing before it undone.
    using StepWatch = std::function<bool(Step)>;

    explicit BackupStore(QString folder, int copiesPerFile = kCopiesPerFile,
                         qint64 mostBytes = kMostBytes);
    ~BackupStore();
    BackupStore(const BackupStore&) = delete;
    BackupStore& operator=(const BackupStore&) = delete;

    // <programDataFolder()>/backups: $XDG_DATA_HOME/bindsmith/backups on
    // Linux, %APPDATA%\bindsmith\backups on Windows.
    static QString defaultFolder();

    const QString& folder() const { return m_folder; }

    // Keeps a copy of the file at the path as it is now. Nothing is kept for
    // a path that holds no regular file (nothing there, or a pipe or device,
    // whose bytes are not there to keep) nor for a file whose newest copy
    // holds the same bytes. Then the oldest copies go: past the last
    // copiesPerFile of each file, and past mostBytes in all (the copy just
    // made always stays). Nothing on success, else why no copy could be
    // kept, in the player's language.
    std::optional<QString> keep(const QString& path);
    // The same with the file's bytes as the caller has just read them.
    std::optional<QString> keep(const QString& path, QByteArrayView bytes);
    // keep(path) on the store's thread of its own, for a file that is then
    // replaced by a new file put in its place (replaceFile) or removed,
    // whatever it holds by then: what another program writes into it before
    // that is what the copy holds, the bytes the file held when it was
    // replaced. Nothing else may be asked of the store until the copy is
    // waited for.
    [[nodiscard]] PendingCopy keepAside(const QString& path);
    // The same for a file replaced only while it holds the bytes the caller
    // has just read from it (FileAsRead), which the copy then holds: they
    // also tell, without reading the file again, whether its newest copy
    // holds them already. They must outlive the PendingCopy.
    [[nodiscard]] PendingCopy keepAside(const QString& path, const QByteArray& asRead);

    // Whether any copy of the file at the path is kept.
    bool holdsCopyOf(const QString& path) const;

    // Every copy kept, the newest first.
    std::vector<BackupCopy> copies() const;
    // The same, with the count of copies that cannot be listed.
    CopyList list() const;
    // The bytes of a copy.
    ReadResult bytesOf(const BackupCopy& copy) const;
    // At most `most` of the copy's first bytes.
    CopyStart startOf(const BackupCopy& copy, qint64 most) const;

    // Calls `told` after each copy kept, until the listener is removed by the
    // number this gives.
    int addListener(std::function<void()> told);
    void removeListener(int listener);

    // For tests: the steps of keeping a copy, one by one.
    void watchSteps(StepWatch watch) { m_watch = std::move(watch); }

private:
    friend class PendingCopy;
    // Called once the copy is on the disk, with what keeping it came to.
    using Kept = std::function<void(const KeepOutcome& made)>;
    struct Entry;
    struct Scan;
    // With mayLink set, the copy may be the file itself (linkAsCopy);
    // `asRead`, when not null, is what the file held when the caller read it.
    KeepOutcome keepFile(const QString& path, const Kept& kept, bool mayLink,
                         const QByteArray& asRead = {});
    // `listed`, when given, is the folder as it was listed just before.
    KeepOutcome keepBytes(const QString& path, QByteArrayView bytes, const Kept& kept,
                          const Scan* listed = nullptr);
    // The file itself as its copy; nothing when it cannot be (its bytes are
    // then to be read and written).
    std::optional<KeepOutcome> keepLinked(const QString& path, qint64 size, const Kept& kept,
                                          const QByteArray& asRead, const Scan& listed);
    // The copy made, of the bytes or, with `link` set, of the file itself;
    // nothing when the link is refused.
    std::optional<KeepOutcome> keepNew(const QString& path, const QString& source,
                                       const QString& key, const Scan& listed, QByteArrayView bytes,
                                       qint64 size, bool link, const Kept& kept);
    PendingCopy keepAside(const QString& path, const QByteArray& asRead,
                          std::function<KeepOutcome(const Kept&)> keeping);
    // Gives the copy bytes of its own while it is one file with the file at
    // the path: `asRead` when given, else those it holds.
    void separate(const QString& copy, const QString& path, const QByteArray& asRead);
    // Waits for what the store's thread is doing: a copy kept aside, the
    // oldest copies going after it.
    void settle() const;
    void tellListeners() const;

    struct Entry {
        QString id;
        quint64 number = 0; // 0 for a copy of an earlier version
        QDateTime made;
        qint64 size = 0;
    };
    // The newest copy of the key's source, or none.
    static const Entry* newestOf(const QString& key, const Scan& listed);
    // The folder's files, listed once: the copies oldest first.
    Scan scan() const;
    // Where the copies of the key came from, or nothing when no record of it
    // can be read.
    std::optional<QString> sourceOfKey(const QString& key, const Scan& scan) const;
    bool stepAllowed(Step step) const { return !m_watch || m_watch(step); }
    void prune(const Scan& scan, const Entry& made) const;
    // With `link` set, the file at the path is given the copy's name rather
    // than the bytes written, and `linkRefused` tells when it cannot be.
    std::optional<QString> write(const QString& id, const QString& key, const QString& source,
                                 QByteArrayView bytes, const QString& path, bool sourceKnown,
                                 bool link, bool& linkRefused);

    QString m_folder;
    int m_copiesPerFile;
    qint64 m_mostBytes;
    StepWatch m_watch;
    std::vector<std::pair<int, std::function<void()>>> m_listeners;
    int m_lastListener = 0;
    // Last: it ends, its jobs done, before anything they use.
    mutable SerialWorker m_worker;
};

// The player's answer when no copy of a file could be kept: true to replace
// it all the same. `path` is the file, `reason` why there is no copy.
using NoCopyQuestion = std::function<bool(const QString& path, const QString& reason)>;

// "No copy of <path> could be kept (<reason>). Replace it anyway?", in the
// player's language.
QString noCopyQuestionText(const QString& path, const QString& reason);

// Keeps a copy of the file at the path, asking the player whether to go on
// when none can be kept; false when the player says No.
bool keepCopyOrAsk(BackupStore& store, const QString& path, const NoCopyQuestion& ask);

// Puts a copy back where it came from, the way Save writes (complete or not
// at all), after keeping a copy of the file it replaces (asking when none can
// be kept). Nothing when it is back, or when the player said No (`declined`).
struct RestoreResult {
    bool declined = false;
    std::optional<FileFailure> failure; // with the copy read or the file written
    QString failedPath;                 // which of the two the failure is with
};
RestoreResult restoreCopy(BackupStore& store, const BackupCopy& copy, const NoCopyQuestion& ask,
                          const ByteWriter& writer = writeBytes);

} // namespace bindsmith
