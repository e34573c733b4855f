#include "encoded_pieces.h"

#include <QChar>

#include <algorithm>
#include <cstring>
#include <numeric>

namespace bindsmith {
namespace {

template <typename Pieces, typename Member>
qsizetype sum(const Pieces& pieces, Member member)
{
    return std::accumulate(
        pieces.cbegin(), pieces.cend(), qsizetype{0},
        [member](qsizetype total, const auto& piece) { return total + piece.*member; });
}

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
    // encoded again, holding their old bytes.
    auto first = m_pieces.end();
    auto last = m_pieces.end();
    qsizetype from = 0;
    for (auto piece = m_pieces.begin(); piece != m_pieces.end() && from <= removedTo; ++piece) {
        if (from + piece->length >= position) {
            if (first == m_pieces.end())
                first = piece;
            last = piece;
        }
        from += piece->length;
    }
    if (first == m_pieces.end()) {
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

void EncodedPieces::cut(QStringView text, TextEncoding encoding)
{
    std::vector<Piece> cut;
    cut.reserve(m_pieces.size() + 2);
    qsizetype from = 0;
    for (const Piece& piece : m_pieces) {
        const qsizetype pieceTo = from + piece.length;
        if (!piece.toEncode || piece.length == 0) {
            // A piece emptied by an edit stays until its old bytes are gone.
            cut.push_back(piece);
            from = pieceTo;
            continue;
        }
        // The old bytes go with the first of the new pieces.
        qsizetype oldBytes = piece.byteLength;
        while (from < pieceTo) {
            qsizetype to = std::min(from + m_pieceLength, pieceTo);
            // A pair of surrogates stays in one piece. The pieces to encode
            // never end inside one: the piece after them went with the
            // change that put half a pair before it.
            if (to < pieceTo && QChar::isHighSurrogate(text.at(to - 1).unicode())
                && QChar::isLowSurrogate(text.at(to).unicode()))
                ++to;
            const bool fits = encodingHolds(text.sliced(from, to - from), encoding);
            cut.push_back({to - from, oldBytes, fits, true});
            oldBytes = 0;
            from = to;
        }
    }
    m_pieces = std::move(cut);
}

void EncodedPieces::update(QStringView text, TextEncoding encoding)
{
    // Pieces that do not add up to the text and its bytes could only come
    // from change reports that do not: nothing of them is trusted.
    if (m_length != text.size() || encoding != m_asked
        || sum(m_pieces, &Piece::length) != text.size()
        || sum(m_pieces, &Piece::byteLength) != m_bytes.size() || m_pieces.empty()) {
        m_bytes.clear();
        m_pieces = {Piece{text.size(), 0, true, true}};
    }
    m_asked = encoding;
    m_length = text.size();
    cut(text, encoding);

    // Windows-1251 is written only when it holds every character of the
    // text; otherwise the whole text goes as UTF-8.
    const bool everyPieceFits = std::all_of(m_pieces.cbegin(), m_pieces.cend(),
                                            [](const Piece& piece) { return piece.fits; });
    const TextEncoding written = everyPieceFits ? encoding : TextEncoding::Utf8;
    const bool encodeAll = written != m_written;
    m_written = written;

    qsizetype from = 0;
    qsizetype byteFrom = 0;
    for (Piece& piece : m_pieces) {
        if (piece.toEncode || encodeAll) {
            const QByteArray bytes = encodeStretch(text.sliced(from, piece.length), written);
            splice(m_bytes, byteFrom, piece.byteLength, bytes);
            piece.byteLength = bytes.size();
            piece.toEncode = false;
        }
        from += piece.length;
        byteFrom += piece.byteLength;
    }
    std::erase_if(m_pieces, [](const Piece& piece) { return piece.length == 0; });
}

} // namespace bindsmith
