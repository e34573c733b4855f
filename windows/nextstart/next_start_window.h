#pragma once

#include "backup_store.h"
#include "byte_writer.h"
#include "game_process.h"
#include "next_start.h"
#include "next_start_folder.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QListView;
class QPushButton;
class QTimer;
class QTreeView;

namespace bindsmith {

class UserPrompts;

namespace nextstart {
class ChainNotesModel;
class StartRowsModel;
} // namespace nextstart

// The Next game start window (Options > Next game start): every key and
// setting the game folder's files give at the game's next start, the file and
// line that set each last, the notes where the player loses something, and
// Take off for a key's line. It reads the folder when shown and again when
// its files change.
class TNextStart final : public QWidget {
    Q_OBJECT

public:
    // The mod folder the game runs (cstrike), and the program's script's
    // file name ("name.cfg"), each asked for at every reading.
    using FolderSource = std::function<QString()>;
    using ScriptFileSource = std::function<QByteArray()>;

    TNextStart(BackupStore& backups, UserPrompts& prompts, GameRunningCheck gameRunning,
               ByteWriter writer, QWidget* parent = nullptr);
    ~TNextStart() override;

    void setSource(FolderSource folder, ScriptFileSource scriptFile);

    // Reads the folder again, when the window is shown; otherwise at its
    // next showing.
    void reload();
    // Takes the chosen key's line off its file.
    void takeOff();

    QTreeView& keys() const { return *m_keyView; }
    QTreeView& settings() const { return *m_settingView; }
    QListView& notes() const { return *m_noteView; }
    QPushButton& takeOffButton() const { return *m_takeOff; }
    QLabel& status() const { return *m_status; }
    const NextStart* start() const { return m_start.get(); }

Q_SIGNALS:
    // Take off on a line of the program's own script: its line, counted
    // from 1, for the editor to show.
    void scriptLineChosen(int line);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void read();
    void chosenKeyChanged();
    const NextStartRow* chosenKey() const;

    BackupStore& m_backups;
    UserPrompts& m_prompts;
    GameRunningCheck m_gameRunning;
    ByteWriter m_writer;
    FolderSource m_folder;
    ScriptFileSource m_scriptFile;
    std::shared_ptr<const NextStart> m_start;
    QLabel* m_summary;
    nextstart::StartRowsModel* m_keyRows;
    nextstart::StartRowsModel* m_settingRows;
    nextstart::ChainNotesModel* m_noteRows;
    QTreeView* m_keyView;
    QTreeView* m_settingView;
    QListView* m_noteView;
    QPushButton* m_takeOff;
    QLabel* m_status;
    QTimer* m_changeDelay; // a save changes a file in several steps: read once after them
    FolderWatch m_watch;
};

} // namespace bindsmith
