/*
 * Picks at compile time, by platform, which numbering native key codes follow.
 */
#include "native_keys.h"

#include <QtGlobal>

namespace bindsmith {

NativeKeyCodes nativeKeyCodes()
{
#ifdef Q_OS_WIN
    return NativeKeyCodes::WindowsScanCodes;
#else
    return NativeKeyCodes::X11KeyCodes;
#endif
}

} // namespace bindsmith
