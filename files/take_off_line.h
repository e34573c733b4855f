#pragma once

#include "backup_store.h"
#include "byte_writer.h"
#include "file_failure.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <optional>
#include <string_view>

namespace bindsmith {

// The bytes without their line `line` (counted from 1 as the console counts
// them: only a line feed ends a line), its line feed with it; every other byte
// kept. Nothing when the bytes have no such line.
std::optional<QByteArray> withoutLine(QByteArrayView bytes, std::size_t line);

// Whether the line `line` of the bytes binds or unbinds the key (the game's
// name of it, any letter case), as the console reads the line.
bool lineSetsKey(QByteArrayView bytes, std::size_t line, std::string_view key);

// Why Take off left the file as it was.
enum class TakeOffOutcome {
    Done,
    Declined,    // no copy could be kept and the player said No
    LineChanged, // the line no longer sets the key: the file changed meanwhile
    Failed,      // reading or writing the file failed (`failure`)
};

struct TakeOffResult {
    TakeOffOutcome outcome = TakeOffOutcome::Done;
    std::optional<FileFailure> failure;
};

// Takes the line that sets the key off the file at the path, the way Save
// writes (complete or not at all), after keeping a copy of the file as it is
// (asking whether to go on when none can be kept).
TakeOffResult takeOffLine(BackupStore& store, const QString& path, std::size_t line,
                          std::string_view key, const NoCopyQuestion& ask,
                          const ByteWriter& writer = writeBytes);

} // namespace bindsmith
