#pragma once

#include <QStringList>

namespace bindsmith {

// The names offered by the key boxes' drop-down lists: the console's names of
// keys and mouse buttons, and the console colours. Fixed for the whole run.
enum class ItemList { None, Keys, KeysAndMouse, Colours };

const QStringList& keyNames();         // 90 key names
const QStringList& keyAndMouseNames(); // the key names, then mouse1..mouse3
const QStringList& colourNames();      // 9 console colours

// The items a box's drop-down list shows, in the player's language: the
// colours translated, the names of keys as the console writes them.
QStringList shownItemsOf(ItemList list);

// The colour box shows the colours in the player's language while the script
// takes their English names: a shown name to the name the script takes, and
// back. Any other text is kept as it is.
QString colourOfShownName(const QString& shown);
QString shownNameOfColour(const QString& colour);

} // namespace bindsmith
