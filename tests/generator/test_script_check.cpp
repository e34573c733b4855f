// Check script: each rule of the game's reading a script's text hides, as a
// table of cases with what the game does beside each; and every script the
// program writes checks clean but for its empty key boxes.
#include "carried_texts.h"
#include "console_script.h"
#include "game_keys.h"
#include "generator.h"
#include "golden.h"
#include "reading_rows.h"
#include "script_check.h"
#include "script_fixtures.h"

#include <QTest>

#include <algorithm>
#include <optional>

#include <cctype>
#include <random>
#include <string>

using namespace bindsmith;
using bindsmith::testing::LineCollector;
using bindsmith::testing::MapReader;

namespace {

using Limits = ConsoleLimits;

// The kinds by name, so that a failing row reads as words.
constexpr const char* kindNames[] = {
    "ByteOrderMark",         "CommentRunsRest",  "LoneCarriageReturn", "TextAfterNul",
    "CommandTooLong",        "AliasNameTooLong", "AliasNameRefused",   "ExecPathRefused",
    "ExecExtensionRefused",  "ExecWordsRefused", "UnknownKey",         "NumpadStarName",
    "SettingTakesFirstWord", "UnbalancedQuotes", "SetinfoTooLong",     "SetinfoCharacter",
    "SetinfoStringFull",     "EmptyKeyBoxes",    "SkippedLetters",
};
static_assert(std::size(kindNames)
              == static_cast<std::size_t>(ScriptFindingKind::SkippedLetters) + 1);

// "line Kind [argument] [argument]" for each finding, one a line.
QString described(const std::vector<ScriptFinding>& findings)
{
    QStringList rows;
    for (const ScriptFinding& finding : findings) {
        QString row = QString::number(finding.line) + QLatin1Char(' ')
                      + QLatin1String(kindNames[static_cast<std::size_t>(finding.kind)]);
        for (const std::string& argument : finding.arguments)
            row += QStringLiteral(" [") + QString::fromStdString(argument) + QLatin1Char(']');
        rows << row;
    }
    return rows.join(QLatin1Char('\n'));
}

QString checked(const QByteArray& script)
{
    return described(checkScript({script.constData(), static_cast<std::size_t>(script.size())}));
}

QByteArray repeated(char c, std::size_t count)
{
    return QByteArray(static_cast<qsizetype>(count), c);
}

QByteArray writtenFrom(const MapReader& controls)
{
    LineCollector script;
    generate(controls, script);
    return QByteArray::fromStdString(script.fileText());
}

// The key boxes the script binds, as reading a script knows them.
std::vector<std::string_view> keyBoxes()
{
    std::vector<std::string_view> boxes;
    for (const reading::Row& bind : reading::rows().binds)
        boxes.push_back(bind.line->control);
    return boxes;
}

// The controls as the standard set leaves them, every key box given a key the
// game knows.
MapReader everyBoxFilled()
{
    MapReader controls = MapReader::standard();
    const auto keys = gameKeyNames();
    std::size_t next = 0;
    for (std::string_view box : keyBoxes())
        controls.texts[std::string(box)] = std::string(keys[next++ % keys.size()]);
    return controls;
}

} // namespace

class TestScriptCheck final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void findsWhatTheGameDoesOtherwise_data();
    void findsWhatTheGameDoesOtherwise();
    void everyWrittenScriptChecksClean_data();
    void everyWrittenScriptChecksClean();
    void emptyKeyBoxesMakeOneEntry();
    void refusesEverySettingOfTheTablesAsAnAliasName();
    void bindsEveryKeyTheGameKnows();
    void findingsStandOnTheEditorsLinesInOrder();
    void everyCarriedTextChecksClean();
    void cutsAndWordsAreTheReadersOwn();
    void theConsoleLimitsAreTheEngines();
};

void TestScriptCheck::findsWhatTheGameDoesOtherwise_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<QString>("expected");

    const QByteArray longName = repeated('a', Limits::kLongestAliasName + 1);
    const QByteArray longestName = repeated('a', Limits::kLongestAliasName);
    const QByteArray echo = "echo ";
    // A command one character over the limit: the character after the cut
    // is dropped and what follows it runs as a command of its own.
    const QByteArray overLimit = echo + repeated('x', kLongestConsoleCommand - echo.size()) + "X";
    const QByteArray atLimit = echo + repeated('x', kLongestConsoleCommand - echo.size());
    const QByteArray longInfo = repeated('k', Limits::kLongestInfoPart + 1);
    const QByteArray longestInfo = repeated('k', Limits::kLongestInfoPart);
    const QByteArray bigValue = repeated('v', Limits::kInfoStringRoom / 3);

    // The game skips no byte-order mark: it is part of the first word.
    QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                   "bind w \"+forward\"\r\n")
                                     << "1 ByteOrderMark [bind]";
    QTest::newRow("a byte-order mark's own word")
        << QByteArray("\xEF\xBB\xBF //From Bindsmith\r\n") << "1 ByteOrderMark []";
    // `;` ends a command, `//` or not: the rest of the line runs.
    QTest::newRow("semicolon in a comment")
        << QByteArray("unbindall\r\n// old; bind x \"+jump\"\r\n")
        << "2 CommentRunsRest [bind x \"+jump\"]";
    QTest::newRow("comment after a command")
        << QByteArray("bind k j // note; quit\n") << "1 CommentRunsRest [quit]";
    QTest::newRow("comment within a word")
        << QByteArray("bind k +jump//note;quit\n") << "1 CommentRunsRest [quit]";
    QTest::newRow("the name in the header")
        << QByteArray("//For Bob;quit\r\n") << "1 CommentRunsRest [quit]";
    // Quotes counted from the command's start hide the `;`.
    QTest::newRow("semicolon quoted in a comment") << QByteArray("//alias a \"b; c\"\r\n") << "";
    QTest::newRow("nothing after the semicolon") << QByteArray("// a;\r\n// b; ; // c\r\n") << "";
    // Only LF ends a line: a lone CR is a blank.
    QTest::newRow("lone CR") << QByteArray("bind j \"+duck\"\rbind k \"+reload\"\n")
                             << "1 LoneCarriageReturn";
    QTest::newRow("CR LF and LF") << QByteArray("bind j \"+duck\"\r\nbind k \"+reload\"\n") << "";
    QTest::newRow("lone CR counts as the editor's line end")
        << QByteArray("a\rb\rbind zz x\n") << "1 LoneCarriageReturn\n2 LoneCarriageReturn";
    // The file reaches the console as a C string.
    QTest::newRow("text after NUL")
        << QByteArray("bind a b\n\0alias cl_rebuy x\n", 28) << "2 TextAfterNul";
    QTest::newRow("blanks after NUL") << QByteArray("bind a b\n\0\0\r\n", 13) << "";
    QTest::newRow("command over the limit")
        << overLimit + " ;bind zz x\n"
        << QStringLiteral("1 CommandTooLong [%1]\n1 UnknownKey [zz]").arg(overLimit.size() + 1);
    const QByteArray rest = "bind zz x";
    QTest::newRow("its rest runs") << overLimit + rest + "\n"
                                   << QStringLiteral("1 CommandTooLong [%1]\n1 UnknownKey [zz]")
                                          .arg(overLimit.size() + rest.size());
    const QByteArray thrice = echo + repeated('x', 3 * kLongestConsoleCommand);
    QTest::newRow("command cut in pieces")
        << thrice + "\n"
        << QStringLiteral("1 CommandTooLong [%1]").arg(thrice.size());
    QTest::newRow("command at the limit") << atLimit + "\nbind w +forward\n"
                                          << "";
    QTest::newRow("alias name too long")
        << "alias " + longName + " \"+jump\"\n"
        << "1 AliasNameTooLong [" + QString::fromLatin1(longName) + "]";
    QTest::newRow("alias name at the limit") << "alias " + longestName + " \"+jump\"\n"
                                             << "";
    QTest::newRow("alias of a kept name")
        << QByteArray("alias cl_rebuy \"buy m4a1\"\n") << "1 AliasNameRefused [cl_rebuy]";
    QTest::newRow("alias of a setting")
        << QByteArray("\nalias Sensitivity \"+jump\"\n") << "2 AliasNameRefused [Sensitivity]";
    QTest::newRow("alias of a game setting")
        << QByteArray("alias fps_max x\n") << "1 AliasNameRefused [fps_max]";
    QTest::newRow("alias of a command") << QByteArray("alias jumpduck \"+jump;+duck\"\n") << "";
    QTest::newRow("exec up a folder")
        << QByteArray("exec ../evil.cfg\n") << "1 ExecPathRefused [../evil.cfg]";
    QTest::newRow("exec from the root")
        << QByteArray("exec /evil.cfg\n") << "1 ExecPathRefused [/evil.cfg]";
    QTest::newRow("exec with a backslash")
        << QByteArray("exec \"cfg\\a.cfg\"\n") << "1 ExecPathRefused [cfg\\a.cfg]";
    QTest::newRow("exec with a drive")
        << QByteArray("exec \"c:a.cfg\"\n") << "1 ExecPathRefused [c:a.cfg]";
    QTest::newRow("exec with a tilde")
        << QByteArray("exec \"~a.cfg\"\n") << "1 ExecPathRefused [~a.cfg]";
    QTest::newRow("exec a text file")
        << QByteArray("exec notes.txt\n") << "1 ExecExtensionRefused [notes.txt]";
    // The extension is what follows the name's first full stop.
    QTest::newRow("exec of two full stops")
        << QByteArray("exec cfg/my.old.cfg\n") << "1 ExecExtensionRefused [cfg/my.old.cfg]";
    // exec takes one word: `:` is a word of its own outside quotes.
    QTest::newRow("exec with an unquoted drive")
        << QByteArray("exec c:a.cfg\n") << "1 ExecWordsRefused [c : a.cfg]";
    QTest::newRow("exec of two words")
        << QByteArray("exec my config.cfg\n") << "1 ExecWordsRefused [my config.cfg]";
    QTest::newRow("exec cfg and rc") << QByteArray("exec userconfig.CFG\nexec a.rc\n") << "";
    QTest::newRow("bind an unknown key")
        << QByteArray("bind foo \"+jump\"\n") << "1 UnknownKey [foo]";
    QTest::newRow("bind numpad star by a name")
        << QByteArray("bind KP_MULTIPLY \"+jump\"\n") << "1 NumpadStarName [KP_MULTIPLY]";
    QTest::newRow("bind keys the game knows")
        << QByteArray("bind \"*\" x\nbind MWHEELUP x\nbind F12 x\nbind \"~\" x\n") << "";
    QTest::newRow("setting of two words")
        << QByteArray("name John Smith\n") << "1 SettingTakesFirstWord [name] [John] [Smith]";
    QTest::newRow("setting cut by a colon")
        << QByteArray("name Bob:Smith\n") << "1 SettingTakesFirstWord [name] [Bob] [: Smith]";
    QTest::newRow("setting cut by a comma")
        << QByteArray("name Bob,Smith\n") << "1 SettingTakesFirstWord [name] [Bob] [, Smith]";
    // The game skips bytes of 0x80 and above where an unquoted word starts.
    QTest::newRow("unquoted Cyrillic name") << QByteArray("name \xD0\x92\xD0\xB0\xD1\x81\xD1\x8F\n")
                                            << QStringLiteral("1 SkippedLetters [Вася]");
    QTest::newRow("Cyrillic before a digit") << QByteArray("\nx \xD0\x92\xD0\xB0\xD1\x81\xD1\x8F"
                                                           "1\n")
                                             << QStringLiteral("2 SkippedLetters [Вася]");
    QTest::newRow("Cyrillic quoted, after ASCII, in a comment")
        << QByteArray("name \"\xD0\x92\xD0\xB0\"\nname a\xD0\x92\n// \xD0\x92\n") << "";
    QTest::newRow("game setting of three words")
        << QByteArray("fps_max 100 101 102\n")
        << "1 SettingTakesFirstWord [fps_max] [100] [101 102]";
    QTest::newRow("quoted setting and comment")
        << QByteArray("name \"John Smith\"\nsensitivity 2.5 // mouse\n") << "";
    QTest::newRow("open quote takes a comment")
        << QByteArray("bind x \"+jump // jump key\n") << "1 UnbalancedQuotes [// jump key]";
    QTest::newRow("open quote to the line end")
        << QByteArray("alias cons1 \"console 1;alias cons cons0\r\n") << "";
    QTest::newRow("open quote in a comment") << QByteArray("// say \"hi // there\n") << "";
    QTest::newRow("setinfo key too long")
        << "setinfo " + longInfo + " 1\n"
        << "1 SetinfoTooLong [" + QString::fromLatin1(longInfo).left(int(kLongestShownText)) + "…]";
    QTest::newRow("setinfo value too long") << "setinfo k " + longInfo + "\n"
                                            << "1 SetinfoTooLong [k]";
    QTest::newRow("setinfo at the limits") << "setinfo " + longestInfo + " " + longestInfo + "\n"
                                           << "";
    QTest::newRow("setinfo backslash")
        << QByteArray("setinfo a\\b 1\n") << "1 SetinfoCharacter [a\\b]";
    QTest::newRow("setinfo quote")
        << QByteArray("setinfo ab\"c 1\n") << "1 SetinfoCharacter [ab\"c]";
    QTest::newRow("setinfo string full")
        << "setinfo a " + bigValue + "\nsetinfo b " + bigValue + "\nsetinfo c " + bigValue + "\n"
        << "3 SetinfoStringFull [c]";
    QTest::newRow("setinfo value replaced")
        << "setinfo a " + bigValue + "\nsetinfo a " + bigValue + "\nsetinfo a " + bigValue + "\n"
        << "";
    QTest::newRow("in the order of the text")
        << QByteArray("bind \"\" x\nname a b\r\nbind \"\" y\r\nexec a.txt\n")
        << "1 EmptyKeyBoxes [2]\n2 SettingTakesFirstWord [name] [a] [b]\n4 ExecExtensionRefused "
           "[a.txt]";
    QTest::newRow("empty text") << QByteArray() << "";
}

void TestScriptCheck::findsWhatTheGameDoesOtherwise()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, expected);
    QCOMPARE(checked(script), expected);
}

void TestScriptCheck::everyWrittenScriptChecksClean_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<int>("emptyBoxes");
    const int boxes = static_cast<int>(keyBoxes().size());
    const QByteArray standard = bindsmith::testing::readTestData(QStringLiteral("standard.cfg"));
    const QByteArray startUp = bindsmith::testing::readTestData(QStringLiteral("startup.cfg"));
    const auto emptyIn
        = [](const QByteArray& script) { return static_cast<int>(script.count("bind \"\" ")); };
    QTest::newRow("standard.cfg") << standard << emptyIn(standard);
    QTest::newRow("startup.cfg") << startUp << emptyIn(startUp);
    QTest::newRow("start-up state, every box empty") << writtenFrom(MapReader()) << boxes;
    QTest::newRow("every box filled") << writtenFrom(everyBoxFilled()) << 0;
    MapReader someEmpty = everyBoxFilled();
    const auto allBoxes = keyBoxes();
    for (std::size_t box = 0; box < allBoxes.size(); box += 7)
        someEmpty.texts[std::string(allBoxes[box])].clear();
    QTest::newRow("a few boxes empty")
        << writtenFrom(someEmpty) << static_cast<int>((allBoxes.size() + 6) / 7);
}

void TestScriptCheck::everyWrittenScriptChecksClean()
{
    QFETCH(QByteArray, script);
    QFETCH(int, emptyBoxes);
    std::vector<ScriptFinding> findings
        = checkScript({script.constData(), static_cast<std::size_t>(script.size())});
    // The one entry of the empty boxes, if any, then nothing else.
    const auto empty
        = std::ranges::find(findings, ScriptFindingKind::EmptyKeyBoxes, &ScriptFinding::kind);
    const std::string counted = empty == findings.end() ? "0" : empty->arguments.at(0);
    QCOMPARE(counted, std::to_string(emptyBoxes));
    if (empty != findings.end())
        findings.erase(empty);
    QCOMPARE(described(findings), QString());
}

void TestScriptCheck::emptyKeyBoxesMakeOneEntry()
{
    // At the first of them, however many follow.
    const QByteArray script = "echo hi\r\nbind w +forward\r\nbind \"\" \"+jump\"\r\n"
                              "bind \"\" \"+duck\"\r\nbind \"\" \"+use\"\r\n";
    QCOMPARE(checked(script), QStringLiteral("3 EmptyKeyBoxes [3]"));
}

void TestScriptCheck::refusesEverySettingOfTheTablesAsAnAliasName()
{
    // The game's own names and each setting the script writes.
    std::vector<std::string> settings;
    for (std::string_view kept : refusedAliasNames())
        settings.emplace_back(kept);
    settings.insert(settings.end(),
                    {"name", "sensitivity", "zoom_sensitivity_ratio", "scr_conspeed",
                     "hud_fastswitch", "cl_righthand", "con_color"});
    for (const std::string& name : settings) {
        const std::string alias = "alias " + name + " \"+jump\"\n";
        const auto findings = checkScript(alias);
        QVERIFY2(findings.size() == 1 && findings[0].kind == ScriptFindingKind::AliasNameRefused,
                 name.c_str());
    }
    QVERIFY(checkScript("alias +mlook x\nalias speak x\n").empty());
}

void TestScriptCheck::bindsEveryKeyTheGameKnows()
{
    // Each name of the game's key table in its own spelling and in capitals,
    // and every printable character.
    std::string script;
    for (std::string_view key : gameKeyNames()) {
        std::string capitals(key);
        for (char& c : capitals)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        script += "bind \"" + std::string(key) + "\" x\nbind \"" + capitals + "\" x\n";
    }
    for (char c = 0x21; c < 0x7f; ++c) {
        if (c != '"')
            script += std::string("bind \"") + c + "\" x\n";
    }
    QCOMPARE(described(checkScript(script)), QString());
}

void TestScriptCheck::findingsStandOnTheEditorsLinesInOrder()
{
    // Scripts pieced together from what the rules turn on, at random.
    using namespace std::string_view_literals;
    const std::string_view pieces[]
        = {"bind "sv, "alias "sv, "exec "sv,    "setinfo "sv, "name "sv,        "x"sv,
           "\""sv,    ";"sv,      "//"sv,       "\r"sv,       "\n"sv,           "\r\n"sv,
           " "sv,     "\0"sv,     ":"sv,        "{"sv,        "\xEF\xBB\xBF"sv, "kp_multiply"sv,
           "a.cfg"sv, "../"sv,    "cl_rebuy"sv, "\\"sv};
    std::mt19937 random(1);
    for (int run = 0; run < 3000; ++run) {
        std::string script;
        const auto count = random() % 48;
        for (unsigned piece = 0; piece < count; ++piece)
            script += pieces[random() % std::size(pieces)];
        std::size_t lines = 1;
        for (std::size_t at = 0; at < script.size(); ++at) {
            if (script[at] == '\n' || (script[at] == '\r' && script[at + 1] != '\n'))
                ++lines;
        }
        const std::vector<ScriptFinding> findings = checkScript(script);
        const QByteArray shown = QByteArray::fromStdString(script).toPercentEncoding();
        for (std::size_t at = 0; at < findings.size(); ++at) {
            QVERIFY2(findings[at].line >= 1 && findings[at].line <= lines, shown.constData());
            QVERIFY2(at == 0 || findings[at - 1].line <= findings[at].line, shown.constData());
        }
    }
}

// Whatever the player types into a box the script carries as a value, a
// comment or an echoed text (the game settings' boxes included), the script
// Whrite config writes checks clean: the writer's quoting leaves no place
// where the game would read the line otherwise. Key boxes are left out: a
// text that is no key name is rightly reported as one.
void TestScriptCheck::everyCarriedTextChecksClean()
{
    bindsmith::testing::CarriedTextMaker texts(20270102);
    for (const bindsmith::testing::TextCarrier& carrier : bindsmith::testing::textCarriers()) {
        if (carrier.row && carrier.row->form == ScriptLine::Form::Bind)
            continue;
        for (int round = 0; round < 40; ++round) {
            const std::string text = texts.next();
            MapReader controls = everyBoxFilled();
            GameSettingValues settings;
            if (carrier.gameSetting)
                settings.setValue(*carrier.gameSetting, text);
            else
                controls.texts[std::string(carrier.row->control)] = text;
            const std::string script = bindsmith::testing::carried::scriptText(controls, settings);
            const QString findings = described(checkScript(script));
            QVERIFY2(findings.isEmpty(),
                     qPrintable(
                         QStringLiteral("%1 holding \"%2\": %3")
                             .arg(carrier.gameSetting
                                      ? QString::fromUtf8(gameSettings()[*carrier.gameSetting].name)
                                      : QString::fromUtf8(carrier.row->control),
                                  QString::fromStdString(text).toHtmlEscaped(), findings)));
        }
    }
}

QTEST_GUILESS_MAIN(TestScriptCheck)
#include "test_script_check.moc"

// Over generated texts, Check script reports a command too long exactly where
// the reader cuts one, with the length of all the pieces it cuts it into, and
// a setting's lost words exactly where the reader finds more words than the
// setting takes: a limit or a rule changed in one of them alone shows here.
void TestScriptCheck::cutsAndWordsAreTheReadersOwn()
{
    using namespace std::string_view_literals;
    const std::string longRun(kLongestConsoleCommand / 3, 'x');
    const std::string longWord(kTooLongConsoleWord - 1, 'w');
    const std::string_view pieces[]
        = {"name "sv, "x"sv, " "sv,  "\""sv,  ";"sv,    "\n"sv,       "\r\n"sv, "//"sv,
           ","sv,     ":"sv, "w "sv, longRun, longWord, "\xD0\x92"sv, "\0"sv};
    std::mt19937 random(7);
    for (int run = 0; run < 2000; ++run) {
        std::string script;
        const auto count = random() % 40;
        for (unsigned piece = 0; piece < count; ++piece)
            script += pieces[random() % std::size(pieces)];

        QStringList fromReader;
        std::size_t lineNumber = 0;
        for (const std::string_view line : consoleLines(script)) {
            ++lineNumber;
            std::vector<std::string_view> texts;
            appendCommandTexts(line, texts);
            std::optional<std::size_t> cutFrom;
            for (const std::string_view text : texts) {
                const auto end = static_cast<std::size_t>(text.data() - line.data()) + text.size();
                // Not cut, a text ends at a `;` outside its quotes or at the
                // line's end.
                const bool oddQuotes = std::ranges::count(text, '"') % 2 == 1;
                const bool cut = end < line.size() && (line[end] != ';' || oddQuotes);
                QVERIFY(text.size() <= kLongestConsoleCommand);
                if (cut) {
                    QCOMPARE(text.size(), kLongestConsoleCommand);
                    if (!cutFrom)
                        cutFrom = static_cast<std::size_t>(text.data() - line.data());
                } else if (cutFrom) {
                    fromReader << QStringLiteral("%1 CommandTooLong [%2]")
                                      .arg(lineNumber)
                                      .arg(end - *cutFrom);
                    cutFrom.reset();
                }
                const ConsoleCommand command = consoleCommand(text, lineNumber);
                QVERIFY(command.words.size() <= kMostConsoleWords);
                if (command.words.size() > 2 && command.words[0].text == "name") {
                    const auto rest = text.substr(
                        static_cast<std::size_t>(command.words[0].text.data() - text.data()) + 4);
                    fromReader << QStringLiteral("%1 SettingTakesFirstWord [name] [%2]")
                                      .arg(lineNumber)
                                      .arg(QString::fromStdString(std::string(settingValue(rest))));
                }
            }
        }

        QStringList fromCheck;
        for (const ScriptFinding& finding : checkScript(script)) {
            if (finding.kind == ScriptFindingKind::CommandTooLong)
                fromCheck << QStringLiteral("%1 CommandTooLong [%2]")
                                 .arg(finding.line)
                                 .arg(QString::fromStdString(finding.arguments.at(0)));
            if (finding.kind == ScriptFindingKind::SettingTakesFirstWord) {
                const std::string shownFirst = finding.arguments.at(1);
                fromCheck << QStringLiteral("%1 SettingTakesFirstWord [name] [%2]")
                                 .arg(finding.line)
                                 .arg(QString::fromStdString(shownFirst));
            }
        }
        // A shown word is without its blanks at the ends and cut short; the
        // reader's is whole.
        for (QString& row : fromReader) {
            const qsizetype open = row.lastIndexOf(u'[');
            const QString word = row.mid(open + 1, row.size() - open - 2).trimmed();
            row = row.left(open + 1)
                  + (word.size() > qsizetype(kLongestShownText)
                         ? word.left(qsizetype(kLongestShownText)) + QStringLiteral("…")
                         : word)
                  + u']';
        }
        // Within a line, in any order.
        fromCheck.sort();
        fromReader.sort();
        QVERIFY2(fromCheck == fromReader,
                 qPrintable(fromCheck.join(u'|') + QStringLiteral(" / ") + fromReader.join(u'|')));
    }
}

// A script at and over each of the console's limits (a command of 1,023 and
// of 1,024 bytes, 80 and 81 words, a word of 514 and of 515 bytes, alias
// names of 31 and 32, setinfo keys of 126 and 127, an info string of 256
// and 257 bytes), as the engine reads it: what the reader makes of each command and what Check
// script reports, against the expected file. A limit changed anywhere
// changes what is read.
void TestScriptCheck::theConsoleLimitsAreTheEngines()
{
    const QByteArray script
        = bindsmith::testing::readTestData(QStringLiteral("console_limits.cfg"));
    const std::string_view text(script.constData(), static_cast<std::size_t>(script.size()));
    QByteArray read;
    for (const ConsoleCommand& command : readConsoleCommands(text)) {
        read += QByteArray::number(qulonglong(command.line)) + ": "
                + QByteArray::number(qulonglong(command.text.size())) + " bytes, "
                + QByteArray::number(qulonglong(command.words.size())) + " words, the last of "
                + QByteArray::number(qulonglong(command.words.back().text.size())) + " bytes\n";
    }
    read += checked(script).toUtf8() + '\n';
    QVERIFY(bindsmith::testing::matchesGolden(read, QStringLiteral("console_limits.txt")));
}
