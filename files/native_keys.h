#pragma once

namespace bindsmith {

// Which codes this system reports for a key's place (what a key event's
// nativeScanCode() gives).
enum class NativeKeyCodes {
    X11KeyCodes,      // the X Window System's (and Wayland's) key codes
    WindowsScanCodes, // set-1 scan codes with the extended flag
};

NativeKeyCodes nativeKeyCodes();

} // namespace bindsmith
