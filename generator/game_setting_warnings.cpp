/*
 * Compares the values the script would write with what the game and its servers can use, and lists
 * the ones that will disappoint the player. A strict number reader underlies it: the kind check
 * and the comparisons between settings both go through gameNumber, so text that is no number never
 * takes part in a comparison. One pass over gameSettings() gathers the warnings, which keeps them
 * in table order.
 */
#include "game_setting_warnings.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace bindsmith {
namespace {

constexpr OnlineValue onlineValues[] = {
    {"rate", "100000"}, {"cl_updaterate", "101"}, {"cl_cmdrate", "105"},
    {"fps_max", "100"}, {"ex_interp", "0.01"},
};

bool isNumberText(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    bool digits = false;
    bool point = false;
    for (const char c : text) {
        if (c == '.' && !point)
            point = true;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            digits = true;
        else
            return false;
    }
    // At least one digit is needed: "5." and ".5" pass, "-" and "." do not. Exponents, "inf" and
    // "nan" have already failed on their letters, though std::from_chars would take them.
    return digits;
}

bool fitsItsKind(const GameSetting& setting, std::string_view value)
{
    switch (setting.kind) {
    case GameValueKind::Number:
        return gameNumber(value).has_value();
    case GameValueKind::Colour: {
        // Three numbers parted by blanks.
        int numbers = 0;
        std::size_t at = 0;
        while (at < value.size()) {
            const std::size_t end = std::min(value.find(' ', at), value.size());
            if (end > at) {
                if (!gameNumber(value.substr(at, end - at)))
                    return false;
                ++numbers;
            }
            at = end + 1;
        }
        // Runs of blanks count as one gap, so "50  250 50" passes, while two or four numbers fail.
        return numbers == 3;
    }
    case GameValueKind::Word:
        return true;
    }
    return true;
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

std::optional<double> gameNumber(std::string_view text)
{
    if (!isNumberText(text))
        return std::nullopt;
    // std::from_chars accepts a leading minus but no plus. The text cannot be empty here, since
    // isNumberText found a digit.
    if (text.front() == '+')
        text.remove_prefix(1);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::vector<GameSettingWarning> gameSettingWarnings(const GameSettingValues& values)
{
    using Reason = GameSettingWarning::Reason;
    std::vector<GameSettingWarning> warnings;
    if (!values.isWritten())
        return warnings;
    static const Compared compared;
    const auto number
        = [&](std::size_t setting) { return gameNumber(values.valueWritten(setting)); };
    const auto fpsMax = number(compared.fpsMax);
    const auto cmdRate = number(compared.cmdRate);
    const auto updateRate = number(compared.updateRate);
    const auto settings = gameSettings();
    for (std::size_t at = 0; at < settings.size(); ++at) {
        const std::string_view value = values.valueWritten(at);
        // An empty value writes no line, so there is nothing to warn about.
        if (!value.empty() && !fitsItsKind(settings[at], value))
            warnings.push_back({at, Reason::NotANumber});
        // Both numbers must be readable: 101 commands against 60 frames warns, equal values do
        // not.
        if (at == compared.cmdRate && cmdRate && fpsMax && *cmdRate > *fpsMax)
            warnings.push_back({at, Reason::CommandsAboveFrames});
        if (at == compared.updateRate && updateRate && *updateRate > kMostServerUpdates)
            warnings.push_back({at, Reason::UpdatesAboveServers});
        // An empty or unreadable fps_override counts as 0, so fps_max 144 warns unless the
        // override is exactly 1.
        if (at == compared.fpsMax && fpsMax && *fpsMax > kFrameRateCap
            && number(compared.fpsOverride).value_or(0) != 1)
            warnings.push_back({at, Reason::FramesCapped});
        // Looks at the box's own text, because valueWritten would put the start value in place of
        // an empty box.
        if (at == compared.model && values.value(at).find_first_not_of(" \t") == std::string::npos)
            warnings.push_back({at, Reason::NoModel});
    }
    return warnings;
}

std::span<const OnlineValue> todaysOnlineValues() { return onlineValues; }

} // namespace bindsmith
