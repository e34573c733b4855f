#include "game_folder.h"

#include "startup_config.h"
#include "vip_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <chrono>
#include <thread>

namespace bindsmith {
namespace {

const QString kFolderKey = QStringLiteral("Game/folder");

// Looking at a folder on a local disk takes well under a millisecond: the
// window waits this long, and starts with the answer. A slow or gone drive
// answers later, through the event loop.
constexpr std::chrono::milliseconds kStartPatience{30};
constexpr std::chrono::milliseconds kPollInterval{20};

// The file that tells a mod folder from any other.
const QString kModFile = QStringLiteral("liblist.gam");

// A game's top folder holds Counter-Strike here, or Condition Zero.
constexpr const char16_t* kModsInTopFolder[] = {u"cstrike", u"czero"};

bool holdsModFile(const QString& folder) { return QFileInfo(folder + u'/' + kModFile).isFile(); }

QString asFolder(const QString& path)
{
    const QString folder = QDir::toNativeSeparators(QDir::cleanPath(path));
    // A drive's or the system's root folder ends with its separator already.
    return folder.endsWith(QDir::separator()) ? folder : folder + QDir::separator();
}

QString keptFolder(const QString& settingsFile)
{
    if (settingsFile.isEmpty())
        return {};
    const QSettings settings(settingsFile, QSettings::IniFormat);
    return settings.value(kFolderKey).toString();
}

} // namespace

ModFolderLook lookForModFolder(const QString& folder)
{
    using Fault = ModFolderLook::Fault;
    // A relative path would be read from wherever the program started.
    if (folder.isEmpty() || !QDir::isAbsolutePath(QDir::fromNativeSeparators(folder)))
        return {Fault::NotAFolder, {}};
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder));
    const QFileInfo info(path);
    if (!info.isDir())
        return {Fault::NotAFolder, {}};
    // Without leave to list it, or on Unix to reach into it, every file in
    // it would seem missing.
    bool readable = info.isReadable();
#ifdef Q_OS_UNIX
    readable = readable && info.isExecutable();
#endif
    if (!readable)
        return {Fault::Unreadable, {}};
    if (holdsModFile(path))
        return {Fault::None, asFolder(path)};
    for (const char16_t* mod : kModsInTopFolder) {
        const QString inside = path + u'/' + QString::fromUtf16(mod);
        if (holdsModFile(inside))
            return {Fault::None, asFolder(inside)};
    }
    return {Fault::NoGame, {}};
}

GameFolder::GameFolder(GameFolderSetup setup, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_backups(m_setup.backupFolder)
    , m_gameRunning(m_setup.gameRunning)
{
    const QString kept = keptFolder(m_setup.settingsFile);
    if (kept.isEmpty()) {
        useFoundFolder();
        return;
    }
    // Used as it was kept until the look says otherwise.
    m_keptFolder = kept;
    use(kept, true);
    // A thread of its own that nothing joins: a gone network drive may hold
    // it for minutes, and neither the window nor the program's end waits.
    auto look = std::make_shared<std::promise<ModFolderLook>>();
    m_look = look->get_future();
    std::thread([look, kept, lookAt = m_setup.lookAtKeptFolder] {
        look->set_value(lookAt(kept));
    }).detach();
    if (m_look.wait_for(kStartPatience) == std::future_status::ready) {
        lookCameBack(m_look.get());
        return;
    }
    m_lookPoll = new QTimer(this);
    m_lookPoll->setInterval(kPollInterval);
    connect(m_lookPoll, &QTimer::timeout, this, &GameFolder::pollLook);
    m_lookPoll->start();
}

GameFolder::~GameFolder() = default;

QString GameFolder::defaultSettingsFile()
{
    return QFileInfo(VipSettings::defaultFilePath()).path() + QStringLiteral("/settings.ini");
}

void GameFolder::use(const QString& modFolder, bool chosen)
{
    m_modFolder = modFolder;
    m_chosen = chosen;
    m_startup = std::make_unique<StartupConfig>(saveFolder(), m_backups, m_setup.byteWriter);
}

void GameFolder::useFoundFolder()
{
    m_fallback = m_setup.findGame ? m_setup.findGame() : QString();
    use(QFileInfo(m_fallback).isDir() ? m_fallback : QString(), false);
}

void GameFolder::pollLook()
{
    if (!m_look.valid()) {
        m_lookPoll->stop();
        return;
    }
    if (m_look.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready)
        return;
    m_lookPoll->stop();
    lookCameBack(m_look.get());
}

void GameFolder::lookCameBack(const ModFolderLook& look)
{
    if (look.fault == ModFolderLook::Fault::None) {
        if (look.modFolder != m_modFolder)
            use(look.modFolder, true);
    } else {
        m_gone = asFolder(m_keptFolder);
        useFoundFolder();
    }
    Q_EMIT changed();
}

GameFolder::Choice GameFolder::choose(const QString& folder)
{
    Choice choice{lookForModFolder(folder), false};
    if (choice.look.fault != ModFolderLook::Fault::None)
        return choice;
    // The look at the kept folder, if still under way, no longer matters.
    m_look = {};
    if (m_lookPoll)
        m_lookPoll->stop();
    m_gone.clear();
    use(choice.look.modFolder, true);
    if (!m_setup.settingsFile.isEmpty()) {
        QSettings settings(m_setup.settingsFile, QSettings::IniFormat);
        settings.setValue(kFolderKey, choice.look.modFolder);
        settings.sync();
        choice.kept = settings.status() == QSettings::NoError;
    }
    Q_EMIT changed();
    return choice;
}

} // namespace bindsmith
