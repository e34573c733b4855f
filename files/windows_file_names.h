#pragma once

#include <QStringView>

namespace bindsmith {

// Whether Windows keeps a file of exactly this name (the last part of a path)
// in a folder. It does not when the name holds a character it forbids
// (< > : " / \ | ? * or a control character), ends in a full stop or a blank
// (which Windows silently drops, so another file would be written), or is a
// device name (CON, PRN, AUX, NUL, COM1-COM9, LPT1-LPT9 and the like), in any
// letter case, with blanks after it and any extension: "con.cfg" is the
// console. Kept apart from the platform so that its rules are tested
// everywhere; only the Windows build applies it.
bool windowsTakesFileName(QStringView name);

} // namespace bindsmith
