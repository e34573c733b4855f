#pragma once

#include "config_codec.h"
#include "config_file.h"
#include "file_failure.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

namespace bindsmith {

// The script in the editor as the file layer sees it: the encoding it is
// written in, and, while the editor holds the text of the file last opened
// unchanged, that file's bytes. The window tells it of every edit; it reads
// the editor's text only when a save needs it.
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
    // document's encoding (its own bytes while the text is unchanged).
    std::optional<FileFailure> save(const QString& path, const TextSource& text) const;

    // The editor's text changed: its bytes must be encoded anew.
    void edited();
    // The text was generated anew or cleared: it is written as UTF-8.
    void startAfresh();

    TextEncoding encoding() const { return m_encoding; }

private:
    ByteWriter m_writeBytes;
    // How the editor's text is written: in the encoding of the file last
    // opened, so that it goes back byte for byte; in UTF-8 once the text is
    // generated anew or cleared.
    TextEncoding m_encoding = TextEncoding::Utf8;
    // The bytes of the file last opened, line ends as CR LF, for as long as
    // the editor holds its text unchanged: saving it back then writes them
    // without reading the editor's whole text again.
    std::optional<QByteArray> m_unchangedBytes;
};

} // namespace bindsmith
