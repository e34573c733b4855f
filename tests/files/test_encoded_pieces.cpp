// The bytes kept for saving follow every edit: after any series of changes,
// reported as the editor reports them, they are the bytes of the whole text
// encoded anew, whatever the pieces' length, the encoding, and halves of
// surrogate pairs typed apart.
#include "config_codec.h"
#include "encoded_pieces.h"

#include <QRandomGenerator>
#include <QTest>

#include <iterator>

using namespace bindsmith;

Q_DECLARE_METATYPE(bindsmith::TextEncoding)

namespace {

// What an edit may put in: ASCII, a line end, characters Windows-1251 holds
// (Cyrillic, the euro sign) and one it does not, a pair of surrogates, and
// each half of one alone.
const QString fragments[] = {
    QStringLiteral("bind \"w\" \"+forward\""),
    QString(kEditorLineEnd),
    QStringLiteral("x"),
    QStringLiteral("щ€"),
    QStringLiteral("é"),
    QStringLiteral("\U0001F600"),
    QString(QChar(0xD83D)),
    QString(QChar(0xDE00)),
};

// The text and the bytes kept for it, changed together as the editor
// changes its document and reports it.
struct EditedText {
    QString text;
    EncodedPieces pieces;

    explicit EditedText(qsizetype pieceLength)
        : pieces(pieceLength)
    {
    }

    void replace(qsizetype position, qsizetype removed, const QString& added)
    {
        text.replace(position, removed, added);
        pieces.changed(position, removed, added.size());
    }

    // The editor reports a change of the whole text with its closing
    // paragraph separator counted on both sides.
    void replaceAll(const QString& added)
    {
        const qsizetype removed = text.size();
        text = added;
        pieces.changed(0, removed + 1, added.size() + 1);
    }

    QByteArray saved(TextEncoding encoding)
    {
        pieces.update(text, encoding);
        return pieces.bytes().toByteArray();
    }
};

// The text's UTF-16 code units, so that halves of pairs show.
QString hex(const QString& text)
{
    QString units;
    for (const QChar character : text)
        units += QString::number(character.unicode(), 16) + u' ';
    return units;
}

} // namespace

class TestEncodedPieces final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsRandomEdits_data();
    void followsRandomEdits();
    void switchesEncodingWithTheText();
    void startsAfreshWhenReportsDoNotAddUp_data();
    void startsAfreshWhenReportsDoNotAddUp();
};

void TestEncodedPieces::followsRandomEdits_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<qsizetype>("pieceLength");
    QTest::addColumn<TextEncoding>("encoding");
    for (const quint32 seed : {1u, 20261216u}) {
        for (const qsizetype pieceLength : {1, 3, 16, 64 * 1024}) {
            QTest::addRow("seed %u, pieces of %lld, UTF-8", seed, qlonglong(pieceLength))
                << seed << pieceLength << TextEncoding::Utf8;
            QTest::addRow("seed %u, pieces of %lld, Windows-1251", seed, qlonglong(pieceLength))
                << seed << pieceLength << TextEncoding::Windows1251;
        }
    }
}

// Insertions, deletions and replacements anywhere, a whole new text now and
// then, with a save after one to four of them.
void TestEncodedPieces::followsRandomEdits()
{
    QFETCH(quint32, seed);
    QFETCH(qsizetype, pieceLength);
    QFETCH(TextEncoding, encoding);
    QRandomGenerator random(seed);
    EditedText edited(pieceLength);
    edited.replaceAll(QStringLiteral("speak loading") + kEditorLineEnd + QStringLiteral("щ"));

    for (int step = 0; step < 600; ++step) {
        const QString& fragment = fragments[random.bounded(int(std::size(fragments)))];
        const qsizetype size = edited.text.size();
        const qsizetype position = random.bounded(int(size) + 1);
        const qsizetype removable = std::min<qsizetype>(size - position, 12);
        switch (random.bounded(6)) {
        case 0:
        case 1:
            edited.replace(position, 0, fragment);
            break;
        case 2:
        case 3:
            edited.replace(position, random.bounded(int(removable) + 1), QString());
            break;
        case 4:
            edited.replace(position, random.bounded(int(removable) + 1), fragment);
            break;
        case 5:
            if (random.bounded(10) == 0)
                edited.replaceAll(random.bounded(2) ? fragment.repeated(5) : QString());
            else
                edited.replace(position, 0, fragment.repeated(int(random.bounded(40))));
            break;
        }
        if (random.bounded(4) == 0 || step == 599) {
            const QByteArray expected = encodeConfig(edited.text, encoding);
            const QByteArray saved = edited.saved(encoding);
            if (saved != expected)
                QFAIL(qPrintable(QStringLiteral("after step %1, text %2: %3 instead of %4")
                                     .arg(step)
                                     .arg(hex(edited.text), QString::fromLatin1(saved.toHex(' ')),
                                          QString::fromLatin1(expected.toHex(' ')))));
        }
    }
}

// A file read as Windows-1251 stays so until a character it lacks is typed;
// the whole text then goes as UTF-8, and back once that character is gone.
void TestEncodedPieces::switchesEncodingWithTheText()
{
    EditedText edited(4);
    edited.replaceAll(QStringLiteral("name щука") + kEditorLineEnd);
    QCOMPARE(edited.saved(TextEncoding::Windows1251), QByteArray("name \xF9\xF3\xEA\xE0\r\n"));

    edited.replace(0, 0, QStringLiteral("é"));
    QCOMPARE(edited.saved(TextEncoding::Windows1251),
             QByteArray("\xC3\xA9name \xD1\x89\xD1\x83\xD0\xBA\xD0\xB0\r\n"));

    edited.replace(0, 1, QString());
    QCOMPARE(edited.saved(TextEncoding::Windows1251), QByteArray("name \xF9\xF3\xEA\xE0\r\n"));
    QCOMPARE(edited.saved(TextEncoding::Utf8),
             QByteArray("name \xD1\x89\xD1\x83\xD0\xBA\xD0\xB0\r\n"));
}

void TestEncodedPieces::startsAfreshWhenReportsDoNotAddUp_data()
{
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("removed");
    QTest::addColumn<qsizetype>("added");
    QTest::newRow("more added than the text gained")
        << qsizetype(2) << qsizetype(0) << qsizetype(5);
    QTest::newRow("more removed than the text held")
        << qsizetype(0) << qsizetype(50) << qsizetype(0);
    QTest::newRow("a place past the end") << qsizetype(400) << qsizetype(1) << qsizetype(1);
    QTest::newRow("a change of format only") << qsizetype(3) << qsizetype(2) << qsizetype(2);
}

// A report that does not match what happened to the text (here, one sent
// on its own) never leaves old bytes in the file.
void TestEncodedPieces::startsAfreshWhenReportsDoNotAddUp()
{
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, removed);
    QFETCH(qsizetype, added);
    EditedText edited(4);
    edited.replaceAll(QStringLiteral("bind \"w\" \"+forward\""));
    QCOMPARE(edited.saved(TextEncoding::Utf8), QByteArray("bind \"w\" \"+forward\""));

    edited.pieces.changed(position, removed, added);
    edited.replace(5, 3, QStringLiteral("\"s\""));
    QCOMPARE(edited.saved(TextEncoding::Utf8), QByteArray("bind \"s\" \"+forward\""));
}

QTEST_APPLESS_MAIN(TestEncodedPieces)
#include "test_encoded_pieces.moc"
