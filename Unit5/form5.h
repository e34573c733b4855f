#pragma once

#include <QWidget>

class QLineEdit;

namespace bindsmith {

class UserPrompts;
class VipSettings;

// The VIP password changer: the old and the new access code, and Change.
class TForm5 final : public QWidget {
    Q_OBJECT

public:
    TForm5(VipSettings& settings, UserPrompts& prompts, QWidget* parent = nullptr);

    // Change: sets the new access code when the old one is right and the new
    // one is not empty, and says in a message box what came of it.
    void Button1Click();

private:
    VipSettings& m_settings;
    UserPrompts& m_prompts;
    QLineEdit* m_oldCode = nullptr;
    QLineEdit* m_newCode = nullptr;
};

} // namespace bindsmith
