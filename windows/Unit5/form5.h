#pragma once

#include "access_code_change.h"

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace bindsmith {

class UserPrompts;
class VipSettings;

// The VIP password changer: the old and the new access code, and Change.
class TForm5 final : public QWidget {
    Q_OBJECT

public:
    TForm5(VipSettings& settings, UserPrompts& prompts, QWidget* parent = nullptr);

    // Change: sets the new access code when the old one is right and the new
    // one is not empty, and says in a message box what came of it. The
    // change runs off the window's thread; until its answer comes, Change is
    // disabled and the two boxes read-only.
    void Button1Click();

    // Whether the answer of a change is still to come. It comes through the
    // event loop, so a test waits with QTRY_VERIFY(!changer.isChanging()).
    bool isChanging() const { return m_change.isBusy(); }

private:
    void changeAnswered(const VipSettings::ChangeResult& result);
    void setWaiting(bool waiting);

    VipSettings& m_settings;
    UserPrompts& m_prompts;
    QLineEdit* m_oldCode = nullptr;
    QLineEdit* m_newCode = nullptr;
    QPushButton* m_changeButton = nullptr;
    AccessCodeChange m_change{
        *this, [this](const VipSettings::ChangeResult& result) { changeAnswered(result); }};
};

} // namespace bindsmith
