// The script generator against the expected scripts and its line rules.
#include "carried_texts.h"
#include "console_colours.h"
#include "generator.h"
#include "golden.h"
#include "script_fixtures.h"

#include <QTest>

#include <algorithm>

using namespace bindsmith;
using bindsmith::testing::goldenLineCount;
using bindsmith::testing::LineCollector;
using bindsmith::testing::MapReader;

namespace {

// The expected scripts of the standard choices and of the window at start-up.
const QString kStandard = QStringLiteral("standard.cfg");
const QString kStartUp = QStringLiteral("startup.cfg");

// Each call gets a fresh collector, so its lines and its count of clears belong to a single
// generate() call. A test that needs two runs into one collector has to call generate() itself, as
// runsTwiceToTheSameText does.
LineCollector run(const MapReader& reader)
{
    LineCollector script;
    generate(reader, script);
    return script;
}

// The bytes are copied as they are, with no trip through UTF-16 that could alter text which is not
// valid UTF-8.
QByteArray fileBytes(const LineCollector& script)
{
    return QByteArray::fromStdString(script.fileText());
}

// Compares the start of the line only, case included, so "con_color" finds the colour line
// whatever numbers follow. The result is a long, which is why callers compare with 0L and 1L:
// QCOMPARE wants one type on both sides.
long countStartingWith(const LineCollector& script, std::string_view prefix)
{
    return std::ranges::count_if(script.lines,
                                 [&](const std::string& line) { return line.starts_with(prefix); });
}

} // namespace

// Declared before the test bodies: moc cannot read every raw string literal
// those hold, and only needs the declaration.
class TestGenerator final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot ending in _data to fill the table for the slot of the same name, not as
    // a test. Rename both together, or the test loses its rows.
    void wholeScriptMatchesExpectedFile_data();
    void wholeScriptMatchesExpectedFile();
    void runsTwiceToTheSameText();
    void consoleColourByExactName_data();
    void consoleColourByExactName();
    void everyOfferedColourHasALine();
    void eitherOrPairsFollowTheirBox_data();
    void eitherOrPairsFollowTheirBox();
    void boxesThatFeedNoLineChangeNothing();
    void keyTextsAreWrittenWhole_data();
    void keyTextsAreWrittenWhole();
    void sameKeyTwiceGivesTwoBinds();
    void playerNameInItsThreePlaces_data();
    void playerNameInItsThreePlaces();
    void dateAndValueFieldsKeepTheirBlank();
    void everyCarriedTextIsItsLinesValue();
};

void TestGenerator::wholeScriptMatchesExpectedFile_data()
{
    QTest::addColumn<bool>("standard");
    QTest::addColumn<QString>("golden");
    // The file names repeat kStandard and kStartUp, which other tests use for their line counts.
    // Renaming an expected file means changing both places.
    QTest::newRow("standard values") << true << "standard.cfg";
    QTest::newRow("start-up state") << false << "startup.cfg";
}

void TestGenerator::wholeScriptMatchesExpectedFile()
{
    QFETCH(bool, standard);
    QFETCH(QString, golden);
    const LineCollector script = run(standard ? MapReader::standard() : MapReader());
    // One generate() call has to clear its target exactly once.
    QCOMPARE(script.clears, 1);
    // The file first: a run that rewrites it gives the count below its lines.
    QVERIFY(bindsmith::testing::matchesGolden(fileBytes(script), golden));
    QCOMPARE(static_cast<int>(script.lines.size()), goldenLineCount(golden));
}

void TestGenerator::runsTwiceToTheSameText()
{
    const MapReader reader = MapReader::standard();
    LineCollector script;
    generate(reader, script);
    // The copy has to be taken before the second run, because generate() refills the same vector.
    const std::vector<std::string> first = script.lines;
    // This line would survive if generate() merely appended to the script or overwrote the lines
    // it needs. Equality with the first run shows that old content is gone.
    script.lines.push_back("a hand edit");
    generate(reader, script);
    // The collector counts over its whole life, so two runs into it give 2.
    QCOMPARE(script.clears, 2);
    QVERIFY(script.lines == first);
}

void TestGenerator::consoleColourByExactName_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("expectedLine"); // empty: no colour line at all
    QTest::newRow("yellow") << "yellow"
                            << R"(con_color "333 333 333")";
    QTest::newRow("red") << "red"
                         << R"(con_color "300 3 3")";
    QTest::newRow("blue") << "blue"
                          << R"(con_color "22 40 333 333")";
    QTest::newRow("sky-blue") << "sky-blue"
                              << R"(con_color "99 200 300 20")";
    QTest::newRow("green") << "green"
                           << R"(con_color "1 333 3 3")";
    QTest::newRow("brown") << "brown"
                           << R"(con_color "200 100 10")";
    QTest::newRow("grey") << "grey"
                          << R"(con_color "100 100 100")";
    QTest::newRow("purple") << "purple"
                            << R"(con_color "128 0 128")";
    QTest::newRow("white") << "white"
                           << R"(con_color "455 455 455")";
    // From here on the rows expect no line. They pin down that the lookup neither folds case, nor
    // trims blanks, nor falls back to a default: "yellow" has a line, "Yellow" and "yellow " have
    // none.
    QTest::newRow("other case") << "Yellow"
                                << "";
    QTest::newRow("blank before") << " yellow"
                                  << "";
    QTest::newRow("blank after") << "yellow "
                                 << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("unknown") << "orange"
                             << "";
}

void TestGenerator::consoleColourByExactName()
{
    QFETCH(QString, colour);
    QFETCH(QString, expectedLine);
    // Starting from the standard values leaves the colour as the only difference, so the line
    // count can be measured against the standard script.
    MapReader reader = MapReader::standard();
    reader.texts["ComboBox24"] = colour.toStdString();
    const LineCollector script = run(reader);

    // The colour line belongs directly after this one, which serves as the anchor. The 700 comes
    // from the standard values; with an empty field the line would end after the blank and not be
    // found.
    const auto speed = std::ranges::find(script.lines, "scr_conspeed 700");
    // QVERIFY leaves the function on failure, so speed + 1 is not read from a missing anchor.
    QVERIFY(speed != script.lines.end());
    if (expectedLine.isEmpty()) {
        // The standard script without its colour line.
        QCOMPARE(static_cast<int>(script.lines.size()), goldenLineCount(kStandard) - 1);
        QCOMPARE(countStartingWith(script, "con_color"), 0L);
        // Without a colour the following line moves up. For "orange" the anchor is followed by
        // this bind, for "yellow" by con_color "333 333 333".
        QCOMPARE(QString::fromStdString(*(speed + 1)), QStringLiteral(R"(bind "" "cons")"));
    } else {
        QCOMPARE(static_cast<int>(script.lines.size()), goldenLineCount(kStandard));
        // The count rules out a second colour line elsewhere, which the look at the anchor's
        // neighbour would miss.
        QCOMPARE(countStartingWith(script, "con_color"), 1L);
        QCOMPARE(QString::fromStdString(*(speed + 1)), expectedLine);
    }
}

void TestGenerator::everyOfferedColourHasALine()
{
    // Asks the lookup directly, without a script. The names are listed by hand and match the rows
    // above that expect a line, so a new colour has to be added in both places.
    for (const char* name :
         {"yellow", "red", "blue", "sky-blue", "green", "brown", "grey", "purple", "white"})
        QVERIFY2(consoleColourLine(name).has_value(), name);
}

void TestGenerator::eitherOrPairsFollowTheirBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("tickedLine");
    QTest::addColumn<QString>("untickedLine");
    QTest::newRow("auto help") << "CheckBox10"
                               << "setinfo ah 1"
                               << "setinfo ah 0";
    QTest::newRow("map briefings") << "CheckBox11"
                                   << "setinfo dm 1"
                                   << "setinfo dm 0";
    QTest::newRow("centre names") << "CheckBox12"
                                  << "setinfo hud_centerid 1"
                                  << "setinfo hud_centerid 0";
    QTest::newRow("vgui menu") << "CheckBox13"
                               << "setinfo vgui_menus 1"
                               << "setinfo vgui_menus 0";
    QTest::newRow("left hand") << "CheckBox14"
                               << "setinfo lefthand 1"
                               << "setinfo lefthand 0";
    QTest::newRow("observer crosshair") << "CheckBox15"
                                        << "crosshair 1"
                                        << "crosshair 0";
    QTest::newRow("fast switch") << "CheckBox2"
                                 << "hud_fastswitch 1"
                                 << "hud_fastswitch 0";
    QTest::newRow("mouse filter") << "CheckBox3"
                                  << "m_filter 1"
                                  << "m_filter 0";
    QTest::newRow("mouse auto aim") << "CheckBox5"
                                    << "sv_aim 1"
                                    << "sv_aim 0";
    // The ticked value is 3 here, not 1, so the pairs cannot be derived from the box state as a
    // plain 0 or 1.
    QTest::newRow("net graph") << "CheckBox6"
                               << "net_graph 3"
                               << "net_graph 0";
}

void TestGenerator::eitherOrPairsFollowTheirBox()
{
    QFETCH(QString, box);
    QFETCH(QString, tickedLine);
    QFETCH(QString, untickedLine);
    // Four scripts per row: the other boxes clear or ticked, times this box clear or ticked. Were
    // the "setinfo ah" line to read CheckBox11 by mistake, the passes where the two boxes differ
    // would show it.
    for (const bool othersTicked : {false, true}) {
        for (const bool ticked : {false, true}) {
            // A new reader for each pass keeps ticks from carrying over.
            MapReader reader;
            if (othersTicked) {
                // The range includes the box under test, so the unticked case has to erase it
                // again below. Erasing a box that was not ticked does nothing.
                for (int i = 1; i <= 18; ++i)
                    reader.ticked.insert("CheckBox" + std::to_string(i));
            }
            if (ticked)
                reader.ticked.insert(box.toStdString());
            else
                reader.ticked.erase(box.toStdString());
            const LineCollector script = run(reader);
            // Both lines are checked, so a script that holds the two together, or neither, fails.
            QCOMPARE(script.contains(tickedLine.toStdString()), ticked);
            QCOMPARE(script.contains(untickedLine.toStdString()), !ticked);
            // A tick swaps the text of a line but adds none, so all four scripts are as long as
            // the start-up one, even with every box ticked.
            QCOMPARE(static_cast<int>(script.lines.size()), goldenLineCount(kStartUp));
        }
    }
}

void TestGenerator::boxesThatFeedNoLineChangeNothing()
{
    MapReader reader = MapReader::standard();
    const LineCollector before = run(reader);
    reader.ticked.insert("CheckBox4");
    reader.ticked.insert("CheckBox18");
    reader.texts["ComboBox12"] = "x";
    reader.texts["Edit6"] = "other";
    // Comparing the whole vectors covers text, order and number of lines at once.
    QVERIFY(run(reader).lines == before.lines);
}

void TestGenerator::keyTextsAreWrittenWhole_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expectedLine");
    // Blanks at either end are part of the key text and stay inside the quotes; nothing is
    // trimmed.
    QTest::newRow("leading blank") << "ComboBox5"
                                   << " space"
                                   << R"(bind " space" "+jump")";
    QTest::newRow("trailing blank") << "ComboBox1"
                                    << "w "
                                    << R"(bind "w " "+forward")";
    // What cannot live in a console word is left out.
    QTest::newRow("double quote") << "ComboBox17"
                                  << R"(e")"
                                  << R"(bind "e" "+use")";
    // The semicolons stay and only the two double quotes go. What is left, w;quit; sits inside the
    // bind's own quotes and is read as one word, where a surviving quote would end the word and
    // let quit run as a command.
    QTest::newRow("commands in quotes") << "ComboBox1"
                                        << R"(w";quit;")"
                                        << R"(bind "w;quit;" "+forward")";
    // All five characters after the w are dropped, the tab included, although an ordinary space is
    // kept.
    QTest::newRow("line ends and controls") << "ComboBox1"
                                            << "w\r\n\t\x01\x7f"
                                            << R"(bind "w" "+forward")";
    QTest::newRow("capitals") << "ComboBox18"
                              << "T"
                              << R"(bind "T" "impulse 201")";
    // The backslash is written once, not doubled: the script has no escape sequences, so the quote
    // after it still closes the word.
    QTest::newRow("backslash") << "ComboBox58"
                               << "\\"
                               << "bind \"\\\" \"terror\"";
    QTest::newRow("empty") << "ComboBox23"
                           << ""
                           << R"(bind "" "1-1")";
    QTest::newRow("console key edit") << "Edit3"
                                      << "`"
                                      << R"(bind "`" "cons")";
    QTest::newRow("not a key name") << "ComboBox59"
                                    << "mouse1"
                                    << R"(bind "mouse1" "ment")";
}

void TestGenerator::keyTextsAreWrittenWhole()
{
    QFETCH(QString, box);
    QFETCH(QString, key);
    QFETCH(QString, expectedLine);
    MapReader reader = MapReader::standard();
    reader.texts[box.toStdString()] = key.toStdString();
    const LineCollector script = run(reader);
    QVERIFY2(script.contains(expectedLine.toStdString()), qPrintable(expectedLine));
    // Whatever the key text is, even empty, its bind keeps its line, so the length stays that of
    // the standard script.
    QCOMPARE(static_cast<int>(script.lines.size()), goldenLineCount(kStandard));
}

void TestGenerator::sameKeyTwiceGivesTwoBinds()
{
    // Nothing is merged when boxes share a key. Both binds are written in the order of their rows,
    // and in the game a later bind of a key replaces an earlier one.
    MapReader reader;
    reader.texts["ComboBox1"] = "space";
    reader.texts["ComboBox5"] = "space";
    reader.texts["ComboBox23"] = "1";
    const LineCollector script = run(reader);
    // Forward and Jump, rows 3 and 7 of the move section.
    QCOMPARE(QString::fromStdString(script.lines[10]),
             QStringLiteral(R"(bind "space" "+forward")"));
    // Rows 3 and 7 are four apart, as are indices 10 and 14. A line added above the section shifts
    // both.
    QCOMPARE(QString::fromStdString(script.lines[14]), QStringLiteral(R"(bind "space" "+jump")"));
    // A number key bound to a weapon is bound to its slot again later.
    const auto weapon = std::ranges::find(script.lines, R"(bind "1" "1-1")");
    const auto slot = std::ranges::find(script.lines, R"(bind "1" "slot1")");
    // A missing weapon line is caught by the first half, since the end iterator is not less than
    // slot. A missing slot line would pass that half, hence the second.
    QVERIFY(weapon < slot && slot != script.lines.end());
}

void TestGenerator::playerNameInItsThreePlaces_data()
{
    // The comment, the setting and the echo line; the game reads each as one
    // command with the name as its value.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("echo");
    QTest::newRow("plain") << "unnamed"
                           << "//For unnamed"
                           << "name unnamed"
                           << "echo ** ==unnamed== config loaded **";
    // Only the setting needs quotes, as it takes a single word for its value. The comment and the
    // echo run on to the end of the line, blanks included.
    QTest::newRow("two words") << "Big Boss"
                               << "//For Big Boss"
                               << R"(name "Big Boss")"
                               << "echo ** ==Big Boss== config loaded **";
    // A bare semicolon would end the command, so all three places are quoted. The comment quotes
    // just the name, the echo its whole text.
    QTest::newRow("a command after a semicolon") << "Bob;quit"
                                                 << R"(//For "Bob;quit")"
                                                 << R"(name "Bob;quit")"
                                                 << R"(echo "** ==Bob;quit== config loaded **")";
    // The console splits a bare colon off as a separate word, so the setting and the echo are
    // quoted. The comment is not split into words and stays plain.
    QTest::newRow("a word of its own") << "Bob:Smith"
                                       << "//For Bob:Smith"
                                       << R"(name "Bob:Smith")"
                                       << R"(echo "** ==Bob:Smith== config loaded **")";
    QTest::newRow("brackets and an apostrophe") << "{Bob's}(1)"
                                                << "//For {Bob's}(1)"
                                                << R"x(name "{Bob's}(1)")x"
                                                << R"x(echo "** =={Bob's}(1)== config loaded **")x";
    // Outside quotes the two slashes would start a comment and cut off the rest of the setting and
    // the echo. The first line is a comment already.
    QTest::newRow("a comment inside") << "a//b"
                                      << "//For a//b"
                                      << R"(name "a//b")"
                                      << R"(echo "** ==a//b== config loaded **")";
    // The inner quotes are dropped and the blanks kept, leaving " quoted ;bind x " with its outer
    // blanks. The semicolon then calls for quotes in all three places.
    QTest::newRow("quotes and blanks") << R"( "quoted" ;bind x )"
                                       << R"(//For " quoted ;bind x ")"
                                       << R"(name " quoted ;bind x ")"
                                       << R"(echo "** == quoted ;bind x == config loaded **")";
    // The line end is dropped and the halves join, so the pasted text cannot become a command
    // line. The blank that remains puts quotes around the setting but not the echo.
    QTest::newRow("a second line pasted") << "Bob\nconnect 10.9.8.7"
                                          << "//For Bobconnect 10.9.8.7"
                                          << R"(name "Bobconnect 10.9.8.7")"
                                          << "echo ** ==Bobconnect 10.9.8.7== config loaded **";
    // The setting is quoted even without a blank, because the name starts a word there. In the
    // echo it follows ==, so the word begins with ASCII and needs no quotes; in the next row the
    // second name does start a word, and the echo is quoted too.
    QTest::newRow("non-ASCII") << QStringLiteral("Игрок") << QStringLiteral("//For Игрок")
                               << QStringLiteral(R"(name "Игрок")")
                               << QStringLiteral("echo ** ==Игрок== config loaded **");
    // The game skips letters outside ASCII where a word starts.
    QTest::newRow("non-ASCII after a blank")
        << QStringLiteral("Иван Петров") << QStringLiteral("//For Иван Петров")
        << QStringLiteral(R"(name "Иван Петров")")
        << QStringLiteral(R"(echo "** ==Иван Петров== config loaded **")");
    QTest::newRow("comma") << QStringLiteral("Bob,Smith") << QStringLiteral("//For Bob,Smith")
                           << QStringLiteral(R"(name "Bob,Smith")")
                           << QStringLiteral(R"(echo "** ==Bob,Smith== config loaded **")");
    // The three lines are still written: the first two end in their blank, and the two pairs of
    // equals signs in the echo meet.
    QTest::newRow("empty") << ""
                           << "//For "
                           << "name "
                           << "echo ** ==== config loaded **";
}

void TestGenerator::playerNameInItsThreePlaces()
{
    QFETCH(QString, name);
    QFETCH(QString, comment);
    QFETCH(QString, setting);
    QFETCH(QString, echo);
    MapReader reader;
    reader.texts["Edit1"] = name.toStdString();
    const LineCollector script = run(reader);
    QCOMPARE(script.lines[1], comment.toStdString());
    QVERIFY2(script.contains(setting.toStdString()), qPrintable(setting));
    // The comment and the echo are checked at fixed places, second from the top and fourth from
    // the end, while the setting may stand anywhere. Lines added at either end of the script move
    // these indices.
    QCOMPARE(script.lines[script.lines.size() - 4], echo.toStdString());
    QCOMPARE(script.lines.back(), std::string("speak hello"));
}

// For texts of every kind, in every place the script carries one (key
// boxes, the name, the date, the value fields, every game setting): the
// game's console reads the same commands as with a plain text there, and the
// text, less what cannot live in a console word, as the value.
void TestGenerator::everyCarriedTextIsItsLinesValue()
{
    // Made once, outside the loops, so the texts run on from one place to the next. Inside the
    // loop the maker would start afresh for each carrier.
    bindsmith::testing::CarriedTextMaker texts(2027);
    for (const bindsmith::testing::TextCarrier& carrier : bindsmith::testing::textCarriers()) {
        // A carrier names either a game setting, by its index, or a row. The row is read only when
        // no setting is given, so one of the two has to be present.
        const std::string place = carrier.gameSetting
                                      ? std::string(gameSettings()[*carrier.gameSetting].name)
                                      : std::string(carrier.row->control);
        const bindsmith::testing::CarriedTextCheck check(carrier);
        // The counter hides the function run() inside this loop.
        for (int run = 0; run < 40; ++run) {
            const std::string text = texts.next();
            const std::string fault = check.faultOf(text);
            // An empty fault means the text passed. The text is percent-encoded in the message so
            // that control characters and blanks at the ends can be told apart; the punctuation
            // listed stays readable.
            QVERIFY2(fault.empty(),
                     qPrintable(QString::fromStdString(place) + QStringLiteral(": ")
                                + QString::fromStdString(fault) + QStringLiteral(", given ")
                                + QByteArray::fromStdString(text).toPercentEncoding(" ;/:{}()'")));
        }
    }
}

void TestGenerator::dateAndValueFieldsKeepTheirBlank()
{
    MapReader reader;
    reader.texts["Edit8"] = "16.12.2026";
    const LineCollector script = run(reader);
    QCOMPARE(script.lines[3], std::string("//Your config was created 16.12.2026"));
    // With nothing in the value fields the commands are still written, each with the blank that
    // would precede its value. An empty colour differs: it drops its line.
    QVERIFY(script.contains("sensitivity "));
    QVERIFY(script.contains("zoom_sensitivity_ratio "));
    QVERIFY(script.contains("scr_conspeed "));
}

// This main creates no application object, so tests added here cannot rely on widgets or an event
// loop.
QTEST_APPLESS_MAIN(TestGenerator)
#include "test_generator.moc"
