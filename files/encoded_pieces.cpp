#include "encoded_pieces.h"

#include <QChar>

#include <algorithm>
#include <cstring>

namespace bindsmith {
namespace {

// Puts `bytes` in place of the `oldLength` bytes at `position`, moving what
// follows them once (QByteArray::replace moves it twice when the lengths
// differ).
void splice(QByteArray& into, qsizetype position, qsizetype oldLength, QByteArrayView bytes)
{
    const qsizetype oldSize = into.size();
    const qsizetype newSize = oldSize - oldLength + bytes.size();
    if (newSize > oldSize)
        into.resize(newSize);
    char* const data = into.data();
    std::memmove(data + position + bytes.size(), data + position + oldLength,
                 oldSize - position - oldLength);
    if (!bytes.isEmpty())
        std::memcpy(data + position, bytes.data(), bytes.size());
    if (newSize < oldSize)
        into.truncate(newSize);
}

} // namespace

EncodedPieces::EncodedPieces(qsizetype pieceLength)
    : m_pieceLength(std::max<qsizetype>(pieceLength, 1))
{
}

void EncodedPieces::changed(qsizetype position, qsizetype removed, qsizetype added)
{
    m_length += added - removed;
    const qsizetype removedTo = position + removed;
    // The pieces the change lies in, and those that only border it: a
    // character typed next to half a pair of surrogates may complete it,
    // which changes the bytes on both sides. They become one piece, to be
    // encoded again, holding their old bytes. A lone line end is no half of
    // anything: it goes only with a change that takes it away.
    auto first = m_pieces.end();
    auto last = m_pieces.end();
    auto insertAt = m_pieces.end();
    qsizetype from = 0;
    for (auto piece = m_pieces.begin(); piece != m_pieces.end() && from <= removedTo; ++piece) {
        const bool touches = piece->lone != 0 ? from >= position && from < removedTo
                                              : from + piece->length >= position;
        if (touches) {
            if (first == m_pieces.end())
                first = piece;
            last = piece;
        } else if (from >= position && insertAt == m_pieces.end()) {
            insertAt = piece;
        }
        from += piece->length;
    }
    if (first == m_pieces.end()) {
        // Between two lone line ends, or at either end beside one, text
        // typed is a piece of its own.
        if (removed == 0 && (from >= position || insertAt != m_pieces.end())) {
            if (added > 0)
                m_pieces.insert(insertAt, Piece{added, 0, true, true, 0});
            return;
        }
        // No piece holds the place: the pieces do not match the text, and
        // update() starts afresh.
        m_pieces.clear();
        return;
    }
    Piece merged;
    for (auto piece = first; piece != last + 1; ++piece) {
        merged.length += piece->length;
        merged.byteLength += piece->byteLength;
    }
    merged.length += added - removed;
    merged.toEncode = true;
    if (merged.length < 0) {
        m_pieces.clear();
        return;
    }
    *first = merged;
    m_pieces.erase(first + 1, last + 1);
}

void EncodedPieces::clear()
{
    m_pieces.clear();
    m_bytes.clear();
    m_length = 0;
}

void EncodedPieces::open(const EditorText& opened, QByteArrayView file)
{
    clear();
    const QStringView text = opened.text;
    m_asked = opened.encoding;
    m_written = opened.encoding;
    m_length = text.size();
    qsizetype from = 0;
    for (const LoneLineEnd& lone : opened.loneLineEnds) {
        appendStretch(text, from, lone.position, opened.encoding);
        const QByteArray bytes = encodeLoneLineEnd(lone.code, opened.encoding);
        m_bytes += bytes;
        m_pieces.push_back({1, bytes.size(), true, false, lone.code});
        from = lone.position + 1;
    }
    appendStretch(text, from, text.size(), opened.encoding);
    if (m_bytes != file) {
        // Only a codec that does not read its own bytes back could come
        // here: the file's bytes are kept whole, as one piece, all the same.
        m_bytes = file.toByteArray();
        m_pieces = {Piece{text.size(), file.size(), true, false, 0}};
    }
}

void EncodedPieces::appendStretch(QStringView text, qsizetype from, qsizetype to,
                                  TextEncoding encoding)
{
    while (from < to) {
        const qsizetype end = pieceEnd(text, from, to);
        const QStringView piece = text.sliced(from, end - from);
        const QByteArray bytes = encodeStretch(piece, encoding);
        m_bytes += bytes;
        m_pieces.push_back({end - from, bytes.size(), encodingHolds(piece, encoding), false, 0});
        from = end;
    }
}

qsizetype EncodedPieces::pieceEnd(QStringView text, qsizetype from, qsizetype pieceTo) const
{
    qsizetype to = std::min(from + m_pieceLength, pieceTo);
    // A pair of surrogates stays in one piece. The pieces to encode never
    // end inside one: the piece after them went with the change that put
    // half a pair before it.
    if (to < pieceTo && QChar::isHighSurrogate(text.at(to - 1).unicode())
        && QChar::isLowSurrogate(text.at(to).unicode()))
        ++to;
    return to;
}

bool EncodedPieces::cut(QStringView text, TextEncoding encoding)
{
    // Most often no piece is too long (a few characters typed): each piece
    // to encode is checked where it lies, and the many pieces of a script
    // with lone line ends are not copied.
    bool everyPieceFits = true;
    qsizetype from = 0;
    for (Piece& piece : m_pieces) {
        if (piece.toEncode && piece.length > m_pieceLength)
            return cutLongPieces(text, encoding);
        if (piece.toEncode && piece.length > 0)
            piece.fits = encodingHolds(text.sliced(from, piece.length), encoding);
        everyPieceFits = everyPieceFits && piece.fits;
        from += piece.length;
    }
    return everyPieceFits;
}

bool EncodedPieces::cutLongPieces(QStringView text, TextEncoding encoding)
{
    std::vector<Piece> cut;
    cut.reserve(m_pieces.size() + 2);
    bool everyPieceFits = true;
    qsizetype from = 0;
    for (const Piece& piece : m_pieces) {
        const qsizetype pieceTo = from + piece.length;
        if (!piece.toEncode || piece.length == 0) {
            // A piece emptied by an edit stays until its old bytes are gone.
            cut.push_back(piece);
            everyPieceFits = everyPieceFits && piece.fits;
            from = pieceTo;
            continue;
        }
        // The old bytes go with the first of the new pieces.
        qsizetype oldBytes = piece.byteLength;
        while (from < pieceTo) {
            const qsizetype to = pieceEnd(text, from, pieceTo);
            const bool fits = encodingHolds(text.sliced(from, to - from), encoding);
            cut.push_back({to - from, oldBytes, fits, true, 0});
            everyPieceFits = everyPieceFits && fits;
            oldBytes = 0;
            from = to;
        }
    }
    m_pieces = std::move(cut);
    return everyPieceFits;
}

void EncodedPieces::update(QStringView text, TextEncoding encoding)
{
    // Pieces that do not add up to the text and its bytes could only come
    // from change reports that do not: nothing of them is trusted.
    qsizetype lengths = 0;
    qsizetype byteLengths = 0;
    for (const Piece& piece : m_pieces) {
        lengths += piece.length;
        byteLengths += piece.byteLength;
    }
    if (m_length != text.size() || encoding != m_asked || lengths != text.size()
        || byteLengths != m_bytes.size() || m_pieces.empty()) {
        m_bytes.clear();
        m_pieces = {Piece{text.size(), 0, true, true, 0}};
    }
    m_asked = encoding;
    m_length = text.size();

    // Windows-1251 is written only when it holds every character of the
    // text; otherwise the whole text goes as UTF-8.
    const bool everyPieceFits = cut(text, encoding);
    const TextEncoding written = everyPieceFits ? encoding : TextEncoding::Utf8;
    const bool encodeAll = written != m_written;
    m_written = written;

    qsizetype from = 0;
    qsizetype byteFrom = 0;
    bool emptied = false;
    for (Piece& piece : m_pieces) {
        if (piece.toEncode || encodeAll) {
            const QByteArray bytes = piece.lone != 0
                                         ? encodeLoneLineEnd(piece.lone, written)
                                         : encodeStretch(text.sliced(from, piece.length), written);
            splice(m_bytes, byteFrom, piece.byteLength, bytes);
            piece.byteLength = bytes.size();
            piece.toEncode = false;
        }
        emptied = emptied || piece.length == 0;
        from += piece.length;
        byteFrom += piece.byteLength;
    }
    if (emptied)
        std::erase_if(m_pieces, [](const Piece& piece) { return piece.length == 0; });
}

} // namespace bindsmith
