#pragma once

#include "config_codec.h"

#include <QByteArray>
#include <QObject>

class QTextDocument;

namespace bindsmith {

// The editor's text as a file's bytes, kept line by line: each line of the
// document remembers its bytes until it changes, so saving after an edit
// encodes only the lines the edit touched and copies the rest, instead of
// taking the whole text out of the editor and encoding all of it again.
class EditorBytes final : public QObject {
public:
    explicit EditorBytes(QTextDocument& document);

    // The same bytes as encodeConfig(document.toRawText(), encoding): every
    // line in the encoding, CR LF between lines, or the whole text in UTF-8
    // when the encoding cannot hold one of its characters.
    QByteArray bytes(TextEncoding encoding);

private:
    // Lines an edit touched forget their bytes.
    void forget(int position, int charsRemoved, int charsAdded);
    QByteArray encodeAll(TextEncoding encoding, bool& encodable);

    QTextDocument& m_document;
    qsizetype m_lastSize = 0; // of the bytes last given, to reserve as much
};

} // namespace bindsmith
