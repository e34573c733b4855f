#include "editor_text_mirror.h"

#include "editor_line_cut.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace bindsmith {
namespace {

// The document's characters, its closing paragraph separator left out.
qsizetype lengthOf(const QTextDocument& document) { return document.characterCount() - 1; }

} // namespace

EditorTextMirror::EditorTextMirror(QTextDocument& document, const EditorLineCut* cut)
    : QObject(&document)
    , m_document(document)
    , m_cut(cut)
{
    connect(&document, &QTextDocument::contentsChange, this, &EditorTextMirror::changed);
}

QString EditorTextMirror::text()
{
    const qsizetype length = lengthOf(m_document);
    if (!m_lost && m_changed) {
        // The changed stretch, as the document holds it now.
        QTextCursor cursor(&m_document);
        cursor.setPosition(int(m_from));
        cursor.setPosition(int(m_from + m_length), QTextCursor::KeepAnchor);
        m_copy.replace(m_from, m_copyTo - m_from, cursor.selectedText());
        m_changed = false;
    }
    // Whatever the reports said, a copy of another length is not the text.
    if (m_lost || m_copy.size() != length) {
        m_copy = m_document.toRawText();
        m_lost = false;
        m_changed = false;
    }
    return m_cut ? m_cut->textOf(m_copy) : m_copy;
}

void EditorTextMirror::changed(int position, int charsRemoved, int charsAdded)
{
    if (m_lost)
        return;
    const qsizetype length = lengthOf(m_document);
    if (!m_changed) {
        m_from = position;
        m_copyTo = qsizetype(position) + charsRemoved;
        m_length = charsAdded;
        m_changed = true;
    } else {
        // The stretch grows to cover the old one and the new change, both
        // in the document's positions before the change; what lies beyond
        // the old stretch maps onto the copy one for one.
        const qsizetype from = std::min<qsizetype>(m_from, position);
        const qsizetype to
            = std::max<qsizetype>(m_from + m_length, qsizetype(position) + charsRemoved);
        m_copyTo += to - (m_from + m_length);
        m_from = from;
        m_length = to - from - charsRemoved + charsAdded;
    }
    // A whole-document change reports its closing separator too; a stretch
    // that runs past either end is clamped, and one that cannot be is lost.
    m_copyTo = std::min(m_copyTo, m_copy.size());
    m_length = std::min(m_length, length - m_from);
    if (m_from < 0 || m_from > m_copy.size() || m_length < 0
        || m_from + m_length + (m_copy.size() - m_copyTo) != length)
        m_lost = true;
}

} // namespace bindsmith
