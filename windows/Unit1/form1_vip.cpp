// The hidden VIP area of the main window: the reveal word typed as the
// player's name shows the code box and the VIP button, the access code in the
// code box unlocks the button (once its check, run off the window's thread,
// answers), and the button opens the VIP window.
#include "form1.h"

#include "vip_settings.h"
#include "window_operations.h"

#include <QLineEdit>
#include <QPushButton>

namespace bindsmith {

void TForm1::setVipSettings(const VipSettings& settings) { m_vipSettings = &settings; }

void TForm1::Edit1Change()
{
    auto& name = *m_controls.widget<QLineEdit>("Edit1");
    if (!m_vipSettings || name.text() != m_vipSettings->revealWord())
        return;
    // The button stays as enabled or disabled as it was; the code box keeps
    // what was typed into it.
    m_controls.widget<QPushButton>("Button4")->show();
    m_controls.widget<QLineEdit>("MaskEdit1")->show();
    // The word never stays in the name, and so never reaches a script.
    // Emptying runs this handler again, with a text that matches nothing.
    name.clear();
}

void TForm1::MaskEdit1Change()
{
    if (!m_vipSettings)
        return;
    // Checking takes tens of milliseconds, so it runs off this thread and its
    // answer comes later; every change asks anew, and an answer for a text
    // typed over since is dropped.
    m_vipCodeCheck.check(m_vipSettings->accessCode(),
                         m_controls.widget<QLineEdit>("MaskEdit1")->text());
}

void TForm1::vipCodeChecked(bool isAccessCode)
{
    if (!isAccessCode)
        return;
    // Once enabled, the button stays enabled for the rest of the run.
    m_controls.widget<QPushButton>("Button4")->setEnabled(true);
    m_controls.widget<QLineEdit>("MaskEdit1")->hide();
}

void TForm1::Button4Click()
{
    if (m_companions.vip)
        showWindow(m_companions.vip->window());
    m_controls.widget<QPushButton>("Button4")->hide();
}

} // namespace bindsmith
