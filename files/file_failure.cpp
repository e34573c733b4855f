/*
 * Turns the reason why opening or saving a script failed into the sentence the player reads. One
 * switch picks a translated template, fills in the path (for links the target too) and ends the
 * sentence last, once the text is complete. No state is kept between calls, but the link reasons
 * read the link from the disk again, so they show where it leads when the message is made.
 */
#include "file_failure.h"

#include "home_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace bindsmith {
namespace {

// Where a symbolic link leads, as the player's system writes paths.
QString linkTarget(const QString& path)
{
    // symLinkTarget() gives an absolute path even when nothing exists there, which BrokenLink
    // needs; it is empty if the path is no longer a link by now.
    return QDir::toNativeSeparators(shownPath(QFileInfo(path).symLinkTarget()));
}

} // namespace

QString failureText(FileFailure failure, const QString& path)
{
    const QString shown = QDir::toNativeSeparators(shownPath(path));
    // In the player's language, when the program has a translation for it.
    switch (failure) {
    // Also what a save gives when `beforeReplacing` returns false, so this text does not always
    // mean that the file itself refused.
    case FileFailure::CannotCreate:
        // The stop is added after arg(), because here the path can end the sentence: "x.cfg" ends
        // in a letter and gets one. The literal is also the key the translation is looked up by,
        // so rewording it loses the existing translations.
        return withFullStop(
            QCoreApplication::translate("FileFailure", "Cannot create file %1").arg(shown));
    case FileFailure::WriteError:
        return withFullStop(QCoreApplication::translate("FileFailure", "Stream write error"));
    case FileFailure::CannotOpen:
        return withFullStop(
            QCoreApplication::translate("FileFailure", "Cannot open file %1").arg(shown));
    case FileFailure::TooLarge:
        return withFullStop(
            QCoreApplication::translate("FileFailure", "Text exceeds memo capacity"));
    // Chosen over WriteError when the system reports a full disk or too little room is left: 1000
    // bytes to write with 600 available gives this text.
    case FileFailure::NoSpace:
        return withFullStop(QCoreApplication::translate("FileFailure",
                                                        "There is no space left on the disk: %1 "
                                                        "could not be written")
                                .arg(shown));
    case FileFailure::ReadOnly:
        return withFullStop(
            QCoreApplication::translate("FileFailure",
                                        "Cannot create file %1: the file is marked read-only, "
                                        "and the program leaves such a file as it is")
                .arg(shown));
    case FileFailure::Folder:
        return withFullStop(
            QCoreApplication::translate("FileFailure",
                                        "Cannot create file %1: a folder of that name stands in "
                                        "its place")
                .arg(shown));
    case FileFailure::Pipe:
        return withFullStop(
            QCoreApplication::translate("FileFailure",
                                        "Cannot create file %1: it is a pipe (FIFO), not a file, "
                                        "so there is nothing the game could read lines from")
                .arg(shown));
    case FileFailure::Device:
        return withFullStop(
            QCoreApplication::translate("FileFailure",
                                        "Cannot create file %1: it is a device or a socket, not "
                                        "a file")
                .arg(shown));
    case FileFailure::LinkOutside:
        // Both values go into one arg() call: chained calls would take a "%2" inside the first
        // path for the place of the target.
        return withFullStop(
            QCoreApplication::translate("FileFailure",
                                        "Cannot create file %1: it is a link to %2, outside the "
                                        "game folder, and the program changes files only inside "
                                        "it")
                .arg(shown, linkTarget(path)));
    case FileFailure::BrokenLink:
        return withFullStop(
            QCoreApplication::translate("FileFailure",
                                        "Cannot create file %1: it is a link to %2, which is not "
                                        "there")
                .arg(shown, linkTarget(path)));
    case FileFailure::ChangedMeanwhile:
        return withFullStop(
            QCoreApplication::translate("FileFailure",
                                        "Cannot create file %1: another program kept changing "
                                        "it while it was being written, so it is left as that "
                                        "program wrote it")
                .arg(shown));
    }
    // Reached only by a value outside the enumeration; without a default case, compilers can warn
    // when a new reason has no text.
    return {};
}

QString withFullStop(QString text)
{
    // The empty check must come first, since back() needs a character. Letters, digits and "?"
    // come after the full stop (0x2E) and get one; "!" (0x21), ")" (0x29) and the full stop itself
    // do not.
    if (!text.isEmpty() && text.back() > u'.')
        text += u'.';
    return text;
}

} // namespace bindsmith
