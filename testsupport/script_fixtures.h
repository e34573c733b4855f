#pragma once

#include "script_source.h"
#include "standard_values.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace bindsmith::testing {

// Control values held in memory, as a window would hold them. Records the
// names it was asked for.
class MapReader final : public ControlReader {
public:
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> ticked;
    mutable std::set<std::string, std::less<>> textsRead;
    mutable std::set<std::string, std::less<>> ticksRead;

    std::string text(std::string_view control) const override
    {
        textsRead.emplace(control);
        const auto found = texts.find(control);
        return found == texts.end() ? std::string() : found->second;
    }

    bool isTicked(std::string_view checkBox) const override
    {
        ticksRead.emplace(checkBox);
        return ticked.find(checkBox) != ticked.end();
    }

    // The controls as the built-in standard set leaves them.
    static MapReader standard()
    {
        MapReader reader;
        for (const StandardValue& value : standardValues()) {
            if (value.kind == StandardValue::Kind::Text)
                reader.texts[value.control] = value.text;
            else if (value.ticked)
                reader.ticked.insert(value.control);
        }
        return reader;
    }
};

// Lines as the generator wrote them, and how often the script was emptied.
class LineCollector final : public LineSink {
public:
    std::vector<std::string> lines;
    int clears = 0;

    void clear() override
    {
        lines.clear();
        ++clears;
    }
    void appendLine(std::string_view line) override { lines.emplace_back(line); }

    // The script as a saved file holds it: CR LF after every line.
    std::string fileText() const
    {
        std::string text;
        for (const std::string& line : lines) {
            text += line;
            text += "\r\n";
        }
        return text;
    }

    bool contains(std::string_view line) const
    {
        for (const std::string& each : lines) {
            if (each == line)
                return true;
        }
        return false;
    }
};

} // namespace bindsmith::testing
