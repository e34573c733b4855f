#include "window_set.h"

#include "user_prompts.h"
#include "vip_settings.h"
#include "window_operations.h"

namespace bindsmith {

WindowSet::WindowSet(const Form1Setup& setup, VipSettings& vipSettings)
    : form1(setup, gameSettingValues)
    , m_form2([] { return std::make_unique<TForm2>(); })
    , m_aboutBox([] { return std::make_unique<TAboutBox>(); })
    , m_form4([this] {
        auto vip = std::make_unique<TForm4>();
        QObject::connect(vip.get(), &TForm4::passwordChangerRequested, vip.get(),
                         [this] { showWindow(form5()); });
        return vip;
    })
    , m_form5([&vipSettings, &prompts = setup.prompts] {
        return std::make_unique<TForm5>(vipSettings, prompts);
    })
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
    , m_gameSettings([this, &prompts = setup.prompts] {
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
    , m_restoreBackup([this, &prompts = setup.prompts, writer = setup.byteWriter] {
        // A copy put back may be the game folder's userconfig.cfg.
        auto restore = std::make_unique<TRestoreBackup>(form1.backups(), prompts, writer);
        QObject::connect(restore.get(), &TRestoreBackup::restored, &form1,
                         &TForm1::refreshRunAtStart);
        return restore;
    })
{
    form1.setCompanions({&m_form2, &m_aboutBox, &m_form4, &m_form5, &m_keyboardMap, &m_gameSettings,
                         &m_checkScript, &m_restoreBackup});
    form1.setVipSettings(vipSettings);
}

} // namespace bindsmith
