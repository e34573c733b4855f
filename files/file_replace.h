#pragma once

#include "byte_writer.h"
#include "file_failure.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

#include <optional>

namespace bindsmith {

// Writes the bytes as the whole regular file at the path, new or existing.
//
// The bytes go into a temporary file beside it (QSaveFile), which is flushed
// to the disk and renamed over the file once they are all in; then the folder
// itself is flushed, so that after a crash or a power cut the path holds
// either the whole old file or the whole new one. A symbolic link is written
// through: its target gets the new bytes and the link stays. A hard link is
// not: the path gets a new file, and the other names keep the old one.
//
// When the folder does not let a new file be made in it but the file itself
// may be written (on Unix), the file is written in place instead, as a plain
// editor would; then a failure part-way leaves it cut short.
//
// After the first save of a file in a run of the program, temporary files
// that earlier saves of it left behind when they were cut off are removed
// (see removeSaveLeftovers).
//
// `beforeReplacing`, when given, is called once, before the old bytes go:
// what must be on the disk first (a copy of the old file) may be written
// meanwhile. Through a temporary file it is called once the new bytes are all
// on the disk beside the file, before they take its place; in place, before
// the file is opened, since opening it cuts it, and so before any new byte is
// written. False leaves the old file as it was, and gives CannotCreate. It is
// not called when neither way is open (a new file in such a folder, a file
// that may not be written).
std::optional<FileFailure> replaceFile(const QString& path, QByteArrayView bytes,
                                       const ByteWriter& writer = writeBytes,
                                       const BeforeReplacing& beforeReplacing = {});

// What the file is to hold still when the new bytes take its place: the bytes
// it held when it was read, or no file at all.
struct FileAsRead {
    bool exists = false;
    QByteArrayView bytes;
};

// The same, replacing the file only while it is as it was read: when another
// program changed it since, ChangedMeanwhile and nothing changes. It is
// looked at last thing before the old bytes go, after `beforeReplacing`:
// before the rename (the new bytes ready by then), or before the file is
// opened in place.
std::optional<FileFailure> replaceFile(const QString& path, QByteArrayView bytes,
                                       const ByteWriter& writer, const FileAsRead& asRead,
                                       const BeforeReplacing& beforeReplacing = {});

// Whether the file at the path holds just what it held when it was read.
bool isAsRead(const QString& path, const FileAsRead& asRead);

// Removes, beside the file at the path, what an interrupted save of it can
// leave: files named as QSaveFile names its temporary files (the file's name,
// a full stop and six letters) that were last written before `olderThan`.
// Anything else, and any such name that is not a regular file, stays.
void removeSaveLeftovers(const QString& path, const QDateTime& olderThan);

} // namespace bindsmith
