#include "game_commands.h"

#include "console_script.h"

#include <algorithm>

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

bool sameCommand(std::string_view word, std::string_view name)
{
    if (sameConsoleName(word, name))
        return true;
    // `-name` ends what `+name` starts.
    return name.front() == '+' && !word.empty() && word.front() == '-'
           && sameConsoleName(word.substr(1), name.substr(1));
}

} // namespace

bool isGameCommand(std::string_view word)
{
    if (word.empty())
        return false;
    return std::ranges::any_of(kCommands,
                               [&](std::string_view name) { return sameCommand(word, name); });
}

} // namespace bindsmith
