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

// Where the soft breaks of a text go: before these characters of it.
std::vector<qsizetype> cutsOf(const QString& text)
{
    std::vector<qsizetype> cuts;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = start;
        while (end < text.size() && !isLineEnd(text.at(end)))
            ++end;
        if (end - start > EditorLineCut::kLongestWholeLine) {
            for (qsizetype from = start; end - from > EditorLineCut::kDisplayLine;) {
                from = cutAfter(text, from);
                cuts.push_back(from);
            }
        }
        start = end + 1;
    }
    return cuts;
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
    const std::vector<qsizetype> cuts = cutsOf(text);
    if (cuts.empty()) {
        m_editor.setPlainText(text);
        return;
    }

    // The editor emptied as for any text, then the text put in whole and
    // the marked separators into it, in one edit the layout hears of once:
    // the document takes the text in one piece, as it does any text, and no
    // line is laid out before it is cut.
    m_editor.setPlainText(QString());
    QTextCursor cursor(&m_document);
    const QTextBlockFormat paragraph = cursor.blockFormat();
    QTextCharFormat soft = cursor.charFormat();
    soft.setProperty(kSoftBreak, true);
    std::vector<int> breaks;
    breaks.reserve(cuts.size());
    // The separators are part of the text put in, not an edit to undo.
    const bool undo = m_document.isUndoRedoEnabled();
    m_document.setUndoRedoEnabled(false);
    m_cutting = true;
    cursor.beginEditBlock();
    cursor.insertText(text);
    // The editor's form of a text has one character for each line end, so
    // the text's positions are the document's.
    if (m_document.characterCount() == text.size() + 1) {
        for (const qsizetype cut : cuts) {
            breaks.push_back(int(cut + qsizetype(breaks.size())));
            cursor.setPosition(breaks.back());
            cursor.insertBlock(paragraph, soft);
        }
    }
    cursor.endEditBlock();
    m_cutting = false;
    m_document.setUndoRedoEnabled(undo);
    m_breaks = std::move(breaks);
    m_editor.moveCursor(QTextCursor::Start);
    // To the text's readers, the empty editor got the whole text.
    if (m_changed)
        m_changed(0, 0, int(text.size()));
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

QString EditorLineCut::plainTextOf(const QTextCursor& selection) const
{
    // selectedText() has one character for each of the document's, each
    // separator a paragraph separator.
    const int from = selection.selectionStart();
    const QString shown = selection.selectedText();
    QString text;
    text.reserve(shown.size());
    qsizetype kept = 0;
    for (auto at = std::lower_bound(m_breaks.begin(), m_breaks.end(), from);
         at != m_breaks.end() && *at < selection.selectionEnd(); ++at) {
        text.append(QStringView(shown).mid(kept, *at - from - kept));
        kept = *at - from + 1;
    }
    text.append(QStringView(shown).mid(kept));
    text.replace(QChar::ParagraphSeparator, u'\n');
    return text;
}

void EditorLineCut::paste(QTextCursor& cursor, const QString& pasted)
{
    // The text as the document takes it, one character for each line end,
    // so that its positions are the document's.
    QString text = pasted;
    text.replace(QStringLiteral("\r\n"), QChar(QChar::ParagraphSeparator));
    text.replace(u'\r', QChar::ParagraphSeparator);
    text.replace(u'\n', QChar::ParagraphSeparator);
    // What is pasted never carries the soft break's mark, its line ends
    // included.
    QTextCharFormat plain = cursor.charFormat();
    plain.clearProperty(kSoftBreak);
    const int start = cursor.selectionStart();
    cursor.beginEditBlock();
    cursor.insertText(text, plain);
    cursor.endEditBlock();
    const std::vector<qsizetype> cuts = cutsOf(text);
    if (cuts.empty() || cursor.position() - start != text.size())
        return;

    // The soft breaks join the paste's edit, so that one undo takes both.
    QTextCharFormat soft = plain;
    soft.setProperty(kSoftBreak, true);
    const QTextBlockFormat paragraph = cursor.blockFormat();
    std::vector<int> breaks;
    breaks.reserve(cuts.size());
    m_cutting = true;
    cursor.joinPreviousEditBlock();
    for (const qsizetype cut : cuts) {
        breaks.push_back(int(start + cut + qsizetype(breaks.size())));
        QTextCursor at(&m_document);
        at.setPosition(breaks.back());
        at.insertBlock(paragraph, soft);
    }
    cursor.endEditBlock();
    m_cutting = false;
    // The soft breaks after the paste moved by those put into it.
    const auto after = std::lower_bound(m_breaks.begin(), m_breaks.end(), start);
    for (auto moved = after; moved != m_breaks.end(); ++moved)
        *moved += int(breaks.size());
    m_breaks.insert(after, breaks.begin(), breaks.end());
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
