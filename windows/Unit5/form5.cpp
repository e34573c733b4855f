#include "form5.h"

#include "file_failure.h"
#include "home_folder.h"
#include "password_edit.h"
#include "user_prompts.h"
#include "vip_settings.h"
#include "window_operations.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace bindsmith {
namespace {

// Each sized to its text.
struct Caption {
    const char* name;
    const char* text;
    QPoint place;
};

const Caption captions[] = {
    {"Label1", QT_TRANSLATE_NOOP("bindsmith::TForm5", "Old password:"), {16, 20}},
    {"Label2", QT_TRANSLATE_NOOP("bindsmith::TForm5", "New password:"), {10, 52}},
};

// In tab order.
struct Field {
    const char* name;
    QRect place;
};

const Field fields[] = {
    {"MaskEdit9", {88, 16, 137, 21}},  // the old password
    {"MaskEdit10", {88, 48, 137, 21}}, // the new password
};

QString messageFor(VipSettings::Change change, const QString& filePath,
                   std::optional<FileFailure> failure)
{
    const QString shownFile = shownPath(filePath);
    switch (change) {
    case VipSettings::Change::Changed:
        return TForm5::tr("The VIP access password has been changed.");
    case VipSettings::Change::WrongOldCode:
        return TForm5::tr("The old password is wrong. The VIP access password has not "
                          "been changed.");
    case VipSettings::Change::EmptyNewCode:
        return TForm5::tr("The new password is empty. The VIP access password has not "
                          "been changed.");
    case VipSettings::Change::NotUnderstood:
        return TForm5::tr("The settings file %1 holds lines this program cannot rewrite safely. "
                          "The VIP access password has not been changed.")
            .arg(shownFile);
    case VipSettings::Change::NotStored:
        break;
    }
    if (failure == FileFailure::NoSpace)
        return TForm5::tr("The new password cannot be saved in %1: there is no space left on the "
                          "disk. The VIP access password has not been changed.")
            .arg(shownFile);
    return TForm5::tr("The new password cannot be saved in %1. The VIP access password has "
                      "not been changed.")
        .arg(shownFile);
}

} // namespace

TForm5::TForm5(VipSettings& settings, UserPrompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
    , m_settings(settings)
    , m_prompts(prompts)
{
    openAs(*this, {"Form5", tr("VIP password changer"), {251, 155}, {374, 335}});

    for (const Caption& caption : captions) {
        auto* label = new QLabel(tr(caption.text), this);
        label->setObjectName(QString::fromLatin1(caption.name));
        label->move(caption.place);
        label->adjustSize();
    }
    QList<QLineEdit*> edits;
    for (const Field& field : fields) {
        QLineEdit* edit = makePasswordEdit(this);
        edit->setObjectName(QString::fromLatin1(field.name));
        edit->setGeometry(field.place);
        edits.append(edit);
    }
    m_oldCode = edits.at(0);
    m_newCode = edits.at(1);

    m_changeButton = new QPushButton(tr("Change"), this);
    m_changeButton->setObjectName(QStringLiteral("Button1"));
    m_changeButton->setGeometry(88, 88, 81, 25);
    connect(m_changeButton, &QPushButton::clicked, this, &TForm5::Button1Click);
}

void TForm5::Button1Click()
{
    // Checking the old code and hashing the new one would hold the window
    // for up to a second; the answer comes back to changeAnswered().
    if (m_change.start(m_settings.changeRequest(m_oldCode->text(), m_newCode->text())))
        setWaiting(true);
}

void TForm5::changeAnswered(const VipSettings::ChangeResult& result)
{
    const VipSettings::Change change = m_settings.adopt(result);
    setWaiting(false);
    // A changed password does not stay typed in the boxes; a refused one
    // stays, for the player to correct.
    if (change == VipSettings::Change::Changed) {
        m_oldCode->clear();
        m_newCode->clear();
    }
    m_prompts.showMessage(messageFor(change, m_settings.filePath(), result.failure));
}

void TForm5::setWaiting(bool waiting)
{
    // The boxes keep the focus and their text; what the answer is about
    // cannot be typed over meanwhile.
    m_changeButton->setEnabled(!waiting);
    m_oldCode->setReadOnly(waiting);
    m_newCode->setReadOnly(waiting);
}

} // namespace bindsmith
