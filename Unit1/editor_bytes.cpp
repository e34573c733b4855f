#include "editor_bytes.h"

#include <QTextBlock>
#include <QTextBlockUserData>
#include <QTextDocument>

namespace bindsmith {
namespace {

// A line's bytes in one encoding, with the length of the line they were made
// from: a line whose length no longer matches is encoded again, whatever
// the document said of its changes.
class EncodedLine final : public QTextBlockUserData {
public:
    EncodedLine(TextEncoding encodingUsed, int lineLength, QByteArray lineBytes)
        : encoding(encodingUsed)
        , length(lineLength)
        , bytes(std::move(lineBytes))
    {
    }

    TextEncoding encoding;
    int length;
    QByteArray bytes;
};

} // namespace

EditorBytes::EditorBytes(QTextDocument& document)
    : QObject(&document)
    , m_document(document)
{
    connect(&document, &QTextDocument::contentsChange, this, &EditorBytes::forget);
}

QByteArray EditorBytes::bytes(TextEncoding encoding)
{
    bool encodable = true;
    QByteArray bytes = encodeAll(encoding, encodable);
    if (!encodable)
        bytes = encodeAll(TextEncoding::Utf8, encodable);
    m_lastSize = bytes.size();
    return bytes;
}

QByteArray EditorBytes::encodeAll(TextEncoding encoding, bool& encodable)
{
    QByteArray bytes;
    bytes.reserve(m_lastSize + m_lastSize / 16 + 64);
    const QTextBlock first = m_document.begin();
    for (QTextBlock line = first; line.isValid(); line = line.next()) {
        if (line != first)
            bytes += "\r\n";
        auto* known = static_cast<EncodedLine*>(line.userData());
        // length() counts the line end too.
        const int length = line.length() - 1;
        if (!known || known->encoding != encoding || known->length != length) {
            std::optional<QByteArray> encoded = encodeLine(line.text(), encoding);
            if (!encoded) {
                encodable = false;
                return {};
            }
            known = new EncodedLine(encoding, length, std::move(*encoded));
            line.setUserData(known); // the document owns it, and deletes the one before
        }
        bytes += known->bytes;
    }
    return bytes;
}

void EditorBytes::forget(int position, int charsRemoved, int charsAdded)
{
    Q_UNUSED(charsRemoved) // what was removed is gone; the lines now there are what counts
    const QTextBlock last = m_document.findBlock(position + charsAdded);
    for (QTextBlock line = m_document.findBlock(position); line.isValid(); line = line.next()) {
        line.setUserData(nullptr);
        if (line == last)
            break;
    }
}

} // namespace bindsmith
