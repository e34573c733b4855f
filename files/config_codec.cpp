#include "config_codec.h"

#include "ansi_code_page.h"
#include "windows1251.h"

#include <QStringDecoder>

#include <algorithm>
#include <bit>
#include <cstring>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace bindsmith {
namespace {

// The text between QTextDocument's frames is cut by these two
// non-characters, besides CR, LF and the paragraph separator.
constexpr char16_t kBeginningOfFrame = 0xFDD0;
constexpr char16_t kEndOfFrame = 0xFDD1;

// The bytes with one LF for each line end: CR LF, a lone CR and a lone LF.
QByteArray joinLineEnds(QByteArrayView bytes)
{
    QByteArray joined(bytes.size(), Qt::Uninitialized);
    char* out = joined.data();
    const char* end = bytes.data() + bytes.size();
    for (const char* in = bytes.data(); in != end; ++in) {
        if (*in == '\r') {
            *out++ = '\n';
            if (in + 1 != end && in[1] == '\n')
                ++in;
        } else {
            *out++ = *in;
        }
    }
    joined.truncate(out - joined.data());
    return joined;
}

// The line ends of the bytes that are a CR or an LF alone, each with its
// place among all the line ends (CR LF, CR, LF) in the bytes' order.
std::vector<LoneLineEnd> loneLineEndsAmong(QByteArrayView bytes)
{
    std::vector<LoneLineEnd> lone;
    qsizetype count = 0;
    const qsizetype size = bytes.size();
    for (qsizetype at = 0; at < size; ++at) {
        const char byte = bytes[at];
        if (byte == '\r' && at + 1 < size && bytes[at + 1] == '\n') {
            ++at;
        } else if (byte == '\r' || byte == '\n') {
            lone.push_back({count, char16_t(byte)});
        } else {
            continue;
        }
        ++count;
    }
    return lone;
}

// Turns the places among the line ends that loneLineEndsAmong() gave into
// places in the text, whose line ends are those of the bytes, one for one.
void placeInText(std::vector<LoneLineEnd>& lone, QStringView text)
{
    qsizetype count = 0;
    qsizetype at = -1;
    for (LoneLineEnd& end : lone) {
        while (count <= end.position) {
            at = text.indexOf(kEditorLineEnd, at + 1);
            ++count;
        }
        end.position = at;
    }
}

// The code units of UTF-16 bytes that begin with its byte-order mark, line
// ends folded as in any file; nothing when the bytes are not that, hold half
// a pair of surrogates or a character the editor would take for a line end.
std::optional<EditorText> utf16Text(QByteArrayView bytes)
{
    if (bytes.size() < 2 || bytes.size() % 2 != 0)
        return std::nullopt;
    const auto first = static_cast<uchar>(bytes[0]);
    const auto second = static_cast<uchar>(bytes[1]);
    const bool little = first == 0xFF && second == 0xFE;
    if (!little && !(first == 0xFE && second == 0xFF))
        return std::nullopt;
    EditorText opened;
    opened.encoding = little ? TextEncoding::Utf16LittleEndian : TextEncoding::Utf16BigEndian;
    const qsizetype units = bytes.size() / 2;
    opened.text.reserve(units);
    const auto unitAt = [&](qsizetype index) {
        const auto low = static_cast<uchar>(bytes[2 * index + (little ? 0 : 1)]);
        const auto high = static_cast<uchar>(bytes[2 * index + (little ? 1 : 0)]);
        return char16_t(high << 8 | low);
    };
    for (qsizetype index = 0; index < units; ++index) {
        const char16_t unit = unitAt(index);
        if (unit == u'\r' && index + 1 < units && unitAt(index + 1) == u'\n') {
            ++index;
        } else if (unit == u'\r' || unit == u'\n') {
            opened.loneLineEnds.push_back({opened.text.size(), unit});
        } else if (breaksLineInEditor(QChar(unit)) || QChar::isLowSurrogate(unit)) {
            // Half a pair of surrogates has no character to show.
            return std::nullopt;
        } else if (QChar::isHighSurrogate(unit)) {
            if (index + 1 >= units || !QChar::isLowSurrogate(unitAt(index + 1)))
                return std::nullopt;
            opened.text.append(QChar(unit));
            opened.text.append(QChar(unitAt(++index)));
            continue;
        } else {
            opened.text.append(QChar(unit));
            continue;
        }
        opened.text.append(kEditorLineEnd);
    }
    return opened;
}

// The text as UTF-16 code units in the byte order, each editor line end as
// CR LF.
QByteArray utf16Bytes(QStringView text, bool little)
{
    QByteArray bytes;
    bytes.reserve(2 * (text.size() + text.count(kEditorLineEnd)));
    const auto put = [&](char16_t unit) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes.append(little ? low : high);
        bytes.append(little ? high : low);
    };
    for (const QChar character : text) {
        if (character == kEditorLineEnd) {
            put(u'\r');
            put(u'\n');
        } else {
            put(character.unicode());
        }
    }
    return bytes;
}

// The bytes as UTF-8, each LF an editor line end; nothing when they are not
// valid UTF-8 or hold a character the editor would take for a line end.
std::optional<QString> strictUtf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom
                                                       | QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    for (QChar& character : text) {
        if (character == u'\n')
            character = kEditorLineEnd;
        else if (breaksLineInEditor(character))
            return std::nullopt;
    }
    return text;
}

QString windows1251Text(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = byte == '\n' ? kEditorLineEnd : windows1251::toChar(static_cast<uchar>(byte));
    return text;
}

// Whether the code page holds every character of the text but its line ends.
bool fitsWindows1251(QStringView text)
{
    return std::all_of(text.begin(), text.end(), [](QChar character) {
        return character == kEditorLineEnd || windows1251::toByte(character.unicode()) >= 0;
    });
}

// Writes the text in Windows-1251, each line end as CR LF, from `out` on,
// and returns where the bytes end; null, part-way, at the first character
// the code page does not hold. `out` needs room for twice the characters.
char* windows1251Into(QStringView text, char* out)
{
    for (const QChar character : text) {
        if (character == kEditorLineEnd) {
            *out++ = '\r';
            *out++ = '\n';
            continue;
        }
        const int byte = windows1251::toByte(character.unicode());
        if (byte < 0)
            return nullptr;
        *out++ = static_cast<char>(byte);
    }
    return out;
}

std::optional<QByteArray> windows1251Bytes(QStringView text)
{
    // An editor line end takes two bytes, any other character one.
    QByteArray bytes(text.size() + text.count(kEditorLineEnd), Qt::Uninitialized);
    if (!windows1251Into(text, bytes.data()))
        return std::nullopt;
    return bytes;
}

// Through the toolkit's encoder, then each line end's UTF-8 form made CR LF:
// the way for any text, lone surrogates included.
QByteArray utf8BytesThroughQt(QStringView text)
{
    // The editor's text holds U+2029 only as its line ends, so each of its
    // UTF-8 forms becomes CR LF; the encoding itself runs over the whole text
    // at once, which is many times faster than line by line.
    static constexpr char kLineEndUtf8[] = "\xE2\x80\xA9";
    QByteArray bytes = text.toUtf8();
    char* out = bytes.data();
    const char* in = out;
    const char* const end = bytes.constData() + bytes.size();
    while (const char* found = static_cast<const char*>(std::memchr(in, '\xE2', end - in))) {
        const qsizetype kept = found - in;
        std::memmove(out, in, kept);
        out += kept;
        if (end - found >= 3 && std::memcmp(found, kLineEndUtf8, 3) == 0) {
            *out++ = '\r';
            *out++ = '\n';
            in = found + 3;
        } else {
            *out++ = *found;
            in = found + 1;
        }
    }
    const qsizetype rest = end - in;
    std::memmove(out, in, rest);
    bytes.truncate(out + rest - bytes.constData());
    return bytes;
}

// Writes the ASCII characters from `in` on, eight at a time, and returns
// where the first other character (or the last few) begins. `out` must have
// room for eight bytes more than it keeps.
const char16_t* copyAscii(const char16_t* in, const char16_t* end, char*& out)
{
#if defined(__SSE2__)
    const __m128i notAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    while (end - in >= 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i high = _mm_and_si128(chunk, notAscii);
        const unsigned ascii = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(high, zero)));
        // All eight go out; only those before the first other character
        // count, and the rest is written again from there.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(chunk, chunk));
        if (ascii != 0xFFFF) {
            const int kept = std::countr_zero(~ascii) / 2;
            in += kept;
            out += kept;
            break;
        }
        in += 8;
        out += 8;
    }
#else
    Q_UNUSED(end)
    Q_UNUSED(out)
#endif
    return in;
}

// How many bytes utf8Into() may write for a text of the length: at most
// three a character (a pair of surrogates, two, makes four).
constexpr qsizetype utf8Room(qsizetype length) { return length * 3; }

// Writes the text as UTF-8 with CR LF for each editor line end, from `out`
// on, in one pass, and returns where the bytes end: a script is nearly all
// ASCII, which goes eight characters at a time. Null, part-way, at the first
// surrogate: such a text takes the toolkit's way, which has the last word on
// what becomes of a lone one.
char* utf8Into(QStringView text, char* out)
{
    const char16_t* in = text.utf16();
    const char16_t* const end = in + text.size();
    while (in != end) {
        in = copyAscii(in, end, out);
        if (in == end)
            break;
        const char16_t code = *in++;
        if (code < 0x80) {
            *out++ = static_cast<char>(code);
        } else if (code == kEditorLineEnd) {
            *out++ = '\r';
            *out++ = '\n';
        } else if (code < 0x800) {
            *out++ = static_cast<char>(0xC0 | (code >> 6));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        } else if (QChar::isSurrogate(code)) {
            return nullptr;
        } else {
            *out++ = static_cast<char>(0xE0 | (code >> 12));
            *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            *out++ = static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return out;
}

// The text in the system's ANSI code page, each line end as CR LF; nothing
// when the code page cannot hold one of its characters.
std::optional<QByteArray> systemAnsiBytes(QStringView text)
{
    const unsigned codePage = systemAnsiCodePage();
    QByteArray bytes;
    qsizetype from = 0;
    while (true) {
        const qsizetype end = text.indexOf(kEditorLineEnd, from);
        const QStringView line = text.sliced(from, (end < 0 ? text.size() : end) - from);
        std::optional<QByteArray> lineBytes = bytesInCodePage(line, codePage);
        if (!lineBytes)
            return std::nullopt;
        bytes += *lineBytes;
        if (end < 0)
            return bytes;
        bytes += "\r\n";
        from = end + 1;
    }
}

// Whether systemAnsiBytes() would give the text's bytes; learnt without
// writing them, since a piece that fits is written just after.
bool systemAnsiHolds(QStringView text)
{
    const unsigned codePage = systemAnsiCodePage();
    qsizetype from = 0;
    while (true) {
        const qsizetype end = text.indexOf(kEditorLineEnd, from);
        if (!codePageHolds(text.sliced(from, (end < 0 ? text.size() : end) - from), codePage))
            return false;
        if (end < 0)
            return true;
        from = end + 1;
    }
}

// The bytes, each LF an editor line end, in the system's ANSI code page;
// nothing unless it reads them byte for byte and the editor can hold them.
std::optional<QString> systemAnsiText(QByteArrayView bytes)
{
    std::optional<QString> text = textInCodePage(bytes, systemAnsiCodePage());
    if (!text)
        return std::nullopt;
    for (QChar& character : *text) {
        if (character == u'\n')
            character = kEditorLineEnd;
        else if (breaksLineInEditor(character))
            return std::nullopt;
    }
    return text;
}

} // namespace

TextEncoding typedTextEncoding()
{
    const unsigned codePage = systemAnsiCodePage();
    if (codePage == 0)
        return TextEncoding::Utf8;
    // The program's own table is the very code page, and much faster.
    return codePage == 1251 ? TextEncoding::Windows1251 : TextEncoding::SystemAnsi;
}

std::optional<QByteArray> encodeLine(QStringView line, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1251:
        return windows1251Bytes(line);
    case TextEncoding::SystemAnsi:
        return bytesInCodePage(line, systemAnsiCodePage());
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
        return utf16Bytes(line, encoding == TextEncoding::Utf16LittleEndian);
    case TextEncoding::Utf8:
        break;
    }
    return line.toUtf8();
}

bool breaksLineInEditor(QChar character)
{
    const char16_t code = character.unicode();
    return code == u'\n' || code == u'\r' || code == QChar::ParagraphSeparator
           || code == kBeginningOfFrame || code == kEndOfFrame;
}

EditorText decodeConfig(QByteArrayView bytes)
{
    if (std::optional<EditorText> opened = utf16Text(bytes))
        return std::move(*opened);
    // Every character but CR and LF is one of the same in each encoding
    // below, so the lone line ends are found in the bytes.
    std::vector<LoneLineEnd> lone = loneLineEndsAmong(bytes);
    // Files without a CR are read where they lie.
    QByteArray joined;
    if (bytes.contains('\r')) {
        joined = joinLineEnds(bytes);
        bytes = joined;
    }
    EditorText opened = [&]() -> EditorText {
        if (std::optional<QString> text = strictUtf8(bytes))
            return {std::move(*text), TextEncoding::Utf8, {}};
        if (typedTextEncoding() == TextEncoding::SystemAnsi) {
            if (std::optional<QString> text = systemAnsiText(bytes))
                return {std::move(*text), TextEncoding::SystemAnsi, {}};
        }
        return {windows1251Text(bytes), TextEncoding::Windows1251, {}};
    }();
    placeInText(lone, opened.text);
    opened.loneLineEnds = std::move(lone);
    return opened;
}

QByteArray encodeLoneLineEnd(char16_t code, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf16LittleEndian)
        return QByteArray(1, char(code)) + '\0';
    if (encoding == TextEncoding::Utf16BigEndian)
        return '\0' + QByteArray(1, char(code));
    return QByteArray(1, char(code));
}

QByteArray encodeConfig(QStringView text, TextEncoding encoding)
{
    // The whole text is the one stretch of itself.
    return encodeStretch(text, encoding);
}

bool encodingHolds(QStringView text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Windows1251:
        return fitsWindows1251(text);
    case TextEncoding::SystemAnsi:
        return systemAnsiHolds(text);
    case TextEncoding::Utf16LittleEndian:
    case TextEncoding::Utf16BigEndian:
    case TextEncoding::Utf8:
        break;
    }
    return true;
}

QByteArray encodeStretch(QStringView stretch, TextEncoding encoding)
{
    // A stretch the code page cannot hold goes as UTF-8, as a whole text does.
    if (encoding == TextEncoding::Windows1251) {
        if (std::optional<QByteArray> bytes = windows1251Bytes(stretch))
            return std::move(*bytes);
    } else if (encoding == TextEncoding::SystemAnsi) {
        if (std::optional<QByteArray> bytes = systemAnsiBytes(stretch))
            return std::move(*bytes);
    } else if (encoding == TextEncoding::Utf16LittleEndian
               || encoding == TextEncoding::Utf16BigEndian) {
        return utf16Bytes(stretch, encoding == TextEncoding::Utf16LittleEndian);
    }
    // Encoded into room for the most it could take, then copied into bytes of
    // its own size: a stretch is kept for long, and the room is three times
    // what an ASCII script needs.
    QByteArray room(utf8Room(stretch.size()), Qt::Uninitialized);
    const char* const end = utf8Into(stretch, room.data());
    if (!end)
        return utf8BytesThroughQt(stretch);
    return QByteArray(room.constData(), end - room.constData());
}

QByteArray utf8WithFileLineEnds(QByteArrayView bytes)
{
    const EditorText decoded = decodeConfig(bytes);
    QString text;
    text.reserve(decoded.text.size() + decoded.text.size() / 16);
    auto lone = decoded.loneLineEnds.begin();
    for (qsizetype at = 0; at < decoded.text.size(); ++at) {
        const QChar c = decoded.text[at];
        if (c != kEditorLineEnd) {
            text += c;
            continue;
        }
        while (lone != decoded.loneLineEnds.end() && lone->position < at)
            ++lone;
        if (lone != decoded.loneLineEnds.end() && lone->position == at)
            text += QChar(lone->code);
        else
            text += QStringLiteral("\r\n");
    }
    return text.toUtf8();
}

} // namespace bindsmith
