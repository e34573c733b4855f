#pragma once

#include <QString>

namespace bindsmith {

// How opening or writing a script can fail; each has its error box text.
enum class FileFailure {
    CannotCreate, // the file can neither be created nor replaced
    WriteError,   // the file was created, but its bytes did not all go in
    CannotOpen,   // the file is missing or cannot be read
    TooLarge,     // the editor cannot take the file's text
    NoSpace,      // the disk is full: the bytes did not all reach it
    // Files the program does not change in the game folder, each with its
    // reason:
    ReadOnly,         // marked read-only
    Folder,           // a folder stands at the path
    Pipe,             // a pipe (FIFO)
    Device,           // a device or a socket
    LinkOutside,      // a symbolic link that leads out of the folder
    BrokenLink,       // a symbolic link that leads nowhere
    ChangedMeanwhile, // another program kept changing it while it was written
};

// The error box text of a failure with the file at the path, full stop added.
QString failureText(FileFailure failure, const QString& path);

// Adds a full stop when the text's last character comes after the full stop
// in the character codes, as the error box of a failed operation always has:
// "… unnamed.cfg." but "… error!" unchanged.
QString withFullStop(QString text);

} // namespace bindsmith
