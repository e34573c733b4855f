#pragma once

#include <QComboBox>

namespace bindsmith {

// A key box: an editable drop-down list whose value is the text in its field.
// Its list opens at the key the field holds, when the list has that key,
// rather than where the last pick from the list left it: a value typed,
// read from a script or set by Standart moves no current item of the list.
class KeyBox final : public QComboBox {
    Q_OBJECT

public:
    explicit KeyBox(QWidget* parent);

    void showPopup() override;

    // The row of the list that holds the field's key: the one written
    // exactly so, else one that differs only in case (the game reads key
    // names either way); -1 when the list has none.
    int rowOfCurrentKey() const;

    // The box's value as the script takes it, and setting it: the field's
    // text, but for the colour box, which shows the colours' names in the
    // player's language and gives the script their English names.
    QString value() const;
    void setValue(const QString& value);
    void showColoursTranslated() { m_coloursTranslated = true; }

private:
    bool m_coloursTranslated = false;
};

} // namespace bindsmith
