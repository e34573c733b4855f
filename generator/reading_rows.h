#pragma once

#include "console_script.h"
#include "line_frame.h"
#include "script_line.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace bindsmith::reading {

// A control the tables can set, once each, in the order they first name it.
struct Control {
    std::string_view name;
    bool isCheckBox = false;
};

// A row that reads its control from a script.
struct Row {
    const ScriptLine* line = nullptr;
    std::size_t control = 0;              // its place in Rows::controls
    std::optional<LineFrame> frame;       // bind, value and framed rows
    std::optional<LineFrame> quotedFrame; // framed rows, their text quoted
    std::vector<ConsoleWord> whenTicked;  // either/or rows
    std::vector<ConsoleWord> whenUnticked;
    bool firstLineCounts = false; // either/or rows whose setting the script writes again
};

// Rows by the first byte of their frame, letter case folded, so that a
// command is held only against the few frames it could be in.
class FrameIndex {
public:
    void add(const Row& row);
    const std::vector<const Row*>& candidates(std::string_view line) const;

private:
    std::array<std::vector<const Row*>, 257> buckets_; // the last: the empty line
};

struct Colour {
    std::string_view name;
    std::vector<ConsoleWord> words;
};

// The section tables as reading needs them, by how a command is matched to a
// row: as a whole command (value and framed rows), as a bind, or as a command of
// fixed words (either/or and colour rows). Fixed lines set nothing. Besides
// the lines the script writes, the settings rows hold the game's own names
// for the same settings (gameSpellings), which only reading knows.
class Rows {
public:
    Rows();
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;

    std::vector<Control> controls;
    std::vector<Row> wholeLines;
    std::vector<Row> binds;
    std::vector<Row> settings;
    FrameIndex wholeLineFrames;
    std::vector<Colour> colours;

private:
    std::vector<Row>* rowsOf(ScriptLine::Form form);
    Row prepared(const ScriptLine& line);
};

// Either/or lines the script never writes: the names the game itself and
// hand-written configs give the User page's settings.
std::span<const ScriptLine> gameSpellings();

// Built once, on first use.
const Rows& rows();

// The words of a command written as text, such as an either/or line.
std::vector<ConsoleWord> wordsOf(std::string_view command);

} // namespace bindsmith::reading
