// Reading a script back into the controls: the console's reading of a text,
// the game's key names, each row's reading, the game's own config, and the
// round trip from controls to script to controls.
#include "console_colours.h"
#include "console_script.h"
#include "game_keys.h"
#include "game_settings_reader.h"
#include "generator.h"
#include "golden.h"
#include "key_names.h"
#include "reading_rows.h"
#include "script_fixtures.h"
#include "script_order.h"
#include "script_reader.h"

#include <QTest>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>

using namespace bindsmith;
using bindsmith::testing::LineCollector;
using bindsmith::testing::MapReader;
using bindsmith::testing::MapWriter;

// MapReader states travel through QTest columns and QFETCH, which move values by Qt's meta-type
// system. The macro specialises a Qt template, so it has to stand at global scope with the full
// type name and come before the first addColumn of the type.
Q_DECLARE_METATYPE(bindsmith::testing::MapReader)

namespace {

using Form = ScriptLine::Form;

// The view is built from pointer and length, so a NUL byte inside a test text reaches the reader
// instead of cutting the text short here. It borrows the array's memory: a named QByteArray has to
// outlive the view, and a temporary serves only until the end of the expression it is written in.
std::string_view bytes(const QByteArray& text)
{
    return {text.constData(), static_cast<std::size_t>(text.size())};
}

// Takes vectors of std::string as well as of std::string_view, since calls and reported control
// names come in both. As a QStringList, QCOMPARE can print the first entry that differs.
QStringList listOf(const auto& texts)
{
    QStringList list;
    for (const auto& text : texts)
        list << QString::fromUtf8(text);
    return list;
}

// A command as "line:word word", quoted words in their double quotes.
QString rendered(const ConsoleCommand& command)
{
    QStringList words;
    for (const ConsoleWord& word : command.words)
        words << (word.quoted ? '"' + QString::fromUtf8(word.text) + '"'
                              : QString::fromUtf8(word.text));
    return QString::number(command.line) + ':' + words.join(' ');
}

std::string generated(const MapReader& controls)
{
    LineCollector script;
    generate(controls, script);
    return script.fileText();
}

// Every control a script can set, in the order of the tables, each once.
std::vector<std::string_view> readableControls()
{
    std::vector<std::string_view> controls;
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            // A control may be read by several rows, as Edit1 is by the name line, its comment and
            // the closing echo. The search keeps the first appearance, so the result has the order
            // in which ScriptReading lists its controls, and comparisons against it can be exact.
            if (readsAControl(row) && std::ranges::find(controls, row.control) == controls.end())
                controls.push_back(row.control);
        }
    }
    return controls;
}

// The same controls, each holding something else than in `state`.
MapReader otherThan(const MapReader& state)
{
    MapReader other;
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            // An either/or box is inverted, so a box ticked in `state` starts unticked here and
            // the other way round. A box whose line the reader passed over would therefore come
            // out with the wrong form in the second script.
            if (row.form == Form::EitherOr) {
                if (!state.isTicked(row.control))
                    other.ticked.emplace(row.control);
            } else if (readsAControl(row)) {
                // The filler must not be a name the colour box knows. When a script has no colour
                // line, the reader leaves ComboBox24 holding this word, and the second script
                // matches the first only because the word yields no colour line either.
                other.texts[std::string(row.control)] = "other";
            }
        }
    }
    return other;
}

// `first` is written from the starting state and `second` from the controls that have read
// `first`, so equal texts mean that reading lost nothing a script can express. `reading` is the
// report made between the two.
struct RoundTrip {
    std::string first;
    std::string second;
    ScriptReading reading;
};

// Generates from `state`, reads that into controls holding other values and
// generates again.
RoundTrip roundTrip(const MapReader& state)
{
    RoundTrip trip;
    trip.first = generated(state);
    // Reading starts from controls that disagree with `state`. With empty or equal controls, a
    // line the reader ignored could go unnoticed because the control held the right value already.
    MapReader read = otherThan(state);
    MapWriter writer(read);
    trip.reading = readScript(trip.first, writer);
    trip.second = generated(read);
    return trip;
}

// Where two scripts first differ, for a failure message.
QString firstDifference(const std::string& expected, const std::string& actual)
{
    const std::vector<std::string_view> was = consoleLines(expected);
    const std::vector<std::string_view> is = consoleLines(actual);
    for (std::size_t at = 0; at < std::max(was.size(), is.size()); ++at) {
        const std::string_view a = at < was.size() ? was[at] : "(none)";
        const std::string_view b = at < is.size() ? is[at] : "(none)";
        // The two texts go into one arg call, which fills %2 and %3 in a single pass. In chained
        // calls, a script line that itself held `%3` would be taken for a placeholder.
        if (a != b)
            return QStringLiteral("line %1: wrote [%2], read back as [%3]")
                .arg(at + 1)
                .arg(QString::fromUtf8(a), QString::fromUtf8(b));
    }
    return {};
}

// A generated script speaks of every control it can, the colour box only
// when it holds a colour name.
bool reportsAGeneratedScript(const ScriptReading& reading, bool hasColourName)
{
    const auto all = readableControls();
    // Both expected lists are in table order and compared as whole vectors, so a control reported
    // twice, left out or out of order fails. Without a colour name, ComboBox24 moves from the
    // first list to the second, because no colour line is written for it.
    std::vector<std::string_view> expectedSet = all;
    std::vector<std::string_view> expectedUnmentioned;
    if (!hasColourName) {
        std::erase(expectedSet, "ComboBox24");
        expectedUnmentioned.push_back("ComboBox24");
    }
    // No other binds may be reported either: a generated script should bind a box's command to one
    // key and not take that key away later. A state in which two boxes share a key breaks this and
    // needs a test of its own.
    return reading.set == expectedSet && reading.unmentioned == expectedUnmentioned
           && reading.otherBinds.empty();
}

// What each row of a generated state may hold; texts wholly in double quotes,
// key names in other letter case and a setting's text with blanks at its ends
// or a comment read back otherwise by design.
class StateMaker {
public:
    explicit StateMaker(std::uint32_t seed)
        : random_(seed)
    {
    }

    MapReader next()
    {
        // Two passes over the tables are needed. The first gathers the keys that fixed rows bind,
        // and has to be complete before any box draws its key, because a fixed bind further down
        // the script would otherwise take the key from the box.
        MapReader state;
        usedKeys_.clear();
        for (const ScriptSection* section : scriptSections()) {
            for (const ScriptLine& row : *section) {
                const auto words = reading::wordsOf(row.text);
                // For a fixed row whose words are `bind`, a key and a command, the key is stored
                // in the game's spelling, or as it stands where gameKeyName knows none. key()
                // looks keys up by that same spelling, so letter case cannot hide a clash.
                if (row.form == Form::Fixed && words.size() >= 2 && words[0].text == "bind")
                    usedKeys_.insert(gameKeyName(words[1].text).value_or(words[1].text));
            }
        }
        for (const ScriptSection* section : scriptSections()) {
            for (const ScriptLine& row : *section) {
                const std::string control(row.control);
                switch (row.form) {
                case Form::Fixed:
                case Form::GameSetting:
                    break;
                case Form::Bind:
                    state.texts[control] = key();
                    break;
                case Form::Value:
                case Form::Framed: {
                    // A value row that opens with `//` is a comment line and takes its text as it
                    // is. Other value rows are settings, where the console takes the first word
                    // after the name.
                    const bool setting = row.form == Form::Value && !row.text.starts_with("//");
                    std::string typed;
                    // For a setting, texts are drawn until one is read as a single word equal to
                    // itself. `a b` is drawn again because settingValue gives `a`, and so is
                    // `ab'Z`, since an apostrophe is a word of its own. An empty text passes.
                    do
                        typed = chance(2) ? number() : text(R"( ;/"\ab'Z)");
                    while (setting && settingValue(typed) != typed);
                    // The assignment replaces what an earlier row drew for the same control, so a
                    // control that feeds several rows ends up with the text drawn for the last of
                    // them.
                    state.texts[control] = std::move(typed);
                    break;
                }
                case Form::EitherOr:
                    if (chance(2))
                        state.ticked.insert(control);
                    break;
                case Form::ConsoleColour:
                    state.texts[control] = colour();
                    break;
                }
            }
        }
        return state;
    }

private:
    // True once in `in` draws on average: chance(2) is an even choice and chance(10) one in ten.
    // `in` must be at least 1, or the distribution's bounds are reversed.
    bool chance(int in) { return std::uniform_int_distribution(1, in)(random_) == 1; }

    // Draws one element with equal odds and returns a copy, since a plain `auto` return type drops
    // the reference. The range must not be empty: the upper bound would be -1, below the lower
    // one.
    template <typename Range>
    auto pick(const Range& range)
    {
        const auto size = static_cast<int>(std::size(range));
        return *(std::begin(range) + std::uniform_int_distribution(0, size - 1)(random_));
    }

    // A key no other row binds: the game keeps a key's last bind only, so a
    // key two rows bind reads back in the last one's box alone.
    std::string key()
    {
        std::string chosen = anyKey();
        // The insert in the condition is what claims the key: it fails when an earlier row holds
        // it, and another key is drawn. Texts the game knows as no key, the empty one included,
        // skip the claim and may repeat. The set stores views, so it relies on gameKeyName
        // returning text that outlives `chosen`.
        while (gameKeyName(chosen) && !usedKeys_.insert(*gameKeyName(chosen)).second)
            chosen = anyKey();
        return chosen;
    }

    std::string anyKey()
    {
        // The odds follow from the nested draws: 10% empty, 9% odd text, 8.1% a mouse button and
        // the remaining 72.9% a listed key. Empty and odd keys are rare but still turn up often
        // over a few hundred states.
        if (chance(10))
            return {};
        if (chance(10)) {
            // Odd texts typed into a box, without a double quote.
            std::string typed = text(" ;/\\az1_-");
            // An odd text is kept when it is no key name, or is one already in the game's
            // spelling. The reader fills a box with the game's spelling, so a differently written
            // key name would not come back as it was typed.
            while (gameKeyName(typed).value_or(typed) != typed)
                typed = text(" ;/\\az1_-");
            return typed;
        }
        return std::string(chance(10) ? pick(listedMouseButtons()) : pick(listedKeyNames()));
    }

    std::string number()
    {
        // Four equally likely shapes: a whole number, a fraction, a negative half such as -3.5,
        // and nothing at all. std::to_string writes a double with six decimals, so 2.5 comes out
        // as 2.500000, the form found in the game's own config.
        switch (std::uniform_int_distribution(0, 3)(random_)) {
        case 0:
            return std::to_string(std::uniform_int_distribution(0, 2000)(random_));
        case 1:
            return std::to_string(std::uniform_real_distribution(0.0, 20.0)(random_));
        case 2:
            return "-" + std::to_string(std::uniform_int_distribution(0, 9)(random_)) + ".5";
        default:
            return {};
        }
    }

    std::string text(std::string_view alphabet)
    {
        while (true) {
            std::string made;
            // The length is drawn once, from 0 to 12, so empty texts turn up too and the loop then
            // adds nothing.
            for (int n = std::uniform_int_distribution(0, 12)(random_); n > 0; --n)
                made += pick(alphabet);
            const auto first = made.find_first_not_of(' ');
            const auto last = made.find_last_not_of(' ');
            // Blanks at the ends are skipped before looking for the quotes. ` "a" ` is drawn
            // again, while `"a"b` and a lone `"` are kept: for the lone quote, first and last are
            // the same position. A text of nothing but blanks has no first position and is kept as
            // well.
            const bool wholeQuoted = first != std::string::npos && last > first
                                     && made[first] == '"' && made[last] == '"';
            if (!wholeQuoted)
                return made;
        }
    }

    std::string colour()
    {
        // One draw in five gives no listed name: half of those are empty and half are `Yellow`.
        // Whether a text counts as a colour is not decided here; roundTripOverRandomStates asks
        // consoleColourLine.
        if (chance(5))
            return chance(2) ? std::string() : std::string("Yellow");
        std::vector<std::string_view> names;
        for (const ConsoleColour& each : consoleColours())
            names.push_back(each.name);
        return std::string(pick(names));
    }

    // The standard fixes the numbers this engine gives for a seed, but not how the distributions
    // map them. A seed therefore stands for the same states only with the same standard library.
    std::mt19937 random_;
    std::set<std::string_view> usedKeys_; // the game's spellings of the keys rows bind
};

// Reads a text and says whether what the writer was told agrees with the
// report: each control at most once, in the report's order, and an empty
// report exactly when nothing was set.
bool readsConsistently(std::string_view text, MapWriter& writer, ScriptReading& reading)
{
    reading = readScript(text, writer);
    QStringList named;
    // A recorded call reads `ComboBox8=mouse1` for a text or `CheckBox3: ticked` for a box, so the
    // name ends at the first `=` or `:`. `writer` must come in with no calls recorded, or the
    // names cannot match this reading's report.
    for (const std::string& call : writer.calls)
        named << QString::fromUtf8(std::string_view(call).substr(0, call.find_first_of("=:")));
    const QStringList reported = listOf(reading.set);
    const std::set<std::string_view> once(reading.set.begin(), reading.set.end());
    // Once something is set, the set and unmentioned controls together must make up the readable
    // ones, with none lost between them. A script holding just `bind w +forward` sets one control
    // and reports the others as unmentioned. When nothing is set, both lists and the other binds
    // must be empty.
    const bool nothing = reading.set.empty();
    return named == reported && once.size() == reading.set.size()
           && (!nothing || (reading.unmentioned.empty() && reading.otherBinds.empty()))
           && (nothing
               || reading.set.size() + reading.unmentioned.size() == readableControls().size());
}

} // namespace

// Qt Test runs the private slots in turn. Where a slot has a partner named with `_data`, it calls
// that first and then runs the test once per row. QFETCH finds a column by its variable's name and
// type, so a mismatch with addColumn shows up when the test runs, not when it compiles. Q_OBJECT
// in a .cpp file is why the moc output is included at the end.
class TestScriptReader final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void consoleReadsCommands_data();
    void consoleReadsCommands();
    void settingValueAsTheGameReadsIt_data();
    void settingValueAsTheGameReadsIt();
    void gameKeyNamesTakeOneSpelling_data();
    void gameKeyNamesTakeOneSpelling();
    void everyListedNameIsAGameKeyAsItStands();
    void readsEachRowKind_data();
    void readsEachRowKind();
    void readsTheGamesFiles_data();
    void readsTheGamesFiles();
    void gameSpellingsNameTheTablesCheckBoxes();
    void leavesControlsWithoutALineAlone();
    void roundTripGivesTheSameScript_data();
    void roundTripGivesTheSameScript();
    void roundTripOverRandomStates();
    void aKeyTwoBoxesHoldStaysWithTheOneBoundLast();
    void theTenthSlotStaysSlot10();
    void lettersOutsideAsciiAndCommasAsTheGameReadsThem_data();
    void lettersOutsideAsciiAndCommasAsTheGameReadsThem();
    void settingsTypedWithBlanksOrACommentReachTheGameWhole_data();
    void settingsTypedWithBlanksOrACommentReachTheGameWhole();
    void survivesBadInput_data();
    void survivesBadInput();
    void onePassReadsAsTwo_data();
    void onePassReadsAsTwo();
    void aScriptHarmlessInTheGameStaysHarmless_data();
    void aScriptHarmlessInTheGameStaysHarmless();
};

void TestScriptReader::consoleReadsCommands_data()
{
    // Each row as the game's console reads it: the command buffer cuts the
    // text into commands, then each command is cut into words.
    QTest::addColumn<QByteArray>("text");
    // Expected commands have the form `rendered` gives: the line number counted from 1, a colon,
    // then the words joined by single blanks, with quotes around those that were quoted.
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("words at blanks and tabs")
        << QByteArray("bind\tw  +forward ") << QStringList{"1:bind w +forward"};
    QTest::newRow("quoted words keep blanks")
        << QByteArray(R"(bind "a b" " say hi ")") << QStringList{R"(1:bind "a b" " say hi ")"};
    QTest::newRow("empty quoted word")
        << QByteArray(R"(bind "" x)") << QStringList{R"(1:bind "" x)"};
    // A quote that opens a word ends it at the next quote, even with no blank after it, so `b`
    // starts a new word. Inside that word, quotes are ordinary characters and stay in the text.
    QTest::newRow("quoted word ends a word")
        << QByteArray(R"("a"b"c")") << QStringList{R"(1:"a" b"c")"};
    QTest::newRow("semicolons part commands")
        << QByteArray("a;b ; c") << QStringList{"1:a", "1:b", "1:c"};
    QTest::newRow("semicolon inside quotes")
        << QByteArray(R"(alias x "a;b"; y)") << QStringList{R"(1:alias x "a;b")", "1:y"};
    // Two rules meet here. Cutting commands counts quotes wherever they stand, so this `;` is
    // guarded. Cutting words gives a quote meaning only at a word's start, so `a"b;c"` stays one
    // unquoted word.
    QTest::newRow("quote inside a word guards a semicolon")
        << QByteArray(R"(a"b;c" d)") << QStringList{R"(1:a"b;c" d)"};
    QTest::newRow("empty commands") << QByteArray(" ; ;\t;") << QStringList{};
    // The buffer knows no comments: a `;` after `//` ends the comment.
    QTest::newRow("semicolon ends a comment after a command")
        << QByteArray("bind w +forward // walk; bind s +back")
        << QStringList{"1:bind w +forward", "1:bind s +back"};
    QTest::newRow("semicolon ends a comment line")
        << QByteArray(R"(// old; bind x "+jump")") << QStringList{R"(1:bind x "+jump")"};
    // The quotes guard the `;`, so the line remains one command, and that command is wholly a
    // comment. Without them, ` c"` would have been a command of its own.
    QTest::newRow("quotes count in a comment")
        << QByteArray(R"(//alias a "b; c")") << QStringList{};
    // The single quote stays open to the end of the line, so the `;` after it parts nothing and
    // `quit` remains in the comment.
    QTest::newRow("a comment's quote guards a later semicolon")
        << QByteArray(R"(// it"s; quit)") << QStringList{};
    // Words: `//` is a comment only where a word would start.
    QTest::newRow("comment glued to a word")
        << QByteArray("echo a//b") << QStringList{"1:echo a//b"};
    QTest::newRow("comment after a word") << QByteArray("echo a //b") << QStringList{"1:echo a"};
    QTest::newRow("comment right after a quoted word")
        << QByteArray(R"(echo "a"//b)") << QStringList{R"(1:echo "a")"};
    QTest::newRow("comment inside quotes")
        << QByteArray(R"(echo "a//b" // c)") << QStringList{R"(1:echo "a//b")"};
    QTest::newRow("comment line") << QByteArray("// bind w +forward") << QStringList{};
    QTest::newRow("one slash") << QByteArray("echo a/b") << QStringList{"1:echo a/b"};
    // Outside quotes these are words of their own.
    QTest::newRow("colon is a word")
        << QByteArray("name Bob:Smith") << QStringList{"1:name Bob : Smith"};
    QTest::newRow("brackets and apostrophe are words")
        << QByteArray("say {a}(b)'c") << QStringList{"1:say { a } ( b ) ' c"};
    QTest::newRow("inside quotes they are text")
        << QByteArray(R"(name "Bob:{x}")") << QStringList{R"(1:name "Bob:{x}")"};
    // The colon is complete as a word by itself, so a new word would start at `//`, which makes it
    // a comment. Compare `a//b`, where the slashes come in the middle of a word.
    QTest::newRow("a word of its own before a comment")
        << QByteArray("a://b") << QStringList{"1:a :"};
    // Only LF ends a line; CR and the other controls are blanks.
    QTest::newRow("LF and CR LF") << QByteArray("a\nb\r\nc") << QStringList{"1:a", "2:b", "3:c"};
    // Since the CR ends no line, what looks like two binds is one command of six words. Both
    // halves therefore belong to a single bind.
    QTest::newRow("lone CR ends no line") << QByteArray("bind j \"+duck\"\rbind k \"+reload\"")
                                          << QStringList{R"(1:bind j "+duck" bind k "+reload")"};
    QTest::newRow("CR inside a word parts it") << QByteArray("ab\rcd") << QStringList{"1:ab cd"};
    // Bytes below the space part words, but 0x7f does not and stays in the word. The space after
    // `\x1f` in the literal also ends the escape; without it the `b` would be read as a third hex
    // digit.
    QTest::newRow("controls are blanks")
        << QByteArray("a\x01\x1f b\x7f") << QStringList{"1:a b\x7f"};
    QTest::newRow("empty lines count") << QByteArray("\n\r\n\na") << QStringList{"4:a"};
    QTest::newRow("line end at the end") << QByteArray("a\r\n") << QStringList{"1:a"};
    // The game reads a file as a C string.
    QTest::newRow("nothing after a NUL")
        << QByteArray("a\nb\0c\nd", 8) << QStringList{"1:a", "2:b"};
    // The explicit length puts the NUL and the text after it into the array. Built from the
    // pointer alone, the array would stop at the NUL and the row would merely repeat the empty
    // text.
    QTest::newRow("NUL at the start") << QByteArray("\0quit", 5) << QStringList{};
    // The closing quote in the expected text comes from `rendered`, not from the input. The open
    // quote swallows the `;` and the `//`, so the whole rest of the line is one word.
    QTest::newRow("unbalanced quote runs to the command end")
        << QByteArray(R"(bind "w +forward; x // y)")
        << QStringList{R"(1:bind "w +forward; x // y")"};
    // A line end closes a command even inside quotes, and the next line starts outside them. That
    // is why the `;` in `b;c` parts two commands again.
    QTest::newRow("unbalanced quote stops at the line end")
        << QByteArray("echo \"a\nb;c") << QStringList{R"(1:echo "a")", "2:b", "2:c"};
    QTest::newRow("alias body is one word")
        << QByteArray(R"(alias go "bind w +forward; +jump")")
        << QStringList{R"(1:alias go "bind w +forward; +jump")"};
    QTest::newRow("letter case kept") << QByteArray(R"(BIND "TAB" "+ShowScores")")
                                      << QStringList{R"(1:BIND "TAB" "+ShowScores")"};
    // The buffer's longest command: the character after it is dropped and
    // the rest, its quotes counted afresh, is a command of its own.
    const auto blanks = [](std::size_t count) { return QByteArray(qsizetype(count), ' '); };
    // `echo` and these blanks are one character short of the longest command, 4 +
    // (kLongestConsoleCommand - 5). One more character fills it exactly, so the rows can choose
    // which character falls on the limit and which one after it.
    const QByteArray echoToTheEnd = "echo" + blanks(kLongestConsoleCommand - 5);
    QTest::newRow("longest command kept whole") << echoToTheEnd + "b" << QStringList{"1:echo b"};
    // `b` is the last character that fits and `x` the one dropped at the cut, so `quit` begins a
    // command of its own. Both pieces keep line number 1, since no line end was passed.
    QTest::newRow("a longer command is cut")
        << echoToTheEnd + "bxquit" << QStringList{"1:echo b", "1:quit"};
    // The six characters of `echo "` and the run of `a` fill the command exactly, and `x` is
    // dropped. The rest starts outside quotes, so its `;` ends an empty command and `quit"`
    // follows. The first piece keeps just `echo`, because the quoted word is over the word limit.
    QTest::newRow("the rest counts its quotes afresh")
        << "echo \"" + QByteArray(qsizetype(kLongestConsoleCommand - 6), 'a') + "x;quit\""
        << QStringList{"1:echo", "1:quit\""};
    QTest::newRow("the dropped character is the last")
        << echoToTheEnd + "bc\nd" << QStringList{"1:echo b", "2:d"};
    // The words: at most 80; a word of 515 characters or more ends them.
    QTest::newRow("eighty words at most")
        << QByteArray("w") + QByteArray(" w").repeated(qsizetype(kMostConsoleWords) + 4)
        << QStringList{
               "1:" + QStringList(QVector<QString>(qsizetype(kMostConsoleWords), "w")).join(' ')};
    // One below the length at which a word is too long. The kept word is followed by `b` to show
    // that reading goes on after it; one character more, and both the word and the `b` behind it
    // are gone.
    const qsizetype longestWord = qsizetype(kTooLongConsoleWord) - 1;
    QTest::newRow("the longest word is kept")
        << "echo " + QByteArray(longestWord, 'a') + " b"
        << QStringList{"1:echo " + QString(longestWord, 'a') + " b"};
    QTest::newRow("a longer word ends the words")
        << "echo x " + QByteArray(longestWord + 1, 'a') + " b" << QStringList{"1:echo x"};
    QTest::newRow("a quoted longer word too")
        << "name \"" + QByteArray(longestWord + 1, 'a') + "\"" << QStringList{"1:name"};
    QTest::newRow("empty text") << QByteArray() << QStringList{};
}

void TestScriptReader::consoleReadsCommands()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, commands);
    QStringList read;
    for (const ConsoleCommand& command : readConsoleCommands(bytes(text)))
        read << rendered(command);
    QCOMPARE(read, commands);
}

void TestScriptReader::settingValueAsTheGameReadsIt_data()
{
    // A setting takes the first word after its name, as the console cuts
    // words.
    QTest::addColumn<QByteArray>("rest");
    QTest::addColumn<QByteArray>("value");
    QTest::newRow("plain word") << QByteArray("3") << QByteArray("3");
    QTest::newRow("quoted as the game writes it")
        << QByteArray(R"("2.500000")") << QByteArray("2.500000");
    QTest::newRow("blanks and tabs at both ends") << QByteArray(" \t  3 \t ") << QByteArray("3");
    QTest::newRow("CR at the end") << QByteArray("3\r") << QByteArray("3");
    QTest::newRow("comment after it") << QByteArray("3 // mouse speed") << QByteArray("3");
    QTest::newRow("comment glued to it is part of the word")
        << QByteArray("3//x") << QByteArray("3//x");
    QTest::newRow("quoted, then a comment")
        << QByteArray(R"(  "0.8"   // loud)") << QByteArray("0.8");
    QTest::newRow("comment inside quotes") << QByteArray(R"("a // b")") << QByteArray("a // b");
    // The first `//` is in the middle of a word and the second at the start of one, so only the
    // second opens a comment. Quotes inside a word belong to the value, unlike those that enclose
    // it.
    QTest::newRow("a quote inside a word is part of it")
        << QByteArray(R"(a"//"b // c)") << QByteArray(R"(a"//"b)");
    // The opening quote is removed although no closing one follows, and the `//` behind it counts
    // as text.
    QTest::newRow("unclosed quote runs to the end")
        << QByteArray(R"("Lazy // Fox)") << QByteArray("Lazy // Fox");
    QTest::newRow("blanks inside the quotes stay")
        << QByteArray(R"( " Lazy Fox " )") << QByteArray(" Lazy Fox ");
    QTest::newRow("first of two words") << QByteArray("John Smith") << QByteArray("John");
    QTest::newRow("first of two quoted words")
        << QByteArray(R"("255 0" "0")") << QByteArray("255 0");
    QTest::newRow("a quoted word ends at its quote") << QByteArray(R"("a"b")") << QByteArray("a");
    QTest::newRow("a colon is a word of its own") << QByteArray("Bob:Smith") << QByteArray("Bob");
    QTest::newRow("a bracket first") << QByteArray("(Bob)") << QByteArray("(");
    QTest::newRow("semicolon ends the command") << QByteArray("a; m_filter 1") << QByteArray("a");
    QTest::newRow("semicolon inside quotes")
        << QByteArray(R"("Bob;quit")") << QByteArray("Bob;quit");
    QTest::newRow("empty quotes") << QByteArray(R"("")") << QByteArray();
    QTest::newRow("lone quote") << QByteArray(R"(")") << QByteArray();
    QTest::newRow("only a comment") << QByteArray("  // none") << QByteArray();
    QTest::newRow("a single slash is text") << QByteArray("a/b /") << QByteArray("a/b");
    // The `;` ends the command before it has a word, so the 3 belongs to the next command and is
    // no value of this setting.
    QTest::newRow("nothing after a semicolon") << QByteArray("; 3") << QByteArray();
    QTest::newRow("nothing") << QByteArray() << QByteArray();
}

void TestScriptReader::settingValueAsTheGameReadsIt()
{
    QFETCH(QByteArray, rest);
    QFETCH(QByteArray, value);
    const std::string_view read = settingValue(bytes(rest));
    QCOMPARE(QByteArray(read.data(), static_cast<qsizetype>(read.size())), value);
    // A slice of what it was given, never a copy.
    QVERIFY(read.empty()
            || (read.data() >= rest.constData()
                && read.data() + read.size() <= rest.constData() + rest.size()));
}

void TestScriptReader::gameKeyNamesTakeOneSpelling_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isKey");
    // For texts that are no key this column is empty and not compared. The test then checks only
    // that gameKeyName returns nothing.
    QTest::addColumn<QString>("spelling");
    QTest::newRow("mouse button in capitals") << "MOUSE1" << true << "mouse1";
    QTest::newRow("named key in capitals") << "TAB" << true << "tab";
    QTest::newRow("function key in small letters") << "f9" << true << "F9";
    QTest::newRow("keypad key in mixed case") << "Kp_Slash" << true << "kp_slash";
    QTest::newRow("wheel, not in the lists") << "MWHEELUP" << true << "mwheelup";
    QTest::newRow("last auxiliary key") << "AUX32" << true << "aux32";
    QTest::newRow("named semicolon") << "SemiColon" << true << "semicolon";
    QTest::newRow("capital letter") << "Q" << true << "q";
    // A printable ASCII character is a key under its own name, even if the boxes do not list it.
    // Letters are the case to watch, since a capital is turned into its small form.
    QTest::newRow("printable character not listed") << "!" << true << "!";
    QTest::newRow("listed character") << "*" << true << "*";
    // The numbered names end where the game's table does: aux32 is a key and aux33 is not. A check
    // on the prefix alone would accept both.
    QTest::newRow("no such auxiliary key") << "aux33" << false << "";
    QTest::newRow("no sixth mouse button") << "mouse6" << false << "";
    // Names are matched without trimming. A blank in front makes the text unknown, and the reader
    // then keeps it as written instead of turning it into `space`.
    QTest::newRow("blank before a name") << " space" << false << "";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("tab character") << "\t" << false << "";
    QTest::newRow("letter outside ASCII") << QStringLiteral("é") << false << "";
}

void TestScriptReader::gameKeyNamesTakeOneSpelling()
{
    QFETCH(QString, text);
    QFETCH(bool, isKey);
    QFETCH(QString, spelling);
    const std::string utf8 = text.toStdString();
    const auto name = gameKeyName(utf8);
    QCOMPARE(name.has_value(), isKey);
    if (isKey)
        QCOMPARE(QString::fromUtf8(*name), spelling);
}

void TestScriptReader::everyListedNameIsAGameKeyAsItStands()
{
    // The names offered in the boxes must already be in the game's spelling. Reading puts that
    // spelling into a box, so a listed name spelt otherwise would change on a round trip.
    std::vector<std::string_view> listed(listedKeyNames().begin(), listedKeyNames().end());
    listed.insert(listed.end(), listedMouseButtons().begin(), listedMouseButtons().end());
    for (const std::string_view name : listed) {
        QCOMPARE(QString::fromUtf8(gameKeyName(name).value_or("(none)")), QString::fromUtf8(name));
        // The upper-case copy shows that lookup ignores case yet returns the listed form. It is a
        // named string because a view of it is handed to gameKeyName. `(none)` appears in the
        // failure message if a name is not found.
        const std::string upper = QString(QString::fromUtf8(name)).toUpper().toStdString();
        QCOMPARE(QString::fromUtf8(gameKeyName(upper).value_or("(none)")), QString::fromUtf8(name));
    }
    // One table: each name once, whatever its case.
    std::set<QString> seen;
    // Inserting the lower-case form makes two entries that differ only in case collide. As lookup
    // ignores case, such a pair would leave it unclear which spelling a key gets.
    for (const std::string_view name : gameKeyNames())
        QVERIFY2(seen.insert(QString::fromUtf8(name).toLower()).second,
                 qPrintable(QString::fromUtf8(name)));
}

void TestScriptReader::readsEachRowKind_data()
{
    QTest::addColumn<QByteArray>("script");
    // Calls are written as MapWriter records them: `Control=text` for a text and `Control: ticked`
    // or `Control: unticked` for a box. The next column uses `Control=key@line`, where the key
    // keeps the script's spelling and the line counts from 1.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("otherBinds");
    const QStringList none;

    // Bind rows.
    QTest::newRow("key name in capitals")
        << QByteArray(R"(bind "MOUSE1" "+attack")") << QStringList{"ComboBox8=mouse1"} << none;
    QTest::newRow("function key in small letters")
        << QByteArray(R"(bind "f9" "buy")") << QStringList{"ComboBox32=F9"} << none;
    QTest::newRow("game key the lists lack")
        << QByteArray(R"(bind "MWHEELUP" "invprev")") << QStringList{"ComboBox15=mwheelup"} << none;
    QTest::newRow("capital letter")
        << QByteArray(R"(bind "Q" "lastinv")") << QStringList{"ComboBox13=q"} << none;
    QTest::newRow("other printable character")
        << QByteArray(R"(bind "!" "drop")") << QStringList{"ComboBox16=!"} << none;
    // Trimming would turn this into the space bar, which the script does not bind. As ` space` is
    // no key name, the box receives it unchanged, blank included.
    QTest::newRow("blank before a key name")
        << QByteArray(R"(bind " space" "+jump")") << QStringList{"ComboBox5= space"} << none;
    QTest::newRow("a control's name as key") << QByteArray(R"(bind "ComboBox1" "+forward")")
                                             << QStringList{"ComboBox1=ComboBox1"} << none;
    QTest::newRow("no key name, case kept")
        << QByteArray(R"(bind "Space Bar" "+jump")") << QStringList{"ComboBox5=Space Bar"} << none;
    QTest::newRow("empty key") << QByteArray(R"(bind "" "invnext")") << QStringList{"ComboBox14="}
                               << none;
    // Bound commands are compared by their words and without regard to case, so the blank in
    // front, the tab behind and the capitals do not stop this from matching `+jump`.
    QTest::newRow("command with blanks and capitals")
        << QByteArray(R"(bind k " +JUMP	")") << QStringList{"ComboBox5=k"} << none;
    QTest::newRow("command of two unquoted words")
        << QByteArray("bind t impulse 201") << QStringList{"ComboBox18=t"} << none;
    QTest::newRow("command name in capitals")
        << QByteArray("BIND z +speed") << QStringList{"ComboBox7=z"} << none;
    // Three keys hold the command and the box has room for one. `c` wins as the latest and the
    // other two are reported with their lines. `B` keeps its capital in the report, whereas a key
    // that goes into a box takes the game's spelling.
    QTest::newRow("of the keys that hold it, the one bound last")
        << QByteArray("bind a +jump\nbind B +jump\nbind c +JUMP") << QStringList{"ComboBox5=c"}
        << QStringList{"ComboBox5=a@1", "ComboBox5=B@2"};
    QTest::newRow("the game's key order: enter, then mouse1")
        << QByteArray("bind \"ENTER\" \"+attack\"\nbind \"MOUSE1\" \"+attack\"")
        << QStringList{"ComboBox8=mouse1"} << QStringList{"ComboBox8=ENTER@1"};
    QTest::newRow("the game's key order: brackets, then the wheel")
        << QByteArray("bind [ invprev\nbind ] invnext\nbind MWHEELDOWN invnext\n"
                      "bind MWHEELUP invprev")
        << QStringList{"ComboBox14=mwheeldown", "ComboBox15=mwheelup"}
        << QStringList{"ComboBox14=]@2", "ComboBox15=[@1"};
    QTest::newRow("a key bound again to something else drops out")
        << QByteArray("bind a +jump\nbind b +jump\nbind b +duck")
        << QStringList{"ComboBox5=a", "ComboBox6=b"} << QStringList{"ComboBox5=b@2"};
    QTest::newRow("an unbound key drops out")
        << QByteArray("bind a +jump\nbind b +jump\nunbind B") << QStringList{"ComboBox5=a"}
        << QStringList{"ComboBox5=b@2"};
    QTest::newRow("unbindall drops every key before it")
        << QByteArray("bind a +jump\nunbindall\nbind c +jump") << QStringList{"ComboBox5=c"}
        << QStringList{"ComboBox5=a@1"};
    // A key bound to the box's command and later to another holds nothing
    // of the box's, as the game ends up with it: the box stays empty.
    QTest::newRow("no key holds it: all unbound")
        << QByteArray("bind a +jump\nbind b +jump\nUNBINDALL") << QStringList{"ComboBox5="}
        << QStringList{"ComboBox5=a@1", "ComboBox5=b@2"};
    // Both keys held +jump until the slot binds took them over. The box is still written, with an
    // empty text, because the script did speak of its command; leaving it alone would keep a key
    // that no longer jumps.
    QTest::newRow("no key holds it: a slot bind took the key")
        << QByteArray("bind 2 +jump\nbind 1 +jump\nbind 1 slot1\nbind 2 slot2")
        << QStringList{"ComboBox5="} << QStringList{"ComboBox5=2@1", "ComboBox5=1@2"};
    // `+jumpScroll` is a different command that belongs to no box, yet it still takes MWHEELUP
    // away from +jump. Binds that match no row therefore have to be followed as well.
    QTest::newRow("a key bound again to another command")
        << QByteArray("bind \"MWHEELUP\" \"+jump\"\nbind \"w\" \"+forward\"\n"
                      "bind \"MWHEELUP\" \"+jumpScroll\"")
        << QStringList{"ComboBox1=w", "ComboBox5="} << QStringList{"ComboBox5=MWHEELUP@1"};
    QTest::newRow("a key bound again, another key holds the command")
        << QByteArray("bind space +jump\nbind MWHEELUP +jump\nbind MWHEELUP +jumpScroll")
        << QStringList{"ComboBox5=space"} << QStringList{"ComboBox5=MWHEELUP@2"};
    QTest::newRow("a key the game does not know holds nothing")
        << QByteArray("bind a +jump\nbind \"Space Bar\" +jump") << QStringList{"ComboBox5=a"}
        << QStringList{"ComboBox5=Space Bar@2"};
    // With `a` gone over to +duck, no known key holds +jump any more, and the box falls back to
    // the unknown text as it was written. That keeps what the script's writer typed instead of
    // emptying the box.
    QTest::newRow("no key holds it: a key the game does not know")
        << QByteArray("bind a +jump\nbind \"Space Bar\" +jump\nbind a +duck")
        << QStringList{"ComboBox5=Space Bar", "ComboBox6=a"} << QStringList{"ComboBox5=a@1"};
    QTest::newRow("the same key in other letter case")
        << QByteArray("bind a +jump\nbind A +jump") << QStringList{"ComboBox5=a"}
        << QStringList{"ComboBox5=a@1"};
    // A bind of two words changes nothing, so `b` keeps +jump. The next row differs by an empty
    // quoted word, which is a command, and an empty one: there `b` is unbound and `a` gets the
    // box.
    QTest::newRow("a bind with no command unbinds nothing")
        << QByteArray("bind a +jump\nbind b +jump\nbind b") << QStringList{"ComboBox5=b"}
        << QStringList{"ComboBox5=a@1"};
    QTest::newRow("a bind of an empty command unbinds")
        << QByteArray("bind a +jump\nbind b +jump\nbind b \"\"") << QStringList{"ComboBox5=a"}
        << QStringList{"ComboBox5=b@2"};
    // Empty commands after the real one are ignored when a bound text is compared with the tables,
    // so `flash;` matches `flash`. The key here is itself a `;`, guarded by its quotes.
    QTest::newRow("an empty command after it")
        << QByteArray(R"(bind ";" "flash;")") << QStringList{"ComboBox50=;"} << none;
    QTest::newRow("empty commands and blanks after it")
        << QByteArray(R"(bind "g" "drop ; ;  ")") << QStringList{"ComboBox16=g"} << none;
    QTest::newRow("a key holding its command with an empty one after it")
        << QByteArray("bind a \"+jump;\"\nbind b +jump\nbind b +duck")
        << QStringList{"ComboBox5=a", "ComboBox6=b"} << QStringList{"ComboBox5=b@2"};
    // The ignored tail may hold only empty commands. `+jump;+duck` does two things that no single
    // box expresses, so neither the jump box nor the duck box is set.
    QTest::newRow("a second command is no empty one")
        << QByteArray(R"(bind k "+jump;+duck")") << none << none;
    QTest::newRow("two binds on one line") << QByteArray(R"(bind "w" "+forward"; bind "s" "+back")")
                                           << QStringList{"ComboBox1=w", "ComboBox2=s"} << none;
    QTest::newRow("two binds of a command on one line, the later")
        << QByteArray("bind a +jump; bind b +jump") << QStringList{"ComboBox5=b"}
        << QStringList{"ComboBox5=a@1"};
    // Calls follow the order of the tables, not of the script: +back comes first in the text but
    // second in the calls. The other expected lists depend on this too.
    QTest::newRow("set in table order") << QByteArray("bind s +back\nbind w +forward")
                                        << QStringList{"ComboBox1=w", "ComboBox2=s"} << none;
    // A lone CR is a blank: s is bound to "+back bind w +forward".
    QTest::newRow("a lone CR joins two binds")
        << QByteArray("bind s +back\rbind w +forward") << none << none;
    // The game runs `bind x "+jump"` after the comment's `;`.
    QTest::newRow("a semicolon ends a comment")
        << QByteArray(R"(// old; bind w "+forward")") << QStringList{"ComboBox1=w"} << none;
    // The length of 30 takes in the 16 bytes of the first line, the NUL, the 12 bytes of the
    // second bind and the literal's own terminator. So the second bind really is in the text, and
    // stopping at the NUL is what leaves it out.
    QTest::newRow("nothing after a NUL runs")
        << QByteArray("bind w +forward\n\0bind s +back", 30) << QStringList{"ComboBox1=w"} << none;
    QTest::newRow("comment after a bind")
        << QByteArray("bind w +forward // walk") << QStringList{"ComboBox1=w"} << none;
    QTest::newRow("bind in a comment") << QByteArray("// bind w +forward") << none << none;
    QTest::newRow("bind in an alias body")
        << QByteArray(R"(alias go "bind w +forward")") << none << none;
    // The tables write slot binds as fixed lines that feed no control, so reading one sets nothing
    // and reports nothing.
    QTest::newRow("slot bind") << QByteArray(R"(bind "1" "slot1")") << none << none;
    QTest::newRow("bind without command") << QByteArray("bind w") << none << none;
    // Words `bind`, `a`, `b"`, `+use`: the key a gets `b" +use`.
    QTest::newRow("a double quote in a key breaks its bind")
        << QByteArray(R"(bind "a"b" "+use")") << none << none;
    // The game runs `bind "x"`, `net_graph 3` and `"" "+showscores"`.
    QTest::newRow("commands spelt by a key run")
        << QByteArray(R"(bind "x"; net_graph 3; "" "+showscores")")
        << QStringList{"CheckBox6: ticked"} << none;

    // Value and framed rows.
    QTest::newRow("value as the game writes it")
        << QByteArray(R"(sensitivity "2.500000")") << QStringList{"Edit4=2.500000"} << none;
    QTest::newRow("value with blanks at its ends")
        << QByteArray("sensitivity            3  ") << QStringList{"Edit4=3"} << none;
    QTest::newRow("value before a comment")
        << QByteArray("sensitivity 3 // mouse speed") << QStringList{"Edit4=3"} << none;
    QTest::newRow("quoted value before a comment")
        << QByteArray("scr_conspeed \"600\"\t//fast") << QStringList{"Edit2=600"} << none;
    QTest::newRow("value name in capitals")
        << QByteArray("SENSITIVITY 3") << QStringList{"Edit4=3"} << none;
    QTest::newRow("blanks inside the quotes")
        << QByteArray(R"(name " Lazy Fox ")") << QStringList{"Edit1= Lazy Fox "} << none;
    QTest::newRow("last value counts")
        << QByteArray("name A\nname \"B\"") << QStringList{"Edit1=B"} << none;
    // The name can come from the closing echo, the `//For` comment or the `name` command. They are
    // not ranked: whichever stands last in the script gives the value.
    QTest::newRow("name from its three places, last counts")
        << QByteArray("echo ** ==C== config loaded **\n//For A\nname B") << QStringList{"Edit1=B"}
        << none;
    // The game sets the name to `a`, then runs `m_filter 1`.
    QTest::newRow("a semicolon ends a value")
        << QByteArray(R"(name a; m_filter 1 // "x")") << QStringList{"Edit1=a", "CheckBox3: ticked"}
        << none;
    // The game: a setting takes the first word after its name, and `:` is
    // a word of its own, so the name is `Bob`.
    QTest::newRow("a value takes its first word")
        << QByteArray("name Bob:Smith John") << QStringList{"Edit1=Bob"} << none;
    // The game: the `;` inside quotes ends nothing.
    QTest::newRow("a quoted value keeps its semicolon")
        << QByteArray(R"(name "Bob;quit")") << QStringList{"Edit1=Bob;quit"} << none;
    // The game: the comment ends at the `;`, and w is bound.
    QTest::newRow("a comment's text up to its semicolon")
        << QByteArray("//For Bob;bind w +forward") << QStringList{"Edit1=Bob", "ComboBox1=w"}
        << none;
    // The game: one command, wholly a comment.
    QTest::newRow("a quoted comment keeps its semicolon")
        << QByteArray(R"(//For "Bob;quit")") << QStringList{"Edit1=Bob;quit"} << none;
    // The game prints `** ==Bob;quit== config loaded **`.
    QTest::newRow("a quoted echo line") << QByteArray(R"(echo "** ==Bob;quit== config loaded **")")
                                        << QStringList{"Edit1=Bob;quit"} << none;
    // A comment row takes its text to the end of the command, so a second `//` and the blank at
    // the end stay. A setting would have stopped at the first word.
    QTest::newRow("comment line keeps its slashes and blanks")
        << QByteArray("//For a // b ") << QStringList{"Edit1=a // b "} << none;
    QTest::newRow("the first of two quoted words")
        << QByteArray(R"(name "a" "b")") << QStringList{"Edit1=a"} << none;
    QTest::newRow("empty value") << QByteArray("name ") << QStringList{"Edit1="} << none;
    // Without the blank after it, the name alone gives no value, and the control is left as it
    // was. `name ` with its blank does count and sets an empty text.
    QTest::newRow("no blank after the name") << QByteArray("sensitivity") << none << none;
    QTest::newRow("player name comment")
        << QByteArray("//For Lazy Fox") << QStringList{"Edit1=Lazy Fox"} << none;
    // Comment lines are matched with their letter case, unlike command names such as `SENSITIVITY`
    // or `BIND`. Ordinary comments that begin with `//for` are therefore not taken for a player
    // name.
    QTest::newRow("comment in other letter case") << QByteArray("//for Lazy Fox") << none << none;
    QTest::newRow("date comment") << QByteArray("//Your config was created 16.05.2026 ")
                                  << QStringList{"Edit8=16.05.2026 "} << none;
    QTest::newRow("closing line") << QByteArray("echo ** ==Lazy Fox== config loaded **")
                                  << QStringList{"Edit1=Lazy Fox"} << none;
    // A framed row needs the text on both sides of the value. When the closing part is missing,
    // there is no telling where the name ends, so nothing is set.
    QTest::newRow("closing line without its end")
        << QByteArray("echo ** ==Lazy Fox") << none << none;

    // Either/or rows.
    QTest::newRow("ticked form") << QByteArray("m_filter 1") << QStringList{"CheckBox3: ticked"}
                                 << none;
    QTest::newRow("unticked form, quoted words")
        << QByteArray(R"(setinfo "ah" "0")") << QStringList{"CheckBox10: unticked"} << none;
    QTest::newRow("variable in capitals")
        << QByteArray(R"(HUD_FASTSWITCH "1")") << QStringList{"CheckBox2: ticked"} << none;
    QTest::newRow("last form counts")
        << QByteArray("m_filter 1; m_filter 0") << QStringList{"CheckBox3: unticked"} << none;
    QTest::newRow("neither form") << QByteArray("m_filter 2") << none << none;
    // The number of words must agree too; an extra word makes the line match neither form, and the
    // box keeps its state.
    QTest::newRow("a word more") << QByteArray("m_filter 1 1") << none << none;
    // Value words are compared by what they amount to: 1.000000 equals 1, 0.0 equals 0 and 3e0
    // equals 3. This lets the game's six-decimal form match the short numbers in the tables.
    QTest::newRow("numbers compare as numbers")
        << QByteArray(R"(hud_fastswitch "1.000000"; m_filter 0.0; net_graph 3e0)")
        << QStringList{"CheckBox2: ticked", "CheckBox3: unticked", "CheckBox6: ticked"} << none;
    QTest::newRow("another number") << QByteArray("m_filter 0.5") << none << none;
    // The whole word has to be a finite number. `1x` begins with one but does not end there, and
    // `inf` is not accepted, so none of the three sets the box.
    QTest::newRow("a word that is no number")
        << QByteArray("m_filter one; m_filter 1x; m_filter inf") << none << none;
    QTest::newRow("the game's hud_centerid")
        << QByteArray(R"(hud_centerid "0.000000")") << QStringList{"CheckBox12: unticked"} << none;
    QTest::newRow("the game's _vgui_menus")
        << QByteArray(R"(_vgui_menus "1")") << QStringList{"CheckBox13: ticked"} << none;
    QTest::newRow("the game's _vgui_menus through setinfo")
        << QByteArray(R"(setinfo "_vgui_menus" "0")") << QStringList{"CheckBox13: unticked"}
        << none;
    QTest::newRow("the game's _ah")
        << QByteArray("_ah 1") << QStringList{"CheckBox10: ticked"} << none;
    QTest::newRow("the game's _ah through setinfo")
        << QByteArray("SETINFO _AH 0") << QStringList{"CheckBox10: unticked"} << none;
    // The game's setting has the opposite sense to the box, so 1 here unticks it and 0 ticks it.
    // Treating it like the other spellings would swap the hands.
    QTest::newRow("right hand is not left hand")
        << QByteArray(R"(cl_righthand "1")") << QStringList{"CheckBox14: unticked"} << none;
    QTest::newRow("left hand is not right hand")
        << QByteArray("cl_righthand 0") << QStringList{"CheckBox14: ticked"} << none;
    // The script's names and the game's feed the same boxes and count together by position.
    // `lefthand 1` ticks CheckBox14 and `cl_righthand 1` then unticks it; `hud_centerid` goes from
    // 0 to 1, so CheckBox12 ends up ticked.
    QTest::newRow("the script's name and the game's, the last counts")
        << QByteArray("setinfo lefthand 1\ncl_righthand 1\nsetinfo hud_centerid 0\nhud_centerid 1")
        << QStringList{"CheckBox12: ticked", "CheckBox14: unticked"} << none;
    QTest::newRow("a game name with another value")
        << QByteArray("cl_righthand 2; hud_centerid 5") << none << none;
    QTest::newRow("crosshair as the game writes it")
        << QByteArray(R"(crosshair "1.000000")") << QStringList{"CheckBox15: ticked"} << none;
    // Crosshair goes against the usual rule that the last line counts: the first one decides. The
    // row after this shows that a first line with an unusable value also settles it, and a good
    // second line is not used instead.
    QTest::newRow("crosshair: the first line counts")
        << QByteArray("crosshair 0\ncrosshair \"1.000000\"") << QStringList{"CheckBox15: unticked"}
        << none;
    QTest::newRow("crosshair: a first line of neither value")
        << QByteArray("crosshair 2\ncrosshair 1") << none << none;

    // The colour row.
    QTest::newRow("colour line") << QByteArray(R"(con_color "300 3 3")")
                                 << QStringList{"ComboBox24=red"} << none;
    QTest::newRow("colour line in capitals")
        << QByteArray(R"(CON_COLOR "22 40 333 333")") << QStringList{"ComboBox24=blue"} << none;
    // The numbers must be one quoted word to match a colour. Unquoted they are three words, of
    // which the console gives the setting just the first.
    QTest::newRow("colour numbers unquoted") << QByteArray("con_color 300 3 3") << none << none;
    QTest::newRow("colour of no name") << QByteArray(R"(con_color "255 180 30")") << none << none;

    // Nothing to read.
    QTest::newRow("unknown command") << QByteArray("echo hi") << none << none;
    QTest::newRow("empty text") << QByteArray() << none << none;
}

void TestScriptReader::readsEachRowKind()
{
    QFETCH(QByteArray, script);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, otherBinds);
    MapReader controls;
    MapWriter writer(controls);
    ScriptReading reading;
    QVERIFY(readsConsistently(bytes(script), writer, reading));
    QCOMPARE(listOf(writer.calls), calls);
    QStringList others;
    for (const OtherBind& bind : reading.otherBinds)
        others << QString::fromUtf8(bind.control) + '=' + QString::fromUtf8(bind.key) + '@'
                      + QString::number(bind.line);
    QCOMPARE(others, otherBinds);
}

void TestScriptReader::readsTheGamesFiles_data()
{
    QTest::addColumn<QStringList>("files");
    // The expected calls are in table order, which is not the order of the control numbers:
    // ComboBox16 comes before ComboBox13. The reader's report has the same order, which
    // readsConsistently checks.
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("otherBinds");

    // As the game writes it: binds in the order of the game's key numbers
    // (ENTER before MOUSE1, `[` and `]` before the wheel, `w` before UPARROW),
    // every setting quoted, the hand's and menus' settings under the game's
    // own names.
    QTest::newRow("config.cfg") << QStringList{"config.cfg"}
                                << QStringList{
                                       "Edit1=Lazy Fox",       "ComboBox1=uparrow",
                                       "ComboBox2=downarrow",  "ComboBox3=d",
                                       "ComboBox4=a",          "ComboBox5=space",
                                       "ComboBox6=ctrl",       "ComboBox7=shift",
                                       "ComboBox8=mouse1",     "ComboBox9=mouse2",
                                       "ComboBox10=r",         "ComboBox16=g",
                                       "ComboBox13=q",         "ComboBox14=mwheeldown",
                                       "ComboBox15=mwheelup",  "ComboBox17=e",
                                       "ComboBox18=t",         "ComboBox19=y",
                                       "ComboBox20=u",         "ComboBox21=f",
                                       "ComboBox22=n",         "CheckBox10: ticked",
                                       "CheckBox12: ticked",   "CheckBox13: unticked",
                                       "CheckBox14: unticked", "CheckBox15: ticked",
                                       "CheckBox2: ticked",    "Edit4=3.000000",
                                       "Edit5=1.200000",       "CheckBox3: unticked",
                                       "Edit2=600",            "CheckBox6: unticked",
                                       "ComboBox29=tab",       "ComboBox32=b",
                                       "ComboBox33=,",         "ComboBox34=.",
                                       "ComboBox35=o",
                                   }
                                << QStringList{"ComboBox1=w@49", "ComboBox2=s@46",
                                               "ComboBox8=ENTER@6", "ComboBox14=]@28",
                                               "ComboBox15=[@27"};
    // Written by hand: comments after values, blanks, unquoted words, a `;`
    // after a bound command, setinfo with the game's names.
    QTest::newRow("userconfig.cfg")
        << QStringList{"userconfig.cfg"}
        << QStringList{
               "Edit1=Lazy Fox",     "ComboBox5=v",          "ComboBox6=shift",
               "ComboBox7=mouse4",   "ComboBox9=mouse3",     "ComboBox16=g",
               "CheckBox10: unticked", "CheckBox12: unticked", "CheckBox13: ticked",
               "CheckBox14: ticked", "CheckBox15: ticked",   "CheckBox2: ticked",
               "Edit4=2.2",          "Edit5=1.05",           "CheckBox3: unticked",
               "Edit2=1000",         "CheckBox6: unticked",  "ComboBox32=F4",
               "ComboBox35=F3",      "ComboBox50=;",
           }
        << QStringList{};
    // The game runs userconfig.cfg at the end of config.cfg: its binds and
    // unbinds change what config.cfg bound.
    QTest::newRow("config.cfg, then userconfig.cfg")
        << QStringList{"config.cfg", "userconfig.cfg"}
        << QStringList{
               "Edit1=Lazy Fox",       "ComboBox1=uparrow",    "ComboBox2=downarrow",
               "ComboBox3=d",          "ComboBox4=a",          "ComboBox5=v",
               "ComboBox6=shift",      "ComboBox7=mouse4",     "ComboBox8=mouse1",
               "ComboBox9=mouse3",     "ComboBox10=r",         "ComboBox16=g",
               "ComboBox13=q",         "ComboBox14=mwheeldown", "ComboBox15=mwheelup",
               "ComboBox17=e",         "ComboBox18=t",         "ComboBox19=y",
               "ComboBox20=u",         "ComboBox21=f",         "ComboBox22=n",
               "CheckBox10: unticked", "CheckBox12: unticked", "CheckBox13: ticked",
               "CheckBox14: ticked",   "CheckBox15: ticked",   "CheckBox2: ticked",
               "Edit4=2.2",            "Edit5=1.05",           "CheckBox3: unticked",
               "Edit2=1000",           "CheckBox6: unticked",  "ComboBox29=tab",
               "ComboBox32=F4",        "ComboBox33=,",         "ComboBox34=.",
               "ComboBox35=F3",        "ComboBox50=;",
           }
        << QStringList{"ComboBox1=w@49",     "ComboBox2=s@46",      "ComboBox5=SPACE@8",
                       "ComboBox6=CTRL@59",  "ComboBox7=SHIFT@60",  "ComboBox8=ENTER@6",
                       "ComboBox9=MOUSE2@74", "ComboBox16=g@36",    "ComboBox14=]@28",
                       "ComboBox15=[@27",    "ComboBox32=b@31",     "ComboBox35=o@43"};
    // An older config.cfg with lines added by hand after the game's.
    QTest::newRow("config.cfg edited by hand")
        << QStringList{"game_config.cfg"}
        << QStringList{
               "Edit1=Lazy Fox",    "ComboBox1=uparrow",     "ComboBox2=downarrow",
               "ComboBox3=d",       "ComboBox4=a",           "ComboBox5=space",
               "ComboBox6=ctrl",    "ComboBox7=z",           "ComboBox8=mouse1",
               "ComboBox9=mouse2",  "ComboBox10=r",          "ComboBox16=x",
               "ComboBox13=q",      "ComboBox14=mwheeldown", "ComboBox15=mwheelup",
               "ComboBox17=e",      "ComboBox18=t",          "ComboBox19=y",
               "ComboBox20=u",      "ComboBox21=f",          "ComboBox22=n",
               "CheckBox10: unticked", "CheckBox12: ticked", "CheckBox13: ticked",
               "CheckBox15: ticked", "CheckBox2: ticked",    "Edit4=2.500000",
               "Edit5=1.200000",    "CheckBox3: unticked",   "Edit2=600",
               "CheckBox6: unticked", "ComboBox29=tab",      "ComboBox32=b",
               "ComboBox33=,",      "ComboBox34=.",          "ComboBox35=o",
           }
        << QStringList{"ComboBox1=W@44", "ComboBox2=S@41"};
}

void TestScriptReader::readsTheGamesFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, otherBinds);
    QByteArray text;
    // The files are joined with nothing between them, as one script, and line numbers run on
    // through the second file. A file without a line end at its end would have its last line
    // merged with the next file's first.
    for (const QString& file : files)
        text += bindsmith::testing::readTestData(file);
    MapReader controls;
    MapWriter writer(controls);
    ScriptReading reading;
    QVERIFY(readsConsistently(bytes(text), writer, reading));
    QCOMPARE(listOf(writer.calls), calls);
    QStringList others;
    for (const OtherBind& bind : reading.otherBinds)
        others << QString::fromUtf8(bind.control) + '=' + QString::fromUtf8(bind.key) + '@'
                      + QString::number(bind.line);
    QCOMPARE(others, otherBinds);
    // Controls for which these files have no line must be reported as unmentioned, so that they
    // can be told apart from controls set to an empty text.
    for (const char* silent : {"Edit8", "Edit3", "ComboBox24", "CheckBox11", "ComboBox54"})
        QVERIFY2(std::ranges::find(reading.unmentioned, silent) != reading.unmentioned.end(),
                 silent);

    // What was read, written into a script and read again, stays.
    const RoundTrip trip = roundTrip(controls);
    QVERIFY2(trip.second == trip.first, qPrintable(firstDifference(trip.first, trip.second)));
}

void TestScriptReader::gameSpellingsNameTheTablesCheckBoxes()
{
    // Each of the game's names reads into a check box that the script's own
    // either/or line writes, and reads the same way as that line: ticked and
    // unticked forms of one setting each, with the same value words.
    const auto spellings = reading::gameSpellings();
    QVERIFY(!spellings.empty());
    for (const ScriptLine& spelling : spellings) {
        QCOMPARE(spelling.form, Form::EitherOr);
        // The search covers all sections before it is judged, since a spelling and the row it
        // belongs to need not be in matching places. A spelling for a control that no either/or
        // row writes would be read but never written back.
        bool written = false;
        for (const ScriptSection* section : scriptSections()) {
            for (const ScriptLine& row : *section)
                written
                    = written || (row.form == Form::EitherOr && row.control == spelling.control);
        }
        QVERIFY2(written, std::string(spelling.control).c_str());
        const auto ticked = reading::wordsOf(spelling.text);
        const auto unticked = reading::wordsOf(spelling.alternative);
        QVERIFY(ticked.size() >= 2 && ticked.size() == unticked.size());
        // All words but the last name the setting and must agree in both forms. For
        // `hud_centerid`, the ticked and unticked texts share the name and differ in the value.
        QVERIFY(sameWords(std::span(ticked).first(ticked.size() - 1),
                          std::span(unticked).first(unticked.size() - 1)));
        // The two forms must differ under the same numeric comparison the reader uses. If they
        // were equal, say 1 and 1.0, one line would match both and could not tell ticked from
        // unticked.
        QVERIFY(!sameSettingWords(ticked, unticked));
    }
}

void TestScriptReader::leavesControlsWithoutALineAlone()
{
    // Reverse mouse, the Customize group's auto aim, Choose team and the
    // config name feed no line, so no script speaks of them.
    MapReader controls;
    // These controls start with values of their own, so a stray write to any of them would be
    // seen. Empty controls could hide a write of an empty text.
    controls.ticked = {"CheckBox4", "CheckBox18"};
    controls.texts = {{"ComboBox12", "F5"}, {"Edit6", "mine"}};
    const MapReader before = controls;
    MapWriter writer(controls);
    readScript(generated(MapReader::standard()), writer);
    readScript(bytes(bindsmith::testing::readTestData(QStringLiteral("game_config.cfg"))), writer);
    // Without this check, a reader that set nothing at all would pass the loop below.
    QVERIFY(!writer.calls.empty());
    // The separator is part of the prefix compared, so a longer name that merely begins like one
    // of these, such as CheckBox40 for CheckBox4, is not mistaken for it.
    for (const std::string& call : writer.calls) {
        for (const char* silent : {"CheckBox4", "CheckBox18", "ComboBox12", "Edit6"})
            QVERIFY2(!QString::fromUtf8(call).startsWith(QString(silent) + '=')
                         && !QString::fromUtf8(call).startsWith(QString(silent) + ':'),
                     call.c_str());
    }
    QVERIFY(controls.ticked.contains("CheckBox4") && controls.ticked.contains("CheckBox18"));
    QCOMPARE(controls.texts["ComboBox12"], std::string("F5"));
    QCOMPARE(controls.texts["Edit6"], std::string("mine"));
}

void TestScriptReader::roundTripGivesTheSameScript_data()
{
    QTest::addColumn<MapReader>("state");
    QTest::addColumn<bool>("hasColourName");

    const MapReader standard = MapReader::standard();
    QTest::newRow("standard choices") << standard << true;
    // The default state has no texts and no ticks: the boxes write their unticked forms and the
    // keys are empty. With no colour in it, ComboBox24 is expected among the unmentioned controls.
    QTest::newRow("start-up state") << MapReader() << false;

    for (const ConsoleColour& colour : consoleColours()) {
        MapReader state;
        state.texts["ComboBox24"] = std::string(colour.name);
        QTest::addRow("colour %s", std::string(colour.name).c_str()) << state << true;
    }
    MapReader noName = standard;
    noName.texts["ComboBox24"] = "orange";
    QTest::newRow("colour of no name") << noName << false;

    // Each either/or row gets a state in which its box alone is ticked, so a failure names the box
    // and a mix-up between two boxes shows. The ticks are also gathered here for one state that
    // has them all.
    MapReader allTicked;
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (row.form != Form::EitherOr)
                continue;
            MapReader alone;
            alone.ticked.emplace(row.control);
            QTest::addRow("only %s ticked", std::string(row.control).c_str()) << alone << false;
            allTicked.ticked.emplace(row.control);
        }
    }
    QTest::newRow("every box ticked") << allTicked << false;

    // Takes the standard choices and changes a single box, so a difference between the scripts
    // comes from that key. `key` is taken by value and moved into the copy, leaving `standard` as
    // it was for the next row.
    const auto withKey = [&](const char* box, std::string key) {
        MapReader state = standard;
        state.texts[box] = std::move(key);
        return state;
    };
    QTest::newRow("key with a blank before") << withKey("ComboBox5", " space") << true;
    QTest::newRow("key with a blank after") << withKey("ComboBox1", "w ") << true;
    QTest::newRow("control's name as key") << withKey("ComboBox1", "ComboBox1") << true;
    QTest::newRow("semicolon key") << withKey("ComboBox13", ";") << true;
    QTest::newRow("comment in a key") << withKey("ComboBox13", "a // b") << true;
    QTest::newRow("backslash key") << withKey("ComboBox58", "\\") << true;
    // The quote is left out when the script is written, so the box comes back as `e` and not as
    // typed. The row still passes because the two scripts are compared, not the two states.
    QTest::newRow("double quote in a key") << withKey("ComboBox17", R"(e")") << true;
    // Placed between quotes as it stands, this text would close the key's quote and run net_graph
    // and a bind of k. The report must then show no other bind of +jump, and both scripts must
    // agree.
    QTest::newRow("key spelling other commands")
        << withKey("ComboBox29", R"(x"; net_graph 3; bind "k" "+jump"; ")") << true;

    const auto withText = [&](const char* field, std::string text) {
        MapReader state = standard;
        state.texts[field] = std::move(text);
        return state;
    };
    QTest::newRow("name with blanks and a double quote")
        << withText("Edit1", R"( Big "Boss" Jr  )") << true;
    // If the name's text ran as commands, `k` would appear as a second key for `buy` and CheckBox3
    // would follow the `m_filter 0`. The empty list of other binds and the equal scripts show that
    // it stays a name.
    QTest::newRow("name spelling commands")
        << withText("Edit1", R"(x; bind "k" "buy"; m_filter 0 // y)") << true;
    QTest::newRow("name opening with a quote") << withText("Edit1", R"("Big" Boss)") << true;
    QTest::newRow("name outside ASCII") << withText("Edit1", "Игрок") << true;
    QTest::newRow("value spelling a colour line")
        << withText("Edit2", R"(700; con_color "300 3 3")") << true;
    QTest::newRow("date") << withText("Edit8", "16.05.2026") << true;
}

void TestScriptReader::roundTripGivesTheSameScript()
{
    QFETCH(MapReader, state);
    QFETCH(bool, hasColourName);
    const RoundTrip trip = roundTrip(state);
    // The texts are compared before the report, because the first differing line says more about a
    // failure than a bare false from the report check.
    QVERIFY2(trip.second == trip.first, qPrintable(firstDifference(trip.first, trip.second)));
    QVERIFY(reportsAGeneratedScript(trip.reading, hasColourName));
}

void TestScriptReader::roundTripOverRandomStates()
{
    constexpr std::uint32_t seed = 20260516;
    constexpr int states = 300;
    qInfo("seed %u, %d states", seed, states);
    // One maker serves the whole run, so each state depends on the draws before it. To get a
    // reported state again, start from the same seed and run the loop up to its number.
    StateMaker maker(seed);
    for (int n = 0; n < states; ++n) {
        const MapReader state = maker.next();
        const RoundTrip trip = roundTrip(state);
        QVERIFY2(trip.second == trip.first,
                 qPrintable(QStringLiteral("seed %1, state %2: ").arg(seed).arg(n)
                            + firstDifference(trip.first, trip.second)));
        // The random colour may be empty or a text that is no listed name, so the expectation
        // comes from the function that decides whether a colour line exists, applied to the state
        // before the round trip.
        const bool hasColourName = consoleColourLine(state.text("ComboBox24")).has_value();
        QVERIFY2(reportsAGeneratedScript(trip.reading, hasColourName),
                 qPrintable(QStringLiteral("seed %1, state %2").arg(seed).arg(n)));
    }
}

// Two boxes holding one key write two binds of it, and the game keeps the
// last: read back, the box written first is empty and its bind reported.
void TestScriptReader::aKeyTwoBoxesHoldStaysWithTheOneBoundLast()
{
    MapReader state = MapReader::standard();
    const std::string jumpKey = state.text("ComboBox5");
    // The forward box now shares the jump key. Its bind is written first, the jump row's bind of
    // the same key replaces it, and the report must hold exactly that one lost bind, under
    // ComboBox1.
    state.texts["ComboBox1"] = jumpKey;
    MapReader read;
    MapWriter writer(read);
    const ScriptReading reading = readScript(generated(state), writer);
    QCOMPARE(read.text("ComboBox1"), std::string());
    QCOMPARE(read.text("ComboBox5"), jumpKey);
    QCOMPARE(reading.otherBinds.size(), std::size_t(1));
    QCOMPARE(reading.otherBinds.front().control, std::string_view("ComboBox1"));
}

// The game has no `slot0`: a player's script binding 0 to `slot10`, read
// and written again, still does, and nothing writes `slot0`.
void TestScriptReader::theTenthSlotStaysSlot10()
{
    MapReader read = MapReader::standard();
    MapWriter writer(read);
    // Both binds are lines that set no control, so the choices stay standard and the script below
    // is written from the tables. What is tested is that the tables' line for key 0 agrees with
    // the one read here.
    readScript("bind \"0\" \"slot10\"\nbind \"9\" \"slot9\"\n", writer);
    const std::string script = generated(read);
    const auto commands = readConsoleCommands(script);
    // The commands are searched after the console's reading, not as raw text, so quoting does not
    // matter. Three words are required because the third is read right after the search.
    const auto zero = std::ranges::find_if(commands, [](const ConsoleCommand& command) {
        return command.words.size() == 3 && command.words[0].text == "bind"
               && command.words[1].text == "0";
    });
    QVERIFY(zero != commands.end());
    QCOMPARE(QString::fromStdString(std::string(zero->words[2].text)), QStringLiteral("slot10"));
    // Searching the raw text is enough here: `slot10` does not contain `slot0`, so the right bind
    // cannot set this off.
    QVERIFY(script.find("slot0") == std::string::npos);
}

void TestScriptReader::lettersOutsideAsciiAndCommasAsTheGameReadsThem_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("notTaken");
    // The game skips the letters an unquoted word starts with: an old
    // script's name still fills the box, noted as one the game did not take.
    QTest::newRow("unquoted Cyrillic name")
        << QByteArray("name \xD0\x92\xD0\xB0\xD1\x81\xD1\x8F") << QStringLiteral("Вася") << true;
    QTest::newRow("unquoted Cyrillic, then more")
        << QByteArray("name \xD0\x92\xD0\xB0 x;echo") << QStringLiteral("Ва") << true;
    QTest::newRow("an old script's three lines")
        << QByteArray("//For \xD0\x92\xD0\xB0\nname \xD0\x92\xD0\xB0\necho ** ==\xD0\x92\xD0\xB0== "
                      "config loaded **")
        << QStringLiteral("Ва") << true;
    QTest::newRow("quoted Cyrillic name") << QByteArray("name \"\xD0\x92\xD0\xB0\xD1\x81\xD1\x8F\"")
                                          << QStringLiteral("Вася") << false;
    // Only letters outside ASCII at the very start of an unquoted word are skipped by the game.
    // Here an ASCII `B` comes first, so the game takes the name whole and nothing is noted.
    QTest::newRow("Cyrillic after ASCII")
        << QByteArray("name B\xD0\xB0") << QStringLiteral("Bа") << false;
    QTest::newRow("a comma is a word of its own")
        << QByteArray("name Bob,Smith") << QStringLiteral("Bob") << false;
    QTest::newRow("a comma quoted")
        << QByteArray("name \"Bob,Smith\"") << QStringLiteral("Bob,Smith") << false;
}

void TestScriptReader::lettersOutsideAsciiAndCommasAsTheGameReadsThem()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, name);
    QFETCH(bool, notTaken);
    MapReader read;
    MapWriter writer(read);
    const ScriptReading reading = readScript(script.toStdString(), writer);
    QCOMPARE(QString::fromStdString(read.text("Edit1")), name);
    // The note is kept apart from the value: the box is filled in both cases, and Edit1 is listed
    // just when the game itself would not have taken the name. Three lines giving the same name
    // still make one entry.
    QCOMPARE(reading.notTakenByGame,
             notTaken ? std::vector<std::string_view>{"Edit1"} : std::vector<std::string_view>{});
}

void TestScriptReader::settingsTypedWithBlanksOrACommentReachTheGameWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QByteArray>("typed");
    QTest::addColumn<QByteArray>("read");
    // Written in double quotes, the game and reading back get them whole.
    QTest::newRow("blanks after") << "Edit4" << QByteArray("2.5  ") << QByteArray("2.5  ");
    QTest::newRow("blank before") << "Edit5" << QByteArray(" 1.2") << QByteArray(" 1.2");
    QTest::newRow("comment") << "Edit2" << QByteArray("600 // fast") << QByteArray("600 // fast");
    QTest::newRow("comment glued") << "Edit4" << QByteArray("3//x") << QByteArray("3//x");
    QTest::newRow("two words") << "Edit2" << QByteArray("600 1") << QByteArray("600 1");
    QTest::newRow("a command after it") << "Edit4" << QByteArray("3;quit") << QByteArray("3;quit");
    // A double quote cannot live in a console word: it is left out.
    QTest::newRow("quoted with blanks inside")
        << "Edit5" << QByteArray(R"(" 1 ")") << QByteArray(" 1 ");
}

void TestScriptReader::settingsTypedWithBlanksOrACommentReachTheGameWhole()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, typed);
    QFETCH(QByteArray, read);
    MapReader state = MapReader::standard();
    state.texts[field.toStdString()] = typed.toStdString();
    const RoundTrip trip = roundTrip(state);
    // `expected` is the state as if the text read back had been typed in the first place. For `" 1
    // "` it holds ` 1 ` without the quotes, and its script must equal the one from the round trip.
    // Comparing the two trip scripts alone would not catch a text changed the same way both times.
    MapReader expected = state;
    expected.texts[field.toStdString()] = read.toStdString();
    QVERIFY2(trip.first == trip.second, qPrintable(firstDifference(trip.first, trip.second)));
    const std::string wanted = generated(expected);
    QVERIFY2(trip.second == wanted, qPrintable(firstDifference(wanted, trip.second)));
}

void TestScriptReader::survivesBadInput_data()
{
    QTest::addColumn<QByteArray>("text");
    // False where the calls cannot be listed beforehand, as with random bytes. Such a row still
    // has to return and give a report that agrees with the calls.
    QTest::addColumn<bool>("callsKnown");
    QTest::addColumn<QStringList>("calls");

    std::mt19937 random(4242);
    QByteArray noise(4 << 20, '\0');
    // Numbers are drawn as int and then cast, since the standard does not allow char as the
    // distribution's type. The fixed seed gives the same 4,194,304 bytes on each run with the same
    // library.
    for (char& byte : noise)
        byte = static_cast<char>(std::uniform_int_distribution(0, 255)(random));
    QTest::newRow("4 MiB of random bytes") << noise << false << QStringList{};

    QTest::newRow("a million double quotes") << QByteArray(1'000'000, '"') << true << QStringList{};
    // Cut at the console's longest command: the bind's words are empty
    // ones, and +jump ends a later piece that starts with empty words too.
    QTest::newRow("a bind of a million double quotes")
        << QByteArray("bind ") + QByteArray(1'000'000, '"') + QByteArray(" +jump") << true
        << QStringList{};
    QTest::newRow("a million semicolons") << QByteArray(1'000'000, ';') << true << QStringList{};
    QTest::newRow("a million line ends") << QByteArray(1'000'000, '\n') << true << QStringList{};

    // The game reads the file as a C string: nothing after the first NUL.
    static constexpr char nul[] = "bind \"a\" \"+jump\"\nname x\0\nbind b +duck\0";
    // The size less one drops the terminator the compiler adds but keeps the two NULs written in
    // the text. Reading stops at the first of them, after `name x`, so the +duck bind is never
    // seen.
    QTest::newRow("NUL bytes") << QByteArray(nul, sizeof nul - 1) << true
                               << QStringList{"Edit1=x", "ComboBox5=a"};
}

void TestScriptReader::survivesBadInput()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, callsKnown);
    QFETCH(QStringList, calls);
    MapReader controls;
    MapWriter writer(controls);
    ScriptReading reading;
    // Consistency is checked for every row, known calls or not. For hostile lengths and bytes, the
    // main point is that this call comes back at all.
    QVERIFY(readsConsistently(bytes(text), writer, reading));
    if (callsKnown)
        QCOMPARE(listOf(writer.calls), calls);
}

void TestScriptReader::onePassReadsAsTwo_data()
{
    QTest::addColumn<QByteArray>("script");
    for (const char* file :
         {"standard.cfg", "config.cfg", "userconfig.cfg", "player_config.cfg", "game_config.cfg"})
        QTest::newRow(file) << bindsmith::testing::readTestData(QString::fromLatin1(file));
    // Lines a row reads whole, without their commands, that set game
    // settings too; and a setting given twice on one line.
    QTest::newRow("whole-line rows")
        << QByteArray("name \"rate 9999\"\nrate 25000; rate 30000 // fast\nfps_max 100\n");
    QTest::newRow("nothing") << QByteArray();
}

void TestScriptReader::onePassReadsAsTwo()
{
    // Reading the choices and the game settings in one pass gives what the
    // two readings give apart, for every control and every setting.
    QFETCH(QByteArray, script);
    MapReader apart;
    MapWriter apartWriter(apart);
    const ScriptReading apartReading = readScript(bytes(script), apartWriter);
    GameSettingValues apartSettings;
    const std::size_t apartCount = readGameSettings(bytes(script), apartSettings);

    MapReader together;
    MapWriter togetherWriter(together);
    GameSettingsReading settings;
    // The game settings are gathered while the script is read, and finish then hands over the
    // values and their count. It must come after readScript, or there would be nothing to hand
    // over.
    const ScriptReading togetherReading = readScript(bytes(script), togetherWriter, settings);
    GameSettingValues togetherSettings;
    QCOMPARE(settings.finish(togetherSettings), apartCount);

    QCOMPARE(togetherWriter.calls, apartWriter.calls);
    QCOMPARE(togetherReading.set, apartReading.set);
    QCOMPARE(togetherReading.unmentioned, apartReading.unmentioned);
    // Settings are compared by their index in gameSettings, including those the script does not
    // mention, so a value that only one of the two readings fills is noticed.
    for (std::size_t at = 0; at < gameSettings().size(); ++at)
        QCOMPARE(togetherSettings.value(at), apartSettings.value(at));
    // Two empty results would also be equal, so the script known to give both rate and fps_max
    // must have set at least two settings.
    if (script.contains("rate 30000"))
        QVERIFY(apartCount >= 2);
}

// Expands to a main that runs the slots without creating an application object, as nothing here
// needs an event loop. It needs just the class declaration, and the slots are found through the
// meta-object, so the two functions defined after it run like the others.
QTEST_APPLESS_MAIN(TestScriptReader)
void TestScriptReader::aScriptHarmlessInTheGameStaysHarmless_data()
{
    // Scripts from a friend that run no command of their own in the game.
    QTest::addColumn<QByteArray>("script");
    QTest::newRow("a quoted name") << QByteArray(R"(name "Bob;quit")");
    // The key is the single word `k";quit;"`: its quotes guard the semicolons, although they stand
    // inside the word. Written back between new quotes without care, they would close those quotes
    // and let `quit` run.
    QTest::newRow("a key holding commands in its word") << QByteArray("bind k\";quit;\" +attack");
    QTest::newRow("a quoted comment") << QByteArray(R"(//For "x;connect 10.9.8.7")");
    QTest::newRow("quoted values")
        << QByteArray("sensitivity \"2;exec evil.cfg\"\nzoom_sensitivity_ratio \"1;say hi\"\n"
                      "scr_conspeed \"600;kill\"\n//Your config was created \"1;disconnect\"");
    QTest::newRow("a quoted echo") << QByteArray(R"(echo "** ==a;quit== config loaded **")");
    QTest::newRow("a quoted game setting") << QByteArray(R"(rate "25000;quit")");
}

void TestScriptReader::aScriptHarmlessInTheGameStaysHarmless()
{
    // Read into the choices and written again, the script runs no command
    // the standard script does not.
    QFETCH(QByteArray, script);
    // Gathers the first word of each command in small letters, since command names ignore case.
    // Taking front() is possible because the console's reading gives no command without words.
    const auto commandNames = [](std::string_view text) {
        std::set<std::string> names;
        for (const ConsoleCommand& command : readConsoleCommands(text)) {
            std::string name(command.words.front().text);
            // The parameter is an unsigned char because std::tolower is undefined for negative
            // values other than EOF, which a plain char can hold for letters outside ASCII.
            std::ranges::transform(name, name.begin(), [](unsigned char c) {
                return static_cast<char>(std::tolower(c));
            });
            names.insert(std::move(name));
        }
        return names;
    };
    // The standard script's command names are the yardstick. If `Bob;quit` were written without
    // quotes, `quit` would turn up as a name that is not among them.
    const std::set<std::string> standard = commandNames(generated(MapReader::standard()));
    MapReader controls = MapReader::standard();
    MapWriter writer(controls);
    GameSettingValues settings;
    GameSettingsReading settingsReading;
    readScript(bytes(script), writer, settingsReading);
    // Each script sets something, so that its texts really go into the script.
    const std::size_t settingsRead = settingsReading.finish(settings);
    QVERIFY(!writer.calls.empty() || settingsRead > 0);
    LineCollector written;
    // The game settings are written together with the choices, so a text such as `25000;quit` read
    // into a setting goes through the check as well.
    generate(controls, settings, written);
    // Names alone are compared, not arguments, so changed values are accepted and a command the
    // standard script lacks is not. The message gives the name that was too many.
    for (const std::string& name : commandNames(written.fileText()))
        QVERIFY2(standard.contains(name), name.c_str());
}

#include "test_script_reader.moc"
