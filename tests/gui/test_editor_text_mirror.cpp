// The editor's text and its bytes for saving, kept up to date from the
// document's change reports, are after any series of edits the text the
// document holds and that text's bytes.
#include "config_codec.h"
#include "editor_text_mirror.h"
#include "encoded_pieces.h"

#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <iterator>

using namespace bindsmith;

namespace {

// Pieces an edit may insert: line ends, characters of several scripts, one
// outside the basic plane (a pair of surrogates), a no-break space and a
// line separator (which the editor keeps as they are), blanks.
const QString pieces[] = {
    QStringLiteral("bind \"w\" \"+forward\""),
    QString(QChar::ParagraphSeparator),
    QStringLiteral("x"),
    QStringLiteral("щ中€"),
    QStringLiteral("\U0001F600"),
    QString(QChar::Nbsp),
    QString(QChar::LineSeparator),
    QStringLiteral("  "),
    QStringLiteral("a") + QChar::ParagraphSeparator + QStringLiteral("b"),
};

} // namespace

class TestEditorTextMirror final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsEveryEdit_data();
    void followsEveryEdit();
};

void TestEditorTextMirror::followsEveryEdit_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("readEvery"); // edits between two reads, at most
    for (const quint32 seed : {1u, 2u, 3u, 20261216u}) {
        QTest::addRow("seed %u, read after every edit", seed) << seed << 1;
        QTest::addRow("seed %u, read after several edits", seed) << seed << 6;
    }
}

// Random edits of every kind the editor knows (typing, deleting across line
// ends, replacing a line, replacing the whole text, undo and redo), with the
// text read between them, as saves do.
void TestEditorTextMirror::followsEveryEdit()
{
    QFETCH(quint32, seed);
    QFETCH(int, readEvery);
    QRandomGenerator random(seed);
    QPlainTextEdit editor;
    QTextDocument& document = *editor.document();
    EditorTextMirror text(document);
    // Small pieces, so that edits often cross and border them.
    EncodedPieces bytes(7);
    QObject::connect(&document, &QTextDocument::contentsChange,
                     [&bytes](int position, int removed, int added) {
                         bytes.changed(position, removed, added);
                     });
    editor.setPlainText(QStringLiteral("speak loading\nbind \"w\" \"+forward\"\n\nname Gordon"));
    QCOMPARE(text.text(), document.toRawText());

    for (int step = 0; step < 500; ++step) {
        QTextCursor cursor(&document);
        const int size = document.characterCount() - 1;
        cursor.setPosition(int(random.bounded(size + 1)));
        switch (random.bounded(8)) {
        case 0:
        case 1:
            cursor.insertText(pieces[random.bounded(int(std::size(pieces)))]);
            break;
        case 2:
            cursor.setPosition(std::min(size, cursor.position() + int(random.bounded(40))),
                               QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            break;
        case 3:
            document.undo();
            break;
        case 4:
            document.redo();
            break;
        case 5:
            if (random.bounded(6) == 0)
                editor.setPlainText(random.bounded(2) ? QStringLiteral("echo one\necho two")
                                                      : QString());
            else
                cursor.insertBlock();
            break;
        case 6:
            cursor.movePosition(QTextCursor::StartOfBlock);
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            cursor.insertText(QStringLiteral("replaced line"));
            break;
        case 7:
            editor.clear();
            editor.insertPlainText(QStringLiteral("pasted\nlines"));
            break;
        }
        if (random.bounded(readEvery) == 0 || step == 499) {
            const QString expected = document.toRawText();
            if (text.text() != expected)
                QFAIL(qPrintable(QStringLiteral("after step %1 the text differs from the "
                                                "document's:\n%2\n---\n%3")
                                     .arg(step)
                                     .arg(text.text().left(300), expected.left(300))));
            bytes.update(expected, TextEncoding::Utf8);
            if (bytes.bytes() != encodeConfig(expected, TextEncoding::Utf8))
                QFAIL(qPrintable(QStringLiteral("after step %1 the bytes for saving differ from "
                                                "the text's")
                                     .arg(step)));
        }
    }
}

QTEST_MAIN(TestEditorTextMirror)
#include "test_editor_text_mirror.moc"
