#include "console_text_box.h"

#include "console_text.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolTip>

#include <algorithm>
#include <limits>

namespace bindsmith {
namespace {

// How long the notice stands at the box unless the pointer moves.
constexpr int kNoticeMilliseconds = 5000;

bool endsLine(QChar character)
{
    const char16_t code = character.unicode();
    return code == u'\n' || code == u'\r' || code == QChar::LineSeparator
           || code == QChar::ParagraphSeparator || code == 0x85;
}

} // namespace

bool fitsConsoleWord(QChar character)
{
    return character != u'"' && character.category() != QChar::Other_Control
           && !endsLine(character);
}

ConsoleText keptConsoleText(const QString& text, qsizetype cursor)
{
    ConsoleText kept;
    kept.cursor = std::clamp<qsizetype>(cursor, 0, text.size());
    QString lines = text;
    for (qsizetype at = 0; at < kept.cursor; ++at) {
        if (endsLine(lines.at(at))) {
            lines.remove(at, kept.cursor - at);
            kept.cursor = at;
            kept.laterLinesLeftOut = true;
            break;
        }
    }
    kept.text.reserve(lines.size());
    const qsizetype cursorInLines = kept.cursor;
    for (qsizetype at = 0; at < lines.size(); ++at) {
        const QChar character = lines.at(at);
        if (fitsConsoleWord(character)) {
            kept.text.append(character);
            continue;
        }
        kept.charactersLeftOut = true;
        if (at < cursorInLines)
            --kept.cursor;
    }
    // More UTF-16 units than the bytes allowed can only be longer in UTF-8;
    // fewer than a third of them, never.
    const auto longest = static_cast<qsizetype>(kLongestCarriedText);
    kept.longerThanTheGameTakes
        = kept.text.size() > longest
          || (kept.text.size() * 3 > longest && kept.text.toUtf8().size() > longest);
    return kept;
}

QString consoleTextNotice(const ConsoleText& kept)
{
    QStringList sentences;
    if (kept.laterLinesLeftOut)
        sentences.append(QCoreApplication::translate(
            "ConsoleText", "Only the first line is kept: the game would run each further line "
                           "as a command of its own."));
    if (kept.charactersLeftOut)
        sentences.append(QCoreApplication::translate(
            "ConsoleText", "Double quotes and control characters are left out: the game would "
                           "end the word or the command there."));
    if (kept.longerThanTheGameTakes)
        sentences.append(QCoreApplication::translate(
                             "ConsoleText", "The game takes no more than %1 bytes of a text: the "
                                            "script carries only the start of this one.")
                             .arg(kLongestCarriedText));
    return sentences.join(u'\n');
}

void makeConsoleTextBox(QLineEdit& box)
{
    box.setValidator(new ConsoleTextValidator(box));
    box.setMaxLength(std::numeric_limits<int>::max());
}

ConsoleTextValidator::ConsoleTextValidator(QLineEdit& box)
    : QValidator(&box)
    , m_box(box)
{
}

QValidator::State ConsoleTextValidator::validate(QString& input, int& pos) const
{
    const ConsoleText kept = keptConsoleText(input, pos);
    if (!kept.changed() && !kept.longerThanTheGameTakes)
        return Acceptable;
    if (kept.changed()) {
        input = kept.text;
        pos = int(kept.cursor);
    }
    // A notice at the box, not a box to close: typing goes on. A text set
    // from the program (Read choices, which says so in its report) passes
    // here too, and gets no notice at a box the player is not in.
    if (!m_box.hasFocus())
        return Acceptable;
    QToolTip::showText(m_box.mapToGlobal(QPoint(0, m_box.height())), consoleTextNotice(kept),
                       &m_box, QRect(), kNoticeMilliseconds);
    return Acceptable;
}

} // namespace bindsmith
