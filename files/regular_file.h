#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace bindsmith {

// A small file read whole, such as a settings file or Steam's list of
// libraries.
struct RegularFileRead {
    enum class State {
        Read,     // the bytes are the whole file
        Missing,  // nothing is at the path
        Unusable, // something is there, but not a readable regular file of
                  // at most the size asked for
    };
    State state = State::Missing;
    QByteArray bytes;
};

// Reads the regular file at the path, following symbolic links, when it holds
// at most maxBytes. A pipe, socket or device there is not opened in a way that
// could wait for another program, and is Unusable, as is a folder: the caller
// never waits for a writer that does not come.
RegularFileRead readRegularFile(const QString& path, qint64 maxBytes);

// Whether the regular file at the path, following symbolic links, holds
// exactly the bytes: read a piece at a time into one small buffer, so that a
// large file costs no memory of its size, and opened as readRegularFile opens
// it. The last piece is looked at first: a file changed since, as by a line
// added at its end, mostly differs there.
bool fileHolds(const QString& path, QByteArrayView bytes);

} // namespace bindsmith
