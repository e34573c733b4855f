/*
 * Words the hints about keys for the player, translated in the "KeyHints" context. Which fields of
 * a hint are filled decides the sentence; names, keys and commands go in only after translation,
 * so translators can reorder them. An empty result means there is nothing to tell, and HintMarks
 * hides its sign on it.
 */
#include "hint_texts.h"

#include "form1_layout.h"

#include <QCoreApplication>
#include <QStringList>

namespace bindsmith {
namespace {

// A typed text can be as long as the player likes; a tooltip shows its start.
constexpr int kLongestQuotedText = 32;

// The limit counts the ellipsis but not the quotes: 32 characters pass whole, while 40 become the
// first 31 and an ellipsis, 34 with the quotes.
QString quoted(const QString& text)
{
    const QString shown = text.size() > kLongestQuotedText
                              ? text.left(kLongestQuotedText - 1) + QChar(0x2026)
                              : text;
    return u'"' + shown + u'"';
}

// The texts are marked for translation in the hints' own context.
QString translated(const char* text) { return QCoreApplication::translate("KeyHints", text); }

} // namespace

QString hintText(const KeyHint& hint)
{
    // Ends the hint here: clashes and overrides are not looked at for an unknown key.
    if (hint.unknownKey)
        return translated(QT_TRANSLATE_NOOP(
                              "KeyHints",
                              "The game knows no key %1: the script keeps the text as typed, "
                              "but its bind does nothing."))
            .arg(quoted(QString::fromStdString(hint.written)));

    // Both reasons may hold at once and then take a line each; with neither, the join gives an
    // empty string.
    QStringList reasons;
    const QString key = quoted(QString::fromUtf8(hint.key));
    if (!hint.clashesWith.empty()) {
        QStringList others;
        for (const std::string_view other : hint.clashesWith)
            others << form1::shownNameOf(other);
        // Both values go into one arg() call, which replaces in a single pass: a "%2" inside the
        // key's text stays as it is.
        reasons << translated(QT_TRANSLATE_NOOP(
                                  "KeyHints",
                                  "Key %1 is also chosen for %2; only the last bind of a key "
                                  "counts."))
                       .arg(key, others.join(translated(QT_TRANSLATE_NOOP("KeyHints", " and "))));
    }
    if (!hint.overriddenBy.empty())
        reasons << translated(
                       QT_TRANSLATE_NOOP("KeyHints",
                                         "A later line of the script binds key %1 to %2, so this "
                                         "choice never takes effect."))
                       .arg(key, quoted(QString::fromUtf8(hint.overriddenBy)));
    return reasons.join(u'\n');
}

QString nextStartHintText(const NextStartHint& hint)
{
    const QString key = quoted(QString::fromUtf8(hint.key));
    const QString place = QString::fromStdString(hint.place);
    // An empty command stands for an unbind, which has nothing to quote.
    if (hint.command.empty())
        return translated(QT_TRANSLATE_NOOP("KeyHints",
                                            "At the next game start %1 runs after your script and "
                                            "unbinds key %2 (Options > Next game start)."))
            .arg(place, key);
    return translated(QT_TRANSLATE_NOOP("KeyHints",
                                        "At the next game start %1 runs after your script and "
                                        "binds key %2 to %3 (Options > Next game start)."))
        .arg(place, key, quoted(QString::fromStdString(hint.command)));
}

QString pageHintText(int markedBoxes)
{
    if (markedBoxes == 0)
        return {};
    // Only the plural has a %1, so arg() belongs to that branch alone.
    return markedBoxes == 1
               ? translated(QT_TRANSLATE_NOOP("KeyHints", "A key box on this page needs a look."))
               : translated(QT_TRANSLATE_NOOP("KeyHints", "%1 key boxes on this page need a look."))
                     .arg(markedBoxes);
}

} // namespace bindsmith
