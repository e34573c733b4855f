#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

namespace bindsmith {

// How the characters of a script stand as bytes in its file.
enum class TextEncoding : unsigned char {
    // Every file that is valid UTF-8, and typed and generated text where the
    // system has no ANSI code page (see ansi_code_page.h).
    Utf8,
    // Any other file that the system's ANSI code page does not read: read
    // through the reversible Windows-1251 code page of windows1251.h, so each
    // byte shows as one character and is written back as the same byte.
    // Typed and generated text too, where that is the ANSI code page.
    Windows1251,
    // Typed and generated text where the system has another ANSI code page,
    // and a file that is not UTF-8 and that code page reads byte for byte.
    SystemAnsi,
    // A file that begins with the byte-order mark of UTF-16 (kept as the
    // text's first character), in the byte order the mark gives.
    Utf16LittleEndian,
    Utf16BigEndian,
};

// The encoding typed and generated text is written in: the system's ANSI code
// page where it has one, as the game's own files are; UTF-8 elsewhere. A text
// the code page cannot hold whole is written as UTF-8 all the same.
TextEncoding typedTextEncoding();

// A line end of a file that is a CR or an LF alone: where the editor's text
// has it, and which of the two it is.
struct LoneLineEnd {
    qsizetype position = 0;
    char16_t code = u'\n';

    friend bool operator==(const LoneLineEnd&, const LoneLineEnd&) = default;
};

// A script as the editor holds it. QTextDocument keeps each line end as one
// paragraph separator (U+2029) between its blocks, and toRawText() gives the
// text in exactly that form; toPlainText() would turn no-break spaces into
// blanks and U+2028 into line ends, so the script never passes through it.
struct EditorText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    // The file's line ends that are not CR LF, in the text's order.
    std::vector<LoneLineEnd> loneLineEnds;
};

// The editor's line end.
inline constexpr QChar kEditorLineEnd = QChar::ParagraphSeparator;

// A file's bytes as the editor's text. Each line end, whether CR LF, a lone CR
// or a lone LF, becomes one editor line end; the lone ones are noted. The text
// is UTF-16 when the bytes begin with its byte-order mark, come in pairs and
// the editor can hold every character of them; UTF-8 when the bytes are valid
// UTF-8 (a byte-order mark included, kept as a character) and the editor can
// hold every character of it; otherwise in the system's ANSI code page when
// that reads it byte for byte, and else Windows-1251.
EditorText decodeConfig(QByteArrayView bytes);

// A file's bytes as UTF-8 text to read as the game reads it: the characters
// as decodeConfig() reads them, every line end as the file has it (CR LF, a
// lone CR, a lone LF), so that a lone CR stays a blank and ends no line.
QByteArray utf8WithFileLineEnds(QByteArrayView bytes);

// The editor's text as a file's bytes: each editor line end becomes CR LF and
// every other character is written in the encoding, or the whole text in
// UTF-8 when the encoding cannot hold one of its characters.
QByteArray encodeConfig(QStringView text, TextEncoding encoding);

// Whether encodeConfig() writes the text in the encoding: false when the
// encoding cannot hold one of its characters, and the text goes as UTF-8.
bool encodingHolds(QStringView text, TextEncoding encoding);

// A stretch of a text as it stands within encodeConfig()'s bytes of the whole
// text, which must be written in the encoding (see encodingHolds), so long as
// the stretch neither begins nor ends between the two halves of a pair of
// surrogates. The bytes of stretches that follow one another, joined, are the
// bytes of the text they make up.
QByteArray encodeStretch(QStringView stretch, TextEncoding encoding);

// One line of the editor's text, without its line end, in the encoding;
// nothing when the encoding cannot hold one of its characters. The lines of
// a text, each encoded so and joined by CR LF, are encodeConfig's bytes of
// the text whenever every line could be encoded.
std::optional<QByteArray> encodeLine(QStringView line, TextEncoding encoding);

// The bytes of a lone CR or LF (LoneLineEnd::code) in the encoding.
QByteArray encodeLoneLineEnd(char16_t code, TextEncoding encoding);

// Whether QTextDocument turns the character into a break between blocks when
// it is put into the editor, so that it could not be told from a line end.
bool breaksLineInEditor(QChar character);

} // namespace bindsmith
