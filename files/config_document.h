#pragma once

#include "config_codec.h"
#include "config_file.h"
#include "encoded_pieces.h"
#include "file_failure.h"

#include <QString>

#include <functional>
#include <optional>

namespace bindsmith {

// The script in the editor as the file layer sees it: the encoding it is
// written in, and its bytes in that encoding, kept in pieces. The window
// tells it of every edit, which drops the pieces the edit touched; a save
// encodes only those again, from the editor's text as it is then.
class ConfigDocument final {
public:
    // The editor's text as it is now, in the editor's form (see EditorText).
    using TextSource = std::function<QString()>;
    // Puts a file's text into the editor.
    using TextShower = std::function<void(const QString& text)>;

    // The writer is the file system's, or a test's that fails part-way.
    explicit ConfigDocument(ByteWriter writer = writeBytes);

    // Reads the file at the path and hands its text to `show`; afterwards the
    // document is that file, and saving the text unchanged writes its bytes.
    // Nothing changes when the file cannot be read.
    std::optional<FileFailure> open(const QString& path, const TextShower& show);

    // Writes the editor's text as the whole file at the path, in the
    // document's encoding: the file's own bytes while the text is unchanged.
    // `beforeReplacing` as writeConfigFile() takes it.
    std::optional<FileFailure> save(const QString& path, const TextSource& text,
                                    const BeforeReplacing& beforeReplacing = {});

    // The bytes save() would write now for the editor's text.
    QByteArray bytes(const TextSource& text);

    // The editor's text changed (as QTextDocument::contentsChange reports):
    // at `position`, `removed` characters gave way to `added` others.
    void edited(qsizetype position, qsizetype removed, qsizetype added);
    // The text was generated anew or cleared: it is written as typed text is
    // (typedTextEncoding()).
    void startAfresh();

    TextEncoding encoding() const { return m_encoding; }

private:
    ByteWriter m_writeBytes;
    // How the editor's text is written: in the encoding of the file last
    // opened, so that it goes back byte for byte; as typed text once the text
    // is generated anew or cleared.
    TextEncoding m_encoding;
    // The editor's text in that encoding, line ends as CR LF but for the
    // lone CRs and LFs of the file opened that no edit took away; right
    // after a file is opened, that file's bytes.
    EncodedPieces m_bytes;
};

} // namespace bindsmith
