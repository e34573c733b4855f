/*
 * Converts between the text an editable drop-down list shows and the value the script takes, and
 * opens the popup at the row matching that text.
 */
#include "key_box.h"

#include "key_lists.h"

#include <QAbstractItemView>

namespace bindsmith {

KeyBox::KeyBox(QWidget* parent)
    : QComboBox(parent)
{
}

QString KeyBox::value() const
{
    return m_coloursTranslated ? colourOfShownName(currentText()) : currentText();
}

void KeyBox::setValue(const QString& value)
{
    setEditText(m_coloursTranslated ? shownNameOfColour(value) : value);
}

int KeyBox::rowOfCurrentKey() const
{
    const QString key = currentText();
    if (key.isEmpty())
        return -1;
    // MatchFixedString ignores case, so a typed "MOUSE1" misses the exact search but still finds a
    // "mouse1" row.
    const int exact = findText(key, Qt::MatchExactly | Qt::MatchCaseSensitive);
    return exact >= 0 ? exact : findText(key, Qt::MatchFixedString);
}

void KeyBox::showPopup()
{
    // Only the list's highlight moves: the field keeps the text as it is.
    const int row = rowOfCurrentKey();
    // The base class highlights its own current index while opening, so the matching row is set
    // afterwards.
    QComboBox::showPopup();
    if (row < 0)
        return;
    const QModelIndex index = model()->index(row, modelColumn(), rootModelIndex());
    view()->setCurrentIndex(index);
    view()->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

} // namespace bindsmith
