/*
 * Finds the game's config files on disk in the order of its search path, and helps tell when an
 * earlier reading is out of date. searchPathFolders() lists the folders, FolderChainFiles looks
 * names up in them for playNextStart() and records what it looked at, and readNextStart() returns
 * that record with the result. Such a list of paths can go to FolderWatch, which calls back on a
 * change, and to nextStartSourceOf(), which notes size and time of each path for a later
 * comparison.
 */
#include "next_start_folder.h"

#include "config_file.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSet>

#include <algorithm>

namespace bindsmith {
namespace {

// The variants the game puts before its own folder's, in the game's order;
// a language's folder stands between `_addon` and `_hd`.
constexpr const char* kVariantsBefore[] = {"_lv", "_addon"};
constexpr const char* kVariantAfter = "_hd";
// Folders beside the mod's whose names look like variants but hold no configs.
constexpr const char* kNotVariants[] = {"_downloads"};

QString withSeparator(QString folder)
{
    // An empty folder stays empty, since a lone slash would name the root folder.
    if (!folder.isEmpty() && !folder.endsWith(u'/') && !folder.endsWith(u'\\'))
        folder += u'/';
    return folder;
}

// The entry of a folder with the name, letter case ignored when none matches
// exactly; empty when none.
QString entryNamed(const QDir& folder, const QString& name)
{
    if (QFileInfo::exists(folder.filePath(name)))
        return name;
    // Hidden and System bring in dot files, pipes and broken links too. Of several entries that
    // differ only in case, the first listed wins.
    const QStringList entries
        = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    const auto found = std::ranges::find_if(entries, [&](const QString& entry) {
        return entry.compare(name, Qt::CaseInsensitive) == 0;
    });
    return found == entries.end() ? QString() : *found;
}

bool isInside(const QString& canonicalPath, const QString& canonicalFolder)
{
    // The added slash keeps out siblings that share a prefix: /games/hl2/a.cfg is not inside
    // /games/hl. Both paths must be canonical, or links and ".." would pass the test.
    return !canonicalFolder.isEmpty() && canonicalPath.startsWith(canonicalFolder + u'/');
}

} // namespace

QStringList searchPathFolders(const QString& modFolder)
{
    const QString own = withSeparator(QDir::fromNativeSeparators(modFolder));
    QDir game(own);
    const QString mod = game.dirName();
    game.cdUp();
    QStringList folders{own};
    const auto add = [&](const QString& name) {
        const QString path = withSeparator(game.filePath(name));
        // The mod's own folder is listed without this test, so the list is never empty.
        if (QFileInfo(path).isDir() && !folders.contains(path))
            folders << path;
    };
    for (const char* variant : kVariantsBefore)
        add(mod + QLatin1String(variant));
    const QStringList beside = game.entryList({mod + QStringLiteral("_*")}, QDir::Dirs, QDir::Name);
    // What is left here are the language folders: for cstrike, cstrike_german gives "_german" and
    // is added, while "_addon" is in already, "_hd" has to wait for its later place and
    // "_downloads" stays out.
    for (const QString& name : beside) {
        const QString variant = name.mid(mod.size());
        const bool known
            = variant == QLatin1String(kVariantAfter)
              || std::ranges::any_of(kVariantsBefore, [&](const char* v) { return variant == v; })
              || std::ranges::any_of(kNotVariants, [&](const char* v) { return variant == v; });
        if (!known)
            add(name);
    }
    add(mod + QLatin1String(kVariantAfter));
    if (mod.compare(QLatin1String("czero"), Qt::CaseInsensitive) == 0)
        add(QStringLiteral("cstrike"));
    add(QStringLiteral("valve"));
    return folders;
}

FolderChainFiles::FolderChainFiles(const QString& modFolder)
    : m_folders(searchPathFolders(modFolder))
{
    // The front is the mod's own folder, and its parent holds all the mod folders.
    QDir game(m_folders.front());
    game.cdUp();
    m_gameFolder = QFileInfo(game.path()).canonicalFilePath();
    // The folders count as looked at from the start, so that a file made in one later is noticed
    // even if no lookup found it.
    m_lookedAt = m_folders;
}

// The first folder that has the name decides: a file there that is unreadable or leads outside
// ends the search, and later folders are not tried. A name found nowhere gives a default
// ChainFile.
ChainFile FolderChainFiles::open(std::string_view name)
{
    const QString wanted = QFile::decodeName(QByteArray(name.data(), qsizetype(name.size())));
    const QStringList parts = wanted.split(u'/', Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return {};
    for (qsizetype folder = 0; folder < m_folders.size(); ++folder) {
        QDir at(m_folders[folder]);
        QString found;
        for (qsizetype part = 0; part < parts.size(); ++part) {
            // Each part is matched by itself, so letter case may differ in subfolders as well as
            // in the file name.
            const QString entry = entryNamed(at, parts[part]);
            if (entry.isEmpty()) {
                found.clear();
                break;
            }
            found = at.filePath(entry);
            if (part + 1 < parts.size())
                at.setPath(found);
        }
        if (found.isEmpty())
            continue;
        // Recorded before the checks below, so that a file refused now is looked at again once it
        // changes.
        m_lookedAt << found;
        ChainFile file;
        file.path = found.toStdString();
        // A file of the mod's own folder is shown as asked for, such as "a.cfg"; one from another
        // folder gets that folder's name in front, as in "valve/a.cfg".
        const QString shown = folder == 0
                                  ? parts.join(u'/')
                                  : QDir(m_folders[folder]).dirName() + u'/' + parts.join(u'/');
        file.shownName = shown.toStdString();
        const QString canonical = QFileInfo(found).canonicalFilePath();
        // Tested before anything is read. A broken link has an empty canonical path and so counts
        // as out of the folder too.
        if (!isInside(canonical, m_gameFolder)) {
            file.state = ChainFile::State::OutOfFolder;
            return file;
        }
        if (!QFileInfo(canonical).isFile()) {
            file.state = ChainFile::State::Unreadable;
            return file;
        }
        const ReadResult read = readConfigFile(found, kLargestChainFile, kLargestChainFile);
        if (read.failure) {
            file.state = ChainFile::State::Unreadable;
            return file;
        }
        file.state = ChainFile::State::Found;
        file.bytes.assign(read.bytes.constData(), std::size_t(read.bytes.size()));
        return file;
    }
    return {};
}

FolderNextStart readNextStart(const QString& modFolder, std::string_view scriptFile)
{
    FolderChainFiles files(modFolder);
    // Must run before lookedAt() is taken, as each file opened adds to that list.
    NextStart start = playNextStart(files, scriptFile);
    return {std::move(start), files.lookedAt()};
}

FolderWatch::FolderWatch(std::function<void()> changed)
    : m_changed(std::move(changed))
{
}

// Defined here, where QFileSystemWatcher is a complete type, as the unique_ptr needs to delete it.
FolderWatch::~FolderWatch() = default;

void FolderWatch::watch(const QStringList& paths)
{
    // One watcher for good, told only what changed: closing a system watch
    // waits milliseconds for the kernel, and most readings watch the same.
    if (!m_watcher) {
        m_watcher = std::make_unique<QFileSystemWatcher>();
        const auto changed = [this](const QString&) { m_changed(); };
        QObject::connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, changed);
        QObject::connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, changed);
    }
    QSet<QString> wanted;
    for (const QString& path : paths)
        if (QFileInfo::exists(path))
            wanted.insert(path);
    QStringList gone;
    // Paths watched already are taken out of `wanted`, which leaves just the new ones to add;
    // those no longer wanted go into `gone`. A file the watcher dropped by itself, as when it was
    // deleted and made anew, counts as new.
    for (const QString& path : m_watcher->files() + m_watcher->directories())
        if (!wanted.remove(path))
            gone << path;
    if (!gone.isEmpty())
        m_watcher->removePaths(gone);
    if (!wanted.isEmpty())
        m_watcher->addPaths(QStringList(wanted.begin(), wanted.end()));
}

NextStartSource nextStartSourceOf(const QString& modFolder, const QByteArray& scriptFile,
                                  const QStringList& lookedAt)
{
    NextStartSource source{modFolder, scriptFile, lookedAt, {}};
    source.stamps.reserve(static_cast<std::size_t>(lookedAt.size()));
    for (const QString& path : lookedAt) {
        const QFileInfo info(path);
        // A size of -1 tells a missing path from an empty file, so its appearing changes the
        // stamp.
        source.stamps.emplace_back(info.exists() ? info.size() : -1,
                                   info.lastModified().toMSecsSinceEpoch());
    }
    return source;
}

} // namespace bindsmith
