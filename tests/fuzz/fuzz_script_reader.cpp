// Any bytes read as a script. The console's reading keeps its shape: every
// command has words, no more than the console keeps, and is no longer than
// its longest; each word a slice of the text within one line, before any
// NUL; an unquoted word is never empty and holds no blank. Reading sets each
// control at most once. And the controls read, written into a script and
// read again, come back the same, unless a text read is one the script
// cannot carry as it stands (consoleWordText leaves something out) or the
// script written binds one key to two commands.
#include "console_script.h"
#include "console_text.h"
#include "generator.h"
#include "script_order.h"
#include "script_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>

using namespace bindsmith;

namespace {

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_script_reader: %s\n", what);
        std::abort();
    }
}

// Controls in memory: what reading sets, what generating reads.
class Controls final : public ControlReader, public ControlWriter {
public:
    std::map<std::string, std::string, std::less<>> texts;
    std::map<std::string, bool, std::less<>> ticks;
    std::multiset<std::string, std::less<>> written;

    std::string text(std::string_view control) const override
    {
        const auto found = texts.find(control);
        return found == texts.end() ? std::string() : found->second;
    }
    bool isTicked(std::string_view checkBox) const override
    {
        const auto found = ticks.find(checkBox);
        return found != ticks.end() && found->second;
    }
    void setText(std::string_view control, std::string_view value) override
    {
        texts[std::string(control)] = std::string(value);
        written.emplace(control);
    }
    void setTicked(std::string_view checkBox, bool ticked) override
    {
        ticks[std::string(checkBox)] = ticked;
        written.emplace(checkBox);
    }
};

class Script final : public LineSink {
public:
    std::string text;
    void clear() override { text.clear(); }
    void appendLine(std::string_view line) override
    {
        text += line;
        text += "\r\n";
    }
};

void checkCommands(std::string_view text)
{
    std::size_t lastLine = 0;
    for (const ConsoleCommand& command : readConsoleCommands(text)) {
        require(!command.words.empty(), "a command without words");
        require(command.words.size() <= kMostConsoleWords, "more words than the console keeps");
        require(command.text.size() <= kLongestConsoleCommand,
                "a command longer than the console's");
        require(command.line >= lastLine && command.line >= 1, "commands out of line order");
        lastLine = command.line;
        for (const ConsoleWord& word : command.words) {
            require(word.text.data() >= text.data()
                        && word.text.data() + word.text.size() <= text.data() + text.size(),
                    "a word outside the text");
            require(word.text.find_first_of(std::string_view("\n\0", 2)) == std::string_view::npos,
                    "a word across a line end or a NUL");
            require(word.text.size() < kTooLongConsoleWord, "a word the console does not keep");
            if (!word.quoted)
                require(
                    !word.text.empty()
                        && std::ranges::none_of(
                            word.text, [](char c) { return static_cast<unsigned char>(c) <= ' '; }),
                    "an unquoted word empty or with a blank");
        }
    }
}

// A text read that the script cannot carry as it stands: with a double
// quote, a control character, or longer than a console word.
bool anyTextTheScriptCannotCarry(const Controls& controls)
{
    for (const auto& [control, text] : controls.texts) {
        if (consoleWordText(text) != text)
            return true;
    }
    return false;
}

// Whether the script binds a key to one command and then, further down, to
// another: the game ends with the later bind, and reading gives the key only
// to the box of that one, so the first box cannot read back what it wrote
// (the window marks such a clash at the box).
bool bindsAKeyTwice(std::string_view script)
{
    std::map<std::string, std::string, std::less<>> lastBind;
    for (const ConsoleCommand& command : readConsoleCommands(script)) {
        if (command.words.size() < 3 || !sameConsoleName(command.words[0].text, "bind"))
            continue;
        std::string key(command.words[1].text);
        std::ranges::transform(key, key.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        const std::string bound = joinedWords(command.words, 2);
        const auto [found, isNew] = lastBind.try_emplace(key, bound);
        if (!isNew && found->second != bound)
            return true;
    }
    return false;
}

bool sameControls(const Controls& a, const Controls& b)
{
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (row.form == ScriptLine::Form::EitherOr) {
                if (a.isTicked(row.control) != b.isTicked(row.control))
                    return false;
            } else if (row.form != ScriptLine::Form::Fixed
                       && a.text(row.control) != b.text(row.control)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkCommands(text);

    Controls read;
    const ScriptReading reading = readScript(text, read);
    const std::set<std::string, std::less<>> distinct(read.written.begin(), read.written.end());
    require(distinct.size() == read.written.size(), "a control set twice");
    require(read.written.size() == reading.set.size(), "a control set but not reported");
    if (reading.set.empty() || anyTextTheScriptCannotCarry(read))
        return 0;

    Script script;
    generate(read, script);
    if (bindsAKeyTwice(script.text))
        return 0;
    Controls again;
    readScript(script.text, again);
    require(sameControls(read, again), "controls read from a script changed on a second reading");
    return 0;
}
