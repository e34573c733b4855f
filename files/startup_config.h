#pragma once

#include "backup_store.h"
#include "byte_writer.h"
#include "file_failure.h"
#include "startup_lines.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace bindsmith {

// The game folder's userconfig.cfg as "Run at every game start" sees it: the
// file config.cfg runs at every start of the game, which the game itself
// never writes. Ticking adds the lines that run a script to its end, and
// unticking takes exactly those away again (startup_lines.h); every change
// keeps a copy of the file it replaces first.
class StartupConfig final {
public:
    // `gameFolder` ends with a separator, as the save folder does.
    StartupConfig(QString gameFolder, BackupStore& backups, ByteWriter writer = writeBytes);

    QString filePath() const;
    // The game's own settings beside it, which it rewrites when it quits.
    QString gameConfigPath() const;

    // The script file name ("name.cfg") of a config name, as bytes the game
    // opens it by (the typed text's encoding); nothing when that encoding
    // cannot hold the name.
    static std::optional<QByteArray> scriptFileOf(const QString& configName);

    // What the file holds for the script now. Cheap while the file is
    // unchanged: its size and time are looked at first, and it is read again
    // only when they differ from the last look; bytes already read are only
    // looked through again when the script asked about differs.
    StartupLines linesFor(const QByteArray& scriptFile);

    struct Change {
        enum class Outcome {
            Written,   // the file was changed, made or removed
            Unchanged, // nothing was to change
            Declined,  // no copy could be kept and the player said No
            Failed,    // the file could not be read or written
            Unread,    // the game would not read the lines added (unreadEnd)
        };
        Outcome outcome = Outcome::Unchanged;
        std::optional<FileFailure> failure = std::nullopt;
        // Where the game stops reading the file, for Unread.
        std::optional<UnreadEnd> unreadEnd = std::nullopt;
    };

    // Adds the lines that run the script, unless the file runs it already or
    // the game would not read them (a NUL byte before them: Unread). The
    // first time, a copy of the game's config.cfg is kept too. A file that
    // another program changes meanwhile is read again and the change made
    // anew; when it keeps changing, Failed with ChangedMeanwhile.
    Change tick(const QByteArray& scriptFile, const NoCopyQuestion& ask);
    // Takes the program's lines for the script away; a file they were all
    // that ticking wrote into is removed.
    Change untick(const QByteArray& scriptFile, const NoCopyQuestion& ask);

private:
    struct Current {
        bool exists = false;
        QByteArray bytes;
        std::optional<FileFailure> failure;
    };
    // The file's bytes, or why it cannot be changed: a folder, pipe or device
    // in its place, a symbolic link that leads out of the game folder (Save
    // too writes only into the folder) or nowhere, a file marked read-only,
    // one larger than a copy may be (TooLarge).
    Current read() const;
    // Writes the file's new bytes, or removes it, once the copy of its old
    // bytes is kept (asking when none could be) and while it is as `current`
    // was read; Declined when the player said No.
    Change write(QByteArrayView bytes, bool remove, const Current& current, PendingCopy& copy,
                 const NoCopyQuestion& ask) const;
    Change tickOnce(const QByteArray& scriptFile, const NoCopyQuestion& ask);
    Change untickOnce(const QByteArray& scriptFile, const NoCopyQuestion& ask);

    QString m_gameFolder;
    BackupStore& m_backups;
    ByteWriter m_writer;
    // A copy of the game's config.cfg is known to be kept.
    bool m_gameConfigKept = false;
    // The last look at the file, for linesFor(): its bytes are read again
    // only when its size or time changed, and looked through again for
    // another script (each letter typed into the config name).
    struct Look {
        bool exists = false;
        qint64 size = -1;
        QDateTime modified;
        QByteArray bytes; // empty when the file could not be read
        QByteArray scriptFile;
        StartupLines lines;
        bool valid = false;
    } m_look;
};

} // namespace bindsmith
