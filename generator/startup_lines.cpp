#include "startup_lines.h"

#include "console_script.h"

#include <algorithm>
#include <vector>

namespace bindsmith {
namespace {

// What marks a line as the program's own. It holds no double quote, so the
// console's counting of quotes over the whole line is left as it was.
constexpr std::string_view kOwnMark = " // Bindsmith: Run at every game start";

// One line of a file as the console cuts it: up to a line feed, which alone
// ends a line (a carriage return before it is a blank of the line).
struct FileLine {
    std::string_view content; // without the line end
    std::string_view end;     // "\r\n", "\n", or empty for a last line without one
};

// Hands each line of the file to `each`, in order, without keeping them.
template <typename Each>
void forEachLine(std::string_view file, Each&& each)
{
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t feed = file.find('\n', start);
        if (feed == std::string_view::npos) {
            each(FileLine{file.substr(start), {}});
            return;
        }
        const bool carriageReturn = feed > start && file[feed - 1] == '\r';
        const std::size_t contentEnd = carriageReturn ? feed - 1 : feed;
        each(FileLine{file.substr(start, contentEnd - start),
                      file.substr(contentEnd, feed + 1 - contentEnd)});
        start = feed + 1;
    }
}

// The last line of the file, and the line end of its first line.
struct FileShape {
    std::optional<FileLine> last;
    std::string_view firstEnd;
};

FileShape shapeOf(std::string_view file)
{
    FileShape shape;
    const std::size_t feed = file.find('\n');
    if (feed != std::string_view::npos)
        shape.firstEnd = feed > 0 && file[feed - 1] == '\r' ? "\r\n" : "\n";
    if (file.empty())
        return shape;
    if (file.back() != '\n') {
        const std::size_t previous = file.rfind('\n');
        shape.last
            = FileLine{previous == std::string_view::npos ? file : file.substr(previous + 1), {}};
    } else {
        shape.last = FileLine{{}, file.ends_with("\r\n") ? "\r\n" : "\n"};
    }
    return shape;
}

// The program's two lines for one script, made once for a whole file.
struct OwnLines {
    std::string exec;
    std::string echo;
    explicit OwnLines(std::string_view scriptFile)
        : exec(startupExecLine(scriptFile))
        , echo(startupEchoLine(scriptFile))
    {
    }
    bool holds(std::string_view content) const { return content == exec || content == echo; }
};

// Whether the text holds "exec" in any letter case: a line without it runs
// no script, and most lines of a file are passed over so, unread.
bool mentionsExec(std::string_view content)
{
    constexpr std::string_view kExec = "exec";
    if (content.find('x') == std::string_view::npos && content.find('X') == std::string_view::npos)
        return false;
    for (std::size_t at = 0; at + kExec.size() <= content.size(); ++at) {
        if ((content[at] | 0x20) == 'e' && sameConsoleName(content.substr(at, kExec.size()), kExec))
            return true;
    }
    return false;
}

// Whether a line the player wrote runs the script as the console reads it.
bool runsScript(std::string_view content, std::string_view scriptFile)
{
    if (!mentionsExec(content))
        return false;
    std::vector<ConsoleCommand> commands;
    appendConsoleCommands(content, 1, commands);
    // exec runs a file only when its name is its one word: given more, it
    // prints how it is used and runs nothing.
    for (const ConsoleCommand& command : commands) {
        if (command.words.size() == 2 && sameConsoleName(command.words[0].text, "exec")
            && sameConsoleName(command.words[1].text, scriptFile))
            return true;
    }
    return false;
}

// How each of the console's path refusals is told.
struct ExecPathCase {
    ExecPathFault path;
    ExecNameFault name;
    std::string_view character;
};

} // namespace

std::optional<ExecNameProblem> execNameProblem(std::string_view scriptFile)
{
    // The console's own refusals (console_script.h), beside what would break
    // the line, whichever comes first in the name.
    std::optional<ExecNameProblem> problem;
    std::size_t problemAt = scriptFile.size();
    if (const auto refusal = execPathRefusal(scriptFile)) {
        static constexpr ExecPathCase pathCases[] = {
            {ExecPathFault::Backslash, ExecNameFault::Backslash, "\\"},
            {ExecPathFault::Colon, ExecNameFault::Colon, ":"},
            {ExecPathFault::Tilde, ExecNameFault::Tilde, "~"},
            {ExecPathFault::TwoFullStops, ExecNameFault::TwoFullStops, ".."},
            {ExecPathFault::LeadingSlash, ExecNameFault::LeadingSlash, "/"},
        };
        const auto& found = *std::ranges::find(pathCases, refusal->fault, &ExecPathCase::path);
        problem = ExecNameProblem{found.name, std::string(found.character)};
        problemAt = refusal->at;
    }
    for (std::size_t at = 0; at < problemAt; ++at) {
        const auto byte = static_cast<unsigned char>(scriptFile[at]);
        if (byte == '"')
            return ExecNameProblem{ExecNameFault::DoubleQuote, "\""};
        if (byte == ';')
            return ExecNameProblem{ExecNameFault::Semicolon, ";"};
        if (byte < 0x20 || byte == 0x7f) {
            constexpr char kHex[] = "0123456789ABCDEF";
            return ExecNameProblem{
                ExecNameFault::Control,
                std::string{'U', '+', '0', '0', kHex[byte >> 4], kHex[byte & 15]}};
        }
    }
    if (problem)
        return problem;
    const std::string_view extension = execExtension(scriptFile);
    if (!sameConsoleName(extension, "cfg") && !sameConsoleName(extension, "rc"))
        return ExecNameProblem{ExecNameFault::FullStop, std::string(extension)};
    return std::nullopt;
}

std::optional<UnreadEnd> gameStopsReading(std::string_view file)
{
    const std::size_t nul = file.find('\0');
    if (nul == std::string_view::npos)
        return std::nullopt;
    const bool utf16 = file.starts_with("\xFF\xFE") || file.starts_with("\xFE\xFF");
    return UnreadEnd{utf16 ? UnreadFault::Utf16 : UnreadFault::NulByte, nul};
}

namespace {

// A line of the program's own: the script's file name between two pieces,
// and the mark.
std::string ownLine(std::string_view before, std::string_view scriptFile, std::string_view after)
{
    std::string line;
    line.append(before).append(scriptFile).append(after).append(kOwnMark);
    return line;
}

} // namespace

std::string startupExecLine(std::string_view scriptFile)
{
    return ownLine("exec \"", scriptFile, "\"");
}

std::string startupEchoLine(std::string_view scriptFile)
{
    return ownLine("echo \"Bindsmith: ", scriptFile, " was run\"");
}

StartupLines startupLinesIn(std::string_view whole, std::string_view scriptFile)
{
    // The game reads the file up to its first NUL, as consoleLines() does.
    const std::string_view file = whole.substr(0, whole.find('\0'));
    // Only a line that holds an x or an X can run a script: such lines are
    // found by a plain search for each letter in turn and read once a letter
    // (a line holding both, twice), so that the many lines of settings and
    // comments a large file holds are passed over unread.
    StartupLines found;
    const OwnLines own(scriptFile);
    std::size_t lastLine = std::string_view::npos;
    const auto readLineAt = [&](std::size_t at) {
        const std::size_t feed = at == 0 ? std::string_view::npos : file.rfind('\n', at - 1);
        const std::size_t start = feed == std::string_view::npos ? 0 : feed + 1;
        if (start == lastLine)
            return;
        lastLine = start;
        std::size_t end = file.find('\n', start);
        if (end == std::string_view::npos)
            end = file.size();
        else if (end > start && file[end - 1] == '\r')
            --end;
        const std::string_view content = file.substr(start, end - start);
        if (content == own.exec)
            found.own = true;
        else if (!own.holds(content) && runsScript(content, scriptFile))
            found.playersOwn = true;
    };
    for (const char letter : {'x', 'X'}) {
        lastLine = std::string_view::npos;
        for (std::size_t at = file.find(letter); at != std::string_view::npos;
             at = file.find(letter, at + 1))
            readLineAt(at);
    }
    return found;
}

std::string startupLinesToAdd(std::string_view file, std::string_view scriptFile, bool madeNow)
{
    return startupLinesToAdd(file, scriptFile, madeNow, startupLinesIn(file, scriptFile));
}

std::string startupLinesToAdd(std::string_view file, std::string_view scriptFile, bool madeNow,
                              const StartupLines& linesIn)
{
    if (linesIn.runsScript())
        return {};
    const FileShape shape = shapeOf(file);
    // The file's own line end: that of its first line; CR LF when it has none.
    const std::string_view end = shape.firstEnd.empty() ? "\r\n" : shape.firstEnd;
    // A file with no lines at all counts as one whose last line has no line
    // end, so that the removal gives back the empty file, not no file.
    const bool lastIsOpen = shape.last && shape.last->end.empty();
    const bool endsOpen = !madeNow && (!shape.last || lastIsOpen);
    std::string added;
    if (lastIsOpen)
        added += end;
    added += startupExecLine(scriptFile);
    added += end;
    added += startupEchoLine(scriptFile);
    if (!endsOpen)
        added += end;
    return added;
}

StartupRemoval withoutStartupLines(std::string_view file, std::string_view scriptFile)
{
    StartupRemoval removal;
    removal.file.reserve(file.size());
    const OwnLines own(scriptFile);
    bool removedOpenLast = false;
    bool removedAny = false;
    // The line end ticking put after the exec line is the one it gave the
    // last line before it.
    std::size_t addedEnd = 0;
    forEachLine(file, [&](const FileLine& line) {
        if (own.holds(line.content)) {
            removedAny = true;
            removedOpenLast = line.end.empty();
            if (line.content == own.exec)
                addedEnd = line.end.size();
            return;
        }
        removal.file += line.content;
        removal.file += line.end;
    });
    if (removedOpenLast && removal.file.ends_with('\n')) {
        // Ticking gave the last line its line end: it goes again, and only
        // it. A line ending in a lone CR before a CR LF added keeps its CR.
        if (addedEnd == 0)
            addedEnd = removal.file.ends_with("\r\n") ? 2 : 1;
        removal.file.resize(removal.file.size() - std::min(addedEnd, removal.file.size()));
    }
    removal.madeByTicking = removedAny && !removedOpenLast && removal.file.empty();
    return removal;
}

} // namespace bindsmith
