#include "config_document.h"

#include <new>

namespace bindsmith {

ConfigDocument::ConfigDocument(ByteWriter writer)
    : m_writeBytes(std::move(writer))
{
}

std::optional<FileFailure> ConfigDocument::open(const QString& path, const TextShower& show)
{
    try {
        ReadResult file = readConfigFile(path);
        if (file.failure)
            return file.failure;
        const EditorText loaded = decodeConfig(file.bytes);
        file.bytes.clear();
        // Showing the text counts as an edit, which drops older bytes; the
        // file's own come after it.
        show(loaded.text);
        m_encoding = loaded.encoding;
        m_unchangedBytes = encodeConfig(loaded.text, loaded.encoding);
    } catch (const std::bad_alloc&) {
        // A text the memory cannot hold is one the editor cannot take.
        return FileFailure::TooLarge;
    }
    return std::nullopt;
}

std::optional<FileFailure> ConfigDocument::save(const QString& path, const TextSource& text) const
{
    try {
        const QByteArray bytes
            = m_unchangedBytes ? *m_unchangedBytes : encodeConfig(text(), m_encoding);
        return writeConfigFile(path, bytes, m_writeBytes);
    } catch (const std::bad_alloc&) {
        // The bytes never reached the file.
        return FileFailure::WriteError;
    }
}

void ConfigDocument::edited() { m_unchangedBytes.reset(); }

void ConfigDocument::startAfresh()
{
    m_encoding = TextEncoding::Utf8;
    m_unchangedBytes.reset();
}

} // namespace bindsmith
