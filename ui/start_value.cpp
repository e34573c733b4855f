/*
 * Writes a start value into a control according to its Qt type; a blank, unticked value returns
 * early.
 */
#include "start_value.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace bindsmith {

void giveStartValue(QWidget& control, const StartValue& start)
{
    // A control is made empty and unticked: most start as they are made.
    if (*start.text == '\0' && !start.ticked)
        return;
    const QString text = QString::fromUtf8(start.text);
    if (auto* box = qobject_cast<QComboBox*>(&control)) {
        // findText gives -1 when no item matches: an editable box then takes the text as typed,
        // and any other keeps its current item.
        if (const int item = box->findText(text, Qt::MatchExactly); item >= 0 && !text.isEmpty())
            box->setCurrentIndex(item);
        else if (box->isEditable())
            box->setEditText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(&control)) {
        edit->setText(text);
    } else if (auto* check = qobject_cast<QCheckBox*>(&control)) {
        check->setChecked(start.ticked);
    }
}

} // namespace bindsmith
