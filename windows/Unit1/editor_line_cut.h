#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;

namespace bindsmith {

// Shows a very long line of a script (a file with no line end, or many
// commands joined by ';') cut into display lines, without cutting the text.
//
// The editor lays out each of its lines whole, on opening and again on every
// keystroke in it, which for a line of megabytes takes seconds. A line longer
// than kLongestWholeLine is therefore shown as paragraphs of about
// kDisplayLine characters each, divided by soft breaks: paragraph separators
// marked in their character format (which the editor's undo keeps) that are
// no part of the text. This object knows where they are, tells document
// positions from text positions, and takes the soft breaks out of the text.
// A script put into the editor whole and a text pasted into it are cut; what
// is typed is shown as it comes.
class EditorLineCut final : public QObject {
public:
    static constexpr int kLongestWholeLine = 4096;
    static constexpr int kDisplayLine = 256;

    // What the editor's text changed, in positions of the text itself (as
    // QTextDocument::contentsChange reports, soft breaks left out); cutting
    // a line, which changes no text, reports nothing.
    using TextChanged = std::function<void(int position, int removed, int added)>;

    EditorLineCut(QPlainTextEdit& editor, TextChanged changed);

    // Puts the text into the editor, its long lines cut.
    void show(const QString& text);

    // The text of the document whose raw text (QTextDocument::toRawText())
    // is `shown`, without its soft breaks.
    QString textOf(const QString& shown) const;

    // The text the cursor selects, without its soft breaks, as the clipboard
    // takes plain text: each line end an LF, every other character as it is.
    QString plainTextOf(const QTextCursor& selection) const;
    // Puts a text from the clipboard in place of the cursor's selection, as
    // one edit to undo, its long lines cut as show() cuts them; its CR LFs,
    // lone CRs and LFs are line ends.
    void paste(QTextCursor& cursor, const QString& text);

    // The document positions of the soft breaks, in order.
    const std::vector<int>& softBreaks() const { return m_breaks; }

private:
    void changed(int position, int removed, int added);
    void noteBreaksIn(int from, int to);
    void keepCursorFormatPlain();

    QPlainTextEdit& m_editor;
    QTextDocument& m_document;
    TextChanged m_changed;
    std::vector<int> m_breaks;
    bool m_cutting = false;
};

} // namespace bindsmith
