/*
 * Judges a file name from its text alone, without asking the file system. The cheaper checks on
 * characters and on the ending come first, and since they turn away an empty name, back() has a
 * character to read.
 */
#include "windows_file_names.h"

#include <algorithm>

namespace bindsmith {
namespace {

bool forbidden(QChar character)
{
    return character.unicode() < 32 || QStringView(u"<>:\"/\\|?*").contains(character);
}

// COM and LPT take the superscript digits too.
constexpr QStringView kDevices[] = {
    u"CON",  u"PRN",  u"AUX",  u"NUL",       u"CONIN$",    u"CONOUT$",
    u"COM1", u"COM2", u"COM3", u"COM4",      u"COM5",      u"COM6",
    u"COM7", u"COM8", u"COM9", u"COM\u00B9", u"COM\u00B2", u"COM\u00B3",
    u"LPT1", u"LPT2", u"LPT3", u"LPT4",      u"LPT5",      u"LPT6",
    u"LPT7", u"LPT8", u"LPT9", u"LPT\u00B9", u"LPT\u00B2", u"LPT\u00B3",
};

} // namespace

bool windowsTakesFileName(QStringView name)
{
    if (name.isEmpty() || std::any_of(name.begin(), name.end(), forbidden))
        return false;
    if (name.back() == u'.' || name.back() == u' ')
        return false;
    // Without a full stop indexOf() gives -1, and left() then returns the whole name. "con .cfg"
    // gives "con ", then "con", which is refused; "console.cfg" gives "console" and passes.
    QStringView stem = name.left(name.indexOf(u'.'));
    while (!stem.isEmpty() && stem.back() == u' ')
        stem.chop(1);
    return std::none_of(std::begin(kDevices), std::end(kDevices), [stem](QStringView device) {
        return stem.compare(device, Qt::CaseInsensitive) == 0;
    });
}

} // namespace bindsmith
