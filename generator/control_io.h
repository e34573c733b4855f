#pragma once

#include <string>
#include <string_view>

namespace bindsmith {

// Where the generator reads the player's choices: the text of a key box or
// edit field, and whether a check box is ticked, each by the control's name.
class ControlReader {
public:
    virtual ~ControlReader() = default;
    virtual std::string text(std::string_view control) const = 0;
    virtual bool isTicked(std::string_view checkBox) const = 0;
};

// Where the generator writes the script: it only ever empties the whole text
// and appends one line (without its line end) at the bottom.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void clear() = 0;
    virtual void appendLine(std::string_view line) = 0;
};

// Where reading a script puts what it found: the text of a key box or edit
// field, and the tick of a check box, by the same names the tables use.
class ControlWriter {
public:
    virtual ~ControlWriter() = default;
    virtual void setText(std::string_view control, std::string_view text) = 0;
    virtual void setTicked(std::string_view checkBox, bool ticked) = 0;
};

} // namespace bindsmith
