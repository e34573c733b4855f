#pragma once

#include "access_code_check.h"
#include "byte_writer.h"
#include "form_controls.h"
#include "game_settings.h"
#include "key_actions.h"
#include "next_start.h"
#include "script_keys.h"
#include "user_prompts.h"
#include "window_on_demand.h"

#include <QByteArray>
#include <QMainWindow>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

class QAction;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace bindsmith {

class ConfigDocument;
class GameFolder;
enum class FileFailure;
struct UnreadEnd;
class EditorLineCut;
class EditorTextMirror;
class FolderWatch;
struct NextStartSource;
class ScriptEditor;
class FormBuilder;
class HintMarks;
class VipSettings;

// What the main window is given by whoever builds it.
struct Form1Setup {
    UserPrompts& prompts; // message boxes, error boxes and file choices
    // The game folder Save writes into, with its userconfig.cfg, the kept
    // copies and whether the game runs.
    GameFolder& gameFolder;
    // Puts the bytes of Save and Save config into their file: the file
    // system's, or a test's that fails part-way, as a full disk does.
    ByteWriter byteWriter = writeBytes;
};

// The other windows of the program, which the main window's commands show
// and close; each is made the first time it is shown.
struct CompanionWindows {
    WindowOnDemand* help = nullptr;               // Form2
    WindowOnDemand* about = nullptr;              // AboutBox
    WindowOnDemand* vip = nullptr;                // Form4
    WindowOnDemand* vipPasswordChanger = nullptr; // Form5
    WindowOnDemand* keyboardMap = nullptr;        // KeyboardMap
    WindowOnDemand* gameSettings = nullptr;       // GameSettings
    WindowOnDemand* checkScript = nullptr;        // CheckScript
    WindowOnDemand* restoreBackup = nullptr;      // RestoreBackup
    WindowOnDemand* nextStart = nullptr;          // NextStart
};

// The main window: every choice the script is built from, the script editor,
// the menu bar, and the handlers of its controls.
class TForm1 final : public QMainWindow {
    Q_OBJECT

public:
    // The game settings' values are the window set's: the Game settings
    // window shows and changes them, Whrite config writes them, Read choices
    // from script reads them. Options > Standart leaves them alone.
    TForm1(Form1Setup setup, GameSettingValues& gameSettings, QWidget* parent = nullptr);
    ~TForm1() override;

    void setCompanions(const CompanionWindows& companions);

    // Writes the script into the editor from the controls as they are.
    void generate();
    // Sets the built-in standard choices.
    void standartt();

    // Handlers, named after the control and the event they answer.
    void Button2Click();      // Help on the Weapons page
    void Button3Click();      // About
    void About1Click();       // Help > About
    void Exit1Click();        // File > Exit
    void Standart1Click();    // Options > Standart
    void ReadChoices1Click(); // Options > Read choices from script
    void Button6Click();      // Whrite config
    void Button8Click();      // Clear
    void memo1Change();       // any change of the editor's text
    void Button7Click();      // Save
    void N3Click();           // File > Open config
    void N4Click();           // File > Save config
    void KeyboardMap1Click(); // Help > Keyboard map
    // Options > Game settings…
    void GameSettings1Click();
    // Options > Check script
    void CheckScript1Click();
    // Options > Next game start
    void NextStart1Click();

    // The game folder the next start is played from, asked for at every
    // reading; the hints tell of keys a file running after the script takes.
    void setNextStartFolder(std::function<QString()> folder);
    // Plays the next start from the folder again and updates the hints.
    void reloadNextStart();
    // The same, only when the folder, the script's name or a file the last
    // reading looked at changed: cheap enough for every change of the config
    // name and every return to the window.
    void reloadNextStartIfChanged();
    // The script's file name ("name.cfg") as bytes the game opens it by;
    // empty when the config name cannot be one.
    QByteArray scriptFileName() const;

    // The editor's script as Save would write it now.
    QByteArray scriptBytes();
    // Shows the Edit page with the editor's cursor at the start of a line of
    // the script, counted from 1 (the last line for one beyond it).
    void showScriptLine(int line);

    // File > Run at every game start: ticks or unticks it.
    void RunAtStart1Click();
    // File > Restore from a backup…
    void Restore1Click();
    // File > Choose game folder…
    void ChooseGameFolder1Click();
    void Edit6Change(); // any change of the config name

    // Works out again whether the game folder's userconfig.cfg runs the
    // script, and ticks Run at every game start so.
    void refreshRunAtStart();

    // Opens the script the program was started with, as File > Open config
    // opens a chosen one, and shows it on the Edit page; from then on the
    // file dialogs start in its folder.
    void openStartingConfig(const QString& path);

    // Handlers of the hidden VIP area.
    void Edit1Change();     // any change of the player name
    void MaskEdit1Change(); // any change of the VIP code box
    void Button4Click();    // Acess for VIP

    // The reveal word and access code of the VIP area; without them the area
    // stays hidden.
    void setVipSettings(const VipSettings& settings);
    // Whether the code box's text is still being checked: the answer, which
    // may unlock the VIP button, has not come yet. It comes through the event
    // loop, so a test waits with QTRY_VERIFY(!window.isCheckingVipCode()).
    bool isCheckingVipCode() const { return m_vipCodeCheck.isBusy(); }

    // What the script written from the controls as they are will do with the
    // keys, kept up to date as the player types; scriptKeysChanged() follows
    // every change.
    const ScriptKeys& scriptKeys() const { return m_scriptKeys; }
    // How the hints and the keyboard map name a control: "Control › Forward".
    QString shownPlaceOf(std::string_view control) const;
    // Shows the page of a control and gives the control the focus.
    void showControl(std::string_view control);

    // The key boxes by the groups of the pages, with their captions and
    // keys, for the keyboard map to offer; taken from the table and the
    // controls' values, so no page is made for it.
    std::vector<KeyActionGroup> keyActions();
    // The key boxes that hold no key, as the player knows them ("Control ›
    // Next weapon"), in the script's order: each writes a bind of no key.
    QStringList emptyKeyBoxNames() const;
    // Puts a key into a key box (the console key's field included) as typing
    // it would; a control that holds no key is left alone.
    void putKey(std::string_view control, const QString& key);

    // Makes the controls of every page not made yet. The pages the player has
    // not seen are otherwise made one by one once the window is on the
    // screen, or when they are first shown.
    void makeAllPages();

Q_SIGNALS:
    void scriptKeysChanged();
    // Read choices from script changed the game settings.
    void gameSettingsRead();
    // Options > Check script asks for the script to be checked as it is now.
    void scriptCheckRequested();
    // File > Exit: the program's other windows are to close too.
    void exitRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void buildControls();
    void keepEveryControlInSight(QSize startClient);
    void buildMenu();
    // The line under the notebook that names the game folder in use.
    void buildGameFolderLine();
    void gameFolderChanged();
    // Gives a control just made its handler, its part in the hints and the
    // state it starts in.
    void controlMade(std::string_view name, QWidget& widget);
    void editorMade(ScriptEditor& editor);
    // Gives a key box F2 and "Press a key…" in its context menu.
    void offerKeyCapture(std::string_view name, QWidget& control);
    void makeNextPage();
    void buildHints();
    void updateHints();
    // Sets many controls with one update of the hints after them, instead of
    // one for each control.
    void changeManyControls(const std::function<void()>& change);

    void openConfig(const QString& path);
    bool saveEditorTo(const QString& path);
    // What Save into the game folder adds while the game runs.
    QString savedWhileGameRuns(const QString& name);
    void tickRunAtStart(const QString& name, const QByteArray& scriptFile);
    void untickRunAtStart(const QString& name, const QByteArray& scriptFile);
    // Why Run at every game start changed nothing, in an error box.
    void showRunAtStartFailure(FileFailure failure);
    // Why the game would not run lines added to userconfig.cfg.
    void showUnreadEnd(const QString& name, const UnreadEnd& end);
    void vipCodeChecked(bool isAccessCode);

    // The controls of the Edit page, made when first asked for.
    QPlainTextEdit& memo() const;
    QPushButton& saveButton() const;
    EditorTextMirror& editorText() const;

    UserPrompts& m_prompts;
    GameFolder& m_gameFolder;
    CompanionWindows m_companions;
    FormControls m_controls;
    std::unique_ptr<FormBuilder> m_builder;
    bool m_painted = false; // the window has been on the screen
    std::unique_ptr<ConfigDocument> m_document;
    QLabel* m_gameFolderLine = nullptr; // a child of the window
    // Both owned by the editor's document, once made.
    EditorLineCut* m_lineCut = nullptr;
    EditorTextMirror* m_editorText = nullptr;
    const VipSettings* m_vipSettings = nullptr;
    ScriptKeys m_scriptKeys;
    std::function<QString()> m_nextStartFolder;
    std::unique_ptr<NextStart> m_nextStart; // null until first read
    std::unique_ptr<FolderWatch> m_nextStartWatch;
    std::unique_ptr<NextStartSource> m_nextStartSource; // what the last reading was made from
    std::vector<NextStartHint> m_nextStartHints;
    GameSettingValues& m_gameSettings;
    HintMarks* m_hintMarks = nullptr; // a child of the window
    int m_hintsHeld = 0;              // changeManyControls() calls under way
    bool m_hintsPending = false;      // a change came while the hints were held
    // Checks the code box's text off the window's thread: a check takes tens
    // of milliseconds, and typing must not wait for it.
    AccessCodeCheck m_vipCodeCheck{*this,
                                   [this](bool isAccessCode) { vipCodeChecked(isAccessCode); }};
};

} // namespace bindsmith
