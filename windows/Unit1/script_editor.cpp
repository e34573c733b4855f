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
    // Only text goes into a script, so the toolkit's own insertion is never
    // asked: in this toolkit it reads the first of the data's formats
    // without looking whether there is one, and a clipboard that holds
    // nothing (nothing copied since login, or its owner gone) has none.
    if (!source || isReadOnly() || !source->hasText())
        return;
    QTextCursor cursor = textCursor();
    if (m_cut)
        m_cut->paste(cursor, source->text());
    else
        cursor.insertText(source->text());
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace bindsmith
