#include "game_setting_warnings.h"

#include "blank_words.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

namespace bindsmith {
namespace {

constexpr OnlineValue onlineValues[] = {
    {"rate", "100000"}, {"cl_updaterate", "101"}, {"cl_cmdrate", "105"},
    {"fps_max", "100"}, {"ex_interp", "0.01"},
};

// The shortest text that reads back as the float.
std::string floatText(float value)
{
    std::array<char, 64> room{};
    const auto [end, error] = std::to_chars(room.data(), room.data() + room.size(), value);
    return error == std::errc() ? std::string(room.data(), end) : std::string();
}

// What is odd about a value of the setting's kind, if anything, and what the
// game reads it as.
std::optional<GameSettingWarning> oddValue(std::size_t at, const GameSetting& setting,
                                           std::string_view value)
{
    using Reason = GameSettingWarning::Reason;
    switch (setting.kind) {
    case GameValueKind::Number: {
        const GameNumberReading reading = readGameNumber(value);
        if (!reading.digits)
            return GameSettingWarning{at, Reason::NotANumber};
        if (std::isinf(reading.value))
            return GameSettingWarning{at, Reason::TooLarge};
        if (!reading.whole)
            return GameSettingWarning{at, Reason::ReadAs, floatText(reading.value)};
        return std::nullopt;
    }
    case GameValueKind::Colour: {
        // Three numbers parted by blanks, each a channel of 0..255.
        const std::vector<std::string_view> words = blankSeparatedWords(value);
        if (words.size() != 3)
            return GameSettingWarning{at, Reason::NotANumber};
        bool odd = false;
        std::string reads;
        for (const std::string_view word : words) {
            const GameNumberReading reading = readGameNumber(word);
            if (!reading.digits)
                return GameSettingWarning{at, Reason::NotANumber};
            const int channel = gameColourChannel(reading);
            odd = odd || !reading.whole || double(channel) != double(reading.value);
            reads += (reads.empty() ? "" : " ") + std::to_string(channel);
        }
        if (odd)
            return GameSettingWarning{at, Reason::ReadAs, reads};
        return std::nullopt;
    }
    case GameValueKind::Word:
        break;
    }
    return std::nullopt;
}

// The places of the settings the warnings compare, found once.
struct Compared {
    std::size_t fpsMax = *gameSettingIndex("fps_max");
    std::size_t fpsOverride = *gameSettingIndex("fps_override");
    std::size_t cmdRate = *gameSettingIndex("cl_cmdrate");
    std::size_t updateRate = *gameSettingIndex("cl_updaterate");
    std::size_t model = *gameSettingIndex("model");
};

} // namespace

GameNumberReading readGameNumber(std::string_view text)
{
    GameNumberReading reading;
    std::size_t at = 0;
    if (at < text.size() && text[at] == '-')
        ++at;
    const std::size_t start = at;
    bool point = false;
    bool nonZero = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            reading.digits = true;
            nonZero = nonZero || (c != '0' && !point);
        } else {
            break;
        }
    }
    reading.whole = reading.digits && at == text.size();
    if (!reading.digits)
        return reading;
    // The digits read, converted at once: a number of any length, however
    // many digits, comes out as the nearest double, or out of range.
    const std::string_view number = text.substr(0, at);
    double exact = 0;
    const char* const first = number.data() + (number.front() == '-' ? 1 : 0);
    const auto [end, error] = std::from_chars(first, number.data() + number.size(), exact);
    (void)end;
    if (error == std::errc::result_out_of_range)
        exact = nonZero ? std::numeric_limits<double>::infinity() : 0.0;
    if (start != 0)
        exact = -exact;
    // Held in a float, as the game holds it: beyond its range, infinity.
    if (std::abs(exact) > double(std::numeric_limits<float>::max()))
        reading.value = std::copysign(std::numeric_limits<float>::infinity(), float(exact));
    else
        reading.value = static_cast<float>(exact);
    return reading;
}

int gameColourChannel(const GameNumberReading& reading)
{
    // Held to the range before it becomes an int, which could not hold a
    // number such as 9999999999.
    return static_cast<int>(std::clamp(double(reading.value), 0.0, 255.0));
}

std::vector<GameSettingWarning> gameSettingWarnings(const GameSettingValues& values)
{
    using Reason = GameSettingWarning::Reason;
    std::vector<GameSettingWarning> warnings;
    if (!values.isWritten())
        return warnings;
    static const Compared compared;
    // The numbers the game goes by: what it reads of each text.
    const auto number = [&](std::size_t setting) -> std::optional<double> {
        const GameNumberReading reading = readGameNumber(values.valueWritten(setting));
        return reading.digits ? std::optional<double>(reading.value) : std::nullopt;
    };
    const auto fpsMax = number(compared.fpsMax);
    const auto cmdRate = number(compared.cmdRate);
    const auto updateRate = number(compared.updateRate);
    const auto settings = gameSettings();
    for (std::size_t at = 0; at < settings.size(); ++at) {
        const std::string_view value = values.valueWritten(at);
        if (!value.empty()) {
            if (auto odd = oddValue(at, settings[at], value))
                warnings.push_back(std::move(*odd));
        }
        if (at == compared.cmdRate && cmdRate && fpsMax && *cmdRate > *fpsMax)
            warnings.push_back({at, Reason::CommandsAboveFrames});
        if (at == compared.updateRate && updateRate && *updateRate > kMostServerUpdates)
            warnings.push_back({at, Reason::UpdatesAboveServers});
        if (at == compared.fpsMax && fpsMax && *fpsMax > kFrameRateCap
            && number(compared.fpsOverride).value_or(0) != 1)
            warnings.push_back({at, Reason::FramesCapped});
        if (at == compared.model && values.value(at).find_first_not_of(" \t") == std::string::npos)
            warnings.push_back({at, Reason::NoModel});
    }
    return warnings;
}

std::span<const OnlineValue> todaysOnlineValues() { return onlineValues; }

} // namespace bindsmith
