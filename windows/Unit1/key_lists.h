#pragma once

#include <QStringList>

namespace bindsmith {

// The names offered by the key boxes' drop-down lists: the console's names of
// keys and mouse buttons, and the console colours. Fixed for the whole run.
enum class ItemList { None, Keys, KeysAndMouse, Colours };

const QStringList& keyNames();         // 90 key names
const QStringList& keyAndMouseNames(); // the key names, then mouse1..mouse3
const QStringList& colourNames();      // 9 console colours

const QStringList& itemsOf(ItemList list);

} // namespace bindsmith
