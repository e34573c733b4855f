#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

namespace bindsmith {

// The rule for a text that the script writes into a console word (a key
// box, a value line, a comment, the game settings): the console ends a
// command at a line end or NUL and a quoted word at a double quote, so a
// box's text holds neither those nor any other control character.
bool fitsConsoleWord(QChar character);

// A text as a console box keeps it, and what was taken out of it.
struct ConsoleText {
    QString text;
    // Where a cursor that stood at the `cursor` given stands in `text`.
    qsizetype cursor = 0;
    bool laterLinesLeftOut = false; // the text had a line end before the cursor
    bool charactersLeftOut = false; // double quotes or control characters
    // The text is longer than the console keeps of a word
    // (kLongestCarriedText bytes in UTF-8): the box keeps it whole, the
    // script carries its start.
    bool longerThanTheGameTakes = false;
    bool changed() const { return laterLinesLeftOut || charactersLeftOut; }
};

// Keeps of `text` what a console box may hold: when a line end stands before
// `cursor` (where typing or pasting ended), only the first line of what was
// put in, up to the cursor; then every character fitsConsoleWord() refuses
// is left out. A text read from a script is kept so with the cursor at its
// end: its first line, without those characters.
ConsoleText keptConsoleText(const QString& text, qsizetype cursor);
inline ConsoleText keptConsoleText(const QString& text)
{
    return keptConsoleText(text, text.size());
}

// Why a text lost what it lost, and that the game takes only the start of a
// text too long for it, in one to three short sentences.
QString consoleTextNotice(const ConsoleText& kept);

// Makes a box a console box: what is typed or pasted into it is kept by
// keptConsoleText(), and a short notice at the box says why when something
// was left out or the text is longer than the game takes; the box takes a
// text of any length.
// setText() is filtered too (the line edit runs its validator on it).
void makeConsoleTextBox(QLineEdit& box);

// The filter a console box runs on what is typed or pasted.
class ConsoleTextValidator final : public QValidator {
public:
    explicit ConsoleTextValidator(QLineEdit& box);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit& m_box;
};

} // namespace bindsmith
