/*
 * Turns Steam's library list into folder paths in one forward pass. The tokenizer hands out
 * strings and braces, and steamLibraryFolders() takes them in pairs, a key and then its value or
 * opening brace, while a stack of block keys tells how deep the reading is. That depth decides
 * which values are library paths. A token out of place ends the pass just as the end of the text
 * does, so a caller cannot tell a broken list from a short one.
 */
#include "steam_libraries.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <algorithm>
#include <optional>

namespace bindsmith {
namespace {

// The pieces of Steam's KeyValues text: quoted strings and braces, with
// "//" comments and white space between them.
class VdfTokens final {
public:
    enum class Kind { String, Open, Close, End };
    struct Token {
        Kind kind;
        QByteArray text;
    };

    // Keeps only a view, so the caller's bytes must outlive the tokenizer; the token texts are
    // copies.
    explicit VdfTokens(QByteArrayView text)
        : m_text(text)
    {
    }

    // Nothing when the text breaks the form: a bare word or an open quote.
    std::optional<Token> next()
    {
        skipSpaceAndComments();
        if (m_at == m_text.size())
            return Token{Kind::End, {}};
        const char first = m_text[m_at++];
        if (first == '{')
            return Token{Kind::Open, {}};
        if (first == '}')
            return Token{Kind::Close, {}};
        if (first != '"')
            return std::nullopt;
        QByteArray text;
        while (m_at < m_text.size()) {
            char character = m_text[m_at++];
            if (character == '"')
                return Token{Kind::String, text};
            // Steam escapes the backslashes of Windows paths and quotes.
            if (character == '\\' && m_at < m_text.size())
                character = m_text[m_at++];
            // An escaped character is added as it is: D:\\Games in the file gives D:\Games, and \"
            // does not end the string.
            text += character;
        }
        return std::nullopt;
    }

private:
    void skipSpaceAndComments()
    {
        while (m_at < m_text.size()) {
            const char character = m_text[m_at];
            if (character == ' ' || character == '\t' || character == '\r' || character == '\n') {
                ++m_at;
            } else if (character == '/' && m_at + 1 < m_text.size() && m_text[m_at + 1] == '/') {
                while (m_at < m_text.size() && m_text[m_at] != '\n')
                    ++m_at;
            } else {
                return;
            }
        }
    }

    QByteArrayView m_text;
    qsizetype m_at = 0;
};

bool isNumber(const QByteArray& text)
{
    // all_of is true for an empty range, so an empty key has to be turned away first.
    return !text.isEmpty()
           && std::all_of(text.cbegin(), text.cend(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

QStringList steamLibraryFolders(QByteArrayView vdf)
{
    QStringList folders;
    VdfTokens tokens(vdf);
    // The keys of the blocks that enclose the reading place, outermost first.
    QList<QByteArray> blocks;
    for (;;) {
        const std::optional<VdfTokens::Token> key = tokens.next();
        if (!key || key->kind == VdfTokens::Kind::End || key->kind == VdfTokens::Kind::Open)
            return folders;
        if (key->kind == VdfTokens::Kind::Close) {
            if (blocks.isEmpty())
                return folders;
            blocks.removeLast();
            continue;
        }
        const std::optional<VdfTokens::Token> value = tokens.next();
        if (!value || value->kind == VdfTokens::Kind::End || value->kind == VdfTokens::Kind::Close)
            return folders;
        if (value->kind == VdfTokens::Kind::Open) {
            blocks.append(key->text);
            continue;
        }
        // With "libraryfolders" { "0" { "path" "/games" } } two blocks enclose "path", the inner
        // one numbered; in the older "libraryfolders" { "1" "/games" } one block encloses the
        // number. Numbered entries a level deeper, as in an "apps" block inside "0", have three
        // blocks around them and match neither.
        const bool newForm = blocks.size() == 2 && isNumber(blocks.last())
                             && key->text.compare("path", Qt::CaseInsensitive) == 0;
        const bool oldForm = blocks.size() == 1 && isNumber(key->text);
        if (newForm || oldForm)
            folders.append(QString::fromUtf8(value->text));
    }
}

} // namespace bindsmith
