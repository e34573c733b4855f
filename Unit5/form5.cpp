/*
 * Builds a small window from two tables, one of captions and one of password boxes, and handles
 * its one button. A click passes both typed texts to the VIP settings, which decide whether the
 * code changes. The outcome that comes back selects the message and whether the boxes are emptied.
 * The settings and prompts are held by reference, so both must outlive the window.
 */
#include "form5.h"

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

// The macro just marks these texts for translation; tr() in the constructor looks them up, so the
// context must stay the class's full name.
const Caption captions[] = {
    {"Label1", QT_TRANSLATE_NOOP("bindsmith::TForm5", "Old password:"), {16, 20}},
    {"Label2", QT_TRANSLATE_NOOP("bindsmith::TForm5", "New password:"), {10, 52}},
};

// In tab order.
struct Field {
    const char* name;
    QRect place;
};

// The constructor takes row 0 as the old password and row 1 as the new one; swapping the rows
// would swap what changeAccessCode receives.
const Field fields[] = {
    {"MaskEdit9", {88, 16, 137, 21}},  // the old password
    {"MaskEdit10", {88, 48, 137, 21}}, // the new password
};

QString messageFor(VipSettings::Change change, const QString& filePath)
{
    switch (change) {
    case VipSettings::Change::Changed:
        return TForm5::tr("The VIP access password has been changed.");
    case VipSettings::Change::WrongOldCode:
        return TForm5::tr("The old password is wrong. The VIP access password has not "
                          "been changed.");
    case VipSettings::Change::EmptyNewCode:
        return TForm5::tr("The new password is empty. The VIP access password has not "
                          "been changed.");
    // Leaves the switch for the return below it, which also gives the function a result on every
    // path.
    case VipSettings::Change::NotStored:
        break;
    }
    return TForm5::tr("The new password cannot be saved in %1. The VIP access password has "
                      "not been changed.")
        .arg(filePath);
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

    auto* change = new QPushButton(tr("Change"), this);
    change->setObjectName(QStringLiteral("Button1"));
    change->setGeometry(88, 88, 81, 25);
    connect(change, &QPushButton::clicked, this, &TForm5::Button1Click);
}

void TForm5::Button1Click()
{
    const VipSettings::Change result
        = m_settings.changeAccessCode(m_oldCode->text(), m_newCode->text());
    // A changed password does not stay typed in the boxes; a refused one
    // stays, for the player to correct.
    if (result == VipSettings::Change::Changed) {
        m_oldCode->clear();
        m_newCode->clear();
    }
    // The path appears in the text for NotStored alone; the other outcomes ignore it.
    m_prompts.showMessage(messageFor(result, m_settings.filePath()));
}

} // namespace bindsmith
