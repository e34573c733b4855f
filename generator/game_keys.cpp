#include "game_keys.h"

#include "console_script.h"
#include "key_names.h"

#include <algorithm>
#include <vector>

namespace bindsmith {
namespace {

// The keys the boxes do not offer, in small letters as the console lists them.
// clang-format off
constexpr std::string_view unlistedKeys[] = {
    "mwheelup", "mwheeldown", "mouse4", "mouse5",
    "backspace", "escape", "pause", "capslock", "semicolon",
    "joy1", "joy2", "joy3", "joy4",
    "aux1", "aux2", "aux3", "aux4", "aux5", "aux6", "aux7", "aux8",
    "aux9", "aux10", "aux11", "aux12", "aux13", "aux14", "aux15", "aux16",
    "aux17", "aux18", "aux19", "aux20", "aux21", "aux22", "aux23", "aux24",
    "aux25", "aux26", "aux27", "aux28", "aux29", "aux30", "aux31", "aux32",
};
// clang-format on
static_assert(std::size(unlistedKeys) == 45);

// Built once from the boxes' lists, so that a name added there is known here.
const std::vector<std::string_view>& allKeys()
{
    static const std::vector<std::string_view> keys = [] {
        std::vector<std::string_view> all(listedKeyNames().begin(), listedKeyNames().end());
        all.insert(all.end(), listedMouseButtons().begin(), listedMouseButtons().end());
        all.insert(all.end(), std::begin(unlistedKeys), std::end(unlistedKeys));
        return all;
    }();
    return keys;
}

// Each printable ASCII character once, so that a one-character key name not
// in the table still has a spelling in static storage.
constexpr std::string_view printable = " !\"#$%&'()*+,-./0123456789:;<=>?@"
                                       "ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                       "abcdefghijklmnopqrstuvwxyz{|}~";
static_assert(printable.size() == 0x7f - 0x20);

} // namespace

std::span<const std::string_view> gameKeyNames() { return allKeys(); }

std::optional<std::string_view> gameKeyName(std::string_view text)
{
    const auto& keys = allKeys();
    const auto named = std::ranges::find_if(
        keys, [&](std::string_view key) { return sameConsoleName(key, text); });
    if (named != keys.end())
        return *named;
    // Capital letters are all in the table already, so a character that gets
    // here is its own spelling.
    if (text.size() == 1 && text[0] >= 0x20 && text[0] < 0x7f)
        return printable.substr(static_cast<std::size_t>(text[0] - 0x20), 1);
    return std::nullopt;
}

} // namespace bindsmith
