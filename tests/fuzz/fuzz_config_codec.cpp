// Any bytes, opened and saved back: they come out as they went in, every
// byte of them; a character typed at the end adds only its own bytes; the
// text encoded anew has every line end as CR LF; the editor holds the text
// they show as exactly; and the text, written as UTF-8, reads back as the
// same text.
#include "config_codec.h"
#include "encoded_pieces.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

using namespace bindsmith;

namespace {

// The line-end rule written out plainly, apart from the program's own.
std::string withCrLf(const std::uint8_t* data, std::size_t size)
{
    std::string out;
    for (std::size_t at = 0; at < size; ++at) {
        if (data[at] == '\r' || data[at] == '\n') {
            out += "\r\n";
            if (data[at] == '\r' && at + 1 < size && data[at + 1] == '\n')
                ++at;
        } else {
            out += static_cast<char>(data[at]);
        }
    }
    return out;
}

void require(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "fuzz_config_codec: %s\n", what);
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // QTextDocument lays its text out with fonts, which need the application.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const EditorText opened = decodeConfig(bytes);

    EncodedPieces pieces;
    pieces.open(opened, bytes);
    pieces.update(opened.text, opened.encoding);
    require(pieces.bytes() == bytes, "the file saved unchanged differs from the file");
    // Typed at the end, a character changes no byte before its own.
    pieces.changed(opened.text.size(), 0, 1);
    const QString withX = opened.text + u'x';
    pieces.update(withX, opened.encoding);
    const QByteArray expected = bytes.toByteArray() + encodeStretch(u"x", opened.encoding);
    require(pieces.bytes() == expected,
            "a character typed at the end changed the file's bytes before it");

    const bool utf16 = opened.encoding == TextEncoding::Utf16LittleEndian
                       || opened.encoding == TextEncoding::Utf16BigEndian;
    const QByteArray saved = encodeConfig(opened.text, opened.encoding);
    require(utf16 || saved.toStdString() == withCrLf(data, size),
            "bytes encoded anew differ from the file's with CR LF line ends");

    static QTextDocument editor;
    editor.setPlainText(opened.text);
    require(editor.toRawText() == opened.text, "the editor changed the text");

    const EditorText typed = decodeConfig(encodeConfig(opened.text, TextEncoding::Utf8));
    require(typed.encoding == TextEncoding::Utf8,
            "text written as UTF-8 reads as another encoding");
    require(typed.text == opened.text, "text written as UTF-8 reads back changed");
    return 0;
}
