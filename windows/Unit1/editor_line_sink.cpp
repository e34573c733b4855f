/*
 * Gathers lines into one string that then replaces the editor's text.
 */
#include "editor_line_sink.h"

#include <QPlainTextEdit>

namespace bindsmith {

void EditorLineSink::clear() { m_text.clear(); }

void EditorLineSink::appendLine(std::string_view line)
{
    m_text += line;
    m_text += '\n';
}

void EditorLineSink::commitTo(QPlainTextEdit& editor) const
{
    // The bytes are read as UTF-8; setPlainText() also drops the undo history.
    editor.setPlainText(QString::fromStdString(m_text));
}

} // namespace bindsmith
