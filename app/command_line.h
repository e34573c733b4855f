#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace bindsmith {

// What the command line asks for, read before the toolkit is started.
struct CommandLine {
    // Set when the program ends here instead of opening its window: 0 after
    // --help or --version, 2 after a mistake.
    std::optional<int> exitStatus;
    QString standardOutput;
    QString standardError;
    // The toolkit's -platform and -display options, which decide whether a
    // window can be shown; empty when not given.
    QString platform;
    QString display;
    // The script to open in the editor, as an absolute path; empty when the
    // command line names none.
    QString fileToOpen;
};

// Reads the program's arguments, its own name first. Besides --help and
// --version it accepts the toolkit's own options, which QApplication takes
// from the same arguments later, and one argument: a script, named *.cfg, as
// a file manager passes it.
CommandLine readCommandLine(const QStringList& arguments);

// The variables of the environment that decide where the toolkit opens its
// windows.
struct DisplayEnvironment {
    QString platform;       // QT_QPA_PLATFORM
    QString x11Display;     // DISPLAY
    QString waylandDisplay; // WAYLAND_DISPLAY
    QString runtimeDir;     // XDG_RUNTIME_DIR, which holds Wayland's default socket

    static DisplayEnvironment current();
};

// Whether the toolkit has somewhere to show a window: an X or Wayland display
// for those platforms, or a platform that needs none (offscreen, for one).
// platformOption and displayOption are the toolkit's command-line options,
// which win over the environment.
bool canShowWindows(const DisplayEnvironment& environment, const QString& platformOption = {},
                    const QString& displayOption = {});

// The one line said when there is no display.
QString noDisplayMessage();

// Answers the command line and checks for a display before QApplication is
// created, which would abort without one. Returns the exit status when the
// program is to end without opening its window, nothing when it is to start,
// with fileToOpen set to the script the command line names, if any.
std::optional<int> answerCommandLine(int argc, char* argv[], QString& fileToOpen);

} // namespace bindsmith
