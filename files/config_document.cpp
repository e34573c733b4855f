#include "config_document.h"

#include <new>

namespace bindsmith {

ConfigDocument::ConfigDocument(ByteWriter writer)
    : m_writeBytes(std::move(writer))
    , m_encoding(typedTextEncoding())
{
}

std::optional<FileFailure> ConfigDocument::open(const QString& path, const TextShower& show)
{
    try {
        ReadResult file = readConfigFile(path);
        if (file.failure)
            return file.failure;
        const EditorText loaded = decodeConfig(file.bytes);
        // Showing the text counts as an edit, which drops the older pieces;
        // the file's own come after it.
        show(loaded.text);
        m_encoding = loaded.encoding;
        m_bytes.open(loaded, file.bytes);
    } catch (const std::bad_alloc&) {
        // A text the memory cannot hold is one the editor cannot take.
        return FileFailure::TooLarge;
    }
    return std::nullopt;
}

std::optional<FileFailure> ConfigDocument::save(const QString& path, const TextSource& text,
                                                const BeforeReplacing& beforeReplacing)
{
    try {
        m_bytes.update(text(), m_encoding);
        return writeConfigFile(path, m_bytes.bytes(), m_writeBytes, beforeReplacing);
    } catch (const std::bad_alloc&) {
        // The bytes never reached the file; pieces half encoded are not kept.
        m_bytes.clear();
        return FileFailure::WriteError;
    }
}

QByteArray ConfigDocument::bytes(const TextSource& text)
{
    m_bytes.update(text(), m_encoding);
    return QByteArray(m_bytes.bytes().data(), m_bytes.bytes().size());
}

void ConfigDocument::edited(qsizetype position, qsizetype removed, qsizetype added)
{
    m_bytes.changed(position, removed, added);
}

void ConfigDocument::startAfresh()
{
    m_encoding = typedTextEncoding();
    m_bytes.clear();
}

} // namespace bindsmith
