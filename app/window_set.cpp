#include "window_set.h"

#include "vip_settings.h"
#include "window_operations.h"

namespace bindsmith {

WindowSet::WindowSet(const Form1Setup& setup, VipSettings& vipSettings)
    : form1(setup)
    , form5(vipSettings, setup.prompts)
{
    form1.setCompanions({&form2, &aboutBox, &form4, &form5});
    form1.setVipSettings(vipSettings);
    QObject::connect(&form4, &TForm4::passwordChangerRequested, &form5,
                     [this] { showWindow(form5); });
}

} // namespace bindsmith
