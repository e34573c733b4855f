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
        // hints do; a key it is asked about brings up the box that chose it.
        map->setSource([this]() -> const ScriptKeys& { return form1.scriptKeys(); },
                       [this](std::string_view control) { return form1.shownPlaceOf(control); });
        QObject::connect(&form1, &TForm1::scriptKeysChanged, map.get(), &TKeyboardMap::keysChanged);
        QObject::connect(
            map.get(), &TKeyboardMap::controlChosen, &form1,
            [this](const QString& control) { form1.showControl(control.toStdString()); });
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
{
    form1.setCompanions(
        {&m_form2, &m_aboutBox, &m_form4, &m_form5, &m_keyboardMap, &m_gameSettings});
    form1.setVipSettings(vipSettings);
}

} // namespace bindsmith
