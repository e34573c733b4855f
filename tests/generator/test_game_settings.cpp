// The game settings the script writes: the player's values in the
// client-settings block's own lines, the settings added after it, and the
// whole block left out on request.
#include "crosshair_look.h"
#include "game_setting_warnings.h"
#include "game_settings.h"
#include "game_settings_reader.h"
#include "generator.h"
#include "golden.h"
#include "reading_rows.h"
#include "script_fixtures.h"
#include "script_reader.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

using namespace bindsmith;
using bindsmith::testing::LineCollector;
using bindsmith::testing::MapReader;

namespace {

// Generates whole scripts from sets of game setting values and compares them line by line, then
// reads scripts back into values. The other controls stay at the standard MapReader in nearly
// every test, so a difference between two scripts comes from the settings alone. Settings are
// addressed by their index in gameSettings(), which the tests look up by name. Some settings have
// a fixed line in the script's block, and a value replaces the old one there; the rest start empty
// and add a line after the block only when filled. The unchanged script of a fresh
// GameSettingValues is the measure for most checks.
std::vector<std::string> scriptOf(const GameSettingValues& values)
{
    LineCollector script;
    generate(MapReader::standard(), values, script);
    return script.lines;
}

// A name the table does not know ends the whole run, so a misspelt row cannot pass by testing
// something else.
std::size_t indexOf(std::string_view name)
{
    const auto index = gameSettingIndex(name);
    if (!index)
        qFatal("no game setting %s", std::string(name).c_str());
    return *index;
}

// The indexes come in table order, which the test of added settings relies on. True picks the
// settings with a line in the block, false those added after it.
std::vector<std::size_t> settingsWhere(bool inBlock)
{
    std::vector<std::size_t> found;
    const auto settings = gameSettings();
    for (std::size_t at = 0; at < settings.size(); ++at) {
        if (settings[at].inBlock() == inBlock)
            found.push_back(at);
    }
    return found;
}

// Where a line stands in a script, or -1.
long placeOf(const std::vector<std::string>& script, std::string_view line)
{
    // The whole line must match, blanks at its end included, and the first match counts.
    const auto found = std::ranges::find(script, line);
    return found == script.end() ? -1 : static_cast<long>(found - script.begin());
}

QString reasonName(GameSettingWarning::Reason reason)
{
    using Reason = GameSettingWarning::Reason;
    switch (reason) {
    case Reason::CommandsAboveFrames:
        return QStringLiteral("commands above frames");
    case Reason::UpdatesAboveServers:
        return QStringLiteral("updates above servers");
    case Reason::FramesCapped:
        return QStringLiteral("frames capped");
    case Reason::NotANumber:
        return QStringLiteral("not a number");
    case Reason::NoModel:
        return QStringLiteral("no model");
    case Reason::ReadAs:
        return QStringLiteral("read as ");
    case Reason::TooLarge:
        return QStringLiteral("too large");
    }
    return {};
}

// "setting: reason" for each warning, in order.
QStringList warningsOf(const GameSettingValues& values)
{
    QStringList found;
    for (const GameSettingWarning& warning : gameSettingWarnings(values))
        found.append(QString::fromUtf8(gameSettings()[warning.setting].name) + u": "
                     + reasonName(warning.reason) + QString::fromStdString(warning.gameReads));
    return found;
}

} // namespace

class TestGameSettings final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void programValuesWriteTheBlockAsItStands();
    void everyBlockSettingStartsAtItsLinesValue();
    void aValueTakesThePlaceOfTheOldOneInItsLine_data();
    void aValueTakesThePlaceOfTheOldOneInItsLine();
    void eachBlockSettingChangesOnlyItsOwnLine();
    void anEmptyBoxWritesTheFixedValue();
    void programValuesComeBack();
    void addedSettingsFollowTheBlockInTheirOrder();
    void untickedLeavesOutExactlyTheSettingLines();
    void namesCompareAsTheConsoleDoes();
    void warningsOfValues_data();
    void warningsOfValues();
    void todaysOnlineValuesWarnOnlyOfCommandsAboveFrames();
    void numbersAsTheGameReadsThem_data();
    void numbersAsTheGameReadsThem();
    void thePreviewReadsTheCrosshairAsTheGameDoes_data();
    void thePreviewReadsTheCrosshairAsTheGameDoes();
    void readsTheLastValueAsTheGameDoes_data();
    void readsTheLastValueAsTheGameDoes();
    void readingCountsEachSettingOnce();
    void whatTheScriptWritesReadsBack();
    void crosshairGoesByItsLastLine();
    void aValueTheBoxCannotShowIsKeptBesideIt_data();
    void aValueTheBoxCannotShowIsKeptBesideIt();
    void aGameWrittenConfigKeepsItsSettings();
};

void TestGameSettings::programValuesWriteTheBlockAsItStands()
{
    // This overload of generate takes no setting values; values nobody touched must give the very
    // same lines.
    LineCollector programs;
    generate(MapReader::standard(), programs);
    QVERIFY(scriptOf(GameSettingValues()) == programs.lines);
}

void TestGameSettings::everyBlockSettingStartsAtItsLinesValue()
{
    for (const GameSetting& setting : gameSettings()) {
        // A setting outside the block has no line to take a value from, so it must start empty;
        // otherwise an untouched script would gain a line.
        if (!setting.inBlock()) {
            QVERIFY2(setting.startValue.empty(), setting.name.data());
            continue;
        }
        // The line is cut in three around its value: in a line such as fps_max "100", the parts
        // are everything up to and including the first quote, then 100, then the closing quote and
        // whatever follows it.
        const SettingLineParts parts = settingLineParts(setting.fixedLine);
        QVERIFY(!setting.startValue.empty());
        QCOMPARE(setting.startValue, parts.value);
        // The blank after the name matters: without it a setting could be matched to the line of
        // one whose name merely begins the same.
        QVERIFY(setting.fixedLine.starts_with(std::string(setting.name) + ' '));
        // Put together again the parts give the line unchanged, so replacing the middle one cannot
        // lose blanks or quotes.
        QCOMPARE(std::string(parts.before) + std::string(parts.value) + std::string(parts.after),
                 std::string(setting.fixedLine));
        // Quotes on both sides or on neither.
        QCOMPARE(parts.before.ends_with('"'), parts.after.starts_with('"'));
    }
}

void TestGameSettings::aValueTakesThePlaceOfTheOldOneInItsLine_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("line");
    // The three blanks after the closing quote belong to the line and not to the value, so they
    // stay when the value changes.
    QTest::newRow("quoted, blanks after") << "rate"
                                          << "25000"
                                          << R"(rate "25000"   )";
    QTest::newRow("quoted, none after") << "cl_updaterate"
                                        << "101"
                                        << R"(cl_updaterate "101")";
    QTest::newRow("unquoted") << "cl_bob"
                              << "0.01"
                              << "cl_bob 0.01";
    QTest::newRow("unquoted, a blank after") << "gl_max_size"
                                             << "512"
                                             << "gl_max_size 512 ";
    // The blank and the tab are dropped before the value is put between the quotes.
    QTest::newRow("blanks at its ends left out") << "fps_max"
                                                 << " 100\t"
                                                 << R"(fps_max "100")";
    QTest::newRow("a word") << "model"
                            << "leet"
                            << R"(model "leet"                   )";
    QTest::newRow("a blank inside a quoted line") << "model"
                                                  << "my model"
                                                  << R"(model "my model"                   )";
    // A value read from a file must not add commands of its own.
    QTest::newRow("double quote left out") << "model"
                                           << R"(a";quit;")"
                                           << R"(model "a;quit;"                   )";
    // This line has no quotes of its own. Written bare, the semicolon would end the command and
    // quit would run, so quotes are added for such a value only; 0.01 above stays bare.
    QTest::newRow("semicolon in an unquoted line") << "cl_bob"
                                                   << "0;quit"
                                                   << R"(cl_bob "0;quit")";
    // Unquoted, // would start a comment and cut the value to 256. The blank that ended the fixed
    // line now follows the added quote.
    QTest::newRow("comment in an unquoted line") << "gl_max_size"
                                                 << "256//x"
                                                 << R"(gl_max_size "256//x" )";
    // There is no fixed line to fill in here, so the line is built from the name and the value in
    // quotes.
    QTest::newRow("added setting, quoted as the game writes it") << "ex_interp"
                                                                 << "0.01"
                                                                 << R"(ex_interp "0.01")";
    // The quotes keep the three numbers together as one value.
    QTest::newRow("added colour") << "cl_crosshair_color"
                                  << "50 250 50"
                                  << R"(cl_crosshair_color "50 250 50")";
}

void TestGameSettings::aValueTakesThePlaceOfTheOldOneInItsLine()
{
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(QString, line);
    GameSettingValues values;
    values.setValue(indexOf(setting.toStdString()), value.toStdString());
    const auto script = scriptOf(values);
    QVERIFY2(placeOf(script, line.toStdString()) >= 0, qPrintable(line));
    // A block setting changes a line that is already there, so the count stays the same; an added
    // one brings exactly one line more.
    QCOMPARE(script.size(),
             scriptOf(GameSettingValues()).size()
                 + (gameSettings()[indexOf(setting.toStdString())].inBlock() ? 0 : 1));
}

void TestGameSettings::eachBlockSettingChangesOnlyItsOwnLine()
{
    const auto programs = scriptOf(GameSettingValues());
    for (const std::size_t at : settingsWhere(true)) {
        const GameSetting& setting = gameSettings()[at];
        GameSettingValues values;
        // A plain number needs no added quotes, so the expected line is simply the old parts with
        // 7 between them.
        values.setValue(at, "7");
        const auto script = scriptOf(values);
        QCOMPARE(script.size(), programs.size());
        // The place is looked up in the untouched script, as the changed one no longer holds the
        // fixed line.
        const long place = placeOf(programs, setting.fixedLine);
        QVERIFY2(place >= 0, setting.name.data());
        for (std::size_t line = 0; line < script.size(); ++line) {
            // Every other line is compared at the same position, so a line that moved fails as
            // well as one that changed.
            if (static_cast<long>(line) != place)
                QCOMPARE(script[line], programs[line]);
        }
        const SettingLineParts parts = settingLineParts(setting.fixedLine);
        QCOMPARE(script[place], std::string(parts.before) + "7" + std::string(parts.after));
    }
}

void TestGameSettings::anEmptyBoxWritesTheFixedValue()
{
    const auto programs = scriptOf(GameSettingValues());
    GameSettingValues emptied;
    // Odd indexes get an empty text and even ones two blanks; both must count as an empty box.
    for (std::size_t at = 0; at < gameSettings().size(); ++at)
        emptied.setValue(at, at % 2 ? "" : "  ");
    // Block settings fall back to their fixed lines and added ones write nothing, so not a single
    // line may differ.
    QVERIFY(scriptOf(emptied) == programs);
}

void TestGameSettings::programValuesComeBack()
{
    GameSettingValues values;
    // Every setting is moved away from its start first, the added ones too, so that one
    // setProgramValues passes over would be seen.
    for (std::size_t at = 0; at < gameSettings().size(); ++at)
        values.setValue(at, "3");
    values.setProgramValues();
    QVERIFY(scriptOf(values) == scriptOf(GameSettingValues()));
    // Equal scripts are not enough: an empty value also writes the fixed line, so the values
    // themselves must be the starting ones again.
    for (std::size_t at = 0; at < gameSettings().size(); ++at)
        QCOMPARE(values.value(at), std::string(gameSettings()[at].startValue));
}

void TestGameSettings::addedSettingsFollowTheBlockInTheirOrder()
{
    const auto added = settingsWhere(false);
    QVERIFY(!added.empty());
    GameSettingValues values;
    // Filled in the other order, and one left empty, which writes nothing.
    for (auto at = added.rbegin(); at != added.rend(); ++at) {
        // The second added setting is the one left empty, so the gap falls between two that are
        // written and not at an end.
        if (*at != added[1])
            values.setValue(*at, "1");
    }
    const auto script = scriptOf(values);
    // This line closes the block, and the added settings start directly below it.
    const long jlook = placeOf(script, "+jlook");
    QVERIFY(jlook >= 0);
    long place = jlook + 1;
    for (const std::size_t at : added) {
        if (at == added[1])
            continue;
        // The place moves on only for settings that write a line, so the empty one may leave no
        // blank line behind.
        QCOMPARE(script[place++], std::string(gameSettings()[at].name) + R"( "1")");
    }
    // The line after the last added setting already belongs to the next part of the script.
    QVERIFY(script[place].starts_with("echo ** =="));
    // One line for each added setting, less the one left empty.
    QCOMPARE(script.size(), scriptOf(GameSettingValues()).size() + added.size() - 1);
}

void TestGameSettings::untickedLeavesOutExactlyTheSettingLines()
{
    const auto programs = scriptOf(GameSettingValues());
    GameSettingValues values;
    // The added settings are filled as well. Left out of the script they make no difference;
    // written in spite of the choice, they would be lines the expected script does not have.
    for (std::size_t at = 0; at < gameSettings().size(); ++at)
        values.setValue(at, "5");
    values.setWritten(false);
    const auto script = scriptOf(values);

    std::vector<std::string> expected;
    for (const std::string& line : programs) {
        // Only lines equal to a block setting's fixed line are taken out, so lines of the block
        // that are no setting remain expected.
        const bool isSetting = std::ranges::any_of(gameSettings(), [&](const GameSetting& each) {
            return each.inBlock() && each.fixedLine == line;
        });
        if (!isSetting)
            expected.push_back(line);
    }
    // Makes sure the filter took out exactly one line for each block setting, neither missing one
    // nor dropping a line that happens to be the same.
    QCOMPARE(expected.size(), programs.size() - settingsWhere(true).size());
    QVERIFY(script == expected);
    // What closes the block and the footer stay.
    for (const char* kept :
         {"+jlook", "echo ** GOOD LUCK **", "wait;wait;wait;wait;wait;wait", "speak hello"})
        QVERIFY2(placeOf(script, kept) >= 0, kept);
    // Only the start of this line is compared, because more text follows the command.
    QVERIFY(std::ranges::any_of(
        script, [](const std::string& line) { return line.starts_with("+mlook "); }));
}

void TestGameSettings::namesCompareAsTheConsoleDoes()
{
    QCOMPARE(gameSettingIndex("FPS_MAX"), gameSettingIndex("fps_max"));
    // Two names that are both unknown would also compare equal above, so one of them must really
    // be found.
    QVERIFY(gameSettingIndex("fps_max").has_value());
    // The beginning of a name is not enough to find it.
    QVERIFY(!gameSettingIndex("fps").has_value());
    // The block has a line that starts with this command, but it is no setting.
    QVERIFY(!gameSettingIndex("+mlook").has_value());
}

void TestGameSettings::warningsOfValues_data()
{
    QTest::addColumn<QStringList>("values"); // "setting=value"
    QTest::addColumn<QStringList>("warnings");
    QTest::newRow("program values") << QStringList() << QStringList();
    QTest::newRow("commands above frames") << QStringList{"cl_cmdrate=105", "fps_max=100"}
                                           << QStringList{"cl_cmdrate: commands above frames"};
    QTest::newRow("commands as many as frames")
        << QStringList{"cl_cmdrate=100", "fps_max=100"} << QStringList();
    QTest::newRow("updates above servers")
        << QStringList{"cl_updaterate=103"} << QStringList{"cl_updaterate: updates above servers"};
    QTest::newRow("updates as many as servers send")
        << QStringList{"cl_updaterate=102"} << QStringList();
    QTest::newRow("frames above the cap")
        << QStringList{"fps_max=101"} << QStringList{"fps_max: frames capped"};
    QTest::newRow("frames above the cap, override on")
        << QStringList{"fps_max=200", "fps_override=1.0"} << QStringList();
    QTest::newRow("frames above the cap, override off")
        << QStringList{"fps_max=200", "fps_override=0", "cl_cmdrate=201"}
        << QStringList{"fps_max: frames capped", "cl_cmdrate: commands above frames"};
    QTest::newRow("a word for a number")
        << QStringList{"rate=fast", "volume=+1"}
        << QStringList{"volume: not a number", "rate: not a number"};
    QTest::newRow("a number the game reads only part of")
        << QStringList{"rate=25000bps", "volume=0,5", "fps_max=99.5.1"}
        << QStringList{"fps_max: read as 99.5", "volume: read as 0", "rate: read as 25000"};
    QTest::newRow("10,000 digits: a number, too large")
        << QStringList{"rate=" + QString(10000, u'9')} << QStringList{"rate: too large"};
    QTest::newRow("a colour the game holds to its range")
        << QStringList{"cl_crosshair_color=9999999999 -4 50.5"}
        << QStringList{"cl_crosshair_color: read as 255 0 50"};
    QTest::newRow("a colour with a word after digits")
        << QStringList{"cl_crosshair_color=50 250 50x"}
        << QStringList{"cl_crosshair_color: read as 50 250 50"};
    QTest::newRow("two numbers for a colour") << QStringList{"cl_crosshair_color=50 250"}
                                              << QStringList{"cl_crosshair_color: not a number"};
    QTest::newRow("a colour") << QStringList{"cl_crosshair_color=50  250 50"} << QStringList();
    QTest::newRow("a size is a word") << QStringList{"cl_crosshair_size=large"} << QStringList();
    QTest::newRow("empty model") << QStringList{"model= "} << QStringList{"model: no model"};
    QTest::newRow("left out of the script")
        << QStringList{"fps_max=500", "rate=x", "model=", "-"} << QStringList();
}

void TestGameSettings::warningsOfValues()
{
    QFETCH(QStringList, values);
    QFETCH(QStringList, warnings);
    GameSettingValues settings;
    for (const QString& value : values) {
        // A row's "-" is no setting; it stands for the block being left out.
        if (value == u"-") {
            settings.setWritten(false);
            continue;
        }
        // An empty part is kept by split, so "model=" still gives a second part to set.
        const auto parts = value.split(u'=');
        settings.setValue(indexOf(parts[0].toStdString()), parts[1].toStdString());
    }
    QCOMPARE(warningsOf(settings), warnings);
}

// Today's servers take more commands a second than the frame cap draws
// frames; the warning says what the game does with them, and that is all.
void TestGameSettings::todaysOnlineValuesWarnOnlyOfCommandsAboveFrames()
{
    GameSettingValues settings;
    // Each name goes through indexOf, so an entry in this list that is no known setting ends the
    // run.
    for (const OnlineValue& value : todaysOnlineValues())
        settings.setValue(indexOf(value.setting), value.value);
    QCOMPARE(warningsOf(settings), QStringList{"cl_cmdrate: commands above frames"});
}

void TestGameSettings::numbersAsTheGameReadsThem_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("digits"); // the game read a digit
    QTest::addColumn<bool>("whole");  // and nothing else stands in the text
    QTest::addColumn<double>("value");
    const double infinity = std::numeric_limits<double>::infinity();
    // Beside each row, what the game's conversion does with the text.
    QTest::newRow("digits and a fraction") << QByteArray("72.0") << true << true << 72.0;
    QTest::newRow("a minus") << QByteArray("-0.5") << true << true << -0.5;
    QTest::newRow("no digit before the point") << QByteArray(".5") << true << true << 0.5;
    QTest::newRow("no digit after it") << QByteArray("5.") << true << true << 5.0;
    QTest::newRow("a plus: no sign it knows, 0") << QByteArray("+5") << false << false << 0.0;
    QTest::newRow("empty: 0") << QByteArray() << false << false << 0.0;
    QTest::newRow("a minus alone: 0") << QByteArray("-") << false << false << 0.0;
    QTest::newRow("a point alone: 0") << QByteArray(".") << false << false << 0.0;
    QTest::newRow("a blank first: 0") << QByteArray(" 1") << false << false << 0.0;
    QTest::newRow("a word: 0") << QByteArray("fast") << false << false << 0.0;
    QTest::newRow("stops at a comma") << QByteArray("0,5") << true << false << 0.0;
    QTest::newRow("stops at a second point") << QByteArray("1.25.3") << true << false << 1.25;
    QTest::newRow("no exponent") << QByteArray("1e3") << true << false << 1.0;
    QTest::newRow("no hexadecimal") << QByteArray("0x10") << true << false << 0.0;
    QTest::newRow("stops at a word") << QByteArray("100fps") << true << false << 100.0;
    QTest::newRow("10,000 digits: beyond a float, infinity")
        << QByteArray(10000, '9') << true << true << infinity;
    QTest::newRow("40 digits: beyond a float, infinity")
        << QByteArray(40, '4') << true << true << infinity;
    QTest::newRow("38 digits: within a float")
        << QByteArray(38, '1') << true << true << double(1.111111e37F);
    QTest::newRow("a negative beyond a float")
        << "-" + QByteArray(400, '7') << true << true << -infinity;
    QTest::newRow("400 zeros after the point: 0")
        << "0." + QByteArray(400, '0') + "1" << true << true << 0.0;
}

void TestGameSettings::numbersAsTheGameReadsThem()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, digits);
    QFETCH(bool, whole);
    QFETCH(double, value);
    const std::string_view view(text.constData(), std::size_t(text.size()));
    const GameNumberReading reading = readGameNumber(view);
    QCOMPARE(reading.digits, digits);
    QCOMPARE(reading.whole, whole);
    if (std::isinf(value))
        QCOMPARE(double(reading.value), value);
    else
        QCOMPARE(reading.value, float(value));
}

void TestGameSettings::thePreviewReadsTheCrosshairAsTheGameDoes_data()
{
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("translucent");
    QTest::addColumn<QList<int>>("channels");
    QTest::addColumn<bool>("isTranslucent");
    const CrosshairLook standard;
    const QList<int> standardChannels{standard.red, standard.green, standard.blue};
    QTest::newRow("plain") << "255 0 10"
                           << "0" << QList<int>{255, 0, 10} << false;
    QTest::newRow("beyond an int, held to 255") << "9999999999 0 99999999999999999999"
                                                << "1" << QList<int>{255, 0, 255} << true;
    QTest::newRow("10,000 digits") << QString(10000, u'9') + " 1 2"
                                   << "" << QList<int>{255, 1, 2} << standard.translucent;
    QTest::newRow("below 0, fractions, words after digits")
        << "-5 12.9 40abc"
        << "0.0" << QList<int>{0, 12, 40} << false;
    QTest::newRow("a word: the default colour; translucency 0")
        << "red 0 0"
        << "yes" << standardChannels << false;
    QTest::newRow("two numbers: the default colour") << "1 2"
                                                     << "2" << standardChannels << true;
}

// A colour channel beyond what an int holds is read without overflowing and
// held to 255, as the game holds it; any text for the translucency is the
// number the game reads of it.
void TestGameSettings::thePreviewReadsTheCrosshairAsTheGameDoes()
{
    QFETCH(QString, colour);
    QFETCH(QString, translucent);
    QFETCH(QList<int>, channels);
    QFETCH(bool, isTranslucent);
    GameSettingValues settings;
    settings.setValue(indexOf("cl_crosshair_color"), colour.toStdString());
    settings.setValue(indexOf("cl_crosshair_translucent"), translucent.toStdString());
    const CrosshairLook look = crosshairLook(settings);
    QCOMPARE((QList<int>{look.red, look.green, look.blue}), channels);
    QCOMPARE(look.translucent, isTranslucent);
}

void TestGameSettings::readsTheLastValueAsTheGameDoes_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value"); // "-": not read, the start value stays
    QTest::newRow("bare") << "fps_max 100"
                          << "fps_max"
                          << "100";
    QTest::newRow("quoted") << R"(fps_max "100.0")"
                            << "fps_max"
                            << "100.0";
    // The comment and the blanks before it are no part of the value.
    QTest::newRow("a comment after it") << "rate \"25000\"   // my line"
                                        << "rate"
                                        << "25000";
    QTest::newRow("blanks and tabs around") << "volume \t 0.4 \t"
                                            << "volume"
                                            << "0.4";
    QTest::newRow("the last counts") << "fps_max 100\nfps_max 60"
                                     << "fps_max"
                                     << "60";
    // The name is found in any letter case, as the console finds it.
    QTest::newRow("letter case of the name") << "FPS_Max 90"
                                             << "fps_max"
                                             << "90";
    // One line can hold two commands. This row reads the second and the row that uses the same
    // script reads the first, whose value must end before the semicolon.
    QTest::newRow("after a semicolon") << "rate 25000; cl_updaterate 101"
                                       << "cl_updaterate"
                                       << "101";
    QTest::newRow("before a semicolon") << "rate 25000; cl_updaterate 101"
                                        << "rate"
                                        << "25000";
    QTest::newRow("three numbers in quotes") << R"(cl_crosshair_color "50 250 50")"
                                             << "cl_crosshair_color"
                                             << "50 250 50";
    QTest::newRow("an added setting") << "ex_interp 0.01"
                                      << "ex_interp"
                                      << "0.01";
    // Between quotes a semicolon is part of the value and ends nothing.
    QTest::newRow("a semicolon in quotes") << R"(model "a;b")"
                                           << "model"
                                           << "a;b";
    QTest::newRow("name alone: the game shows the value") << "fps_max"
                                                          << "fps_max"
                                                          << "-";
    QTest::newRow("commented out") << "// fps_max 100"
                                   << "fps_max"
                                   << "-";
    // The name counts only as the first word of a command; here it is text for echo to show.
    QTest::newRow("inside another command") << "echo fps_max 100"
                                            << "fps_max"
                                            << "-";
    // The text of an alias runs only when the alias is called, so reading the script sets nothing.
    QTest::newRow("inside an alias") << R"(alias x "fps_max 100")"
                                     << "fps_max"
                                     << "-";
    QTest::newRow("a longer name") << "fps_maximum 100"
                                   << "fps_max"
                                   << "-";
}

void TestGameSettings::readsTheLastValueAsTheGameDoes()
{
    QFETCH(QString, script);
    QFETCH(QString, setting);
    QFETCH(QString, value);
    GameSettingValues values;
    const std::size_t at = indexOf(setting.toStdString());
    // The count covers the whole script, so a row with two settings gives 2; the check below
    // therefore asks for at least one.
    const std::size_t read = readGameSettings(script.toStdString(), values);
    if (value == u"-") {
        // A row with "-" must leave the value as it started, not empty it.
        QCOMPARE(values.value(at), std::string(gameSettings()[at].startValue));
        return;
    }
    QVERIFY(read >= 1);
    QCOMPARE(QString::fromStdString(values.value(at)), value);
}

void TestGameSettings::readingCountsEachSettingOnce()
{
    GameSettingValues values;
    // The two spellings of fps_max count as one and rate as another, which makes 2; sensitivity
    // and the bind are not among these settings.
    QCOMPARE(readGameSettings("fps_max 1\nrate 2\nFPS_MAX 3\nsensitivity 4\nbind k +jump", values),
             std::size_t(2));
    // The third line overrides the first, although its name is in capitals.
    QCOMPARE(values.value(indexOf("fps_max")), std::string("3"));
    QCOMPARE(readGameSettings("bind k +jump\nname x", values), std::size_t(0));
}

// Whether an either/or box of the window writes the setting with the value.
bool boxShows(std::string_view setting, std::string_view value)
{
    return std::ranges::any_of(reading::rows().settings, [&](const reading::Row& row) {
        const auto shows = [&](const std::vector<ConsoleWord>& words) {
            return words.size() == 2 && sameConsoleName(words[0].text, setting)
                   && words[1].text == value;
        };
        return row.line->form == ScriptLine::Form::EitherOr
               && (shows(row.whenTicked) || shows(row.whenUnticked));
    });
}

// Whatever values the player gives, reading the script written from them
// gives them back: numbers, words, blanks, semicolons and comments in
// values; only double quotes and line ends, which the script leaves out,
// and blanks at a value's ends, which it drops, do not come back.
void TestGameSettings::whatTheScriptWritesReadsBack()
{
    const std::string pieces[]
        = {"0", "1.5", "-0.001", "100000", "arctic", "a b", "x;y", "p//q", "50 250 50", ""};
    std::mt19937 random(20);
    for (int round = 0; round < 200; ++round) {
        GameSettingValues written;
        for (std::size_t at = 0; at < gameSettings().size(); ++at)
            written.setValue(at, pieces[random() % std::size(pieces)]);
        LineCollector script;
        generate(MapReader::standard(), written, script);

        GameSettingValues read;
        readGameSettings(script.fileText(), read);
        for (std::size_t at = 0; at < gameSettings().size(); ++at) {
            // A value a box of the window shows is the box's to hold, but
            // for the block's settings, whose lines the script always writes.
            const GameSetting& setting = gameSettings()[at];
            const std::string_view expected
                = !setting.inBlock() && boxShows(setting.name, written.value(at))
                      ? std::string_view()
                      : written.valueWritten(at);
            QCOMPARE(read.valueWritten(at), expected);
        }
    }
}

// The User page's box writes its own `crosshair` line before the block; the
// game settings take the last.
void TestGameSettings::crosshairGoesByItsLastLine()
{
    MapReader controls = MapReader::standard();
    // Taking the box out of the ticked set makes the script carry its own line, crosshair 0, ahead
    // of the block.
    controls.ticked.erase("CheckBox15");
    GameSettingValues written;
    written.setValue(indexOf("crosshair"), "0.5");
    LineCollector script;
    generate(controls, written, script);
    // Without the earlier line in the script there would be no contest, and the check below would
    // pass for the wrong reason.
    QVERIFY(script.contains("crosshair 0"));

    GameSettingValues read;
    readGameSettings(script.fileText(), read);
    QCOMPARE(read.value(indexOf("crosshair")), std::string("0.5"));
}

// A config.cfg as the game writes it: the script written after reading it
// keeps the player's rates, frame cap, volume, brightness, gamma, model and
// crosshair.
void TestGameSettings::aGameWrittenConfigKeepsItsSettings()
{
    const QByteArray config = bindsmith::testing::readTestData(QStringLiteral("player_config.cfg"));
    // Shows a test file that could not be read as such, before its missing settings do.
    QVERIFY(!config.isEmpty());
    GameSettingValues values;
    QVERIFY(readGameSettings(config.toStdString(), values) > 0);
    const auto script = scriptOf(values);
    // Values keep the spelling of the config, as in 100.0 and 0.400000, while the blanks after the
    // quotes are those of the block's own lines. ex_interp and the crosshair's colour come out in
    // the quoted form.
    for (const char* line :
         {R"(rate "25000"   )", R"(cl_updaterate "101")", R"(cl_cmdrate "101"                )",
          R"(fps_max "100.0")", R"(volume "0.400000" )", R"(brightness "3")", R"(gamma "3")",
          R"(model "arctic"                   )", R"(crosshair "1.000000")",
          R"(cl_crosshair_color "0 255 255")", R"(cl_crosshair_size "small")",
          R"(cl_crosshair_translucent "0")", R"(ex_interp "0.01")"})
        QVERIFY2(placeOf(script, line) >= 0, line);
}

QTEST_APPLESS_MAIN(TestGameSettings)

void TestGameSettings::aValueTheBoxCannotShowIsKeptBesideIt_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("gameEndsWith");
    // The fast weapon switch's box writes 1 or 0; the game also takes 2.
    QTest::newRow("a value of the game's own") << QByteArray("hud_fastswitch \"2\"") << "2"
                                               << "2";
    QTest::newRow("the box's value") << QByteArray("hud_fastswitch 1") << ""
                                     << "1";
    QTest::newRow("the box's value last")
        << QByteArray("hud_fastswitch 2\nhud_fastswitch \"0.000000\"") << ""
        << "0";
}

// A value the User page's box cannot show is read into the game setting kept
// beside it and written back, after the box's own line, so the game ends
// with it; a value the box shows is the box's alone.
void TestGameSettings::aValueTheBoxCannotShowIsKeptBesideIt()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, kept);
    QFETCH(QString, gameEndsWith);
    MapReader controls = MapReader::standard();
    testing::MapWriter writer(controls);
    GameSettingValues values;
    GameSettingsReading settings;
    readScript(script.toStdString(), writer, settings);
    settings.finish(values);
    QCOMPARE(QString::fromStdString(values.value(indexOf("hud_fastswitch"))), kept);

    LineCollector written;
    generate(controls, values, written);
    // The commands' words are views into the text, which must outlive them.
    const std::string text = written.fileText();
    std::string last;
    for (const ConsoleCommand& command : readConsoleCommands(text)) {
        if (command.words.size() >= 2 && command.words[0].text == "hud_fastswitch")
            last = command.words[1].text;
    }
    QCOMPARE(QString::fromStdString(last).toDouble(), gameEndsWith.toDouble());
}

#include "test_game_settings.moc"
