// The built program's command line, answered before any window exists: run
// without a display, as from a terminal with none, and with the toolkit's own
// options; the script it is asked to open; and the rule that decides whether
// there is a display at all.
#include "command_line.h"
#include "toolkit_start.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using bindsmith::canShowWindows;
using bindsmith::DisplayEnvironment;
using bindsmith::noDisplayMessage;
using bindsmith::readCommandLine;
using bindsmith::unreachableDisplayMessage;

namespace {

struct Run {
    int exitCode = -1;
    QString standardOutput;
    QString standardError;
    QString failure; // empty when the program ran and ended by itself
};

QString firstLine(const QString& text) { return text.section(u'\n', 0, 0); }
QString afterFirstLine(const QString& text) { return text.section(u'\n', 1); }

} // namespace

class TestCommandLine final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void answersWithoutDisplay_data();
    void answersWithoutDisplay();
    void unreachableDisplayIsSaidInOneLine_data();
    void unreachableDisplayIsSaidInOneLine();
    void toolkitOptionsReachTheToolkit();
    void toolkitMessagesAtStartAreKept();
    void helpOptionsAreInTheManualPage();
    void readsTheScriptToOpen_data();
    void readsTheScriptToOpen();
    void decidesWhetherThereIsADisplay_data();
    void decidesWhetherThereIsADisplay();

private:
    // The environment of a terminal with no display: no X11 or Wayland
    // display, no platform chosen, and a home of the test's own.
    QProcessEnvironment noDisplay() const;
    // In the environment given, or in noDisplay() when it is empty.
    Run run(const QStringList& arguments, int milliseconds = 60'000,
            const QProcessEnvironment& environment = {}) const;

    QTemporaryDir m_home;
    QString m_help; // what --help prints
};

QProcessEnvironment TestCommandLine::noDisplay() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("HOME"), m_home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_home.filePath(QStringLiteral(".config")));
    // An empty one, so that no Wayland socket of the machine is found.
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    return environment;
}

Run TestCommandLine::run(const QStringList& arguments, int milliseconds,
                         const QProcessEnvironment& environment) const
{
    QProcess process;
    process.setProcessEnvironment(environment.isEmpty() ? noDisplay() : environment);
    process.start(QStringLiteral(BINDSMITH_PROGRAM), arguments);
    Run result;
    if (!process.waitForFinished(milliseconds)) {
        result.failure = QStringLiteral("still running after %1 ms").arg(milliseconds);
        process.kill();
        process.waitForFinished();
    } else if (process.exitStatus() != QProcess::NormalExit) {
        result.failure = QStringLiteral("crashed: ") + process.errorString();
    }
    result.exitCode = process.exitCode();
    result.standardOutput = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.standardError = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

void TestCommandLine::initTestCase()
{
    QVERIFY(m_home.isValid());
    const Run help = run({QStringLiteral("--help")});
    QVERIFY2(help.failure.isEmpty(), qPrintable(help.failure));
    QCOMPARE(help.exitCode, 0);
    m_help = help.standardOutput;
}

void TestCommandLine::answersWithoutDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    // The first line of each stream; an empty one asks for no output at all.
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("error");
    // Whether the usage follows the error line; otherwise it is the only line.
    QTest::addColumn<bool>("usageAfterError");

    const QString usage = QStringLiteral("Usage: bindsmith [options] [file.cfg]");
    const QString version = QStringLiteral("Bindsmith " BINDSMITH_VERSION);
    const QString none;
    QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << none << false;
    QTest::newRow("-h") << QStringList{"-h"} << 0 << usage << none << false;
    QTest::newRow("--version") << QStringList{"--version"} << 0 << version << none << false;
    QTest::newRow("-v") << QStringList{"-v"} << 0 << version << none << false;
    QTest::newRow("--help after a toolkit option")
        << QStringList{"-style", "fusion", "--help"} << 0 << usage << none << false;
    QTest::newRow("--help beside a script")
        << QStringList{"my.cfg", "--help"} << 0 << usage << none << false;

    const auto mistake = [&](const char* name, const QStringList& arguments, const char* line) {
        QTest::newRow(name) << arguments << 2 << none << QString::fromUtf8(line) << true;
    };
    mistake("unknown option", {"--bogus"}, "bindsmith: unknown option '--bogus'");
    mistake("unknown option with a value", {"--bogus=1"}, "bindsmith: unknown option '--bogus'");
    mistake("unknown short option", {"-x"}, "bindsmith: unknown option '-x'");
    mistake("unknown option beside --help", {"--help", "--bogus"},
            "bindsmith: unknown option '--bogus'");
    mistake("argument", {"my.txt"}, "bindsmith: unexpected argument 'my.txt'");
    mistake("not quite a script", {"my.cfg.txt"}, "bindsmith: unexpected argument 'my.cfg.txt'");
    mistake("empty argument", {""}, "bindsmith: unexpected argument ''");
    mistake("two scripts", {"a.cfg", "b.cfg"}, "bindsmith: unexpected argument 'b.cfg'");
    mistake("a script, then an argument", {"a.cfg", "b"}, "bindsmith: unexpected argument 'b'");
    mistake("an argument, then a script", {"a", "b.cfg"}, "bindsmith: unexpected argument 'a'");
    mistake("script with an unknown option", {"a.cfg", "--bogus"},
            "bindsmith: unknown option '--bogus'");
    mistake("toolkit option without its value", {"-platform"},
            "bindsmith: missing value after '-platform'");

    QTest::newRow("no options") << QStringList{} << 1 << none << noDisplayMessage() << false;
    QTest::newRow("a toolkit option")
        << QStringList{"-style", "fusion"} << 1 << none << noDisplayMessage() << false;
    QTest::newRow("the X11 platform chosen")
        << QStringList{"-platform", "xcb"} << 1 << none << noDisplayMessage() << false;
    // A script is taken; the window it opens in still needs a display.
    QTest::newRow("a script") << QStringList{"my.cfg"} << 1 << none << noDisplayMessage() << false;
}

void TestCommandLine::answersWithoutDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, error);
    QFETCH(bool, usageAfterError);

    const Run result = run(arguments);
    QVERIFY2(result.failure.isEmpty(),
             qPrintable(QString(result.failure + u'\n' + result.standardError)));
    QCOMPARE(result.exitCode, status);
    if (output.isEmpty())
        QCOMPARE(result.standardOutput, QString());
    else
        QCOMPARE(firstLine(result.standardOutput), output);
    if (error.isEmpty()) {
        QCOMPARE(result.standardError, QString());
    } else {
        QCOMPARE(firstLine(result.standardError), error);
        QCOMPARE(afterFirstLine(result.standardError), usageAfterError ? m_help : QString());
    }
}

void TestCommandLine::unreachableDisplayIsSaidInOneLine_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform"); // QT_QPA_PLATFORM, none when empty

    // A display number and a socket name that nothing on the machine holds.
    QTest::newRow("X11 display with no server") << "DISPLAY"
                                                << ":4242" << QString();
    QTest::newRow("X11 chosen, display with no server") << "DISPLAY"
                                                        << ":4242"
                                                        << "xcb";
    QTest::newRow("Wayland display with no socket") << "WAYLAND_DISPLAY"
                                                    << "wayland-4242" << QString();
}

void TestCommandLine::unreachableDisplayIsSaidInOneLine()
{
    // A display is named, so the program starts the toolkit, which cannot
    // reach it: one line and status 1, as with no display at all, instead of
    // the toolkit's abort.
    QFETCH(QString, variable);
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QProcessEnvironment environment = noDisplay();
    environment.insert(variable, display);
    if (!platform.isEmpty())
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);

    const Run result = run({}, 60'000, environment);
    QVERIFY2(result.failure.isEmpty(),
             qPrintable(QString(result.failure + u'\n' + result.standardError)));
    QCOMPARE(result.exitCode, 1);
    DisplayEnvironment named;
    (variable == QLatin1String("DISPLAY") ? named.x11Display : named.waylandDisplay) = display;
    QCOMPARE(result.standardError, unreachableDisplayMessage(named) + u'\n');
    QCOMPARE(result.standardOutput, QString());
}

void TestCommandLine::toolkitOptionsReachTheToolkit()
{
    // Still running after a few seconds: the display check took the
    // platform from -platform, and QApplication took both options (an
    // unknown platform or style would not stop it, a refused option would).
    const Run result = run({QStringLiteral("-platform"), QStringLiteral("offscreen"),
                            QStringLiteral("-style"), QStringLiteral("fusion")},
                           3'000);
    QCOMPARE(result.failure, QStringLiteral("still running after 3000 ms"));
}

void TestCommandLine::toolkitMessagesAtStartAreKept()
{
    // What the toolkit says while it starts is held back until it has found
    // its display, then said: here, the plugins it loads.
    QProcessEnvironment environment = noDisplay();
    environment.insert(QStringLiteral("QT_DEBUG_PLUGINS"), QStringLiteral("1"));
    const Run result
        = run({QStringLiteral("-platform"), QStringLiteral("offscreen")}, 3'000, environment);
    QCOMPARE(result.failure, QStringLiteral("still running after 3000 ms"));
    QVERIFY2(result.standardError.contains(QLatin1String("libqoffscreen.so")),
             qPrintable(result.standardError.left(2000)));
}

void TestCommandLine::helpOptionsAreInTheManualPage()
{
    QFile page(QStringLiteral(BINDSMITH_SOURCE_DIR "/packaging/bindsmith.1"));
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QString manual = QString::fromUtf8(page.readAll());
    const QString section = manual.section(QStringLiteral(".SH OPTIONS\n"), 1)
                                .section(QStringLiteral("\n.SH "), 0, 0);
    QVERIFY(!section.isEmpty());
    // "  -h, --help  Show this help and exit."
    static const QRegularExpression optionLine(QStringLiteral("^  (-.*?)  "),
                                               QRegularExpression::MultilineOption);
    QStringList options;
    for (auto match = optionLine.globalMatch(m_help); match.hasNext();)
        options += match.next().captured(1).split(QStringLiteral(", "));
    QCOMPARE(options, QStringList({"-h", "--help", "-v", "--version"}));
    for (QString option : options) {
        // The manual page writes --help as \-\-help, whole: not the \-h of it.
        option.replace(u'-', QLatin1String("\\-"));
        const QRegularExpression inPage(QRegularExpression::escape(option)
                                        + QStringLiteral("(?![A-Za-z])"));
        QVERIFY2(section.contains(inPage), qPrintable(option));
    }
}

void TestCommandLine::readsTheScriptToOpen_data()
{
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<QString>("fileToOpen");    // relative to the current folder

    const QString here = QDir::currentPath() + u'/';
    QTest::newRow("none") << QStringList{} << QString();
    QTest::newRow("toolkit options alone") << QStringList{"-style", "fusion"} << QString();
    QTest::newRow("relative") << QStringList{"my.cfg"} << here + "my.cfg";
    QTest::newRow("in a folder") << QStringList{"cstrike/my.cfg"} << here + "cstrike/my.cfg";
    QTest::newRow("absolute") << QStringList{"/games/cstrike/config.cfg"}
                              << QStringLiteral("/games/cstrike/config.cfg");
    QTest::newRow("capital extension")
        << QStringList{"/x/AUTOEXEC.CFG"} << QStringLiteral("/x/AUTOEXEC.CFG");
    QTest::newRow("with spaces") << QStringList{"/my games/my config.cfg"}
                                 << QStringLiteral("/my games/my config.cfg");
    QTest::newRow("after toolkit options")
        << QStringList{"-style", "fusion", "/x/a.cfg", "-reverse"} << QStringLiteral("/x/a.cfg");
    // After "--", a name that starts like an option is a name.
    QTest::newRow("after --") << QStringList{"--", "-odd.cfg"} << here + "-odd.cfg";
}

void TestCommandLine::readsTheScriptToOpen()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, fileToOpen);
    const bindsmith::CommandLine line
        = readCommandLine(QStringList{QStringLiteral("bindsmith")} + arguments);
    QVERIFY(!line.exitStatus);
    QCOMPARE(line.standardError, QString());
    QCOMPARE(line.fileToOpen, fileToOpen);
}

void TestCommandLine::decidesWhetherThereIsADisplay_data()
{
    QTest::addColumn<QString>("platformVariable"); // QT_QPA_PLATFORM
    QTest::addColumn<QString>("x11Display");       // DISPLAY
    QTest::addColumn<QString>("waylandDisplay");   // WAYLAND_DISPLAY
    QTest::addColumn<bool>("waylandSocket");       // wayland-0 in XDG_RUNTIME_DIR
    QTest::addColumn<QString>("platformOption");   // -platform
    QTest::addColumn<QString>("displayOption");    // -display
    QTest::addColumn<bool>("canShow");

    const QString none;
    // clang-format off
    QTest::newRow("nothing")                       << none << none << none << false << none << none << false;
    QTest::newRow("X11 display")                   << none << ":0" << none << false << none << none << true;
    QTest::newRow("Wayland display")               << none << none << "wayland-1" << false << none << none << true;
    QTest::newRow("-display")                      << none << none << none << false << none << ":1" << true;
    // Unasked, the toolkit goes to X11 outside a Wayland session.
    QTest::newRow("Wayland socket alone")          << none << none << none << true << none << none << false;
    QTest::newRow("offscreen variable")            << "offscreen" << none << none << false << none << none << true;
    QTest::newRow("offscreen option")              << none << none << none << false << "offscreen" << none << true;
    QTest::newRow("minimal")                       << "minimal" << none << none << false << none << none << true;
    QTest::newRow("option wins over variable")     << "offscreen" << none << none << false << "xcb" << none << false;
    QTest::newRow("X11 chosen, no display")        << "xcb" << none << "wayland-1" << false << none << none << false;
    QTest::newRow("X11 chosen, -display")          << "xcb" << none << none << false << none << ":1" << true;
    QTest::newRow("X11 with arguments")            << "xcb:nomitshm" << ":0" << none << false << none << none << true;
    QTest::newRow("Wayland chosen, no display")    << "wayland" << ":0" << none << false << none << none << false;
    QTest::newRow("Wayland chosen, socket")        << "wayland" << none << none << true << none << none << true;
    QTest::newRow("Wayland EGL chosen")            << "wayland-egl" << none << "wayland-1" << false << none << none << true;
    QTest::newRow("list, second reachable")        << "wayland;xcb" << ":0" << none << false << none << none << true;
    QTest::newRow("list, none reachable")          << "wayland;xcb" << none << none << false << none << none << false;
    QTest::newRow("empty list entries")            << ";" << ":0" << none << false << none << none << true;
    // clang-format on
}

void TestCommandLine::decidesWhetherThereIsADisplay()
{
    QFETCH(QString, platformVariable);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, waylandSocket);
    QFETCH(QString, platformOption);
    QFETCH(QString, displayOption);
    QFETCH(bool, canShow);

    QTemporaryDir runtimeDir;
    QVERIFY(runtimeDir.isValid());
    if (waylandSocket) {
        QFile socket(runtimeDir.filePath(QStringLiteral("wayland-0")));
        QVERIFY(socket.open(QIODevice::WriteOnly));
    }
    const DisplayEnvironment environment{platformVariable, x11Display, waylandDisplay,
                                         runtimeDir.path()};
    QCOMPARE(canShowWindows(environment, platformOption, displayOption), canShow);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
