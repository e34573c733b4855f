#include "window_set.h"

#include "vip_settings.h"
#include "window_operations.h"

namespace bindsmith {

WindowSet::WindowSet(UserPrompts& prompts, const GameFolderSetup& gameFolderSetup,
                     VipSettings& vipSettings)
    : gameFolder(gameFolderSetup)
    , form1({prompts, gameFolder, gameFolderSetup.byteWriter}, gameSettingValues)
    , m_form2([] { return std::make_unique<TForm2>(); })
    , m_aboutBox([] { return std::make_unique<TAboutBox>(); })
    , m_form4([this] {
        auto vip = std::make_unique<TForm4>();
        QObject::connect(vip.get(), &TForm4::passwordChangerRequested, vip.get(),
                         [this] { showWindow(form5()); });
        return vip;
    })
    , m_form5([&vipSettings, &prompts] { return std::make_unique<TForm5>(vipSettings, prompts); })
    , m_keyboardMap([this] {
        auto map = std::make_unique<TKeyboardMap>();
        // The map reads the main window's keys and names its boxes as the
        // hints do; a key clicked on it goes into the box chosen from its
        // menu, as if typed there.
        map->setSource([this]() -> const ScriptKeys& { return form1.scriptKeys(); },
                       [this](std::string_view control) { return form1.shownPlaceOf(control); });
        map->setActions(
            [this] { return form1.keyActions(); },
            [this](std::string_view control, const QString& key) { form1.putKey(control, key); });
        QObject::connect(&form1, &TForm1::scriptKeysChanged, map.get(), &TKeyboardMap::keysChanged);
        return map;
    })
    , m_gameSettings([this, &prompts] {
        // The values the main window writes, which Read choices from script
        // may change while the window is open.
        auto settings = std::make_unique<TGameSettings>(gameSettingValues, prompts);
        QObject::connect(&form1, &TForm1::gameSettingsRead, settings.get(),
                         &TGameSettings::valuesChanged);
        return settings;
    })
    , m_checkScript([this] {
        // Reads the editor's script as Save would write it; a row chosen
        // puts the editor's cursor on its line.
        auto check = std::make_unique<TCheckScript>();
        check->setSource([this] { return form1.scriptBytes(); });
        check->setEmptyBoxNames([this] { return form1.emptyKeyBoxNames(); });
        QObject::connect(&form1, &TForm1::scriptCheckRequested, check.get(), &TCheckScript::check);
        QObject::connect(check.get(), &TCheckScript::lineChosen, &form1, &TForm1::showScriptLine);
        return check;
    })
    , m_restoreBackup([this, &prompts, writer = gameFolderSetup.byteWriter] {
        // A copy put back may be the game folder's userconfig.cfg.
        auto restore = std::make_unique<TRestoreBackup>(gameFolder.backups(), prompts, writer);
        QObject::connect(restore.get(), &TRestoreBackup::restored, &form1,
                         &TForm1::refreshRunAtStart);
        return restore;
    })
    , m_nextStart([this, &prompts, writer = gameFolderSetup.byteWriter] {
        auto next = std::make_unique<TNextStart>(gameFolder.backups(), prompts,
                                                 gameFolder.gameRunning(), writer);
        next->setSource([this] { return gameFolder.modFolder(); },
                        [this] { return form1.scriptFileName(); });
        // Another game folder chosen, or the start-up look come back.
        QObject::connect(&gameFolder, &GameFolder::changed, next.get(), &TNextStart::reload);
        // Take off on the script's own line shows it in the editor.
        QObject::connect(next.get(), &TNextStart::scriptLineChosen, &form1,
                         &TForm1::showScriptLine);
        return next;
    })
{
    form1.setCompanions({&m_form2, &m_aboutBox, &m_form4, &m_form5, &m_keyboardMap, &m_gameSettings,
                         &m_checkScript, &m_restoreBackup, &m_nextStart});
    form1.setNextStartFolder([this] { return gameFolder.modFolder(); });
    QObject::connect(&gameFolder, &GameFolder::changed, &form1, &TForm1::reloadNextStart);
    form1.setVipSettings(vipSettings);
    QObject::connect(&form1, &TForm1::exitRequested, &form1, [this] { closeCompanions(); });
}

std::array<WindowOnDemand*, 9> WindowSet::companions()
{
    return {&m_form2,        &m_aboutBox,    &m_form4,         &m_form5,    &m_keyboardMap,
            &m_gameSettings, &m_checkScript, &m_restoreBackup, &m_nextStart};
}

void WindowSet::closeCompanions()
{
    for (const WindowOnDemand* companion : companions()) {
        // One never made was never shown.
        if (QWidget* window = companion->ifMade())
            window->close();
    }
}

} // namespace bindsmith
