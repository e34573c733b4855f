#pragma once

#include <QObject>
#include <QString>

class QTextDocument;

namespace bindsmith {

class EditorLineCut;

// The editor's whole text (as QTextDocument::toRawText() gives it), kept up
// to date as it changes. Taking the whole text out of a large document walks
// every piece of it; this copy follows the document's own change reports
// instead, and reads back only the stretch that changed since it was last
// asked for, so saving after an edit costs little more than encoding.
class EditorTextMirror final : public QObject {
public:
    // With a line cut, the text leaves out the soft breaks it shows long
    // lines with.
    explicit EditorTextMirror(QTextDocument& document, const EditorLineCut* cut = nullptr);

    // The document's text now.
    QString text();

private:
    void changed(int position, int charsRemoved, int charsAdded);

    QTextDocument& m_document;
    const EditorLineCut* m_cut;
    // The text when last asked for; valid unless m_lost.
    QString m_copy;
    bool m_lost = true;
    // Since then, the document equals m_copy but for one stretch: the
    // copy's [m_from, m_copyTo) is now the document's [m_from, m_from +
    // m_length).
    bool m_changed = false;
    qsizetype m_from = 0;
    qsizetype m_copyTo = 0;
    qsizetype m_length = 0;
};

} // namespace bindsmith
