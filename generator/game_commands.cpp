#include "game_commands.h"

#include <array>
#include <iterator>
#include <unordered_set>

namespace bindsmith {
namespace {

// The names, each once; `+name` stands for `-name` too.
constexpr std::string_view kCommands[] = {
    // Keys the game's own config.cfg binds, and the buying menu's.
    "+attack",
    "+attack2",
    "+back",
    "+commandmenu",
    "+duck",
    "+forward",
    "+jump",
    "+klook",
    "+left",
    "+lookdown",
    "+lookup",
    "+mlook",
    "+jlook",
    "+movedown",
    "+moveleft",
    "+moveright",
    "+moveup",
    "+reload",
    "+right",
    "+showscores",
    "+speed",
    "+strafe",
    "+use",
    "+voicerecord",
    "+graph",
    "+camin",
    "+camout",
    "+camdistance",
    "+campitchup",
    "+campitchdown",
    "+camyawleft",
    "+camyawright",
    "autobuy",
    "rebuy",
    "buy",
    "buyammo1",
    "buyammo2",
    "buyequip",
    "cancelselect",
    "centerview",
    "cheer",
    "chooseteam",
    "jointeam",
    "joinclass",
    "impulse",
    "invnext",
    "invprev",
    "lastinv",
    "messagemode",
    "messagemode2",
    "nightvision",
    "pause",
    "quit",
    "exit",
    "radio1",
    "radio2",
    "radio3",
    "showbriefing",
    "sizedown",
    "sizeup",
    "slot1",
    "slot2",
    "slot3",
    "slot4",
    "slot5",
    "slot6",
    "slot7",
    "slot8",
    "slot9",
    "slot10",
    "snapshot",
    "screenshot",
    "toggleconsole",
    "drop",
    "use",
    "spec_menu",
    "spec_mode",
    "timeleft",
    "adjust_crosshair",
    "cl_setautobuy",
    "cl_setrebuy",
    "weapon_knife",
    // The console's commands.
    "alias",
    "bind",
    "unbind",
    "unbindall",
    "exec",
    "echo",
    "wait",
    "say",
    "say_team",
    "connect",
    "retry",
    "reconnect",
    "disconnect",
    "setinfo",
    "cmd",
    "clear",
    "condump",
    "motd_write",
    "motd",
    "writecfg",
    "stuffcmds",
    "kill",
    "version",
    "status",
    "record",
    "stop",
    "playdemo",
    "timedemo",
    "bindlist",
    "cvarlist",
    "cmdlist",
    "spk",
    "play",
    "speak",
    "fullserverinfo",
    "vguimenu",
    "menuselect",
    "startdemos",
    "viewdemo",
    "gl_texturemode",
    "voice_showbanned",
    "voice_ban",
    "listdemo",
    "unpause",
    "rcon",
};

// No command is longer; a longer word is none of them.
constexpr std::size_t kLongestCommand = 32;

// The names in small letters, looked up by hash: every line of a file of
// settings asks.
const std::unordered_set<std::string_view>& commandSet()
{
    static const std::unordered_set<std::string_view> names(std::begin(kCommands),
                                                            std::end(kCommands));
    return names;
}

} // namespace

bool isGameCommand(std::string_view word)
{
    if (word.empty() || word.size() > kLongestCommand)
        return false;
    std::array<char, kLongestCommand> low{};
    for (std::size_t at = 0; at < word.size(); ++at) {
        const char c = word[at];
        low[at] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // `-name` ends what `+name` starts.
    if (low[0] == '-')
        low[0] = '+';
    return commandSet().contains(std::string_view(low.data(), word.size()));
}

} // namespace bindsmith
