/*
 * Turns a finding of the script check into the sentence the player reads. Each kind of finding has
 * an English text with placeholders, which is looked up in the player's language under the context
 * "CheckScript". A plural text takes its number from the finding and may be followed by the names
 * of the empty key boxes. Other texts get the finding's arguments, decoded from the script's
 * bytes, and then the limit that was exceeded, if the kind has one. Text, arguments and limit are
 * matched by position alone, so a change to one has to be made in the others.
 */
#include "finding_texts.h"

#include "config_codec.h"
#include "console_script.h"

#include <QCoreApplication>

#include <optional>
#include <string>
#include <vector>

namespace bindsmith::checkscript {
namespace {

using Kind = ScriptFindingKind;

// The texts are marked here but translated only in findingText: QT_TRANSLATE_NOOP hands the
// literal back unchanged. The context in the mark and in the translate call must be the same, or
// the lookup finds nothing and the English shows.
struct FindingText {
    const char* text;     // English, marked in the window's context
    bool counted = false; // a plural text: %n is the finding's first argument
};

// The sentence for each kind of finding, by its name: a kind without one is
// a switch the compiler refuses. %1, %2 … are the finding's arguments in
// order; the last placeholder of a text about a limit is the limit itself.
FindingText findingTextOf(Kind kind)
{
    switch (kind) {
    case Kind::ByteOrderMark:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The file starts with a byte-order mark, which the game reads as part of the first "
            "word, so it does not run \"%1\" as written.")};
    case Kind::CommentRunsRest:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The \";\" ends the comment for the game, which runs the rest: \"%1\".")};
    case Kind::LoneCarriageReturn:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "This line ends in a lone carriage return, which the game reads as a blank: it runs "
            "this line and the next as one command.")};
    case Kind::TextAfterNul:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The game stops reading at the NUL character on this line: nothing after it runs.")};
    case Kind::CommandTooLong:
        // The finding brings only the command's length, %1; the %2 comes from limitOf.
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "This command is %1 characters long: the game cuts it after %2, drops the next "
            "character and runs the rest as a command of its own.")};
    case Kind::AliasNameTooLong:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The alias name \"%1\" is longer than %2 characters: the game says \"Alias name is too "
            "long\" and sets nothing.")};
    case Kind::AliasNameRefused:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The game refuses the alias name \"%1\", the name of a setting or one the game keeps: "
            "it says \"Alias name is invalid\" and sets nothing.")};
    case Kind::ExecPathRefused:
        return {QT_TRANSLATE_NOOP("CheckScript", "The game does not run \"%1\": a name holding \\, "
                                                 ":, ~ or .., or starting with /, is an "
                                                 "invalid path to it.")};
    case Kind::ExecExtensionRefused:
        // By this rule "my.binds.cfg" has the extension ".binds.cfg", not ".cfg", and is not run.
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The game takes a file's extension from the first full stop of its name and runs only "
            ".cfg and .rc files, so it does not run \"%1\".")};
    case Kind::ExecWordsRefused:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The game takes exec with one file name only, so it runs nothing for \"%1\": a name "
            "with blanks or a colon needs double quotes around it.")};
    case Kind::UnknownKey:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The game knows no key \"%1\": it says the key isn't valid and binds nothing.")};
    case Kind::NumpadStarName:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The game knows no key \"%1\" and binds nothing; it calls the numpad's * key \"*\".")};
    case Kind::SettingTakesFirstWord:
        // Needs three arguments in this order. For the line: name my player, they are "name", "my"
        // and "player".
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The setting %1 takes only its first word, \"%2\", and \"%3\" is lost: the value needs "
            "double quotes around it.")};
    case Kind::UnbalancedQuotes:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The double quote opened here is never closed, so the game takes \"%1\" into the "
            "command instead of reading it as a comment.")};
    case Kind::SetinfoTooLong:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The game refuses setinfo \"%1\": its key and value must each be under %2 "
            "characters.")};
    case Kind::SetinfoCharacter:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "The game refuses setinfo \"%1\": its key and value cannot hold \\ or \".")};
    case Kind::SetinfoStringFull:
        return {QT_TRANSLATE_NOOP(
            "CheckScript",
            "With setinfo \"%1\" the player's info string grows past %2 bytes: the game says "
            "\"Info string length exceeded\" and sets nothing.")};
    case Kind::EmptyKeyBoxes:
        // The only counted text. It has no full stop at its end, because findingText puts one
        // after it when it adds the names of the boxes.
        return {QT_TRANSLATE_N_NOOP(
                    "CheckScript",
                    "%n key boxes are empty: the game prints an error for each and binds nothing"),
                true};
    case Kind::SkippedLetters:
        return {QT_TRANSLATE_NOOP("CheckScript", "The game skips letters outside ASCII where an "
                                                 "unquoted word starts, so \"%1\" is lost: "
                                                 "the text needs double quotes around it.")};
    }
    return {""}; // no kind of finding
}

// The limit a text names after the finding's own arguments, if any.
std::optional<std::size_t> limitOf(Kind kind)
{
    // Unlike the switch above, this one has a default, so the compiler does not point out a new
    // kind whose text names a limit. Without a case here its last placeholder would stay unfilled.
    switch (kind) {
    case Kind::CommandTooLong:
        return kLongestConsoleCommand;
    case Kind::AliasNameTooLong:
        return ConsoleLimits::kLongestAliasName;
    case Kind::SetinfoTooLong:
        // The text says "under %2", so the number shown is one past the longest part allowed: were
        // 10 characters the most, it would say "under 11".
        return ConsoleLimits::kLongestInfoPart + 1;
    case Kind::SetinfoStringFull:
        return ConsoleLimits::kInfoStringRoom;
    default:
        return std::nullopt;
    }
}

// A piece of the script in the encoding the file layer reads it in.
QString fromScript(const std::string& bytes)
{
    // The length is passed along, so a NUL within the piece does not cut it short.
    return decodeConfig(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size()))).text;
}

} // namespace

// Counted kinds return early, with the count as the plural number; the rest collect their
// arguments as text and fill the placeholders in order.
QString findingText(const ScriptFinding& finding, const QStringList& emptyBoxes)
{
    const FindingText entry = findingTextOf(finding.kind);
    if (entry.counted) {
        // A counted finding must carry its count first, in decimal digits; without arguments the
        // count is 0.
        const int count = finding.arguments.empty() ? 0 : std::stoi(finding.arguments.front());
        QString text = QCoreApplication::translate("CheckScript", entry.text, nullptr, count);
        // Names are added only when there are as many as the count, so the list cannot contradict
        // the number before it. With two boxes A and B the result ends "binds nothing. The empty
        // boxes: A, B."
        if (finding.kind != Kind::EmptyKeyBoxes || emptyBoxes.size() != count)
            return text;
        return QCoreApplication::translate("CheckScript", "%1. The empty boxes: %2.")
            .arg(text, emptyBoxes.join(QStringLiteral(", ")));
    }
    std::vector<QString> arguments;
    for (const std::string& argument : finding.arguments)
        arguments.push_back(fromScript(argument));
    // Added last, since the texts number the limit after the finding's own arguments.
    if (const auto limit = limitOf(finding.kind))
        arguments.push_back(QString::number(*limit));
    // In one pass, so that a %1 in a script's text stays as it is.
    QString text = QCoreApplication::translate("CheckScript", entry.text);
    // The one-pass form of arg takes a fixed number of strings, hence a case for each count.
    // Chained calls would go wrong for an alias name such as "a%2": the second call would put the
    // limit inside the name. Three is the most a text here uses, and a text without arguments is
    // returned untouched, as arg would warn of a missing placeholder.
    switch (arguments.size()) {
    case 0:
        return text;
    case 1:
        return text.arg(arguments[0]);
    case 2:
        return text.arg(arguments[0], arguments[1]);
    default:
        return text.arg(arguments[0], arguments[1], arguments[2]);
    }
}

} // namespace bindsmith::checkscript
