// What the written script does with the keys: the game's key table after the
// whole script has run, and the key boxes whose choice it does not carry out
// (two boxes on one key, a later line taking the key, a key the game does not
// know).
#include "console_script.h"
#include "game_keys.h"
#include "generator.h"
#include "script_fixtures.h"
#include "script_keys.h"
#include "script_order.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <random>

using namespace bindsmith;
using bindsmith::testing::LineCollector;
using bindsmith::testing::MapReader;

namespace {

// Control texts set over the standard choices, as "ComboBox1=e".
MapReader standardWith(const QStringList& changes)
{
    // Starts from the standard choices, so a row names only what it changes and every other
    // control keeps its standard text.
    MapReader controls = MapReader::standard();
    for (const QString& change : changes) {
        // Splits at the first `=`, so the text itself may hold more of them. Each change needs
        // one: without it indexOf gives -1, and both the name and the text become the whole
        // string.
        const qsizetype equals = change.indexOf(u'=');
        // An empty text after the `=` is kept: "ComboBox1=" empties the box instead of leaving its
        // standard key.
        controls.texts[change.left(equals).toStdString()] = change.mid(equals + 1).toStdString();
    }
    return controls;
}

// A hint as one line: "ComboBox1: e clashes with ComboBox17, overridden by kill".
QString rendered(const KeyHint& hint)
{
    // The parts keep a fixed order (unknown key, clash, override) that the expected rows rely on,
    // as in "ComboBox25: 3 clashes with ComboBox31, 3 overridden by slot3".
    QStringList parts;
    if (hint.unknownKey)
        parts << QStringLiteral("unknown key");
    if (!hint.clashesWith.empty()) {
        // The other boxes are joined in the order the hint holds them, so the expected rows check
        // that order too.
        QStringList others;
        for (const std::string_view other : hint.clashesWith)
            others << QString::fromUtf8(other);
        parts << QString::fromUtf8(hint.key) + QStringLiteral(" clashes with ") + others.join(u' ');
    }
    if (!hint.overriddenBy.empty())
        parts << QString::fromUtf8(hint.key) + QStringLiteral(" overridden by ")
                     + QString::fromUtf8(hint.overriddenBy);
    return QString::fromUtf8(hint.control) + QStringLiteral(": ")
           + parts.join(QStringLiteral(", "));
}

// Keeps the order of the hints, so a comparison fails on a missing hint, an extra one or two that
// changed places.
QStringList renderedHints(const ScriptKeys& keys)
{
    QStringList hints;
    for (const KeyHint& hint : keys.hints)
        hints << rendered(hint);
    return hints;
}

// Holds copies of the row's control and command, so that they serve as map keys and compare
// directly with a binding's fields.
struct KeyBox {
    std::string control;
    std::string command;
};

// Every control a bind row reads, with the command it binds.
std::vector<KeyBox> keyBoxes()
{
    std::vector<KeyBox> boxes;
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (row.form == ScriptLine::Form::Bind)
                boxes.push_back({std::string(row.control), std::string(row.text)});
        }
    }
    return boxes;
}

// Texts for every key box: key names in any letter case, and now and then an
// empty box, a text the game knows no key by, or one that breaks its line.
class ChoiceMaker {
public:
    // The fixed seed repeats the same choices on each run with one standard library. Another
    // library may draw others, since the standard fixes mt19937's numbers but not how
    // uniform_int_distribution uses them.
    explicit ChoiceMaker(std::uint32_t seed)
        : random_(seed)
    {
    }

    MapReader next()
    {
        MapReader controls = MapReader::standard();
        // Few keys, so that boxes often share one and slot keys come up.
        const auto few = std::uniform_int_distribution(0, 1)(random_) == 0;
        // Whether keys are few is drawn once for the whole set, then each box draws its own text.
        // Controls that no bind row reads keep their standard text.
        for (const KeyBox& box : keyBoxes())
            controls.texts[box.control] = text(few);
        return controls;
    }

private:
    std::string text(bool few)
    {
        // Of ten equal draws one empties the box, one takes an odd text and the other eight go on
        // to a key name.
        switch (std::uniform_int_distribution(0, 9)(random_)) {
        case 0:
            return {};
        case 1: {
            // Near misses for a key name (a blank before, after or inside, a number too high) and
            // texts that would end the quotes, the command or the line's meaning if written
            // carelessly.
            static const char* const odd[]
                = {"mouse 4", "F13", " w", "e ", "\"", "k\" \"kill", "a;b", "\xd0\x96", "//"};
            return odd[std::uniform_int_distribution<std::size_t>(0, std::size(odd) - 1)(random_)];
        }
        default:
            break;
        }
        const auto names = gameKeyNames();
        // The distribution includes its upper end, so 14 means the first 15 names of the table,
        // which must have at least that many. Otherwise the last index is the size less one.
        const std::size_t range = few ? 14 : names.size() - 1;
        std::string key(names[std::uniform_int_distribution<std::size_t>(0, range)(random_)]);
        // One name in four is put in capitals, since letter case must not make another key.
        if (std::uniform_int_distribution(0, 3)(random_) == 0)
            std::ranges::transform(key, key.begin(), [](char c) {
                // Changes only a to z and leaves digits, signs and other bytes alone, whatever the
                // locale: 'w' is 119, and 119 - 97 + 65 gives 87, 'W'.
                return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            });
        return key;
    }

    // Each draw moves this on, so a round's texts depend on all the rounds before it. To repeat
    // round 17, run the maker from the seed through the rounds before it.
    std::mt19937 random_;
};

} // namespace

class TestScriptKeys final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void hints_data();
    void hints();
    void aClashEndsWhenEitherBoxChanges_data();
    void aClashEndsWhenEitherBoxChanges();
    void finalTable_data();
    void finalTable();
    void textsSpellingCommandsBindNothing();
    void hintsHoldForAnyChoices();
};

// Each row gives the changes to the standard choices and the full list of hints they must cause,
// so a row also states that no other box gets a hint.
void TestScriptKeys::hints_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QStringList>("hints");

    // The ground for the other rows: the standard choices cause no hint, so whatever hint a row
    // shows comes from its own changes.
    QTest::newRow("standard choices") << QStringList() << QStringList();
    // ComboBox17 holds e in the standard choices, so one change makes two hints, one on each box.
    QTest::newRow("two boxes on one key") << QStringList{"ComboBox1=e"}
                                          << QStringList{"ComboBox1: e clashes with ComboBox17",
                                                         "ComboBox17: e clashes with ComboBox1"};
    QTest::newRow("letter case is no other key")
        << QStringList{"ComboBox1=E"}
        << QStringList{"ComboBox1: e clashes with ComboBox17",
                       "ComboBox17: e clashes with ComboBox1"};
    // The hint shows the key as the game's table spells it, F1, not as it was typed.
    QTest::newRow("function key in small letters")
        << QStringList{"ComboBox19=f1"}
        << QStringList{"ComboBox19: F1 clashes with ComboBox32",
                       "ComboBox32: F1 clashes with ComboBox19"};
    // Each box names the two others and not itself, so three boxes give three hints.
    QTest::newRow("three boxes on one key")
        << QStringList{"ComboBox1=e", "ComboBox14=E"}
        << QStringList{"ComboBox1: e clashes with ComboBox14 ComboBox17",
                       "ComboBox14: e clashes with ComboBox1 ComboBox17",
                       "ComboBox17: e clashes with ComboBox1 ComboBox14"};
    QTest::newRow("console key on a box's key")
        << QStringList{"Edit3=w"}
        << QStringList{"ComboBox1: w clashes with Edit3", "Edit3: w clashes with ComboBox1"};
    QTest::newRow("mouse button in a key box")
        << QStringList{"ComboBox17=MOUSE1"}
        << QStringList{"ComboBox8: mouse1 clashes with ComboBox17",
                       "ComboBox17: mouse1 clashes with ComboBox8"};

    // The slot lines come after this box's line and take the key. A slot is no box, so there is an
    // override and no clash.
    QTest::newRow("buying key on a slot key")
        << QStringList{"ComboBox23=1"} << QStringList{"ComboBox23: 1 overridden by slot1"};
    QTest::newRow("move key on a slot key")
        << QStringList{"ComboBox1=0"} << QStringList{"ComboBox1: 0 overridden by slot10"};
    QTest::newRow("console key on a slot key")
        << QStringList{"Edit3=5"} << QStringList{"Edit3: 5 overridden by slot5"};
    // This box's line comes after the slot lines, so it takes 1 from slot1 and needs no hint; the
    // final table has a row for the same choice.
    QTest::newRow("special keys come after the slots")
        << QStringList{"ComboBox54=1"} << QStringList();
    // One hint carries both causes: the boxes share the key, and neither of them ends up with it.
    QTest::newRow("two buying keys on one slot key")
        << QStringList{"ComboBox25=3", "ComboBox31=3"}
        << QStringList{"ComboBox25: 3 clashes with ComboBox31, 3 overridden by slot3",
                       "ComboBox31: 3 clashes with ComboBox25, 3 overridden by slot3"};
    // A text is its line's value, quoted: a bind in it runs nowhere.
    QTest::newRow("a bind in the sensitivity binds nothing")
        << QStringList{"Edit4=4;bind w kill"} << QStringList{};
    QTest::newRow("a bind in the name binds nothing")
        << QStringList{"Edit1=x;bind w kill"} << QStringList{};
    QTest::newRow("a bind in the date binds nothing")
        << QStringList{"Edit8=x;bind w kill"} << QStringList{};

    QTest::newRow("blank inside") << QStringList{"ComboBox8=mouse 4"}
                                  << QStringList{"ComboBox8: unknown key"};
    QTest::newRow("no such function key")
        << QStringList{"ComboBox21=F13"} << QStringList{"ComboBox21: unknown key"};
    // Blanks are not trimmed: " w" is a different text from "w", and the game has no key of that
    // name.
    QTest::newRow("blank before") << QStringList{"ComboBox1= w"}
                                  << QStringList{"ComboBox1: unknown key"};
    QTest::newRow("blank after") << QStringList{"ComboBox1=w "}
                                 << QStringList{"ComboBox1: unknown key"};
    QTest::newRow("a word") << QStringList{"ComboBox1=forward"}
                            << QStringList{"ComboBox1: unknown key"};
    QTest::newRow("other letters")
        << QStringList{"ComboBox1=\xd1\x86"} << QStringList{"ComboBox1: unknown key"};
    QTest::newRow("a double quote cannot be bound")
        << QStringList{"ComboBox14=\""} << QStringList{"ComboBox14: unknown key"};
    QTest::newRow("a double quote breaks the line")
        << QStringList{"ComboBox14=k\" \"kill"} << QStringList{"ComboBox14: unknown key"};
    // Written `bind "w;quit;" "+forward"`: the game knows no such key.
    QTest::newRow("commands in a key box are its key")
        << QStringList{"ComboBox1=w\";quit;\""} << QStringList{"ComboBox1: unknown key"};
    // What counts is whether the game knows the key, not whether the window's lists offer it.
    QTest::newRow("a key the lists do not offer")
        << QStringList{"ComboBox14=MWHEELDOWN"} << QStringList();
    QTest::newRow("a character the lists do not offer")
        << QStringList{"ComboBox14=-"} << QStringList();
    // The key is written inside quotes, where a `;` does not end the command.
    QTest::newRow("a semicolon is a key") << QStringList{"ComboBox14=;"} << QStringList();

    // Three boxes holding the same empty text are not a clash, because an empty box chooses no
    // key.
    QTest::newRow("empty boxes share nothing")
        << QStringList{"ComboBox1=", "ComboBox2=", "Edit3="} << QStringList();
    // w is ComboBox1's standard key, yet there is no clash: a box without a bind line takes no
    // key.
    QTest::newRow("a box that writes no line") << QStringList{"ComboBox12=w"} << QStringList();
}

void TestScriptKeys::hints()
{
    QFETCH(QStringList, changes);
    QFETCH(QStringList, hints);
    QCOMPARE(renderedHints(readScriptKeys(standardWith(changes))), hints);
}

// Every row undoes the clash that ComboBox1=e makes with ComboBox17, from one side or the other,
// without causing a new hint.
void TestScriptKeys::aClashEndsWhenEitherBoxChanges_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("the first box") << "ComboBox1=w";
    // Needs a key that no box holds, or the change would end one clash and start another.
    QTest::newRow("the second box")
        << QStringLiteral("ComboBox17=") + QString::fromStdString(testing::keyNoBoxUses());
    QTest::newRow("the first box emptied") << "ComboBox1=";
}

void TestScriptKeys::aClashEndsWhenEitherBoxChanges()
{
    QFETCH(QString, change);
    MapReader controls = standardWith({"ComboBox1=e"});
    // Makes sure the clash is there first; without this a row could pass although nothing had
    // ended.
    QCOMPARE(readScriptKeys(controls).hints.size(), std::size_t(2));
    const qsizetype equals = change.indexOf(u'=');
    controls.texts[change.left(equals).toStdString()] = change.mid(equals + 1).toStdString();
    QCOMPARE(renderedHints(readScriptKeys(controls)), QStringList());
}

// An empty control means that the key's last bind comes from a fixed line of the script, such as a
// slot, and not from a box.
void TestScriptKeys::finalTable_data()
{
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("command"); // empty: the key is unbound
    QTest::addColumn<QString>("control");

    QTest::newRow("a chosen key") << QStringList() << "w"
                                  << "+forward"
                                  << "ComboBox1";
    // The table holds the game's spelling of the key, so W is found and shown as w.
    QTest::newRow("typed in capitals") << QStringList{"ComboBox1=W"} << "w"
                                       << "+forward"
                                       << "ComboBox1";
    QTest::newRow("a slot key") << QStringList() << "1"
                                << "slot1"
                                << "";
    QTest::newRow("the tenth slot") << QStringList() << "0"
                                    << "slot10"
                                    << "";
    QTest::newRow("the console key") << QStringList{"Edit3=`"} << "`"
                                     << "cons"
                                     << "Edit3";
    QTest::newRow("a command of two words") << QStringList() << "t"
                                            << "impulse 201"
                                            << "ComboBox18";
    // Both boxes bind e and the later line wins, so the key does what ComboBox17 chose although
    // both boxes get a clash hint.
    QTest::newRow("the later of two boxes") << QStringList{"ComboBox1=e"} << "e"
                                            << "+use"
                                            << "ComboBox17";
    QTest::newRow("a slot key taken back") << QStringList{"ComboBox54=1"} << "1"
                                           << "vm"
                                           << "ComboBox54";
    QTest::newRow("a slot key overridden") << QStringList{"ComboBox23=1"} << "1"
                                           << "slot1"
                                           << "";
    QTest::newRow("a box that writes no line") << QStringList() << "F5"
                                               << ""
                                               << "";
    QTest::newRow("a key no box chose")
        << QStringList() << QString::fromStdString(testing::keyNoBoxUses()) << ""
        << "";
}

// A text that spells commands is its line's value: the game's keys end as
// with the standard choices, whichever box holds it.
void TestScriptKeys::textsSpellingCommandsBindNothing()
{
    // Puts the whole table into comparable rows of key, command and control, in its own order. The
    // line a binding stands on is left out.
    const auto bindings = [](const QStringList& changes) {
        QStringList all;
        for (const KeyBinding& binding : readScriptKeys(standardWith(changes)).bindings)
            all << QString::fromUtf8(binding.key) + '=' + QString::fromUtf8(binding.command) + '@'
                       + QString::fromUtf8(binding.control);
        return all;
    };
    const QStringList standard = bindings({});
    // Two empty tables would be equal, and every comparison below would then pass without testing
    // anything.
    QVERIFY(!standard.isEmpty());
    // Each text tries a different way out of its value: a `;`, a line feed, a lone carriage
    // return, a closing quote, a comment sign.
    for (const char* change :
         {"Edit4=4;bind mwheelup invnext", "Edit4=4;unbind w", "Edit5=4;unbindall",
          "Edit2=600\nunbindall", "Edit1=x\nbind w kill", "Edit1=x\";bind w kill;\"",
          "Edit8=1.1.2027;unbind w", "Edit8=//x\rbind w kill"})
        QCOMPARE(bindings({QString::fromUtf8(change)}), standard);
}

void TestScriptKeys::finalTable()
{
    QFETCH(QStringList, changes);
    QFETCH(QString, key);
    QFETCH(QString, command);
    QFETCH(QString, control);
    const ScriptKeys keys = readScriptKeys(standardWith(changes));
    const KeyBinding* binding = keys.bindingOf(key.toStdString());
    // An unbound key must have no entry at all. The return is needed because the checks below
    // demand a binding.
    if (command.isEmpty()) {
        QVERIFY2(!binding, binding ? binding->command.c_str() : "");
        return;
    }
    // QVERIFY leaves the function when it fails, so the lines below never follow a null pointer.
    QVERIFY(binding);
    QCOMPARE(QString::fromUtf8(binding->key), key);
    QCOMPARE(QString::fromUtf8(binding->command), command);
    QCOMPARE(QString::fromUtf8(binding->control), control);
}

// For any choices: a box without a hint gets its key, a hint always has a
// cause in the script, and each key's binding comes from its last bind line.
void TestScriptKeys::hintsHoldForAnyChoices()
{
    const std::vector<KeyBox> boxes = keyBoxes();
    ChoiceMaker maker(20260611);
    for (int round = 0; round < 400; ++round) {
        const MapReader controls = maker.next();
        const ScriptKeys keys = readScriptKeys(controls);
        const QString where = QStringLiteral("round %1").arg(round);

        for (const KeyBox& box : boxes) {
            // The maker gives every box in this list a text, so at() finds each one; it would
            // throw for a control that was left out.
            const std::string text = controls.texts.at(box.control);
            const auto key = gameKeyName(text);
            const KeyHint* hint = keys.hintOf(box.control);
            const QString at = where + u' ' + QString::fromUtf8(box.control) + QStringLiteral(" [")
                               + QString::fromUtf8(text) + u']';
            // An empty box chooses nothing, so it must never get a hint, however many other boxes
            // are empty too.
            if (text.empty()) {
                QVERIFY2(!hint, qPrintable(at));
                continue;
            }
            if (!hint) {
                // The choice takes effect: the key does the box's command.
                QVERIFY2(key, qPrintable(at));
                // The key must end with this box's command and also name this box as its source;
                // another line binding the same command would not do.
                const KeyBinding* binding = keys.bindingOf(*key);
                QVERIFY2(binding && binding->command == box.command
                             && binding->control == box.control,
                         qPrintable(at));
                continue;
            }
            // The text either names no key or holds a double quote, which a quoted bind cannot
            // carry even where the lookup finds a key.
            if (hint->unknownKey) {
                QVERIFY2(!key || text.find('"') != std::string::npos, qPrintable(at));
                continue;
            }
            QVERIFY2(key && hint->key == *key, qPrintable(at));
            // Clashes go both ways: the other box's hint must name this one exactly once, and its
            // text must stand for the same key in whatever letter case.
            for (const std::string_view other : hint->clashesWith) {
                const KeyHint* back = keys.hintOf(other);
                QVERIFY2(back && std::ranges::count(back->clashesWith, box.control) == 1,
                         qPrintable(at + QStringLiteral(" and ") + QString::fromUtf8(other)));
                QVERIFY2(gameKeyName(controls.texts.at(std::string(other))) == key, qPrintable(at));
            }
            if (!hint->overriddenBy.empty()) {
                // The hint names the command that took the key, so the final binding must hold
                // that command, and it must differ from the box's own.
                const KeyBinding* binding = keys.bindingOf(*key);
                QVERIFY2(binding && binding->command == hint->overriddenBy
                             && binding->command != box.command,
                         qPrintable(at));
            }
        }

        // Each binding stands on its line, and no later line binds the key.
        LineCollector script;
        // Writes the script from the same controls and reads it back command by command, so the
        // bindings are checked against the text itself.
        generate(controls, script);
        // Filed under the game's spelling of the key, so that lines writing W and w count as the
        // same key.
        std::map<std::string_view, std::size_t> lastBind;
        for (std::size_t at = 0; at < script.lines.size(); ++at) {
            std::vector<ConsoleCommand> commands;
            appendConsoleCommands(script.lines[at], at + 1, commands);
            for (const ConsoleCommand& command : commands) {
                // Only a bind with a key and a command changes the table, hence three words;
                // unbind needs just the key, hence two.
                const bool binds
                    = command.words.size() >= 3 && sameConsoleName(command.words[0].text, "bind");
                const bool unbinds
                    = command.words.size() >= 2 && sameConsoleName(command.words[0].text, "unbind");
                if (binds || unbinds) {
                    // A later line overwrites the entry, which leaves the last one; a name the
                    // game does not know leaves no entry. An unbind counts too, so a binding that
                    // a later unbind removed would fail below.
                    if (const auto key = gameKeyName(command.words[1].text))
                        lastBind[*key] = at + 1;
                }
            }
        }
        for (const KeyBinding& binding : keys.bindings) {
            QVERIFY2(lastBind.count(binding.key) && lastBind[binding.key] == binding.line,
                     qPrintable(where + u' ' + QString::fromUtf8(binding.key)));
        }
    }
}

QTEST_MAIN(TestScriptKeys)
#include "test_script_keys.moc"
