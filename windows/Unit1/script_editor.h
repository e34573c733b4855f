#pragma once

#include <QPlainTextEdit>

class QMimeData;

namespace bindsmith {

class EditorLineCut;

// The Edit page's editor (memo1). What it puts on the clipboard or drags is
// the text without the soft breaks a very long line is shown cut by, and
// what is pasted or dropped into it is shown cut as an opened script is; data
// without text (an image, an empty clipboard) puts nothing in. The rest is
// QPlainTextEdit's own.
class ScriptEditor final : public QPlainTextEdit {
public:
    explicit ScriptEditor(QWidget* parent);

    // The line cut that knows the editor's soft breaks; until it is set, the
    // clipboard takes the editor's text as the toolkit gives it.
    void setLineCut(EditorLineCut* cut) { m_cut = cut; }

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    EditorLineCut* m_cut = nullptr;
};

} // namespace bindsmith
