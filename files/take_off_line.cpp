#include "take_off_line.h"

#include "config_file.h"
#include "console_script.h"
#include "game_keys.h"
#include "next_start_folder.h"

namespace bindsmith {
namespace {

struct LineSpan {
    qsizetype start = 0;
    qsizetype end = 0; // past the line's line feed, if it has one
};

std::optional<LineSpan> lineSpan(QByteArrayView bytes, std::size_t line)
{
    if (line == 0)
        return std::nullopt;
    // Nothing after a NUL byte is read, so no line there is the console's.
    const qsizetype nul = bytes.indexOf('\0');
    const qsizetype read = nul < 0 ? bytes.size() : nul;
    qsizetype start = 0;
    for (std::size_t at = 1; at < line; ++at) {
        const qsizetype feed = bytes.first(read).indexOf('\n', start);
        if (feed < 0)
            return std::nullopt;
        start = feed + 1;
    }
    if (start >= read)
        return std::nullopt;
    const qsizetype feed = bytes.first(read).indexOf('\n', start);
    return LineSpan{start, feed < 0 ? read : feed + 1};
}

} // namespace

std::optional<QByteArray> withoutLine(QByteArrayView bytes, std::size_t line)
{
    const auto span = lineSpan(bytes, line);
    if (!span)
        return std::nullopt;
    QByteArray without;
    without.reserve(bytes.size() - (span->end - span->start));
    without.append(bytes.first(span->start));
    without.append(bytes.sliced(span->end));
    return without;
}

bool lineSetsKey(QByteArrayView bytes, std::size_t line, std::string_view key)
{
    const auto span = lineSpan(bytes, line);
    const auto wanted = gameKeyName(key);
    if (!span || !wanted)
        return false;
    const std::string_view text(bytes.data() + span->start, std::size_t(span->end - span->start));
    std::vector<ConsoleCommand> commands;
    appendConsoleCommands(text, line, commands);
    for (const ConsoleCommand& command : commands) {
        if (command.words.size() < 2)
            continue;
        const std::string_view name = command.words[0].text;
        if (!sameConsoleName(name, "bind") && !sameConsoleName(name, "unbind"))
            continue;
        const auto bound = gameKeyName(command.words[1].text);
        if (bound && bound->data() == wanted->data())
            return true;
    }
    return false;
}

TakeOffResult takeOffLine(BackupStore& store, const QString& path, std::size_t line,
                          std::string_view key, const NoCopyQuestion& ask, const ByteWriter& writer)
{
    const ReadResult read = readConfigFile(path, kLargestChainFile, kLargestChainFile);
    if (read.failure)
        return {TakeOffOutcome::Failed, read.failure};
    if (!lineSetsKey(read.bytes, line, key))
        return {TakeOffOutcome::LineChanged, std::nullopt};
    const std::optional<QByteArray> without = withoutLine(read.bytes, line);
    if (!without)
        return {TakeOffOutcome::LineChanged, std::nullopt};
    if (const std::optional<QString> reason = store.keep(path, read.bytes)) {
        if (!ask || !ask(path, *reason))
            return {TakeOffOutcome::Declined, std::nullopt};
    }
    if (const std::optional<FileFailure> failure = writeConfigFile(path, *without, writer))
        return {TakeOffOutcome::Failed, failure};
    return {};
}

} // namespace bindsmith
