/*
 * Tells whether the command text bound to a key looks like something a server left behind, and
 * why. serverMarkOf cuts the text into console commands and holds each one's first word against a
 * fixed table; the first command to match decides. Rows for chat commands count only when
 * holdsAddress also finds a numeric or web address in that command. Nothing here keeps state
 * between calls, and the rows handed out are static, so pointers to them stay valid.
 */
#include "server_marks.h"

#include "console_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace bindsmith {
namespace {

// Each command name stands in one row only, so the order of the rows does not change which one is
// found.
constexpr std::array kKinds{
    ServerMarkKind{"connect", ServerReason::Connects},
    ServerMarkKind{"retry", ServerReason::Connects},
    ServerMarkKind{"reconnect", ServerReason::Connects},
    ServerMarkKind{"quit", ServerReason::Quits, false, "prompt"},
    ServerMarkKind{"exit", ServerReason::Quits},
    ServerMarkKind{"exec", ServerReason::RunsFiles},
    ServerMarkKind{"bind", ServerReason::ChangesBinds},
    ServerMarkKind{"unbind", ServerReason::ChangesBinds},
    ServerMarkKind{"unbindall", ServerReason::ChangesBinds},
    ServerMarkKind{"alias", ServerReason::ChangesBinds},
    ServerMarkKind{"motdfile", ServerReason::WritesFiles},
    ServerMarkKind{"motd_write", ServerReason::WritesFiles},
    ServerMarkKind{"writecfg", ServerReason::WritesFiles},
    ServerMarkKind{"condump", ServerReason::WritesFiles},
    ServerMarkKind{"say", ServerReason::AdvertisesAddress, true},
    ServerMarkKind{"say_team", ServerReason::AdvertisesAddress, true},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Four groups of digits joined by full stops: 1.2.3.4
bool holdsNumericAddress(std::string_view text)
{
    for (std::size_t start = 0; start < text.size(); ++start) {
        // A group starts only at the first digit of a run; otherwise 1234.5.6.7 would pass from
        // its second digit, as 234.5.6.7.
        if (!isDigit(text[start]) || (start > 0 && isDigit(text[start - 1])))
            continue;
        std::size_t at = start;
        int groups = 0;
        while (at < text.size()) {
            const std::size_t digits = at;
            while (at < text.size() && isDigit(text[at]))
                ++at;
            if (at == digits || at - digits > 3)
                break;
            ++groups;
            if (groups == 4)
                return true;
            if (at >= text.size() || text[at] != '.')
                break;
            ++at;
        }
    }
    return false;
}

std::string lowered(std::string_view text)
{
    std::string low(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // UTF-8 bytes can be where char is signed.
    std::ranges::transform(low, low.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return low;
}

} // namespace

std::span<const ServerMarkKind> serverMarkKinds() { return kKinds; }

bool holdsAddress(std::string_view text)
{
    if (holdsNumericAddress(text))
        return true;
    const std::string low = lowered(text);
    for (const std::string_view web :
         {"http://", "https://", "www.", ".com", ".net", ".org", ".ru"})
        if (low.find(web) != std::string::npos)
            return true;
    return false;
}

const ServerMarkKind* serverMarkOf(std::string_view boundCommand)
{
    std::vector<std::string_view> texts;
    appendCommandTexts(boundCommand, texts);
    for (const std::string_view text : texts) {
        const ConsoleCommand command = consoleCommand(text, 1);
        if (command.words.empty())
            continue;
        for (const ServerMarkKind& kind : kKinds) {
            if (!sameConsoleName(command.words[0].text, kind.command))
                continue;
            // A bare `quit` has no second word and still matches; `quit prompt` passes over the
            // row, and later commands of the text are still examined.
            if (!kind.harmlessWith.empty() && command.words.size() >= 2
                && sameConsoleName(command.words[1].text, kind.harmlessWith))
                continue;
            // The words are cut at `:` and full stops stay, so the text the
            // command was read from is looked at whole.
            if (!kind.needsAddress || holdsAddress(text))
                return &kind;
        }
    }
    return nullptr;
}

} // namespace bindsmith
