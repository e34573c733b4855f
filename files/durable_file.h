#pragma once

#include <QByteArrayView>
#include <QString>

class QFile;
class QFileDevice;

namespace bindsmith {

// The few steps a file that must survive a crash is made of, each checked by
// what reached the disk rather than by one call's answer: a write that the
// system takes into its cache may still fail for want of room when it is
// flushed, and a file that ends shorter than its bytes is no file at all.

// Puts the bytes into the file, which is open for writing and empty, and
// flushes them to the disk; where the file system can share the blocks of the
// file at `cloneFrom` (a copy-on-write clone) and that file is as long as the
// bytes, it is cloned instead, and the bytes are written after all when the
// file system refuses. True when the file holds as many bytes as were given,
// all of them flushed.
bool writeFlushed(QFile& file, QByteArrayView bytes, const QString& cloneFrom = {});

// Flushes the bytes written into the open file to the disk: the toolkit's
// flush() only empties its own buffer into the system's cache.
bool flushToDisk(QFileDevice& file);

// Starts writing the bytes written into the open file onto the disk and
// returns: the flush that must follow (flushToDisk, or the commit of a
// QSaveFile) then has less to wait for, and the disk's own cache is flushed
// once, there. Where the system cannot start a write without waiting for it
// (all but Linux), the bytes are flushed now.
bool startWritingOut(QFileDevice& file);

// Renames a file, taking the place of any file of the new name, in one step
// of the file system: the name holds either the old file or the new.
bool renameOver(const QString& from, const QString& to);

// Gives the file at `from` the second name `to`, a new name in another folder
// of the same file system, so that `to` goes on holding the file's bytes when
// a save then puts a new file under the old name: a copy that costs no
// writing. Only where nothing but such a save can change those bytes: a
// regular file with no other name (a write through that would change them),
// in a folder that takes new files (else a save writes into the file itself).
// The file's bytes are flushed to the disk first. False where any of that
// does not hold or the system refuses (another file system, a system without
// such names), and on Windows, with nothing made.
bool linkAsCopy(const QString& from, const QString& to);

// Whether this system gives files second names at all (linkAsCopy can
// succeed): Unix does, Windows is not asked.
bool systemGivesSecondNames();

// Whether the two paths name one and the same file on the disk.
bool isSameFile(const QString& first, const QString& second);

// Flushes the folder's list of names to the disk: a file renamed into it is
// there after a crash only once the folder is written. Some file systems
// refuse; that is no failure of what was renamed.
void flushFolder(const QString& folder);

} // namespace bindsmith
