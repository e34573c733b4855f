#pragma once

#include <QByteArrayView>
#include <QStringList>

namespace bindsmith {

// The library folders that Steam's libraryfolders.vdf lists, in its order.
// Both forms Steam has written are read: each library as a block with a
// "path" entry, and the older one where a numbered entry is the path itself.
// Text that is not in the file's form ends the reading; what came before it
// is kept.
QStringList steamLibraryFolders(QByteArrayView vdf);

} // namespace bindsmith
