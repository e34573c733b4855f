#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace bindsmith {
namespace {

// The options that QGuiApplication, QApplication and the X11 platform read
// from the arguments themselves. A session manager restarts a program with
// -session, and any Qt program may be given -platform or -style, so they are
// accepted here and left in place for QApplication.
constexpr const char* kToolkitOptionsWithValue[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "style",  "stylesheet",
    "display",     "geometry",           "icon",          "title",  "name",
    "visual",
};
constexpr const char* kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb"};

// A script as the game names them, which is what a file manager passes when
// the player opens one with the program.
bool isScriptName(const QString& argument)
{
    return argument.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive);
}

QString helpText(const QCommandLineParser& parser)
{
    // The parser's own first line names the program by the path it was
    // started from, or, before QCoreApplication exists, not at all.
    return QStringLiteral("Usage: bindsmith [options] [file.cfg]\n")
           + parser.helpText().section(u'\n', 1)
           + QStringLiteral("\nQt's own options, such as -platform, -style and -reverse, are"
                            " accepted too.\n");
}

QString versionText()
{
    return QStringLiteral("Bindsmith " BINDSMITH_VERSION "\n"
                          "Copyright (c) 2026 The Bindsmith developers\n"
                          "Released under the MIT License, without any warranty.\n");
}

// The option as it was typed: the parser reports "bogus" for --bogus=1.
QString asTyped(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            break;
        QString option = argument.section(u'=', 0, 0);
        if (option == QString(u'-' + name) || option == QString(QLatin1String("--") + name))
            return option;
    }
    return QLatin1String("--") + name;
}

bool waylandReachable(const DisplayEnvironment& environment)
{
    // Without WAYLAND_DISPLAY, Wayland clients connect to its default socket.
    return !environment.waylandDisplay.isEmpty()
           || (!environment.runtimeDir.isEmpty()
               && QFileInfo::exists(environment.runtimeDir + QStringLiteral("/wayland-0")));
}

void write(std::FILE* stream, const QString& text)
{
    if (!text.isEmpty())
        std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // The toolkit's options are words after one dash (-platform), so one
    // dash never bundles single letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QStringLiteral(
        "Writes Counter-Strike console scripts from the keys chosen in its window."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the name and version and exit."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addPositionalArgument(
        QStringLiteral("file.cfg"),
        QStringLiteral("A script to open in the editor, as File > Open config does."),
        QStringLiteral("[file.cfg]"));
    for (const char* name : kToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    CommandLine line;
    const auto mistake = [&](const QString& what) {
        line.exitStatus = 2;
        line.standardError = QStringLiteral("bindsmith: ") + what + u'\n' + helpText(parser);
        return line;
    };
    const bool parsed = parser.parse(arguments);
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty())
        return mistake(QStringLiteral("unknown option '%1'").arg(asTyped(arguments, unknown[0])));
    if (!parsed) { // a toolkit option without its value
        QString error = parser.errorText();
        if (!error.isEmpty())
            error[0] = error[0].toLower();
        if (error.endsWith(u'.'))
            error.chop(1);
        return mistake(error);
    }
    const QStringList given = parser.positionalArguments();
    // One script at most; anything else is a mistake.
    const qsizetype firstRefused = !given.isEmpty() && isScriptName(given[0]) ? 1 : 0;
    if (firstRefused < given.size())
        return mistake(QStringLiteral("unexpected argument '%1'").arg(given[firstRefused]));
    if (!given.isEmpty())
        line.fileToOpen = QFileInfo(given[0]).absoluteFilePath();

    if (parser.isSet(help)) {
        line.exitStatus = 0;
        line.standardOutput = helpText(parser);
    } else if (parser.isSet(version)) {
        line.exitStatus = 0;
        line.standardOutput = versionText();
    }
    line.platform = parser.value(QStringLiteral("platform"));
    line.display = parser.value(QStringLiteral("display"));
    return line;
}

DisplayEnvironment DisplayEnvironment::current()
{
    return {qEnvironmentVariable("QT_QPA_PLATFORM"), qEnvironmentVariable("DISPLAY"),
            qEnvironmentVariable("WAYLAND_DISPLAY"), qEnvironmentVariable("XDG_RUNTIME_DIR")};
}

bool canShowWindows(const DisplayEnvironment& environment, const QString& platformOption,
                    const QString& displayOption)
{
    const bool x11 = !displayOption.isEmpty() || !environment.x11Display.isEmpty();
    // The option wins over the variable. Either may list platforms to try in
    // turn, each perhaps with arguments after a colon: "wayland;xcb:foo".
    const QString chosen = platformOption.isEmpty() ? environment.platform : platformOption;
    const QStringList platforms = chosen.split(u';', Qt::SkipEmptyParts);
    // With none named, the toolkit picks X11 or Wayland by the desktop session.
    if (platforms.isEmpty())
        return x11 || !environment.waylandDisplay.isEmpty();
    for (const QString& platform : platforms) {
        const QString name = platform.section(u':', 0, 0).trimmed();
        if (name == QLatin1String("xcb")) {
            if (x11)
                return true;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (waylandReachable(environment))
                return true;
        } else {
            // offscreen, minimal, vnc, eglfs, linuxfb: no display server to
            // find; the toolkit reports their own trouble.
            return true;
        }
    }
    return false;
}

QString noDisplayMessage()
{
    return QStringLiteral("bindsmith: no display to show the window on; start it in a desktop"
                          " session, where DISPLAY or WAYLAND_DISPLAY is set");
}

std::optional<int> answerCommandLine(int argc, char* argv[], QString& fileToOpen)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine line = readCommandLine(arguments);
    write(stdout, line.standardOutput);
    write(stderr, line.standardError);
    if (line.exitStatus)
        return line.exitStatus;
    fileToOpen = line.fileToOpen;
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Windows and macOS always have their one window system.
    if (!canShowWindows(DisplayEnvironment::current(), line.platform, line.display)) {
        write(stderr, noDisplayMessage() + u'\n');
        return 1;
    }
#endif
    return std::nullopt;
}

} // namespace bindsmith
