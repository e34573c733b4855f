#include "editor_line_cut.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace bindsmith {
namespace {

// The mark of a soft break, in the character format of its separator.
constexpr int kSoftBreak = QTextFormat::UserProperty + 0x2029;

bool isLineEnd(QChar c) { return c == QChar::ParagraphSeparator || c == u'\n'; }

// Where a long line is cut: after a command where one ends in the last
// quarter of a display line, so most commands stay whole on one; else at the
// display line's length, never inside a character written in two halves.
qsizetype cutAfter(const QString& text, qsizetype from)
{
    qsizetype cut = from + EditorLineCut::kDisplayLine;
    constexpr qsizetype kLookBack = EditorLineCut::kDisplayLine / 4;
    const qsizetype semicolon = QStringView(text).mid(cut - kLookBack, kLookBack).lastIndexOf(u';');
    if (semicolon >= 0)
        return cut - kLookBack + semicolon + 1;
    if (text.at(cut).isLowSurrogate())
        --cut;
    return cut;
}

} // namespace

EditorLineCut::EditorLineCut(QPlainTextEdit& editor, TextChanged changed)
    : QObject(editor.document())
    , m_editor(editor)
    , m_document(*editor.document())
    , m_changed(std::move(changed))
{
    connect(&m_document, &QTextDocument::contentsChange, this, &EditorLineCut::changed);
    connect(&editor, &QPlainTextEdit::cursorPositionChanged, this,
            &EditorLineCut::keepCursorFormatPlain);
}

void EditorLineCut::show(const QString& text)
{
    // The display text, and where its soft breaks go in it.
    QString shown;
    std::vector<int> breaks;
    qsizetype copied = 0; // the text before this is in the display text
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text.at(end)))
            ++end;
        if (end - start > kLongestWholeLine) {
            if (breaks.empty())
                shown.reserve(text.size() + text.size() / (kDisplayLine / 2));
            shown.append(QStringView(text).mid(copied, start - copied));
            qsizetype from = start;
            while (end - from > kDisplayLine) {
                const qsizetype cut = cutAfter(text, from);
                shown.append(QStringView(text).mid(from, cut - from));
                breaks.push_back(int(shown.size()));
                shown.append(QChar::ParagraphSeparator);
                from = cut;
            }
            copied = from;
        }
        start = end + 1;
    }
    if (breaks.empty()) {
        m_editor.setPlainText(text);
        return;
    }
    shown.append(QStringView(text).mid(copied));

    // The whole text changes; its report says so in the text's positions, as
    // the document's own would, closing separator included.
    const int before = m_document.characterCount() - int(m_breaks.size());
    m_cutting = true;
    m_editor.setPlainText(shown);
    QTextCharFormat soft;
    soft.setProperty(kSoftBreak, true);
    QTextCursor cursor(&m_document);
    // The marks are part of the text put in, not an edit to undo.
    const bool undo = m_document.isUndoRedoEnabled();
    m_document.setUndoRedoEnabled(false);
    cursor.beginEditBlock();
    for (const int at : breaks) {
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(soft);
    }
    cursor.endEditBlock();
    m_document.setUndoRedoEnabled(undo);
    m_cutting = false;
    m_breaks = std::move(breaks);
    if (m_changed)
        m_changed(0, before, int(text.size()) + 1);
}

QString EditorLineCut::textOf(const QString& shown) const
{
    if (m_breaks.empty())
        return shown;
    QString text;
    text.reserve(shown.size());
    qsizetype from = 0;
    for (const int at : m_breaks) {
        text.append(QStringView(shown).mid(from, at - from));
        from = at + 1;
    }
    text.append(QStringView(shown).mid(from));
    return text;
}

void EditorLineCut::changed(int position, int removed, int added)
{
    if (m_cutting)
        return;
    // The soft breaks in the removed stretch went with it; those after it
    // moved.
    const auto first = std::lower_bound(m_breaks.begin(), m_breaks.end(), position);
    const auto last = std::lower_bound(first, m_breaks.end(), position + removed);
    const auto before = int(first - m_breaks.begin());
    const auto gone = int(last - first);
    for (auto after = m_breaks.erase(first, last); after != m_breaks.end(); ++after)
        *after += added - removed;
    // Undo brings back soft breaks an edit took; each keeps its mark.
    const std::size_t count = m_breaks.size();
    noteBreaksIn(position, position + added);
    const auto back = int(m_breaks.size() - count);
    if (m_changed)
        m_changed(position - before, removed - gone, added - back);
}

void EditorLineCut::noteBreaksIn(int from, int to)
{
    std::vector<int> found;
    for (QTextBlock block = m_document.findBlock(from); block.isValid(); block = block.next()) {
        const int separator = block.position() - 1;
        if (separator >= to)
            break;
        if (separator >= from && block.charFormat().hasProperty(kSoftBreak))
            found.push_back(separator);
    }
    if (found.empty())
        return;
    const auto at = std::lower_bound(m_breaks.begin(), m_breaks.end(), from);
    m_breaks.insert(at, found.begin(), found.end());
}

void EditorLineCut::keepCursorFormatPlain()
{
    // At the start of an empty display line the cursor would take the soft
    // break's format, and a line end typed there would pass for another
    // soft break; what is typed never carries the mark.
    QTextCharFormat format = m_editor.currentCharFormat();
    if (!format.hasProperty(kSoftBreak) || m_editor.textCursor().hasSelection())
        return;
    format.clearProperty(kSoftBreak);
    m_editor.setCurrentCharFormat(format);
}

} // namespace bindsmith
