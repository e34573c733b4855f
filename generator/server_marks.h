#pragma once

#include <span>
#include <string_view>

namespace bindsmith {

// Why a bound command is one a player does not bind to play, but a server
// that sends console text may have left behind (config.cfg keeps every bind
// when the game quits).
enum class ServerReason {
    Connects,         // connects to a server, or again to the last one
    Quits,            // quits the game
    RunsFiles,        // runs a file
    ChangesBinds,     // binds, unbinds or defines aliases
    WritesFiles,      // writes files into the game's folder
    AdvertisesAddress // says a text holding an address
};

// One kind of command the marks look for.
struct ServerMarkKind {
    std::string_view command; // the command's name
    ServerReason reason;
    // Only with an address among its words (a `say` with an advertisement);
    // otherwise the command alone marks the bind.
    bool needsAddress = false;
    // The word after the command that makes it one the game binds itself:
    // `quit prompt`, which asks first, is the game's own F10.
    std::string_view harmlessWith = {};
};

// The table the marks come from, one row a command.
std::span<const ServerMarkKind> serverMarkKinds();

// Whether a text looks like an address a server advertises or connects to:
// four numbers with full stops, a name with a port, or a web address.
bool holdsAddress(std::string_view text);

// The first row of the table a bound command text matches, running each of
// its commands as the console cuts them; null when none.
const ServerMarkKind* serverMarkOf(std::string_view boundCommand);

} // namespace bindsmith
