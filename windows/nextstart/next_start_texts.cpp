/*
 * Words the notes of a next start for the player. rowNoteText() joins the notes of one row, while
 * chainNoteText() words a single note of the whole chain; both choose a sentence by the note's
 * kind and fill in places, names and words. Text from the start's data passes through shownText(),
 * which turns bytes into readable characters. Sentences are translated at each call, so nothing
 * here keeps text or state.
 */
#include "next_start_texts.h"

#include "windows1251.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QStringList>

namespace bindsmith::nextstart {
namespace {

// The context must equal the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds no
// translation and gives the English text back.
QString translated(const char* text) { return QCoreApplication::translate("NextStart", text); }

QString placeOf(const NextStart& start, const ChainPlace& place)
{
    return shownText(start.placeText(place));
}

QString quoted(std::string_view text) { return u'"' + shownText(text) + u'"'; }

QString rowNote(const NextStart& start, const RowNote& note)
{
    switch (note.kind) {
    case RowNoteKind::Undone:
        // Both values go into one arg() call, which replaces the markers in a single pass: a "%2"
        // inside a place or a word stays as it is. Chained calls would take it for a marker.
        return translated(QT_TRANSLATE_NOOP("NextStart", "Bound by %1, undone by %2 here."))
            .arg(placeOf(start, note.place), shownText(note.word));
    case RowNoteKind::TakenFromScript:
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "Your script sets it at %1; this later line takes it."))
            .arg(placeOf(start, note.place));
    case RowNoteKind::ServerMark:
        // This kind needs note.mark to be set, as it is dereferenced without a check.
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "A server may have put this here: the command %1."))
            .arg(serverReasonText(note.mark->reason));
    case RowNoteKind::UnknownAlias:
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "Runs %1, an alias no file run at start defines: "
                                            "the key does nothing."))
            .arg(quoted(note.word));
    }
    return {};
}

} // namespace

// Tries UTF-8 first and falls back to Windows-1251 for the whole text, never for a part of it. The
// bytes CF F0 are an example: CF opens a two-byte sequence that F0 cannot continue, so both are
// read again as the Cyrillic letters "Пр".
QString shownText(std::string_view bytes)
{
    // Stateless makes a sequence cut off at the end count as an error; otherwise the decoder would
    // hold it back for a next call that never comes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
    if (!utf8.hasError())
        return text;
    // Drops the failed attempt, which may already hold replacement characters. One byte gives one
    // character from here on, so the byte count is the exact size to reserve.
    text.clear();
    text.reserve(qsizetype(bytes.size()));
    // A plain char may be signed; the cast keeps bytes from 80 up as 128 to 255 instead of
    // negative numbers.
    for (const char byte : bytes)
        text += windows1251::toChar(static_cast<unsigned char>(byte));
    return text;
}

// Gives a phrase without capital or full stop, because rowNote() sets it into the middle of its
// own sentence. A value that matches no case gives an empty text.
QString serverReasonText(ServerReason reason)
{
    switch (reason) {
    case ServerReason::Connects:
        return translated(QT_TRANSLATE_NOOP("NextStart", "connects to a server"));
    case ServerReason::Quits:
        return translated(QT_TRANSLATE_NOOP("NextStart", "quits the game"));
    case ServerReason::RunsFiles:
        return translated(QT_TRANSLATE_NOOP("NextStart", "runs a file"));
    case ServerReason::ChangesBinds:
        return translated(QT_TRANSLATE_NOOP("NextStart", "changes binds or aliases"));
    case ServerReason::WritesFiles:
        return translated(QT_TRANSLATE_NOOP("NextStart", "writes files into the game's folder"));
    case ServerReason::AdvertisesAddress:
        return translated(QT_TRANSLATE_NOOP("NextStart", "says a text holding an address"));
    }
    return {};
}

// Keeps the order of row.notes with one space between sentences; a row without notes gives an
// empty text.
QString rowNoteText(const NextStart& start, const NextStartRow& row)
{
    QStringList notes;
    for (const RowNote& note : row.notes)
        notes << rowNote(start, note);
    return notes.join(u' ');
}

QString chainNoteText(const NextStart& start, const ChainNote& note)
{
    // Worked out before the kind is known, so note.place has to be something placeText() accepts
    // even for the kinds whose sentence names no place.
    const QString place = placeOf(start, note.place);
    const QString name = shownText(note.name);
    switch (note.kind) {
    case ChainNoteKind::MissingFile:
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "%1 runs %2, which is in no folder of the game: "
                                            "the game says \"couldn't exec\"."))
            .arg(place, name);
    case ChainNoteKind::RefusedName:
        return translated(
                   QT_TRANSLATE_NOOP("NextStart", "%1 runs %2, which the game refuses for its %3."))
            .arg(place, name, shownText(note.detail));
    case ChainNoteKind::NotAConfig:
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "%1 runs %2, which the game refuses: only .cfg and "
                                            ".rc files run."))
            .arg(place, name);
    case ChainNoteKind::UnreadableFile:
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "%1 runs %2, which cannot be read here (no file, "
                                            "no rights, or too large)."))
            .arg(place, name);
    case ChainNoteKind::OutOfFolder:
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "%1 runs %2, a link leading out of the game's folder: "
                                            "not read."))
            .arg(place, name);
    case ChainNoteKind::Loop:
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "%1 runs %2 while it is still running: the files run "
                                            "each other without end, and the game loses what "
                                            "follows. Read as far as here."))
            .arg(place, name);
    case ChainNoteKind::AliasLoop:
        // Takes the raw note.name, not the decoded name above, because quoted() does the decoding
        // itself.
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "%1 runs the alias %2, which runs itself without end. "
                                            "Read as far as here."))
            .arg(place, quoted(note.name));
    case ChainNoteKind::UnknownAlias:
        // Here name is the key and detail the alias, unlike in the alias loop, where name is the
        // alias.
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "Key %1 (%2) runs %3, an alias no file run at start "
                                            "defines."))
            .arg(name, place, quoted(note.detail));
    // Two places take part: place is the line in the player's script, other the later line that
    // wins.
    case ChainNoteKind::TakenFromScript:
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "Your script sets %1 at %2, but %3 runs later and "
                                            "sets it again."))
            .arg(name, place, placeOf(start, note.other));
    case ChainNoteKind::LaunchOptions:
        // A fixed sentence, as is the next one: nothing from the note is filled in.
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "The launch options' + commands run between "
                                            "autoexec.cfg and config.cfg; the program cannot "
                                            "know them."));
    case ChainNoteKind::UserconfigNotRun:
        return translated(QT_TRANSLATE_NOOP("NextStart",
                                            "userconfig.cfg is there, but no file run at start "
                                            "runs it (config.cfg's last line does so)."));
    }
    return {};
}

} // namespace bindsmith::nextstart
