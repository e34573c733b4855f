#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace bindsmith {

// The lines that make the game run a script at every start, in the game
// folder's userconfig.cfg (config.cfg, which the game rewrites when it quits,
// runs it last): one that runs the script, and one after it that says so in
// the console. They carry a comment of the program's own, so that they are
// found again byte for byte, and nothing else is ever taken for them.
//
// Every function here works on the file's bytes as they are: its encoding and
// its line ends are left alone. `scriptFile` is the script's file name
// ("name.cfg") as bytes the game opens it by.

// Why the game's exec cannot run a script of that file name, or why a line
// running it would not stand on its own.
enum class ExecNameFault {
    Backslash,    // the game refuses it as an invalid path
    Colon,        // the same
    Tilde,        // the same
    TwoFullStops, // "..", the same
    LeadingSlash, // the same
    DoubleQuote,  // would end the quoted name early
    Semicolon,    // would end the command early
    Control,      // a control character breaks or ends the line
    FullStop,     // a full stop before ".cfg": exec takes the extension from
                  // the first one, and refuses any but "cfg" and "rc"
};

struct ExecNameProblem {
    ExecNameFault fault;
    std::string character; // the character as written ("..", "\\", a code)
};

// What stops the game's exec running the script file, if anything.
std::optional<ExecNameProblem> execNameProblem(std::string_view scriptFile);

// The two lines ticking adds, without their line ends.
std::string startupExecLine(std::string_view scriptFile);
std::string startupEchoLine(std::string_view scriptFile);

// Why the game would not read a file to its end, so that lines added at its
// end would never run: exec hands the file on as a C string, and reads
// nothing after its first NUL byte.
enum class UnreadFault {
    Utf16,   // UTF-16 (found by its byte order mark), whose letters hold NULs
    NulByte, // a NUL byte
};

struct UnreadEnd {
    UnreadFault fault;
    std::size_t at; // the first NUL byte, counted from 0
};

// Where the game stops reading the file before its end, if it does.
std::optional<UnreadEnd> gameStopsReading(std::string_view file);

// What a userconfig.cfg holds for a script: the program's own lines, and a
// line the player wrote that runs it (in any letter case, quoted or not).
// Only what the game reads counts: nothing after a NUL byte, and a line runs
// the script only when exec has the script's name as its one word, as exec
// runs nothing when given more.
struct StartupLines {
    bool own = false;
    bool playersOwn = false;
    bool runsScript() const { return own || playersOwn; }
};

StartupLines startupLinesIn(std::string_view file, std::string_view scriptFile);

// What to add after the file's bytes: the program's two lines, in the file's
// own line end (CR LF in a file that has none). A last line without a line
// end gets one first; then the added lines end without one, which tells the
// removal to take that line end away again. `madeNow` is true when the file
// did not exist: its lines then end with a line end. Nothing for a file that
// already runs the script.
std::string startupLinesToAdd(std::string_view file, std::string_view scriptFile, bool madeNow);
// The same, with what startupLinesIn() found in the file, for a caller that
// looked already: a file of megabytes is read through once.
std::string startupLinesToAdd(std::string_view file, std::string_view scriptFile, bool madeNow,
                              const StartupLines& linesIn);

struct StartupRemoval {
    std::string file;
    // The file held nothing but lines ticking wrote into a file it made: it
    // is to go, as it was not there before.
    bool madeByTicking = false;
};

// The file without the program's lines for the script: byte for byte what it
// was before they were added. Lines the player wrote stay.
StartupRemoval withoutStartupLines(std::string_view file, std::string_view scriptFile);

} // namespace bindsmith
