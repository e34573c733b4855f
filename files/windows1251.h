#pragma once

#include <QChar>

namespace bindsmith::windows1251 {

// The Windows-1251 code page, the 8-bit encoding of Russian Windows, in which
// players' older scripts were written. Its one unassigned byte, 0x98, stands
// for U+0098, a control character the code page never gives otherwise, so
// each of the 256 byte values has a character of its own and comes back as the
// same byte.

QChar toChar(unsigned char byte);

// The byte that stands for a character, or -1 when the code page has none.
int toByte(char16_t character);

} // namespace bindsmith::windows1251
