#include "window_set.h"

#include "vip_settings.h"
#include "window_operations.h"

namespace bindsmith {

WindowSet::WindowSet(const Form1Setup& setup, VipSettings& vipSettings)
    : form1(setup)
    , form5(vipSettings, setup.prompts)
{
    form1.setCompanions({&form2, &aboutBox, &form4, &form5, &keyboardMap});
    form1.setVipSettings(vipSettings);
    QObject::connect(&form4, &TForm4::passwordChangerRequested, &form5,
                     [this] { showWindow(form5); });

    // The map reads the main window's keys and names its boxes as the hints
    // do; a key it is asked about brings up the box that chose it.
    keyboardMap.setSource([this]() -> const ScriptKeys& { return form1.scriptKeys(); },
                          [this](std::string_view control) { return form1.shownPlaceOf(control); });
    QObject::connect(&form1, &TForm1::scriptKeysChanged, &keyboardMap, &TKeyboardMap::keysChanged);
    QObject::connect(&keyboardMap, &TKeyboardMap::controlChosen, &form1,
                     [this](const QString& control) { form1.showControl(control.toStdString()); });
}

} // namespace bindsmith
