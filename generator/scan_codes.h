#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace bindsmith {

// A key by its place on the keyboard: the code the system reports for the
// key, whatever the layout prints on it, and the game's name of the key that
// stands there on a US keyboard, spelled as the key boxes spell it.
struct ScanCodeKey {
    std::uint32_t code;
    std::string_view key;
};

// The key codes of the X Window System (the evdev codes plus 8, as XKB and
// Wayland report them).
std::span<const ScanCodeKey> x11KeyCodes();

// Windows's set-1 scan codes as a key message's lParam carries them in its
// bits 16 to 24: the code, with 0x100 for the extended flag (the keys a
// keyboard sends with the E0 prefix).
std::span<const ScanCodeKey> windowsScanCodes();
inline constexpr std::uint32_t kWindowsExtended = 0x100;

// The game's name of the key at a code of the table; none for a code the
// table lacks, which is a key the game cannot bind (the Windows and Menu keys,
// Print Screen, Scroll Lock, Num Lock, the keypad's *, a key a US keyboard
// does not have).
std::optional<std::string_view> keyOfScanCode(std::span<const ScanCodeKey> table,
                                              std::uint32_t code);

} // namespace bindsmith
