#pragma once

#include "config_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <vector>

namespace bindsmith {

// The bytes of the editor's text in its file's encoding (encodeConfig's
// bytes), kept up to date as the text changes. The text is cut into pieces,
// and the bytes of each piece lie one after another in one buffer: after an
// edit only the pieces it touched are encoded again and put in place of
// their old bytes, so saving a large script after typing into it costs
// little more than writing its bytes.
class EncodedPieces final {
public:
    // How many characters a piece holds, at most (one more to keep a pair
    // of surrogates whole): re-encoding one takes some twenty microseconds.
    static constexpr qsizetype kPieceLength = 64 * 1024;

    explicit EncodedPieces(qsizetype pieceLength = kPieceLength);

    // At `position`, `removed` characters of the text gave way to `added`
    // others (as QTextDocument::contentsChange reports): the pieces the
    // change touches or borders are to be encoded again.
    void changed(qsizetype position, qsizetype removed, qsizetype added);
    // Forgets the bytes: the next update encodes the whole text.
    void clear();
    // Takes a file just opened, as decodeConfig() read it from `file`: its
    // bytes are the file's, each lone CR or LF a piece of its own that keeps
    // its byte while no edit takes it away.
    void open(const EditorText& opened, QByteArrayView file);

    // Brings the bytes up to date with the text, which must be the text as
    // the changes reported left it: encodes only the pieces changes touched,
    // and the whole text when it goes in another encoding than before.
    void update(QStringView text, TextEncoding encoding);
    // encodeConfig(text, encoding) of the text last given to update().
    QByteArrayView bytes() const { return m_bytes; }

private:
    struct Piece {
        qsizetype length = 0;
        // How many bytes of m_bytes are the piece's: its own, or, while it
        // is to be encoded again, the old bytes it replaces.
        qsizetype byteLength = 0;
        // Whether the encoding asked for holds every character of the piece.
        bool fits = true;
        bool toEncode = false;
        // Nonzero for a piece that is one line end written as this CR or LF
        // alone (LoneLineEnd::code), not as CR LF.
        char16_t lone = 0;
    };

    // Adds the stretch of the text as pieces of at most the piece length.
    void appendStretch(QStringView text, qsizetype from, qsizetype to, TextEncoding encoding);

    // Where a piece to be encoded ends: at most the piece length after
    // `from`, one more to keep a pair of surrogates whole.
    qsizetype pieceEnd(QStringView text, qsizetype from, qsizetype pieceTo) const;
    // Cuts each piece to be encoded into pieces of at most the piece length,
    // and finds whether the encoding asked for holds each; says whether it
    // holds every piece.
    bool cut(QStringView text, TextEncoding encoding);
    // cut(), where some piece to be encoded is longer than the piece length.
    bool cutLongPieces(QStringView text, TextEncoding encoding);

    qsizetype m_pieceLength;
    // In the text's order, covering it from its first character to its last.
    std::vector<Piece> m_pieces;
    QByteArray m_bytes;
    // The text's length as the changes reported it; a text of another length
    // does not match the pieces.
    qsizetype m_length = 0;
    // The encoding asked for, and the one the bytes are in (UTF-8 when the
    // text holds a character the one asked for cannot).
    TextEncoding m_asked = TextEncoding::Utf8;
    TextEncoding m_written = TextEncoding::Utf8;
};

} // namespace bindsmith
