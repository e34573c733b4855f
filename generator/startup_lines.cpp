#include "startup_lines.h"

#include "console_script.h"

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

std::vector<FileLine> fileLines(std::string_view file)
{
    std::vector<FileLine> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        const std::size_t feed = file.find('\n', start);
        if (feed == std::string_view::npos) {
            lines.push_back({file.substr(start), {}});
            break;
        }
        const bool carriageReturn = feed > start && file[feed - 1] == '\r';
        const std::size_t contentEnd = carriageReturn ? feed - 1 : feed;
        lines.push_back({file.substr(start, contentEnd - start),
                         file.substr(contentEnd, feed + 1 - contentEnd)});
        start = feed + 1;
    }
    return lines;
}

// The file's own line end: that of its first line; CR LF when it has none.
std::string_view lineEndOf(const std::vector<FileLine>& lines)
{
    for (const FileLine& line : lines) {
        if (!line.end.empty())
            return line.end;
    }
    return "\r\n";
}

bool isOwnLine(std::string_view content, std::string_view scriptFile)
{
    return content == startupExecLine(scriptFile) || content == startupEchoLine(scriptFile);
}

// Whether a line the player wrote runs the script as the console reads it.
bool runsScript(std::string_view content, std::string_view scriptFile)
{
    std::vector<ConsoleCommand> commands;
    appendConsoleCommands(content, 1, commands);
    for (const ConsoleCommand& command : commands) {
        if (command.words.size() >= 2 && sameConsoleName(command.words[0].text, "exec")
            && sameConsoleName(command.words[1].text, scriptFile))
            return true;
    }
    return false;
}

} // namespace

std::optional<ExecNameProblem> execNameProblem(std::string_view scriptFile)
{
    if (!scriptFile.empty() && scriptFile.front() == '/')
        return ExecNameProblem{ExecNameFault::LeadingSlash, "/"};
    for (std::size_t at = 0; at < scriptFile.size(); ++at) {
        const auto byte = static_cast<unsigned char>(scriptFile[at]);
        switch (byte) {
        case '\\':
            return ExecNameProblem{ExecNameFault::Backslash, "\\"};
        case ':':
            return ExecNameProblem{ExecNameFault::Colon, ":"};
        case '~':
            return ExecNameProblem{ExecNameFault::Tilde, "~"};
        case '"':
            return ExecNameProblem{ExecNameFault::DoubleQuote, "\""};
        case ';':
            return ExecNameProblem{ExecNameFault::Semicolon, ";"};
        default:
            break;
        }
        if (byte == '.' && at + 1 < scriptFile.size() && scriptFile[at + 1] == '.')
            return ExecNameProblem{ExecNameFault::TwoFullStops, ".."};
        if (byte < 0x20 || byte == 0x7f) {
            constexpr char kHex[] = "0123456789ABCDEF";
            return ExecNameProblem{
                ExecNameFault::Control,
                std::string{'U', '+', '0', '0', kHex[byte >> 4], kHex[byte & 15]}};
        }
    }
    return std::nullopt;
}

std::string startupExecLine(std::string_view scriptFile)
{
    std::string line = "exec \"";
    line += scriptFile;
    line += '"';
    line += kOwnMark;
    return line;
}

std::string startupEchoLine(std::string_view scriptFile)
{
    std::string line = "echo \"Bindsmith: ";
    line += scriptFile;
    line += " was run\"";
    line += kOwnMark;
    return line;
}

StartupLines startupLinesIn(std::string_view file, std::string_view scriptFile)
{
    StartupLines found;
    for (const FileLine& line : fileLines(file)) {
        if (line.content == startupExecLine(scriptFile))
            found.own = true;
        else if (!isOwnLine(line.content, scriptFile) && runsScript(line.content, scriptFile))
            found.playersOwn = true;
    }
    return found;
}

std::string withStartupLines(std::string_view file, std::string_view scriptFile, bool madeNow)
{
    const std::vector<FileLine> lines = fileLines(file);
    if (startupLinesIn(file, scriptFile).runsScript())
        return std::string(file);
    const std::string_view end = lineEndOf(lines);
    // A file with no lines at all counts as one whose last line has no line
    // end, so that the removal gives back the empty file, not no file.
    const bool endsOpen = madeNow ? false : lines.empty() || lines.back().end.empty();
    std::string written(file);
    if (!lines.empty() && lines.back().end.empty())
        written += end;
    written += startupExecLine(scriptFile);
    written += end;
    written += startupEchoLine(scriptFile);
    if (!endsOpen)
        written += end;
    return written;
}

StartupRemoval withoutStartupLines(std::string_view file, std::string_view scriptFile)
{
    const std::vector<FileLine> lines = fileLines(file);
    StartupRemoval removal;
    bool removedOpenLast = false;
    bool removedAny = false;
    for (const FileLine& line : lines) {
        if (isOwnLine(line.content, scriptFile)) {
            removedAny = true;
            removedOpenLast = line.end.empty();
            continue;
        }
        removal.file += line.content;
        removal.file += line.end;
    }
    if (removedOpenLast) {
        // Ticking gave the last line its line end: it goes again.
        if (removal.file.ends_with("\r\n"))
            removal.file.resize(removal.file.size() - 2);
        else if (removal.file.ends_with('\n'))
            removal.file.pop_back();
    }
    removal.madeByTicking = removedAny && !removedOpenLast && removal.file.empty();
    return removal;
}

} // namespace bindsmith
