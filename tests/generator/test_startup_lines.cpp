// The lines that make the game run a script at every start: what ticking adds
// to userconfig.cfg, that unticking gives the file back byte for byte, the
// names the game's exec cannot run, and what the game then does with the
// script over a restart, played through the program's own reading of the
// console.
#include "console_script.h"
#include "golden.h"
#include "key_table.h"
#include "startup_lines.h"

#include <QTest>

#include <map>
#include <random>
#include <string>
#include <vector>

using namespace bindsmith;
using bindsmith::testing::readTestData;

namespace {

constexpr std::string_view kScript = "bindsmith.cfg";

// The file as ticking leaves it: its bytes, then what ticking adds.
std::string withStartupLines(std::string_view file, std::string_view scriptFile, bool madeNow)
{
    return std::string(file) + startupLinesToAdd(file, scriptFile, madeNow);
}

std::string lower(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lowered;
}

std::string fromBytes(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// The game's console as far as a start and a quit go: the files of the mod
// folder, the key table, the aliases and the settings. Each command is read
// by the program's own reading of the console.
class GameConsole final {
public:
    std::map<std::string, std::string> files; // by lower-case name
    KeyTable keys;
    std::map<std::string, std::string> aliases;  // by lower-case name
    std::map<std::string, std::string> settings; // by lower-case name

    void exec(std::string_view name)
    {
        const auto file = files.find(lower(name));
        if (file == files.end() || ++m_depth > kMostNesting) {
            --m_depth;
            return;
        }
        for (const ConsoleCommand& command : readConsoleCommands(file->second))
            run(command);
        --m_depth;
    }

    // The game's start: config.cfg, which runs userconfig.cfg last.
    void start()
    {
        keys.clear();
        aliases.clear();
        settings.clear();
        exec("config.cfg");
    }

    // The game's quit: config.cfg rewritten with the binds and the settings,
    // never an alias, and last the line that runs userconfig.cfg.
    void quit()
    {
        std::string config = "// This file is overwritten whenever you change your user settings "
                             "in the game.\n// Add custom configurations to the file "
                             "\"userconfig.cfg\".\n\nunbindall\n";
        for (const KeyBinding& binding : keys.bindings())
            config.append("bind \"")
                .append(binding.key)
                .append("\" \"")
                .append(binding.command)
                .append("\"\n");
        for (const auto& [name, value] : settings)
            config.append(name).append(" \"").append(value).append("\"\n");
        config += "exec userconfig.cfg\n";
        files["config.cfg"] = config;
    }

private:
    static constexpr int kMostNesting = 8;
    int m_depth = 0;

    void run(const ConsoleCommand& command)
    {
        const std::string name = lower(command.words[0].text);
        if (name == "exec" && command.words.size() >= 2) {
            exec(command.words[1].text);
        } else if (name == "alias" && command.words.size() >= 2) {
            std::string value;
            for (std::size_t at = 2; at < command.words.size(); ++at)
                value += (at > 2 ? " " : "") + std::string(command.words[at].text);
            aliases[lower(command.words[1].text)] = value;
        } else if (name == "bind" || name == "unbind" || name == "unbindall") {
            keys.run(command, {});
        } else if (command.words.size() == 2 && !aliases.contains(name) && name != "echo") {
            settings[name] = command.words[1].text;
        }
    }
};

// What each key the script binds does: its command, and what the alias it
// runs, if any, stands for then.
std::map<std::string, std::string> keyEffects(const GameConsole& console,
                                              const std::vector<std::string>& scriptKeys)
{
    std::map<std::string, std::string> effects;
    for (const std::string& key : scriptKeys) {
        const KeyBinding* binding = console.keys.find(key);
        std::string effect = binding ? binding->command : std::string("(nothing)");
        if (binding) {
            for (const ConsoleCommand& command : readConsoleCommands(binding->command)) {
                const auto alias = console.aliases.find(lower(command.words[0].text));
                if (alias != console.aliases.end())
                    effect += " = " + alias->second;
            }
        }
        effects[key] = effect;
    }
    return effects;
}

// A generated userconfig.cfg: lines of many kinds, one line end or a mix,
// with a final line end or without one.
std::string generatedFile(std::mt19937& random)
{
    static const std::vector<std::string> pieces = {
        "rate 100000",
        std::string("// \xd0\xbc\xd0\xbe\xd0\xb8 ")
            + "\xd0\xbd\xd0\xb0\xd1\x81\xd1\x82\xd1\x80\xd0\xbe\xd0\xb9\xd0\xba\xd0\xb8",
        "// \xec\xee\xe8 \xed\xe0\xf1\xf2\xf0\xee\xe9\xea\xe8",
        "exec other.cfg",
        startupExecLine("other.cfg"),
        startupEchoLine("other.cfg"),
        "",
        "   ",
        "bind \"F5\" \"snapshot\"; echo \"done\"",
        "// exec bindsmith.cfg",
        "alias go \"exec bindsmith2.cfg\"",
        "a\rcarriage return inside",
        "bind x +duck\r", // a lone CR at its end, also as the file's last line
        std::string("\xef\xbb\xbf") + "sensitivity 2", // a byte-order mark first
        "exec \"bindsmith.cfg\" // not quite the program's line",
    };
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> lineCount(0, 12);
    std::uniform_int_distribution<int> coin(0, 3);
    const int lines = lineCount(random);
    const bool mixed = coin(random) == 0;
    const std::string firstEnd = coin(random) < 2 ? "\r\n" : "\n";
    std::string file;
    for (int at = 0; at < lines; ++at) {
        file += pieces[piece(random)];
        const bool last = at == lines - 1;
        if (!last || coin(random) != 0)
            file += mixed && coin(random) == 0 ? (firstEnd == "\n" ? "\r\n" : "\n") : firstEnd;
    }
    return file;
}

} // namespace

class TestStartupLines final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void namesExecCannotRun_data();
    void namesExecCannotRun();
    void whatTickingWrites_data();
    void whatTickingWrites();
    void playersOwnLines_data();
    void playersOwnLines();
    void tickThenUntickIsTheIdentity();
    void whereTheGameStopsReading_data();
    void whereTheGameStopsReading();
    void fileTickingMadeGoesAgain();
    void everyKeyKeepsItsMeaningOverARestart();
};

void TestStartupLines::namesExecCannotRun_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("fault"); // -1: none
    QTest::addColumn<QByteArray>("character");
    const auto row = [](const char* tag, const QByteArray& name, int fault, const char* shown) {
        QTest::newRow(tag) << name << fault << QByteArray(shown);
    };
    row("plain", "my config.cfg", -1, "");
    row("upper case", "MY.CFG", -1, "");
    // exec takes the extension from the first full stop.
    row("one full stop", "a.b.cfg", int(ExecNameFault::FullStop), "b.cfg");
    row("an old copy's name", "my.old.cfg", int(ExecNameFault::FullStop), "old.cfg");
    row("Cyrillic", "\xd0\xba\xd0\xbe\xd0\xbd\xd1\x84\xd0\xb8\xd0\xb3.cfg", -1, "");
    row("backslash", "a\\b.cfg", int(ExecNameFault::Backslash), "\\");
    row("colon", "c:b.cfg", int(ExecNameFault::Colon), ":");
    row("tilde", "~b.cfg", int(ExecNameFault::Tilde), "~");
    row("two full stops", "a..cfg", int(ExecNameFault::TwoFullStops), "..");
    row("leading slash", "/b.cfg", int(ExecNameFault::LeadingSlash), "/");
    row("double quote", "a\"b.cfg", int(ExecNameFault::DoubleQuote), "\"");
    row("semicolon", "a;quit.cfg", int(ExecNameFault::Semicolon), ";");
    row("tab", "a\tb.cfg", int(ExecNameFault::Control), "U+0009");
    row("delete",
        "a\x7f"
        "b.cfg",
        int(ExecNameFault::Control), "U+007F");
}

void TestStartupLines::namesExecCannotRun()
{
    QFETCH(QByteArray, name);
    QFETCH(int, fault);
    QFETCH(QByteArray, character);
    const auto problem = execNameProblem(fromBytes(name));
    QCOMPARE(problem.has_value(), fault >= 0);
    if (problem) {
        QCOMPARE(int(problem->fault), fault);
        QCOMPARE(QByteArray::fromStdString(problem->character), character);
    }
}

void TestStartupLines::whatTickingWrites_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // with E and O for the two lines
    QTest::newRow("empty") << QByteArray() << QByteArray("E\r\nO");
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QByteArray("a\r\nb\r\nE\r\nO\r\n");
    QTest::newRow("LF") << QByteArray("a\nb\n") << QByteArray("a\nb\nE\nO\n");
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\nE\r\nO");
    QTest::newRow("one lone CR, no line end") << QByteArray("a\rb") << QByteArray("a\rb\r\nE\r\nO");
    QTest::newRow("LF, a lone CR ends the last line")
        << QByteArray("a\nb\r") << QByteArray("a\nb\r\nE\nO");
    QTest::newRow("first line's end wins")
        << QByteArray("a\nb\r\n") << QByteArray("a\nb\r\nE\nO\n");
    QTest::newRow("other scripts stay first")
        << QByteArray("exec x.cfg\r\n") << QByteArray("exec x.cfg\r\nE\r\nO\r\n");
}

void TestStartupLines::whatTickingWrites()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QByteArray expected = after;
    expected.replace('E', QByteArray::fromStdString(startupExecLine(kScript)));
    expected.replace('O', QByteArray::fromStdString(startupEchoLine(kScript)));
    const std::string ticked = withStartupLines(fromBytes(before), kScript, false);
    QCOMPARE(QByteArray::fromStdString(ticked), expected);
    QVERIFY(startupLinesIn(ticked, kScript).own);
    QCOMPARE(withStartupLines(ticked, kScript, false), ticked); // never twice
    QCOMPARE(QByteArray::fromStdString(withoutStartupLines(ticked, kScript).file), before);
}

void TestStartupLines::playersOwnLines_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("runsScript");
    struct Row {
        const char* tag;
        QByteArray line;
        bool runs;
    };
    const Row rows[] = {
        {"plain", "exec bindsmith.cfg", true},
        {"other case", "EXEC BindSmith.CFG", true},
        {"quoted", "exec \"bindsmith.cfg\"", true},
        {"after a semicolon", "echo hi; exec bindsmith.cfg", true},
        {"CR LF line", "exec bindsmith.cfg\r", true},
        {"commented out", "// exec bindsmith.cfg", false},
        {"inside an alias", "alias a \"exec bindsmith.cfg\"", false},
        {"another script", "exec bindsmith2.cfg", false},
        // exec given more than one name runs nothing.
        {"two file names", "exec bindsmith.cfg other.cfg", false},
        {"a comment after it", "exec bindsmith.cfg // mine", true},
        // The game reads nothing after a NUL.
        {"after a NUL", QByteArray("\0\nexec bindsmith.cfg", 20), false},
        {"before a NUL", QByteArray("exec bindsmith.cfg\n\0", 20), true},
        {"the program's line for another", QByteArray::fromStdString(startupExecLine("x.cfg")),
         false},
    };
    for (const Row& row : rows)
        QTest::newRow(row.tag) << row.line << row.runs;
}

void TestStartupLines::playersOwnLines()
{
    QFETCH(QByteArray, line);
    QFETCH(bool, runsScript);
    const std::string file = "rate 25000\n" + fromBytes(line) + "\n";
    const StartupLines lines = startupLinesIn(file, kScript);
    QCOMPARE(lines.playersOwn, runsScript);
    QVERIFY(!lines.own);
    // Ticking adds nothing to a file that runs the script already, and
    // unticking leaves the player's line alone.
    QCOMPARE(withStartupLines(file, kScript, false) == file, runsScript);
    const std::string ticked = withStartupLines(file, kScript, false);
    const StartupRemoval removal = withoutStartupLines(ticked, kScript);
    QCOMPARE(removal.file, file);
    QCOMPARE(startupLinesIn(removal.file, kScript).playersOwn, runsScript);
}

void TestStartupLines::tickThenUntickIsTheIdentity()
{
    std::mt19937 random(20270102);
    for (int round = 0; round < 3000; ++round) {
        const std::string file = generatedFile(random);
        const std::string ticked = withStartupLines(file, kScript, false);
        QVERIFY2(startupLinesIn(ticked, kScript).runsScript(), file.c_str());
        // The file stays as it was up to where the lines go.
        QVERIFY2(ticked.starts_with(file), file.c_str());
        QCOMPARE(withStartupLines(ticked, kScript, false), ticked);
        const StartupRemoval removal = withoutStartupLines(ticked, kScript);
        QVERIFY2(removal.file == file, file.c_str());
        QVERIFY(!removal.madeByTicking);
        // Ticking and unticking another script in between changes nothing
        // of this one's.
        const std::string both = withStartupLines(ticked, "other2.cfg", false);
        QCOMPARE(withoutStartupLines(withoutStartupLines(both, "other2.cfg").file, kScript).file,
                 file);
    }
}

void TestStartupLines::whereTheGameStopsReading_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("fault"); // -1: read to its end
    QTest::addColumn<int>("at");
    QTest::newRow("plain") << QByteArray("exec x.cfg\r\n") << -1 << 0;
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBFrate 1\n") << -1 << 0;
    QTest::newRow("a NUL") << QByteArray("rate 1\n\0rate 2\n", 15) << int(UnreadFault::NulByte)
                           << 7;
    QTest::newRow("UTF-16, little end first")
        << QByteArray("\xFF\xFEr\0a\0", 6) << int(UnreadFault::Utf16) << 3;
    QTest::newRow("UTF-16, big end first")
        << QByteArray("\xFE\xFF\0r\0a", 6) << int(UnreadFault::Utf16) << 2;
}

void TestStartupLines::whereTheGameStopsReading()
{
    QFETCH(QByteArray, file);
    QFETCH(int, fault);
    QFETCH(int, at);
    const std::optional<UnreadEnd> end = gameStopsReading(fromBytes(file));
    QCOMPARE(end.has_value(), fault >= 0);
    if (end) {
        QCOMPARE(int(end->fault), fault);
        QCOMPARE(end->at, std::size_t(at));
    }
}

void TestStartupLines::fileTickingMadeGoesAgain()
{
    const std::string made = withStartupLines({}, kScript, true);
    QCOMPARE(made, startupExecLine(kScript) + "\r\n" + startupEchoLine(kScript) + "\r\n");
    const StartupRemoval removal = withoutStartupLines(made, kScript);
    QVERIFY(removal.madeByTicking);
    QVERIFY(removal.file.empty());
    // An empty file that was there stays, empty.
    const StartupRemoval fromEmpty
        = withoutStartupLines(withStartupLines({}, kScript, false), kScript);
    QVERIFY(!fromEmpty.madeByTicking);
    QVERIFY(fromEmpty.file.empty());
    // A made file that runs a second script goes only with the last.
    const std::string two = withStartupLines(made, "other.cfg", false);
    const StartupRemoval first = withoutStartupLines(two, kScript);
    QVERIFY(!first.madeByTicking);
    QVERIFY(withoutStartupLines(first.file, "other.cfg").madeByTicking);
}

void TestStartupLines::everyKeyKeepsItsMeaningOverARestart()
{
    const std::string script = fromBytes(readTestData(QStringLiteral("standard.cfg")));
    const std::string gameConfig = fromBytes(readTestData(QStringLiteral("game_config.cfg")));
    const std::string userConfig = fromBytes(readTestData(QStringLiteral("userconfig.cfg")));

    // The keys the script binds, and what they do once the player has run
    // it by hand after a start.
    GameConsole reference;
    reference.files = {
        {"config.cfg", gameConfig}, {"userconfig.cfg", userConfig}, {std::string(kScript), script}};
    reference.start();
    reference.exec(kScript);
    std::vector<std::string> scriptKeys;
    KeyTable scriptAlone;
    for (const ConsoleCommand& command : readConsoleCommands(script)) {
        if (const auto key = scriptAlone.run(command, {}))
            scriptKeys.emplace_back(*key);
    }
    QVERIFY(!scriptKeys.empty());
    const auto expected = keyEffects(reference, scriptKeys);

    // Without the lines, a quit and a start leave the aliases behind: the
    // fault the lines are there for.
    GameConsole untouched = reference;
    untouched.quit();
    untouched.start();
    int lost = 0;
    for (const auto& [key, effect] : keyEffects(untouched, scriptKeys))
        lost += effect != expected.at(key) ? 1 : 0;
    QVERIFY(lost > 0);

    // With them, every key does what the script made it do, start after start.
    GameConsole ticked = reference;
    ticked.files["userconfig.cfg"] = withStartupLines(userConfig, kScript, false);
    for (int restart = 0; restart < 3; ++restart) {
        ticked.quit();
        ticked.start();
        const auto effects = keyEffects(ticked, scriptKeys);
        for (const std::string& key : scriptKeys)
            QCOMPARE(QString::fromStdString(effects.at(key)),
                     QString::fromStdString(expected.at(key)));
        // The aliases the keys' aliases run in turn are back too.
        QCOMPARE(ticked.aliases, reference.aliases);
    }
}

QTEST_APPLESS_MAIN(TestStartupLines)
#include "test_startup_lines.moc"
