// Script files below the window: bytes to editor text and back, reading with
// the capacity, atomic and in-place writing, pipes and devices that must not
// hold the caller, links, leftovers of cut-off saves, the names a save may
// take, and the error box texts.
#include "config_codec.h"
#include "config_file.h"
#include "file_failure.h"
#include "file_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <iterator>
#include <thread>

#ifdef Q_OS_UNIX
#include "pipe_rescue.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace bindsmith;

// QTest::addColumn and QFETCH carry values through Qt's meta-type system, so a type of the project
// needs this declaration before a data table can hold it. The optional counts as a type of its
// own, and an empty one in a "failure" column means the call must succeed.
Q_DECLARE_METATYPE(bindsmith::TextEncoding)
Q_DECLARE_METATYPE(bindsmith::FileFailure)
Q_DECLARE_METATYPE(std::optional<bindsmith::FileFailure>)

using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;

namespace {

// What a test does with a pipe, and who is at its other end.
enum class PipeScene {
    // The first three scenes end in readConfigFile and the last three in writeConfigFile; both
    // switches in pipesNeverHoldTheCaller must know a new scene.
    ReadWithoutWriter,
    ReadFromSilentWriter,
    ReadWhatAWriterLeft,
    WriteWithoutReader,
    WriteToIdleReader,
    WriteToReaderThatLeaves,
};

// What sits at a name beside a file being saved.
enum class EntryKind { File, Folder, SymbolicLink };

// The argument that makes this program write one file and exit, for a test
// that needs another user's permissions than its own.
constexpr char kWriteAsChild[] = "--write-config-file";

// The exit status of that child for each outcome.
int exitStatusOf(const std::optional<FileFailure>& failure)
{
    // The offset keeps a failure whose enumerator has the value 0 apart from success. With 10
    // added, the small enumerator values also stay clear of 99 and 127, which the parent takes for
    // a child that could not run at all.
    return failure ? 10 + static_cast<int>(*failure) : 0;
}

// The tests take the line end from the codec, so tables built with lines() follow it if it
// changes.
constexpr QChar kLineEnd = kEditorLineEnd;

// Lines as the editor holds them, one editor line end between two.
QString lines(const QStringList& parts) { return parts.join(kLineEnd); }

// A writer that puts the first bytes in and then fails, as a full disk does.
bool writeHalfThenFail(QIODevice& file, QByteArrayView bytes)
{
    // Only the false returned below reports the failure. With the 100,000 bytes the test passes,
    // 50,000 are handed to the file first, so there is a partly written file that the save has to
    // get rid of.
    file.write(bytes.first(bytes.size() / 2).data(), bytes.size() / 2);
    return false;
}

} // namespace

// The macro specialises a template of Qt and must stand at global scope, so it waits until the
// unnamed namespace that holds these two enums is closed.
Q_DECLARE_METATYPE(PipeScene)
Q_DECLARE_METATYPE(EntryKind)

// Declared before the test bodies: moc cannot read every raw string literal
// those hold, and only needs the declaration.
class TestConfigFile final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls the private slots in the order declared here. A slot ending in _data is not a
    // test: it fills the table for the slot of the same name, which then runs once for each row.
    void decodesForTheEditor_data();
    void decodesForTheEditor();
    void everyByteComesBackAlone();
    void bytesOutsideUtf8ShowOneCharacterEach();
    void writesInAnEncodingThatHoldsTheText_data();
    void writesInAnEncodingThatHoldsTheText();
    void utf8IsTheToolkitsWithCrLfLineEnds();

    void readsWholeFilesWithinCapacity_data();
    void readsWholeFilesWithinCapacity();
    void pipeOverCapacityIsRefusedWhileReading();
    void replacesAnExistingFile();
    void failedWriteLeavesTheOldFileWhole_data();
    void failedWriteLeavesTheOldFileWhole();
    void cannotCreateInsideAFolderPath_data();
    void cannotCreateInsideAFolderPath();
    void writesIntoAPipeInPlace();
    void pipesNeverHoldTheCaller_data();
    void pipesNeverHoldTheCaller();
    void devicesAsTheyStream_data();
    void devicesAsTheyStream();
    void writesInPlaceWhereTheFolderTakesNoNewFile_data();
    void writesInPlaceWhereTheFolderTakesNoNewFile();
    void writesThroughASymbolicLink();
    void replacesAHardLinkWithANewFile();
    void removesOnlyOldLeftoversOfTheSameFile_data();
    void removesOnlyOldLeftoversOfTheSameFile();

    void fullStopRule_data();
    void fullStopRule();
    void errorBoxTexts_data();
    void errorBoxTexts();
    void plainFileNames_data();
    void plainFileNames();
    void plainNamesStayInTheFolder();
};

void TestConfigFile::decodesForTheEditor_data()
{
    // "written" is what encoding the decoded text gives back. It differs from "bytes" where the
    // file has a lone CR or LF, because the body encodes without passing on the lone line ends and
    // each one then comes out as CR LF.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("written");

    const auto utf8 = TextEncoding::Utf8;
    const auto windows1251 = TextEncoding::Windows1251;
    QTest::newRow("empty") << QByteArray() << QString() << utf8 << QByteArray();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << lines({"a", "b", ""}) << utf8
                           << QByteArray("a\r\nb\r\n");
    // Five line ends make six parts: CR, LF, CR LF, LF, CR. LF followed by CR is two line ends,
    // not one, hence the empty line before "e". The body's count of lone ones is 3 CR + 3 LF - 2 *
    // 1 = 4.
    QTest::newRow("mixed line ends")
        << QByteArray("a\rb\nc\r\nd\n\re") << lines({"a", "b", "c", "d", "", "e"}) << utf8
        << QByteArray("a\r\nb\r\nc\r\nd\r\n\r\ne");
    // The first CR stands alone and the second pairs with the LF, so there are two line ends and
    // three empty parts.
    QTest::newRow("CR before CR LF")
        << QByteArray("\r\r\n") << lines({"", "", ""}) << utf8 << QByteArray("\r\n\r\n");
    QTest::newRow("CR last") << QByteArray("a\r") << lines({"a", ""}) << utf8
                             << QByteArray("a\r\n");
    QTest::newRow("no line end") << QByteArray("x") << QStringLiteral("x") << utf8
                                 << QByteArray("x");
    // U+2028 stays an ordinary character of the text, while U+2029 further down makes the decoder
    // give up UTF-8.
    QTest::newRow("UTF-8 Cyrillic, no-break space, U+2028")
        << QByteArray("\xD1\x84\xC2\xA0x\xE2\x80\xA8y")
        << QStringLiteral("ф") + QChar(QChar::Nbsp) + u'x' + QChar(QChar::LineSeparator) + u'y'
        << utf8 << QByteArray("\xD1\x84\xC2\xA0x\xE2\x80\xA8y");
    QTest::newRow("UTF-8 byte-order mark kept")
        << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx") << utf8
        << QByteArray("\xEF\xBB\xBFx");
    // The lengths are given because a QByteArray made from a plain literal would end at the first
    // NUL. The lone LF grows to CR LF, so five bytes become six.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\n\0", 5)
                               << lines({QString::fromUtf8("a\0b", 3), QString(QChar(0))}) << utf8
                               << QByteArray("a\0b\r\n\0", 6);
    // 0xCF opens a two-byte UTF-8 sequence but 0xF0 cannot continue it, so the bytes are not UTF-8
    // and the code page is used for all of them.
    QTest::newRow("Windows-1251 Cyrillic")
        << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2\n\xB8") << lines({"Привет", "ё"}) << windows1251
        << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2\r\n\xB8");
    // Windows-1251 gives 0x98 no character. It shows as U+0098, the code point of the same value,
    // so that the byte can still be written back.
    QTest::newRow("unassigned 0x98")
        << QByteArray("\x98") << QString(QChar(0x98)) << windows1251 << QByteArray("\x98");
    // 0xD0 promises a second byte that never comes. One bad sequence sends the whole file to the
    // code page, where 0xD0 is a Cyrillic letter; nothing is replaced or dropped.
    QTest::newRow("UTF-8 cut short")
        << QByteArray("ab\xD0") << QStringLiteral("abР") << windows1251 << QByteArray("ab\xD0");
    // These two bytes would spell "/" in more bytes than it needs, which UTF-8 forbids.
    QTest::newRow("overlong UTF-8")
        << QByteArray("\xC0\xAF") << QStringLiteral("АЇ") << windows1251 << QByteArray("\xC0\xAF");
    // The three bytes would decode to U+D800, half of a surrogate pair, which UTF-8 must not hold.
    QTest::newRow("UTF-8 surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("н\u00A0Ђ")
                                     << windows1251 << QByteArray("\xED\xA0\x80");
    // The editor would take these characters for line ends: the file shows
    // through the code page instead, and still goes back unchanged.
    QTest::newRow("UTF-8 U+2029") << QByteArray("a\xE2\x80\xA9") << QStringLiteral("aвЂ©")
                                  << windows1251 << QByteArray("a\xE2\x80\xA9");
    QTest::newRow("UTF-8 U+FDD0") << QByteArray("\xEF\xB7\x90") << QStringLiteral("п·ђ")
                                  << windows1251 << QByteArray("\xEF\xB7\x90");
    // The literal is split after \xFE because a hex escape takes every hex digit that follows, and
    // "a" is one. The ten bytes are the mark, "a", CR, LF and U+0449; CR LF becomes a single
    // character in the text and two again when written.
    QTest::newRow("UTF-16 little-endian")
        << QByteArray("\xFF\xFE"
                      "a\0\r\0\n\0\x49\x04",
                      10)
        << QStringLiteral("\uFEFFa\u2029щ") << TextEncoding::Utf16LittleEndian
        << QByteArray("\xFF\xFE"
                      "a\0\r\0\n\0\x49\x04",
                      10);
    // The lone LF takes two bytes here and comes back as CR LF in four, so six bytes become eight.
    // The mark stays in the text as U+FEFF and is written from there.
    QTest::newRow("UTF-16 big-endian, lone LF")
        << QByteArray("\xFE\xFF\0a\0\n", 6) << QStringLiteral("\uFEFFa\u2029")
        << TextEncoding::Utf16BigEndian << QByteArray("\xFE\xFF\0a\0\r\0\n", 8);
    // Three bytes cannot be whole 16-bit units, so the mark alone does not make this UTF-16. It is
    // read through the code page, where 0xFF and 0xFE are letters.
    QTest::newRow("UTF-16 mark, odd length") << QByteArray("\xFF\xFE"
                                                           "a")
                                             << QStringLiteral("яюa") << windows1251
                                             << QByteArray("\xFF\xFE"
                                                           "a");
    // Big-endian DF FF is a low surrogate with no high one before it, so the bytes are not
    // accepted as UTF-16.
    QTest::newRow("UTF-16 half a pair of surrogates")
        << QByteArray("\xFE\xFF\xDF\xFF", 4) << QStringLiteral("юяЯя") << windows1251
        << QByteArray("\xFE\xFF\xDF\xFF", 4);
    // Little-endian 3D D8 00 DE is D83D DE00, a high and a low surrogate that together make
    // U+1F600.
    QTest::newRow("UTF-16 a whole pair")
        << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6) << QStringLiteral("\uFEFF\U0001F600")
        << TextEncoding::Utf16LittleEndian << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6);
    // Little-endian 29 20 is U+2029, which as text could not be told from a line end. Through the
    // code page the same bytes are ")" and a blank, and they go back as they were.
    QTest::newRow("UTF-16 U+2029") << QByteArray("\xFF\xFE\x29\x20", 4) << QStringLiteral("яю) ")
                                   << windows1251 << QByteArray("\xFF\xFE\x29\x20", 4);
}

// Each row goes from bytes to text and back, with the encoding found by decodeConfig passed on to
// encodeConfig. The count of lone line ends leaves out UTF-16, where a zero byte stands between CR
// and LF, so that a search of the bytes for the pair would not find it.
void TestConfigFile::decodesForTheEditor()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, written);

    const EditorText decoded = decodeConfig(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding, encoding);
    QCOMPARE(encodeConfig(decoded.text, decoded.encoding), written);
    // The line ends the file has otherwise than CR LF are noted where the
    // text has them, so that a save can write them as they were.
    if (encoding != TextEncoding::Utf16LittleEndian && encoding != TextEncoding::Utf16BigEndian)
        QCOMPARE(qsizetype(decoded.loneLineEnds.size()),
                 bytes.count('\r') + bytes.count('\n') - 2 * bytes.count("\r\n"));
    // Each note must point at a line end in the decoded text, not at an offset in the bytes: a CR
    // LF earlier in the file puts the two one place apart.
    for (const LoneLineEnd& lone : decoded.loneLineEnds) {
        QCOMPARE(decoded.text.at(lone.position), kLineEnd);
        QVERIFY(lone.code == u'\r' || lone.code == u'\n');
    }
}

void TestConfigFile::everyByteComesBackAlone()
{
    // Bytes from 0x80 up are never valid UTF-8 alone, so this covers the upper half of the code
    // page one byte at a time, and ASCII below it.
    for (int value = 0; value < 256; ++value) {
        const QByteArray byte(1, static_cast<char>(value));
        const bool lineEnd = value == '\r' || value == '\n';
        const EditorText decoded = decodeConfig(byte);
        QCOMPARE(decoded.text.size(), 1);
        QCOMPARE(decoded.text.front() == kLineEnd, lineEnd);
        // A lone CR or LF is the one case where the byte itself does not return, since the lone
        // line end is not handed to encodeConfig.
        QCOMPARE(encodeConfig(decoded.text, decoded.encoding), lineEnd ? QByteArray("\r\n") : byte);
    }
}

void TestConfigFile::bytesOutsideUtf8ShowOneCharacterEach()
{
    QByteArray bytes;
    // CR and LF are left out because both would show as the same line end and come back as CR LF,
    // which would break the checks for distinct characters and equal bytes. The other 254 values
    // include stray continuation bytes, so the whole cannot be UTF-8.
    for (int value = 0; value < 256; ++value) {
        if (value != '\r' && value != '\n')
            bytes += static_cast<char>(value);
    }
    const EditorText decoded = decodeConfig(bytes);
    QCOMPARE(decoded.encoding, TextEncoding::Windows1251);
    QCOMPARE(decoded.text.size(), bytes.size());
    QSet<QChar> distinct;
    for (const QChar character : decoded.text) {
        // A character that the editor takes for a line end would split the line on screen and be
        // saved as CR LF instead of its own byte.
        QVERIFY(!breaksLineInEditor(character));
        distinct.insert(character);
    }
    // 254 bytes must give 254 different characters. If two bytes shared one character, encoding
    // could not tell which of them to write.
    QCOMPARE(distinct.size(), bytes.size());
    QCOMPARE(encodeConfig(decoded.text, decoded.encoding), bytes);
}

void TestConfigFile::writesInAnEncodingThatHoldsTheText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("typed Cyrillic in UTF-8")
        << lines({"ж", ""}) << TextEncoding::Utf8 << QByteArray("\xD0\xB6\r\n");
    QTest::newRow("Cyrillic kept in Windows-1251")
        << lines({"ж", ""}) << TextEncoding::Windows1251 << QByteArray("\xE6\r\n");
    // The encoding asked for is only a preference. "é" has no place in Windows-1251, so "ж" is
    // written as D0 B6 too, not as E6: one file never mixes the two encodings.
    QTest::newRow("a character Windows-1251 lacks turns the whole text to UTF-8")
        << lines({"ж", "é"}) << TextEncoding::Windows1251 << QByteArray("\xD0\xB6\r\n\xC3\xA9");
    QTest::newRow("no-break space and U+2028 in UTF-8")
        << QStringLiteral("\u00A0\u2028") << TextEncoding::Utf8
        << QByteArray("\xC2\xA0\xE2\x80\xA8");
    // A character outside the code page has to change the encoding rather than turn into a
    // question mark.
    QTest::newRow("U+2028 is outside Windows-1251")
        << QStringLiteral("\u2028") << TextEncoding::Windows1251 << QByteArray("\xE2\x80\xA8");
}

void TestConfigFile::writesInAnEncodingThatHoldsTheText()
{
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeConfig(text, encoding), bytes);
}

// The body reads with a capacity of 16 bytes and 3 line ends, and the rows sit on either side of
// both limits. A file exactly at a limit is still accepted.
void TestConfigFile::readsWholeFilesWithinCapacity_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<std::optional<FileFailure>>("failure");

    const std::optional<FileFailure> none;
    QTest::newRow("empty") << "empty.cfg" << QByteArray() << none;
    QTest::newRow("at capacity") << "full.cfg" << QByteArray(16, 'x') << none;
    QTest::newRow("one byte over")
        << "over.cfg" << QByteArray(17, 'x') << std::optional(FileFailure::TooLarge);
    // CR LF counts once, so CR LF, CR and LF make three line ends.
    QTest::newRow("three line ends") << "lines.cfg" << QByteArray("a\r\nb\rc\n") << none;
    // CR LF, CR LF, LF and CR make four line ends in seven bytes: the line count alone refuses
    // this file, well below 16 bytes.
    QTest::newRow("four line ends")
        << "lines.cfg" << QByteArray("a\r\n\r\n\n\r") << std::optional(FileFailure::TooLarge);
    QTest::newRow("missing") << "missing.cfg" << QByteArray()
                             << std::optional(FileFailure::CannotOpen);
    QTest::newRow("a folder") << "folder" << QByteArray() << std::optional(FileFailure::CannotOpen);
}

void TestConfigFile::readsWholeFilesWithinCapacity()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(std::optional<FileFailure>, failure);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const QString path = dir.filePath(name);
    // Rows that expect CannotOpen get no file: one name must stay missing and the other already
    // belongs to the folder. An empty optional differs from any failure, so the rows that succeed
    // do get theirs.
    if (failure != FileFailure::CannotOpen)
        writeFile(path, bytes);

    const ReadResult read = readConfigFile(path, 16, 3);
    QCOMPARE(read.failure, failure);
    // A refused file gives no bytes at all, not the part that was read before the limit.
    QCOMPARE(read.bytes, failure ? QByteArray() : bytes);
}

void TestConfigFile::pipeOverCapacityIsRefusedWhileReading()
{
#ifdef Q_OS_UNIX
    // A pipe tells no size: the capacity must stop the reading itself.
    QTemporaryDir dir;
    // Twice the capacity goes into the pipe below. The 32 bytes fit in its buffer, so the write
    // returns although nobody reads yet.
    const QString path = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // Held open for writing, so the reader neither waits nor ever meets the
    // pipe's end: only the capacity ends the read.
    const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR);
    QVERIFY(writer >= 0);
    const QByteArray bytes(32, 'x');
    QCOMPARE(::write(writer, bytes.constData(), bytes.size()), bytes.size());

    const ReadResult read = readConfigFile(path, 16, 3);
    ::close(writer);
    // This is checked after the descriptor is closed, because a failing QCOMPARE returns from the
    // function at once and would leave it open.
    QCOMPARE(read.failure, std::optional(FileFailure::TooLarge));
#else
    QSKIP("pipes in the file system are a Unix thing");
#endif
}

void TestConfigFile::replacesAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("my.cfg"));
    // The old script is longer than the new one, so a save that wrote over the start without
    // cutting the rest would leave a tail and be noticed.
    writeFile(path, "an older and longer script\r\n");

    QCOMPARE(writeConfigFile(path, "new\r\n"), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("new\r\n"));
    // The listing includes hidden entries so that a temporary file left by the save would show
    // under any name.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("my.cfg")});
}

void TestConfigFile::failedWriteLeavesTheOldFileWhole_data()
{
    QTest::addColumn<QByteArray>("old");
    // An empty "old" means that no file exists before the save, and then none may exist after the
    // failed one.
    QTest::newRow("over an existing file") << QByteArray("the old script\r\n");
    QTest::newRow("new file") << QByteArray();
}

void TestConfigFile::failedWriteLeavesTheOldFileWhole()
{
    QFETCH(QByteArray, old);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("my.cfg"));
    if (!old.isEmpty())
        writeFile(path, old);

    // The writer passed here replaces the usual one, so the failure comes after the temporary file
    // was created and partly filled. The old file must keep its name and its bytes, and the
    // temporary one must be gone.
    QCOMPARE(writeConfigFile(path, QByteArray(100'000, 'x'), writeHalfThenFail),
             std::optional(FileFailure::WriteError));
    const QStringList expectedFiles
        = old.isEmpty() ? QStringList() : QStringList{QStringLiteral("my.cfg")};
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expectedFiles);
    if (!old.isEmpty())
        QCOMPARE(readAll(path), old);
}

// In each row no file can come to exist at the path: its folder is missing, its folder is a plain
// file, or the path itself is a folder. The save must not make the missing folder.
void TestConfigFile::cannotCreateInsideAFolderPath_data()
{
    QTest::addColumn<QString>("relativePath");
    QTest::newRow("missing folder") << "missing/my.cfg";
    QTest::newRow("folder is a file") << "plain/my.cfg";
    QTest::newRow("path is a folder") << "folder";
}

void TestConfigFile::cannotCreateInsideAFolderPath()
{
    QFETCH(QString, relativePath);
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    writeFile(dir.filePath(QStringLiteral("plain")), "text");

    QCOMPARE(writeConfigFile(dir.filePath(relativePath), "bytes"),
             std::optional(FileFailure::CannotCreate));
    // What stood in the way must still be there: the plain file with its text, and the folder as a
    // folder.
    QCOMPARE(readAll(dir.filePath(QStringLiteral("plain"))), QByteArray("text"));
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("folder"))).isDir());
}

void TestConfigFile::writesIntoAPipeInPlace()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    // A reader that does not wait, so opening the pipe for writing does not
    // block; the bytes fit in the pipe's buffer.
    const int reader = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);

    const QByteArray bytes("bind \"space\" \"+jump\"\r\n");
    const std::optional<FileFailure> failure = writeConfigFile(path, bytes);
    // The buffer is larger than the script, so a single read takes all that was written, and any
    // extra bytes would show in the comparison.
    QByteArray received(256, '\0');
    const auto count = ::read(reader, received.data(), received.size());
    ::close(reader);

    QCOMPARE(failure, std::nullopt);
    QCOMPARE(received.left(count), bytes);
    // The word struct is needed because stat is also the name of a function, which would hide the
    // type.
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode)); // written into, not replaced
#else
    QSKIP("pipes in the file system are a Unix thing");
#endif
}

// The kind of failure tells how far the call got. A save with no reader fails at opening, as
// CannotCreate; with a reader present the pipe opens and the failure comes from the writing, as
// WriteError.
void TestConfigFile::pipesNeverHoldTheCaller_data()
{
    QTest::addColumn<PipeScene>("scene");
    QTest::addColumn<std::optional<FileFailure>>("failure");

    QTest::newRow("open config, nobody writes")
        << PipeScene::ReadWithoutWriter << std::optional(FileFailure::CannotOpen);
    QTest::newRow("open config, a writer that never writes")
        << PipeScene::ReadFromSilentWriter << std::optional(FileFailure::CannotOpen);
    QTest::newRow("open config, what a writer left in the pipe")
        << PipeScene::ReadWhatAWriterLeft << std::optional<FileFailure>();
    QTest::newRow("save, nobody reads")
        << PipeScene::WriteWithoutReader << std::optional(FileFailure::CannotCreate);
    QTest::newRow("save, a reader that never reads")
        << PipeScene::WriteToIdleReader << std::optional(FileFailure::WriteError);
    QTest::newRow("save, the reader leaves part-way")
        << PipeScene::WriteToReaderThatLeaves << std::optional(FileFailure::WriteError);
}

// The first switch puts the test's own process at the other end of the pipe and picks a rescue
// that would release a blocked call; the second makes the call under the guard. A rescue that was
// needed fails the test, so a blocking call shows up as a failure and not as a hung run.
void TestConfigFile::pipesNeverHoldTheCaller()
{
#ifdef Q_OS_UNIX
    using bindsmith::testing::PipeRescue;
    QFETCH(PipeScene, scene);
    QFETCH(std::optional<FileFailure>, failure);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pipe.cfg"));
    const QByteArray native = QFile::encodeName(path);
    QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    const QByteArray script("bind \"space\" \"+jump\"\r\n");
    // More than a pipe holds, so that all of it goes in only while someone
    // reads.
    const QByteArray large(1024 * 1024, 'x');

    // The test's own end of the pipe, closed by whoever comes first.
    std::atomic<int> held = -1;
    // The exchange hands the descriptor to one caller only, so the rescue, the leaving thread and
    // the end of the test may all call this. Closing the same number twice could close some other
    // file that had been given it in between.
    const auto closeHeld = [&held] {
        if (const int fd = held.exchange(-1); fd >= 0)
            ::close(fd);
    };
    std::function<void()> rescue;
    std::thread leaving;
    switch (scene) {
    case PipeScene::ReadWithoutWriter:
        // A reader waiting at the open is released once a writer opens the pipe, and meets the end
        // when that writer goes.
        rescue = PipeRescue::writerComesAndGoes(path);
        break;
    case PipeScene::ReadFromSilentWriter:
        // Open for reading and writing, the test counts as a writer that keeps the pipe from
        // ending but never puts anything in. Closing this descriptor is then enough to release a
        // waiting reader.
        held = ::open(native.constData(), O_RDWR);
        rescue = closeHeld;
        break;
    case PipeScene::ReadWhatAWriterLeft: {
        // A reader keeps the pipe's bytes while the writer comes and goes.
        held = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
        // A non-blocking open for writing fails when nobody has the pipe open for reading, so the
        // reader above must come first.
        const int writer = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
        QVERIFY(writer >= 0);
        QCOMPARE(::write(writer, script.constData(), script.size()), script.size());
        ::close(writer);
        rescue = PipeRescue::writerComesAndGoes(path);
        break;
    }
    case PipeScene::WriteWithoutReader:
        rescue = PipeRescue::readerDrains(path);
        break;
    case PipeScene::WriteToIdleReader:
        held = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
        // The rescue gets the descriptor's present value and so can drain through the reader that
        // already exists.
        rescue = PipeRescue::readerDrains(path, held);
        break;
    case PipeScene::WriteToReaderThatLeaves:
        held = ::open(native.constData(), O_RDONLY | O_NONBLOCK);
        // The delay gives the save time to open the pipe and fill it before the only reader goes.
        // The thread uses closeHeld and held by reference, so it has to be joined before this
        // function ends.
        leaving = std::thread([&closeHeld] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            closeHeld();
        });
        // The leaving reader already ends the wait, so there is nothing to rescue.
        rescue = [] {};
        break;
    }

    std::optional<FileFailure> result;
    QByteArray read;
    // The guard starts only after the scene is complete, just before the call it watches.
    PipeRescue guard(rescue);
    switch (scene) {
    case PipeScene::ReadWithoutWriter:
    case PipeScene::ReadFromSilentWriter:
    case PipeScene::ReadWhatAWriterLeft: {
        ReadResult file = readConfigFile(path);
        result = file.failure;
        read = std::move(file.bytes);
        break;
    }
    case PipeScene::WriteWithoutReader:
    case PipeScene::WriteToIdleReader:
    case PipeScene::WriteToReaderThatLeaves:
        result = writeConfigFile(path, large);
        break;
    }
    // The guard finishes while the held end is still open, since a rescue may be using it. All
    // clean-up comes before the checks: each of them can return early, and destroying a thread
    // that was not joined ends the program.
    const bool rescued = guard.finish();
    if (leaving.joinable())
        leaving.join();
    closeHeld();

    QVERIFY2(!rescued, "the pipe held the caller until something else let it go");
    QCOMPARE(result, failure);
    // The only row without a failure is a reading one, so the script is expected there alone. In
    // the saving rows nothing was read and "read" is still empty.
    QCOMPARE(read, failure ? QByteArray() : script);
    struct stat status {};
    QCOMPARE(::stat(native.constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode)); // never replaced by a file
#else
    QSKIP("pipes in the file system are a Unix thing");
#endif
}

void TestConfigFile::devicesAsTheyStream_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("writing");
    QTest::addColumn<std::optional<FileFailure>>("failure");

    // The device never ends and reports no useful size, and its zero bytes hold no line ends, so
    // only the limit of 16 bytes can stop the reading.
    QTest::newRow("open config of an endless device")
        << "/dev/zero" << false << std::optional(FileFailure::TooLarge);
    QTest::newRow("open config of an empty device")
        << "/dev/null" << false << std::optional<FileFailure>();
    QTest::newRow("save into a device that takes all")
        << "/dev/null" << true << std::optional<FileFailure>();
    // This device opens without trouble and refuses every write as a full disk would, so the
    // answer is WriteError and not CannotCreate.
    QTest::newRow("save into a device that is always full")
        << "/dev/full" << true << std::optional(FileFailure::WriteError);
}

void TestConfigFile::devicesAsTheyStream()
{
#ifdef Q_OS_LINUX
    QFETCH(QString, device);
    QFETCH(bool, writing);
    QFETCH(std::optional<FileFailure>, failure);
    if (writing) {
        QCOMPARE(writeConfigFile(device, "bind \"space\" \"+jump\"\r\n"), failure);
    } else {
        const ReadResult read = readConfigFile(device, 16, 3);
        QCOMPARE(read.failure, failure);
        QCOMPARE(read.bytes, QByteArray());
    }
    // Had the save renamed a new file over the name, as it does for ordinary files, this would now
    // be a regular file. A user with enough rights would then have lost the device.
    QVERIFY(!QFileInfo(device).isFile()); // still the device
#else
    QSKIP("these devices are Linux's");
#endif
}

void TestConfigFile::writesInPlaceWhereTheFolderTakesNoNewFile_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<std::optional<FileFailure>>("failure");

    const std::optional<FileFailure> none;
    const std::optional cannotCreate(FileFailure::CannotCreate);
    // No temporary file can be made in this folder, so the only way to save is to write into the
    // existing file.
    QTest::newRow("writable file in a read-only folder") << false << true << true << none;
    QTest::newRow("new file in a read-only folder") << false << false << false << cannotCreate;
    QTest::newRow("read-only file in a read-only folder") << false << true << false << cannotCreate;
    // Renaming a new file over this name would work, since that needs rights to the folder only.
    // The save must respect the file's own read-only mode and refuse.
    QTest::newRow("read-only file in a writable folder") << true << true << false << cannotCreate;
    QTest::newRow("writable file in a writable folder") << true << true << true << none;
}

// The test prepares the folder, lets a child do the save, and reads the result from the child's
// exit status and from the folder. The parent never calls writeConfigFile itself, as its own
// rights could hide a refusal.
void TestConfigFile::writesInPlaceWhereTheFolderTakesNoNewFile()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, folderWritable);
    QFETCH(bool, fileExists);
    QFETCH(bool, fileWritable);
    QFETCH(std::optional<FileFailure>, failure);

    // Root may write anywhere: the save runs as a child of this program,
    // under another user when this one is root.
    const bool asRoot = ::geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    QTemporaryDir root;
    // QTemporaryDir makes a folder for its owner alone. Others must be able to enter it, or the
    // child under another user would never reach the folder inside.
    QVERIFY(QFile::setPermissions(root.path(), QFile::ReadOwner | QFile::WriteOwner
                                                   | QFile::ExeOwner | QFile::ReadOther
                                                   | QFile::ExeOther));
    const QString folder = root.filePath(QStringLiteral("cstrike"));
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + QStringLiteral("/my.cfg");
    const QByteArray old("the old script\r\n");
    const QByteArray fresh("the new script, longer than the old one\r\n");
    // Owner and others get the same write permission here and on the folder: as root the child is
    // another user and the bits for others decide, otherwise it is the owner and the owner's bits
    // do.
    if (fileExists) {
        writeFile(path, old);
        QVERIFY(QFile::setPermissions(path, fileWritable
                                                ? QFile::ReadOwner | QFile::WriteOwner
                                                      | QFile::ReadOther | QFile::WriteOther
                                                : QFile::ReadOwner | QFile::ReadOther));
    }
    const QFile::Permissions open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                    | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    const QFile::Permissions closed
        = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther;
    // The folder's mode is set last, because once it is closed the test could not put the old
    // script into it.
    QVERIFY(QFile::setPermissions(folder, folderWritable ? open : closed));

    QProcess child;
    QString program = QCoreApplication::applicationFilePath();
    if (asRoot) {
        // This runs in the child between fork and exec. The user must change last: after that the
        // process may no longer change its groups. It leaves through _exit, which skips the exit
        // handlers inherited from the parent.
        child.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(99);
        });
        // The build may lie in a folder only its owner enters (root's home,
        // one made by mktemp -d): the other user runs a copy of this program
        // beside the game's folder, which it must reach anyway.
        const QString copy = root.filePath(QStringLiteral("writer"));
        QVERIFY(QFile::copy(program, copy));
        QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                | QFile::ExeOther));
        program = copy;
    }
    // These three arguments after the program's name are what main looks for before it starts any
    // test.
    child.start(program, {QString::fromLatin1(kWriteAsChild), path, QString::fromLatin1(fresh)});
    const bool finished = child.waitForFinished(30'000);
    // The mode is restored before anything below can return or skip, or the temporary folder could
    // not remove the file inside.
    QVERIFY(QFile::setPermissions(folder, open)); // for the clean-up
    if (asRoot && child.error() == QProcess::FailedToStart)
        QSKIP(qPrintable(QStringLiteral("another user cannot reach the temporary folder ")
                         + root.path() + QStringLiteral(": ") + child.errorString()));
    if (!finished || child.exitStatus() != QProcess::NormalExit)
        QFAIL(qPrintable(QStringLiteral("the writing child failed: ") + child.errorString()));
    // 99 comes from the modifier above when the user could not be changed, and 127 is the
    // customary status of a program that could not be loaded. Neither says anything about the
    // save, so the row is skipped.
    if (child.exitCode() == 99 || child.exitCode() == 127)
        QSKIP("this program cannot run as another user here");

    QCOMPARE(child.exitCode(), exitStatusOf(failure));
    // A refused save must leave the old bytes whole, and must not create a file that was not
    // there.
    if (fileExists)
        QCOMPARE(readAll(path), failure ? old : fresh);
    else
        QVERIFY(!QFile::exists(path));
    // Neither an in-place save nor a refused one may leave a temporary file behind.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             fileExists ? QStringList{QStringLiteral("my.cfg")} : QStringList());
#else
    QSKIP("file modes are a Unix thing");
#endif
}

void TestConfigFile::writesThroughASymbolicLink()
{
#ifdef Q_OS_UNIX
    // As editors do: the link stays, and the file it points to gets the bytes,
    // in whatever folder that is.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("scripts")));
    const QString target = dir.filePath(QStringLiteral("scripts/real.cfg"));
    const QString link = dir.filePath(QStringLiteral("my.cfg"));
    writeFile(target, "old\r\n");
    // The link's target is relative, so it has to be resolved from the folder of the link and not
    // from the current folder of the process.
    QVERIFY(QFile::link(QStringLiteral("scripts/real.cfg"), link));

    QCOMPARE(writeConfigFile(link, "new\r\n"), std::nullopt);
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    QCOMPARE(readAll(target), QByteArray("new\r\n"));
    // A temporary file for the real script would belong in its own folder, so that is where a
    // leftover is looked for.
    QCOMPARE(QDir(dir.filePath(QStringLiteral("scripts"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("real.cfg")});
#else
    QSKIP("symbolic links are made differently elsewhere");
#endif
}

void TestConfigFile::replacesAHardLinkWithANewFile()
{
#ifdef Q_OS_UNIX
    // Replacing renames a new file over the name: the other name of the old
    // file keeps the old bytes.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("my.cfg"));
    const QString other = dir.filePath(QStringLiteral("backup.cfg"));
    writeFile(path, "old\r\n");
    QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);

    QCOMPARE(writeConfigFile(path, "new\r\n"), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("new\r\n"));
    QCOMPARE(readAll(other), QByteArray("old\r\n"));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    // Before the save the file had two names. A count of 1 shows that my.cfg is now a file of its
    // own; writing in place would have kept the count at 2 and changed the backup as well.
    QCOMPARE(status.st_nlink, nlink_t{1});
#else
    QSKIP("hard links are made differently elsewhere");
#endif
}

// A leftover is the saved file's exact name, a full stop and six ASCII letters, on a regular file
// of some age. The rows set the age limit between 5 and 61 seconds, and each row that keeps its
// entry misses one condition.
void TestConfigFile::removesOnlyOldLeftoversOfTheSameFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<EntryKind>("kind");
    QTest::addColumn<int>("ageSeconds");
    QTest::addColumn<bool>("removed");

    const auto file = EntryKind::File;
    QTest::newRow("leftover, mixed case") << "my.cfg.AbCdEf" << file << 120 << true;
    QTest::newRow("leftover, small letters") << "my.cfg.qwerty" << file << 3600 << true;
    QTest::newRow("leftover, capitals") << "my.cfg.QWERTY" << file << 61 << true;
    // The name is the same as in the first row and only the age differs: a young file may belong
    // to another save still under way.
    QTest::newRow("a save running now") << "my.cfg.AbCdEf" << file << 5 << false;
    QTest::newRow("five letters") << "my.cfg.AbCdE" << file << 120 << false;
    QTest::newRow("seven letters") << "my.cfg.AbCdEfG" << file << 120 << false;
    QTest::newRow("a digit") << "my.cfg.AbCd3f" << file << 120 << false;
    QTest::newRow("a hyphen") << "my.cfg.AbC-Ef" << file << 120 << false;
    QTest::newRow("no full stop") << "my.cfg_AbCdEf" << file << 120 << false;
    QTest::newRow("another file's") << "your.cfg.AbCdEf" << file << 120 << false;
    QTest::newRow("the name in other case") << "MY.cfg.AbCdEf" << file << 120 << false;
    QTest::newRow("a shorter extension") << "my.cfg.bak" << file << 120 << false;
    // Six letters are six letters: an old "my.cfg.backup" is taken for one.
    QTest::newRow("a word of six letters") << "my.cfg.backup" << file << 120 << true;
    QTest::newRow("a folder") << "my.cfg.AbCdEf" << EntryKind::Folder << 120 << false;
    // The link fits by name and age, yet neither it nor the file it points to may go.
    QTest::newRow("a symbolic link") << "my.cfg.AbCdEf" << EntryKind::SymbolicLink << 120 << false;
}

void TestConfigFile::removesOnlyOldLeftoversOfTheSameFile()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, name);
    QFETCH(EntryKind, kind);
    QFETCH(int, ageSeconds);
    QFETCH(bool, removed);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("my.cfg"));
    const QString entry = dir.filePath(name);
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.txt"));
    writeFile(path, "old\r\n");
    writeFile(elsewhere, "kept");
    switch (kind) {
    case EntryKind::File:
        writeFile(entry, "half a script");
        break;
    case EntryKind::Folder:
        QVERIFY(QDir().mkdir(entry));
        break;
    case EntryKind::SymbolicLink:
        QVERIFY(QFile::link(elsewhere, entry));
        break;
    }
    // The entry must exist before its time is set, as creating it stamps it with the present time.
    const timespec when{::time(nullptr) - ageSeconds, 0};
    const timespec times[2] = {when, when};
    // Without AT_SYMLINK_NOFOLLOW the time would go to elsewhere.txt, and the link would be kept
    // for being new rather than for being a link.
    QCOMPARE(
        ::utimensat(AT_FDCWD, QFile::encodeName(entry).constData(), times, AT_SYMLINK_NOFOLLOW), 0);

    QCOMPARE(writeConfigFile(path, "new\r\n"), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("new\r\n"));
    // exists() follows a link and answers for its target, so isSymLink() is asked as well to see
    // the link itself.
    QCOMPARE(QFileInfo(entry).exists() || QFileInfo(entry).isSymLink(), !removed);
    QCOMPARE(readAll(elsewhere), QByteArray("kept"));
#else
    QSKIP("file times are set through POSIX here");
#endif
}

// A full stop is added after a letter, a digit or a slash. Text that ends in another character, or
// is empty, stays as it is, so no text gets a second full stop.
void TestConfigFile::fullStopRule_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Stream write error"
                            << "Stream write error.";
    QTest::newRow("digit") << "file 1"
                           << "file 1.";
    QTest::newRow("slash") << "Cannot open file /tmp/"
                           << "Cannot open file /tmp/.";
    QTest::newRow("full stop") << "file."
                               << "file.";
    QTest::newRow("hyphen") << "file-"
                            << "file-";
    QTest::newRow("blank") << "file "
                           << "file ";
    QTest::newRow("closing bracket") << "(file)"
                                     << "(file)";
    QTest::newRow("exclamation mark") << "file!"
                                      << "file!";
    QTest::newRow("Cyrillic") << "файл"
                              << "файл.";
    QTest::newRow("empty") << ""
                           << "";
}

void TestConfigFile::fullStopRule()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(withFullStop(text), shown);
}

// Two of the texts name the file and two do not. The path is shown with the platform's own
// separators, so the expected text is built with the same conversion.
void TestConfigFile::errorBoxTexts_data()
{
    QTest::addColumn<FileFailure>("failure");
    QTest::addColumn<QString>("text");
    const QString path = QStringLiteral("/games/cstrike/unnamed.cfg");
    const QString shown = QDir::toNativeSeparators(path);
    QTest::newRow("create") << FileFailure::CannotCreate
                            << QStringLiteral("Cannot create file ") + shown + u'.';
    QTest::newRow("write") << FileFailure::WriteError << QStringLiteral("Stream write error.");
    QTest::newRow("open") << FileFailure::CannotOpen
                          << QStringLiteral("Cannot open file ") + shown + u'.';
    QTest::newRow("capacity") << FileFailure::TooLarge
                              << QStringLiteral("Text exceeds memo capacity.");
}

void TestConfigFile::errorBoxTexts()
{
    QFETCH(FileFailure, failure);
    QFETCH(QString, text);
    QCOMPARE(failureText(failure, QStringLiteral("/games/cstrike/unnamed.cfg")), text);
}

// A name counts as plain when "<name>.cfg" is one entry in the folder. An empty name passes too,
// since it gives ".cfg".
void TestConfigFile::plainFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("plain");
    QTest::newRow("unnamed") << "unnamed" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("blank") << " " << true;
    QTest::newRow("with extension") << "my.cfg" << true;
    QTest::newRow("three dots") << "..." << true;
    QTest::newRow("Cyrillic") << "мой" << true;
    // With ".cfg" after them these name "..cfg" and "...cfg" in the folder.
    QTest::newRow("dot") << "." << true;
    QTest::newRow("dot dot") << ".." << true;
    QTest::newRow("slash") << "sub/my" << false;
    QTest::newRow("climbing out") << "../my" << false;
    // The NUL is added as a character because a plain literal would end there. File system calls
    // take it as the end of the path, so the saved name would be cut short and lose its extension.
    QTest::newRow("NUL") << QStringLiteral("my") + QChar(0) << false;
#ifdef Q_OS_WIN
    QTest::newRow("backslash") << "sub\\my" << false;
    QTest::newRow("colon") << "c:my" << false;
    QTest::newRow("question mark") << "my?" << false;
    QTest::newRow("control character") << "my\t" << false;
    // Windows takes these names for devices in any folder, whatever their case and even with an
    // extension, so adding ".cfg" does not turn them into files.
    QTest::newRow("console") << "con" << false;
    QTest::newRow("console in capitals") << "CON" << false;
    QTest::newRow("console with an extension") << "con.old" << false;
    QTest::newRow("console with a blank") << "con .old" << false;
    QTest::newRow("printer") << "lpt1" << false;
    QTest::newRow("serial port") << "Com9" << false;
    // Windows counts the superscript digits one to three as port numbers too.
    QTest::newRow("serial port with superscript") << "COM\u00B9" << false;
    QTest::newRow("no device") << "console" << true;
    // Port names have a single digit, and only the part before the first full stop can name a
    // device, so this name and the next are ordinary files.
    QTest::newRow("ten is no port") << "com10" << true;
    QTest::newRow("device name later") << "my.con" << true;
#else
    QTest::newRow("backslash") << "sub\\my" << true;
#endif
}

void TestConfigFile::plainFileNames()
{
    QFETCH(QString, name);
    QFETCH(bool, plain);
    QCOMPARE(isPlainFileName(name), plain);
}

void TestConfigFile::plainNamesStayInTheFolder()
{
    // Every name of up to three characters from an alphabet of the
    // characters that matter: a plain one is saved as exactly "<name>.cfg"
    // inside the folder and nowhere else; the others are refused.
    QTemporaryDir root;
    const QString folder = root.filePath(QStringLiteral("cstrike"));
    QVERIFY(QDir().mkdir(folder));
    // Five characters give 5 + 25 + 125 = 155 names; the one with a NUL is added after the loops.
    const QString alphabet = QStringLiteral("./a \\");
    QStringList names;
    for (const QChar first : alphabet) {
        names.append(first);
        for (const QChar second : alphabet) {
            names.append(QString(first) + second);
            for (const QChar third : alphabet)
                names.append(QString(first) + second + third);
        }
    }
    names.append(QStringLiteral("a") + QChar(0) + QStringLiteral("b"));

    int saved = 0;
    for (const QString& name : std::as_const(names)) {
        const bool plain = isPlainFileName(name);
        // This is worked out apart from isPlainFileName. The two answers must be opposite for each
        // name, so both a wrong refusal and a wrong acceptance fail the test.
        const bool leaves = name.contains(u'/') || name.contains(QChar(0))
#ifdef Q_OS_WIN
                            || name.contains(u'\\')
#endif
            ;
        QVERIFY2(plain != leaves, qPrintable(u'"' + name + u'"'));
        if (!plain)
            continue;
        const QString fileName = name + QStringLiteral(".cfg");
        // The name itself is saved as the bytes, so the file read back below proves to be the one
        // written for this name.
        QCOMPARE(writeConfigFile(folder + u'/' + fileName, name.toUtf8()), std::nullopt);
        ++saved;
        // The filter includes hidden entries because many of these names begin with a full stop,
        // which hides them on Unix.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{fileName});
        QCOMPARE(readAll(folder + u'/' + fileName), name.toUtf8());
        // The file is removed before the next round, as the listing above expects exactly one
        // entry.
        QVERIFY(QFile::remove(folder + u'/' + fileName));
        // A name that climbed out with ".." would leave its file here, beside the folder.
        QCOMPARE(
            QDir(root.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("cstrike")});
    }
    // Without this, a loop that skipped every name would pass. Where a backslash is an ordinary
    // character 4 + 16 + 64 = 84 names are saved, and on Windows 3 + 9 + 27 = 39.
    QVERIFY(saved > 0);
}

// The child that writes a file under another user's permissions: the path and
// the bytes are its arguments, the outcome its exit status.
int writeAsChild(const QString& path, const QString& text)
{
    // toLatin1 undoes the fromLatin1 with which the parent made the argument, so the same bytes
    // are written; the test's script is plain ASCII.
    return exitStatusOf(writeConfigFile(path, text.toLatin1()));
}

// Any text, the editor's line ends among it, comes out as the toolkit's own
// UTF-8 with CR LF for each line end: texts made of runs of ASCII longer and
// shorter than eight characters, two- and three-byte characters, pairs of
// surrogates and lone ones, at every place a run can end.
void TestConfigFile::utf8IsTheToolkitsWithCrLfLineEnds()
{
    // The pieces cover each length of UTF-8 sequence and the step from one byte to two, U+007F to
    // U+0080. The two lone surrogates are separate pieces, so chance can also place them side by
    // side as a valid pair.
    const QString pieces[] = {
        QStringLiteral("bind \"w\" \"+forward\""),
        QStringLiteral("a"),
        QStringLiteral("0123456789abcdef"),
        QString(kEditorLineEnd),
        QStringLiteral("щ"),
        QStringLiteral("€中"),
        QString(QChar::LineSeparator),
        QStringLiteral("\U0001F600"),
        QString(QChar(0xD800)),
        QString(QChar(0xDC00)),
        QString(QChar(0x7F)) + QChar(0x80),
    };
    // The fixed seed gives the same texts on each run, so a failing round can be repeated by its
    // number.
    QRandomGenerator random(20261216);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        // bounded(12) gives 0 to 11 pieces, so the empty text is tried as well.
        const int count = int(random.bounded(12));
        for (int i = 0; i < count; ++i)
            text += pieces[random.bounded(int(std::size(pieces)))];
        // replace() changes the string it is called on, so it works on a copy and leaves the text
        // for encodeConfig untouched.
        const QByteArray expected
            = QString(text).replace(kEditorLineEnd, QStringLiteral("\r\n")).toUtf8();
        if (encodeConfig(text, TextEncoding::Utf8) != expected)
            QFAIL(qPrintable(QStringLiteral("round %1: %2")
                                 .arg(round)
                                 .arg(QString::fromLatin1(text.toUtf8().toHex()))));
    }
}

// The program has two roles: started with the child's switch, a path and a text it does one save
// and exits; otherwise it runs the tests.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // This comes before qExec, which would reject the switch as an unknown option. Four arguments
    // are the program, the switch, the path and the text.
    if (arguments.size() == 4 && arguments.at(1) == QLatin1String(kWriteAsChild))
        return writeAsChild(arguments.at(2), arguments.at(3));
    TestConfigFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_config_file.moc"
