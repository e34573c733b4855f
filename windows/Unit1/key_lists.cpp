/*
 * Builds the drop-down lists' strings once, on first use, and hands them out by reference for the
 * rest of the run. A list kind is turned into its items by itemsOf(), and shownItemsOf() keeps the
 * same rows but translates the colours. Both colour conversions go through colourNames() and
 * translatedColour(), so they pair names the same way.
 */
#include "key_lists.h"

#include "console_colours.h"
#include "key_names.h"

#include <QCoreApplication>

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

// The console colours' names, marked for translation in the context
// "ConsoleColours"; the generator's table holds the names and their lines.
[[maybe_unused]] constexpr const char* kColourWords[] = {
    QT_TRANSLATE_NOOP("ConsoleColours", "yellow"), QT_TRANSLATE_NOOP("ConsoleColours", "red"),
    QT_TRANSLATE_NOOP("ConsoleColours", "blue"),   QT_TRANSLATE_NOOP("ConsoleColours", "sky-blue"),
    QT_TRANSLATE_NOOP("ConsoleColours", "green"),  QT_TRANSLATE_NOOP("ConsoleColours", "brown"),
    QT_TRANSLATE_NOOP("ConsoleColours", "grey"),   QT_TRANSLATE_NOOP("ConsoleColours", "purple"),
    QT_TRANSLATE_NOOP("ConsoleColours", "white"),
};

QString translatedColour(const QString& colour)
{
    return QCoreApplication::translate("ConsoleColours", colour.toLatin1().constData());
}

} // namespace

const QStringList& keyNames()
{
    static const QStringList list = toList(listedKeyNames());
    return list;
}

const QStringList& keyAndMouseNames()
{
    // Mouse buttons come last, so a key has the same row here as in keyNames().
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
    // Static because the function returns a reference, which must outlive the call.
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

QStringList shownItemsOf(ItemList list)
{
    if (list != ItemList::Colours)
        return itemsOf(list);
    QStringList shown;
    // Translated afresh on each call, unlike the cached English names, so the result follows the
    // translator installed at that moment.
    for (const QString& colour : colourNames())
        shown.append(translatedColour(colour));
    return shown;
}

// Translates each colour and compares exactly: if "red" is shown as "rot", "rot" gives "red",
// while "Rot" comes back unchanged. Should two colours share a translation, the earlier one wins.
QString colourOfShownName(const QString& shown)
{
    for (const QString& colour : colourNames()) {
        if (shown == translatedColour(colour))
            return colour;
    }
    return shown;
}

QString shownNameOfColour(const QString& colour)
{
    return colourNames().contains(colour) ? translatedColour(colour) : colour;
}

} // namespace bindsmith
