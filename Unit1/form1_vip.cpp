// The hidden VIP area of the main window: the reveal word typed as the
// player's name shows the code box and the VIP button, the access code in the
// code box unlocks the button, and the button opens the VIP window.
#include "form1.h"

#include "vip_settings.h"
#include "window_operations.h"

#include <QLineEdit>
#include <QPushButton>

namespace bindsmith {
namespace {

template <typename Widget>
Widget& vipControl(const FormControls& controls, std::string_view name)
{
    auto* widget = qobject_cast<Widget*>(controls.find(name));
    Q_ASSERT(widget);
    return *widget;
}

} // namespace

void TForm1::setVipSettings(const VipSettings& settings) { m_vipSettings = &settings; }

void TForm1::Edit1Change()
{
    auto& name = vipControl<QLineEdit>(m_controls, "Edit1");
    if (!m_vipSettings || name.text() != m_vipSettings->revealWord())
        return;
    // The button stays as enabled or disabled as it was; the code box keeps
    // what was typed into it.
    vipControl<QPushButton>(m_controls, "Button4").show();
    vipControl<QLineEdit>(m_controls, "MaskEdit1").show();
    // The word never stays in the name, and so never reaches a script.
    // Emptying runs this handler again, with a text that matches nothing.
    name.clear();
}

void TForm1::MaskEdit1Change()
{
    auto& code = vipControl<QLineEdit>(m_controls, "MaskEdit1");
    if (!m_vipSettings || !m_vipSettings->isAccessCode(code.text()))
        return;
    // Once enabled, the button stays enabled for the rest of the run.
    vipControl<QPushButton>(m_controls, "Button4").setEnabled(true);
    code.hide();
}

void TForm1::Button4Click()
{
    if (m_companions.vip)
        showWindow(*m_companions.vip);
    vipControl<QPushButton>(m_controls, "Button4").hide();
}

} // namespace bindsmith
