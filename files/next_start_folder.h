#pragma once

#include "next_start.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

class QFileSystemWatcher;

namespace bindsmith {

// The most bytes of one file the chain reads; a larger file is taken as
// unreadable rather than read into memory whole. The game's files are a few
// KiB; 16 MiB leaves room for anything a player keeps there.
inline constexpr qint64 kLargestChainFile = qint64{16} * 1024 * 1024;

// The folders the game's `exec` looks through for a mod folder, in order: the
// mod's own (where the game writes config.cfg), those of its variants that
// exist (`_lv`, `_addon`, a language's, `_hd`), for Condition Zero the
// cstrike folder, and last `valve`. Each with its closing separator.
QStringList searchPathFolders(const QString& modFolder);

// The game's folder as the chain reads it: a name looked up in each folder of
// the search path, its letter case matched as the game's file system on Linux
// does when no file has it exactly. A link leading out of the game's folder
// (the one that holds the mod folders) is not followed; pipes, devices and
// files too large are unreadable and never waited for.
class FolderChainFiles final : public ChainFiles {
public:
    explicit FolderChainFiles(const QString& modFolder);
    ChainFile open(std::string_view name) override;

    // Every file and folder looked at, for watching them.
    const QStringList& lookedAt() const { return m_lookedAt; }

private:
    QStringList m_folders;
    QString m_gameFolder; // the folder holding the mod folders, canonical
    QStringList m_lookedAt;
};

// The next start as played from the mod folder (with its closing separator or
// without); `scriptFile` the program's script's file name, "" when unknown.
struct FolderNextStart {
    NextStart start;
    QStringList lookedAt;
};
FolderNextStart readNextStart(const QString& modFolder, std::string_view scriptFile);

// What a reading of the folder was made from: the folder, the script's name,
// and the size and time of every file and folder it looked at (a folder's
// time moves when a file is made in it or goes). While these are the same,
// the reading still is the folder's, and looking at them costs a few stats
// where reading the files again costs all their bytes.
struct NextStartSource {
    QString modFolder;
    QByteArray scriptFile;
    QStringList lookedAt;
    std::vector<std::pair<qint64, qint64>> stamps; // size and time in ms, one per lookedAt

    bool operator==(const NextStartSource&) const = default;
};
NextStartSource nextStartSourceOf(const QString& modFolder, const QByteArray& scriptFile,
                                  const QStringList& lookedAt);

// Calls `changed` when any of the files or folders watched changes, is made
// or goes. QtCore's watcher, without a class of the toolkit's own here.
class FolderWatch final {
public:
    explicit FolderWatch(std::function<void()> changed);
    ~FolderWatch();
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;

    // Watches these paths from now on, and only these (those that exist).
    void watch(const QStringList& paths);

private:
    std::function<void()> m_changed;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
};

} // namespace bindsmith
