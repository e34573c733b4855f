/*
 * The echo mode hides the text; the style sheet sets the mask character by its code, 42.
 */
#include "password_edit.h"

#include <QLineEdit>

namespace bindsmith {

QLineEdit* makePasswordEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // '*'
    return edit;
}

} // namespace bindsmith
