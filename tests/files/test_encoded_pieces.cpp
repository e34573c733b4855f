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
    void openedFileKeepsItsBytes_data();
    void openedFileKeepsItsBytes();
    void editsChangeOnlyTheBytesTheyTouch();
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

void TestEncodedPieces::openedFileKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<qsizetype>("position");
    QTest::addColumn<qsizetype>("removed");
    QTest::addColumn<QString>("added");
    QTest::addColumn<QByteArray>("edited");
    const QString lineEnd(kEditorLineEnd);
    QTest::newRow("lone CR, typed before it")
        << QByteArray("a\rb\r\nc") << qsizetype(1) << qsizetype(0) << QStringLiteral("x")
        << QByteArray("ax\rb\r\nc");
    QTest::newRow("lone CR, typed after it") << QByteArray("a\rb") << qsizetype(2) << qsizetype(0)
                                             << QStringLiteral("x") << QByteArray("a\rxb");
    QTest::newRow("lone CR taken away") << QByteArray("a\rb\rc") << qsizetype(1) << qsizetype(1)
                                        << QString() << QByteArray("ab\rc");
    QTest::newRow("lone CR replaced by a typed line end")
        << QByteArray("a\rb") << qsizetype(1) << qsizetype(1) << lineEnd << QByteArray("a\r\nb");
    QTest::newRow("LF-only lines, one typed between")
        << QByteArray("a\nb\n") << qsizetype(2) << qsizetype(0) << QString(u'c' + lineEnd)
        << QByteArray("a\nc\r\nb\n");
    QTest::newRow("between two lone line ends")
        << QByteArray("\n\r\r") << qsizetype(1) << qsizetype(0) << QStringLiteral("x")
        << QByteArray("\nx\r\r");
    QTest::newRow("CR before CR LF") << QByteArray("\r\r\n") << qsizetype(2) << qsizetype(0)
                                     << QStringLiteral("y") << QByteArray("\r\r\ny");
    QTest::newRow("Windows-1251 with LF")
        << QByteArray("\xF9\n\xF9") << qsizetype(3) << qsizetype(0) << QStringLiteral("щ")
        << QByteArray("\xF9\n\xF9\xF9");
    QTest::newRow("UTF-16 little-endian") << QByteArray("\xFF\xFE"
                                                        "a\0\r\0b\0\r\0\n\0",
                                                        12)
                                          << qsizetype(3) << qsizetype(0) << QStringLiteral("щ")
                                          << QByteArray("\xFF\xFE"
                                                        "a\0\r\0\x49\x04"
                                                        "b\0\r\0\n\0",
                                                        14);
    QTest::newRow("UTF-16 big-endian")
        << QByteArray("\xFE\xFF\0a\0\n", 6) << qsizetype(3) << qsizetype(0) << QString(lineEnd)
        << QByteArray("\xFE\xFF\0a\0\n\0\r\0\n", 10);
}

// A file opened and saved unchanged is the same bytes, lone CRs and LFs and
// UTF-16 included; an edit changes only the bytes of what it took and put.
void TestEncodedPieces::openedFileKeepsItsBytes()
{
    QFETCH(QByteArray, file);
    QFETCH(qsizetype, position);
    QFETCH(qsizetype, removed);
    QFETCH(QString, added);
    QFETCH(QByteArray, edited);
    for (const qsizetype pieceLength : {1, 2, 64 * 1024}) {
        const EditorText opened = decodeConfig(file);
        EditedText text(pieceLength);
        text.text = opened.text;
        text.pieces.open(opened, file);
        QCOMPARE(text.saved(opened.encoding), file);
        text.replace(position, removed, added);
        QCOMPARE(text.saved(opened.encoding), edited);
    }
}

// Over random files with every kind of line end and random edits, the bytes
// saved are the file's bytes with only the edited characters changed: each
// character keeps the bytes it had, and what is typed is written as typed.
void TestEncodedPieces::editsChangeOnlyTheBytesTheyTouch()
{
    struct Unit {
        QChar character;
        QByteArray bytes;
    };
    const Unit kinds[] = {
        {u'a', "a"},
        {u'щ', "\xD1\x89"},
        {kEditorLineEnd, "\r\n"},
        {kEditorLineEnd, "\r"},
        {kEditorLineEnd, "\n"},
    };
    const Unit typed[] = {kinds[0], kinds[1], kinds[2]};
    QRandomGenerator random(20270102u);
    for (int round = 0; round < 200; ++round) {
        std::vector<Unit> units;
        QByteArray file;
        const int length = random.bounded(30);
        for (int index = 0; index < length; ++index) {
            Unit unit = kinds[random.bounded(int(std::size(kinds)))];
            // A lone CR before a lone LF would be read as one CR LF.
            if (unit.bytes == "\n" && file.endsWith('\r'))
                unit = kinds[0];
            file += unit.bytes;
            units.push_back(unit);
        }
        const EditorText opened = decodeConfig(file);
        QCOMPARE(opened.text.size(), qsizetype(units.size()));
        EditedText text(1 + random.bounded(4));
        text.text = opened.text;
        text.pieces.open(opened, file);
        for (int step = 0; step < 8; ++step) {
            const auto position = qsizetype(random.bounded(int(units.size()) + 1));
            const auto removed = qsizetype(random.bounded(
                int(std::min<qsizetype>(3, qsizetype(units.size()) - position)) + 1));
            QString added;
            std::vector<Unit> put;
            for (int count = random.bounded(3); count > 0; --count) {
                put.push_back(typed[random.bounded(int(std::size(typed)))]);
                added += put.back().character;
            }
            text.replace(position, removed, added);
            units.erase(units.begin() + position, units.begin() + position + removed);
            units.insert(units.begin() + position, put.begin(), put.end());
            QByteArray expected;
            for (const Unit& unit : units)
                expected += unit.bytes;
            QCOMPARE(text.saved(TextEncoding::Utf8), expected);
        }
    }
}

QTEST_APPLESS_MAIN(TestEncodedPieces)
#include "test_encoded_pieces.moc"
