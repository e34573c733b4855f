#pragma once

#include "byte_writer.h"
#include "file_failure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace bindsmith {

// The most bytes a script file may hold to be opened into the editor. Putting
// text into the editor costs about 150 ms per MiB, so a file this size still
// opens in well under a second; a larger one is refused before it is read.
inline constexpr qint64 kEditorCapacity = qint64{4} * 1024 * 1024;

// The most lines such a file may hold. Each line is a block of the editor,
// and blocks cost more than characters: this many empty lines take about as
// long to put in as a full-size script (some 150,000 lines), while a file of
// nothing but line ends, at the size above, would take many seconds and
// gigabytes of memory.
inline constexpr qint64 kEditorLineCapacity = 256 * 1024;

// Whether a config name, with ".cfg" after it, names a file inside the save
// folder: no path separator and no NUL; on Windows a name Windows keeps as
// it is (windowsTakesFileName()). "." and ".." are plain: they name "..cfg"
// and "...cfg".
bool isPlainFileName(const QString& name);

struct ReadResult {
    QByteArray bytes;
    std::optional<FileFailure> failure;
};

// The whole file, from its first byte to its last; TooLarge when it holds
// more bytes than the capacity, found from its size before a byte is read
// (for a pipe or device, whose size is unknown, as soon as one more byte
// comes), or more line ends than the line capacity. A pipe or device is
// opened without waiting for a writer: CannotOpen for a pipe nobody writes
// into, and for one whose writer does not finish within DeviceFile's time
// limit.
ReadResult readConfigFile(const QString& path, qint64 capacity = kEditorCapacity,
                          qint64 lineCapacity = kEditorLineCapacity);

// Writes the bytes as the whole file at the path; on Windows, CannotCreate
// for a file name Windows would not keep as it is. A regular file (or a new
// one) is replaced at once through replaceFile() (file_replace.h): a full disk
// or a crash leaves the old file whole. A pipe or device is written in place,
// opened without waiting for a reader: CannotCreate for a pipe nobody reads,
// WriteError for a reader that goes or stalls past DeviceFile's time limit.
// `beforeReplacing` as replaceFile() takes it; a pipe or device is written
// only once it answers true.
std::optional<FileFailure> writeConfigFile(const QString& path, QByteArrayView bytes,
                                           const ByteWriter& writer = writeBytes,
                                           const BeforeReplacing& beforeReplacing = {});

} // namespace bindsmith
