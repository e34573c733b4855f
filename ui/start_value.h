#pragma once

class QWidget;

namespace bindsmith {

// What a control holds when it is made, as a window's table writes it: the
// text of a key box or edit (a key box whose list holds the text shows that
// item chosen), or the tick of a check box. A window reads a control it has
// not made yet as its start value, so what it writes never depends on which
// of its pages the player has opened.
struct StartValue {
    const char* text = "";
    bool ticked = false;
};

// Gives a control made just now its start value; other widgets keep theirs.
void giveStartValue(QWidget& control, const StartValue& start);

} // namespace bindsmith
