#include "key_lists.h"

#include "console_colours.h"
#include "key_names.h"

namespace bindsmith {
namespace {

QStringList toList(std::span<const std::string_view> names)
{
    QStringList list;
    list.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string_view name : names)
        list.append(QString::fromLatin1(name));
    return list;
}

} // namespace

const QStringList& keyNames()
{
    static const QStringList list = toList(listedKeyNames());
    return list;
}

const QStringList& keyAndMouseNames()
{
    static const QStringList list = keyNames() + toList(listedMouseButtons());
    return list;
}

const QStringList& colourNames()
{
    // The colour box offers exactly the colours the script has a line for.
    static const QStringList list = [] {
        QStringList names;
        for (const ConsoleColour& colour : consoleColours())
            names.append(QString::fromLatin1(colour.name));
        return names;
    }();
    return list;
}

const QStringList& itemsOf(ItemList list)
{
    static const QStringList none;
    switch (list) {
    case ItemList::Keys:
        return keyNames();
    case ItemList::KeysAndMouse:
        return keyAndMouseNames();
    case ItemList::Colours:
        return colourNames();
    case ItemList::None:
        break;
    }
    return none;
}

} // namespace bindsmith
