#pragma once

namespace bindsmith {

// A blank as the console reads a command: every byte up to the space, so a
// tab, a carriage return and every other control character part words too.
constexpr bool isConsoleBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

} // namespace bindsmith
