#pragma once

#include "control_io.h"
#include "key_names.h"
#include "script_order.h"
#include "standard_values.h"

#include <algorithm>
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
                reader.texts[std::string(value.control)] = value.text;
            else if (value.ticked)
                reader.ticked.emplace(value.control);
        }
        return reader;
    }
};

// Sets the controls of a MapReader as reading a script sets a window's, and
// records each call in order: "Edit4=2.5" for a text, "CheckBox3: ticked" or
// "CheckBox3: unticked" for a check box.
class MapWriter final : public ControlWriter {
public:
    std::vector<std::string> calls;

    explicit MapWriter(MapReader& controls)
        : controls_(controls)
    {
    }

    void setText(std::string_view control, std::string_view text) override
    {
        controls_.texts[std::string(control)] = std::string(text);
        calls.push_back(std::string(control) + "=" + std::string(text));
    }

    void setTicked(std::string_view checkBox, bool ticked) override
    {
        if (ticked)
            controls_.ticked.emplace(checkBox);
        else
            controls_.ticked.erase(std::string(checkBox));
        calls.push_back(std::string(checkBox) + (ticked ? ": ticked" : ": unticked"));
    }

private:
    MapReader& controls_;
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

// The key a fixed line such as `bind "1" "slot1"` binds, or nothing.
inline std::string_view keyOfFixedBind(const ScriptLine& row)
{
    constexpr std::string_view kBind = "bind ";
    if (row.form != ScriptLine::Form::Fixed || !row.text.starts_with(kBind))
        return {};
    std::string_view rest = row.text.substr(kBind.size());
    const bool quoted = rest.starts_with('"');
    if (quoted)
        rest.remove_prefix(1);
    return rest.substr(0, rest.find(quoted ? '"' : ' '));
}

// A letter key of the boxes' list that the script of the standard set leaves
// alone: no box of the standard set chooses it and no fixed line binds it.
// Taken from the tables, so that a new row's standard key never turns a
// test's "free" key into a bound one.
inline std::string keyNoBoxUses()
{
    std::set<std::string_view, std::less<>> used;
    for (const StandardValue& value : standardValues())
        used.insert(value.text);
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section)
            used.insert(keyOfFixedBind(row));
    }
    const std::span<const std::string_view> keys = listedKeyNames();
    const auto free = std::find_if(keys.begin(), keys.end(), [&used](std::string_view key) {
        return key.size() == 1 && key.front() >= 'a' && key.front() <= 'z' && !used.contains(key);
    });
    return free == keys.end() ? std::string() : std::string(*free);
}

} // namespace bindsmith::testing
