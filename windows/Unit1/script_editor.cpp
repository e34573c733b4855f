#include "script_editor.h"

#include "editor_line_cut.h"

#include <QMimeData>
#include <QTextCursor>

namespace bindsmith {

ScriptEditor::ScriptEditor(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

QMimeData* ScriptEditor::createMimeDataFromSelection() const
{
    if (!m_cut)
        return QPlainTextEdit::createMimeDataFromSelection();
    auto* selected = new QMimeData;
    selected->setText(m_cut->plainTextOf(textCursor()));
    return selected;
}

void ScriptEditor::insertFromMimeData(const QMimeData* source)
{
    if (!m_cut || !source || !source->hasText() || isReadOnly()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    m_cut->paste(cursor, source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace bindsmith
