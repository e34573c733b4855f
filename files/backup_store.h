#pragma once

#include "byte_writer.h"
#include "config_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace bindsmith {

// One kept copy of a file, as the store lists it.
struct BackupCopy {
    QString id;     // the copy's name in the store
    QString source; // the absolute path of the file it is a copy of
    QDateTime made; // when the copy was made, in UTC
    qint64 size = 0;
};

// The copies of the files the program replaces, kept in a folder of the
// program's own data: before a file that exists is replaced or changed, the
// bytes it held are kept there with where they came from and when, so that
// any replace can be undone.
//
// Each copy is two files: `<key>-<time>-<tag>.copy`, the bytes, and beside
// it `.json`, where it came from, when and its size, written after the bytes
// so that a copy cut off half-way is never listed. The key stands for the
// source's path, so the copies of one file are found by their names alone.
class BackupStore final {
public:
    static constexpr int kCopiesPerFile = 50;
    static constexpr qint64 kMostBytes = qint64{50} * 1024 * 1024;

    explicit BackupStore(QString folder, int copiesPerFile = kCopiesPerFile,
                         qint64 mostBytes = kMostBytes);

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

    // Whether any copy of the file at the path is kept.
    bool holdsCopyOf(const QString& path) const;

    // Every copy kept, the newest first.
    std::vector<BackupCopy> copies() const;
    // The bytes of a copy.
    ReadResult bytesOf(const BackupCopy& copy) const;

private:
    struct Entry {
        QString id;
        qint64 size = 0;
    };
    // The complete copies in the folder, oldest first.
    std::vector<Entry> entries() const;
    void prune(const QString& keepId) const;

    QString m_folder;
    int m_copiesPerFile;
    qint64 m_mostBytes;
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
