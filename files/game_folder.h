#pragma once

#include "backup_store.h"
#include "byte_writer.h"
#include "game_process.h"

#include <QObject>
#include <QString>

#include <functional>
#include <future>
#include <memory>

class QTimer;

namespace bindsmith {

class StartupConfig;

// What a folder given as the game's is: a mod folder (one holding
// liblist.gam: cstrike, czero, a cstrike_* variant), a game's top folder
// whose cstrike (else czero) folder is one, or why it is neither.
struct ModFolderLook {
    enum class Fault {
        None,       // modFolder is the game folder
        NotAFolder, // nothing there, a file, or a relative path
        Unreadable, // a folder whose contents cannot be read
        NoGame,     // a folder holding neither liblist.gam nor cstrike or czero with one
    };
    Fault fault = Fault::NotAFolder;
    // The mod folder, in the system's separators and with a closing one.
    QString modFolder;
};
ModFolderLook lookForModFolder(const QString& folder);

// What the game folder is made of, and how the program finds it.
struct GameFolderSetup {
    // Looks for the game where the program always has (the fixed folder,
    // Steam's libraries); used when no folder was chosen or the chosen one
    // is gone. Gives a folder with a closing separator, there or not.
    std::function<QString()> findGame;
    // The program's per-user settings file the chosen folder is kept in.
    QString settingsFile;
    // Where the copies of the files the program replaces are kept.
    QString backupFolder = BackupStore::defaultFolder();
    // Puts the bytes of the files into place: the file system's, or a
    // test's that fails part-way, as a full disk does.
    ByteWriter byteWriter = writeBytes;
    // Whether the game runs: the system's list of processes, or a test's answer.
    GameRunningCheck gameRunning = gameIsRunning;
    // How the kept folder is looked at, at start, off the window's thread:
    // lookForModFolder(), or a test's that takes as long as a gone drive.
    std::function<ModFolderLook(const QString&)> lookAtKeptFolder = lookForModFolder;
};

// The game folder the program works on and what hangs on it: where Save
// writes, the userconfig.cfg Run at every game start ticks, the kept copies
// and the check whether the game runs. One for the program; every window
// that works on the game folder is handed it.
//
// A folder the player chooses is kept in the settings and used at every
// start. At start it is looked at on a thread of its own, so that a slow or
// gone drive does not hold the window; when it turns out gone, the program
// looks for the game as it always has, and notice() says so.
class GameFolder final : public QObject {
    Q_OBJECT

public:
    explicit GameFolder(GameFolderSetup setup, QObject* parent = nullptr);
    ~GameFolder() override;

    // The settings file beside the VIP settings, in the player's own
    // configuration folder.
    static QString defaultSettingsFile();

    // The mod folder in use, with a closing separator; empty when none was
    // found and none chosen.
    QString modFolder() const { return m_modFolder; }
    // Where Save writes: the mod folder, or, with none found, where the game
    // would be, so that Save says which file it cannot create.
    QString saveFolder() const { return m_modFolder.isEmpty() ? m_fallback : m_modFolder; }
    // The folder the player chose, kept from an earlier run or chosen now:
    // empty when the program found the folder itself.
    QString chosenFolder() const { return m_chosen ? m_modFolder : QString(); }
    // The chosen folder that was gone at this start, which the program
    // could not use; empty otherwise. Cleared by the next choice.
    QString goneFolder() const { return m_gone; }
    // Whether the look at the kept folder has come back.
    bool isSettled() const { return !m_look.valid(); }

    // Takes a folder the player chose: the mod folder, or a game's top
    // folder; keeps it for the next starts. Anything else is refused and
    // the folder in use stays.
    struct Choice {
        ModFolderLook look;
        // The settings file took it: the next start uses it too.
        bool kept = false;
    };
    Choice choose(const QString& folder);

    BackupStore& backups() { return m_backups; }
    StartupConfig& startupConfig() { return *m_startup; }
    const GameRunningCheck& gameRunning() const { return m_gameRunning; }

Q_SIGNALS:
    // The folder in use is another now, or the look at start came back.
    void changed();

private:
    void use(const QString& modFolder, bool chosen);
    void useFoundFolder();
    void pollLook();
    void lookCameBack(const ModFolderLook& look);

    GameFolderSetup m_setup;
    BackupStore m_backups;
    GameRunningCheck m_gameRunning;
    QString m_modFolder;
    QString m_fallback;
    QString m_gone;
    bool m_chosen = false;
    std::unique_ptr<StartupConfig> m_startup;
    // The look at the kept folder while it is under way.
    QString m_keptFolder;
    std::future<ModFolderLook> m_look;
    QTimer* m_lookPoll = nullptr;
};

} // namespace bindsmith
