#pragma once

#include <QByteArrayView>

#include <functional>

class QIODevice;

namespace bindsmith {

// Puts bytes into an open file and says whether all of them went in. The
// program writes through the file system; tests put a writer in its place
// that fails part-way, as a full disk does.
using ByteWriter = std::function<bool(QIODevice& file, QByteArrayView bytes)>;

// The file system's writer.
bool writeBytes(QIODevice& file, QByteArrayView bytes);

// Called before a file's old bytes go: once its new ones are written beside
// it, or, where the file is written in place, before it is opened. False
// keeps the old file.
using BeforeReplacing = std::function<bool()>;

} // namespace bindsmith
