// Script files below the window: bytes to editor text and back, reading with
// the capacity, atomic and in-place writing, and the error box texts.
#include "config_codec.h"
#include "config_file.h"
#include "file_failure.h"
#include "file_fixtures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace bindsmith;

Q_DECLARE_METATYPE(bindsmith::TextEncoding)
Q_DECLARE_METATYPE(bindsmith::FileFailure)
Q_DECLARE_METATYPE(std::optional<bindsmith::FileFailure>)

using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;

namespace {

constexpr QChar kLineEnd = kEditorLineEnd;

// Lines as the editor holds them, one editor line end between two.
QString lines(const QStringList& parts) { return parts.join(kLineEnd); }

// A writer that puts the first bytes in and then fails, as a full disk does.
bool writeHalfThenFail(QIODevice& file, QByteArrayView bytes)
{
    file.write(bytes.first(bytes.size() / 2).data(), bytes.size() / 2);
    return false;
}

} // namespace

// Declared before the test bodies: moc cannot read every raw string literal
// those hold, and only needs the declaration.
class TestConfigFile final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodesForTheEditor_data();
    void decodesForTheEditor();
    void everyByteComesBackAlone();
    void bytesOutsideUtf8ShowOneCharacterEach();
    void writesInAnEncodingThatHoldsTheText_data();
    void writesInAnEncodingThatHoldsTheText();

    void readsWholeFilesWithinCapacity_data();
    void readsWholeFilesWithinCapacity();
    void pipeOverCapacityIsRefusedWhileReading();
    void replacesAnExistingFile();
    void failedWriteLeavesTheOldFileWhole_data();
    void failedWriteLeavesTheOldFileWhole();
    void cannotCreateInsideAFolderPath_data();
    void cannotCreateInsideAFolderPath();
    void writesIntoAPipeInPlace();

    void fullStopRule_data();
    void fullStopRule();
    void errorBoxTexts_data();
    void errorBoxTexts();
    void plainFileNames_data();
    void plainFileNames();
};

void TestConfigFile::decodesForTheEditor_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    QTest::addColumn<QByteArray>("written");

    const auto utf8 = TextEncoding::Utf8;
    const auto windows1251 = TextEncoding::Windows1251;
    QTest::newRow("empty") << QByteArray() << QString() << utf8 << QByteArray();
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << lines({"a", "b", ""}) << utf8
                           << QByteArray("a\r\nb\r\n");
    QTest::newRow("mixed line ends")
        << QByteArray("a\rb\nc\r\nd\n\re") << lines({"a", "b", "c", "d", "", "e"}) << utf8
        << QByteArray("a\r\nb\r\nc\r\nd\r\n\r\ne");
    QTest::newRow("CR before CR LF")
        << QByteArray("\r\r\n") << lines({"", "", ""}) << utf8 << QByteArray("\r\n\r\n");
    QTest::newRow("CR last") << QByteArray("a\r") << lines({"a", ""}) << utf8
                             << QByteArray("a\r\n");
    QTest::newRow("no line end") << QByteArray("x") << QStringLiteral("x") << utf8
                                 << QByteArray("x");
    QTest::newRow("UTF-8 Cyrillic, no-break space, U+2028")
        << QByteArray("\xD1\x84\xC2\xA0x\xE2\x80\xA8y")
        << QStringLiteral("ф") + QChar(QChar::Nbsp) + u'x' + QChar(QChar::LineSeparator) + u'y'
        << utf8 << QByteArray("\xD1\x84\xC2\xA0x\xE2\x80\xA8y");
    QTest::newRow("UTF-8 byte-order mark kept")
        << QByteArray("\xEF\xBB\xBFx") << QStringLiteral("\uFEFFx") << utf8
        << QByteArray("\xEF\xBB\xBFx");
    QTest::newRow("NUL bytes") << QByteArray("a\0b\n\0", 5)
                               << lines({QString::fromUtf8("a\0b", 3), QString(QChar(0))}) << utf8
                               << QByteArray("a\0b\r\n\0", 6);
    QTest::newRow("Windows-1251 Cyrillic")
        << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2\n\xB8") << lines({"Привет", "ё"}) << windows1251
        << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2\r\n\xB8");
    QTest::newRow("unassigned 0x98")
        << QByteArray("\x98") << QString(QChar(0x98)) << windows1251 << QByteArray("\x98");
    QTest::newRow("UTF-8 cut short")
        << QByteArray("ab\xD0") << QStringLiteral("abР") << windows1251 << QByteArray("ab\xD0");
    QTest::newRow("overlong UTF-8")
        << QByteArray("\xC0\xAF") << QStringLiteral("АЇ") << windows1251 << QByteArray("\xC0\xAF");
    QTest::newRow("UTF-8 surrogate") << QByteArray("\xED\xA0\x80") << QStringLiteral("н\u00A0Ђ")
                                     << windows1251 << QByteArray("\xED\xA0\x80");
    // The editor would take these characters for line ends: the file shows
    // through the code page instead, and still goes back unchanged.
    QTest::newRow("UTF-8 U+2029") << QByteArray("a\xE2\x80\xA9") << QStringLiteral("aвЂ©")
                                  << windows1251 << QByteArray("a\xE2\x80\xA9");
    QTest::newRow("UTF-8 U+FDD0") << QByteArray("\xEF\xB7\x90") << QStringLiteral("п·ђ")
                                  << windows1251 << QByteArray("\xEF\xB7\x90");
}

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
}

void TestConfigFile::everyByteComesBackAlone()
{
    for (int value = 0; value < 256; ++value) {
        const QByteArray byte(1, static_cast<char>(value));
        const bool lineEnd = value == '\r' || value == '\n';
        const EditorText decoded = decodeConfig(byte);
        QCOMPARE(decoded.text.size(), 1);
        QCOMPARE(decoded.text.front() == kLineEnd, lineEnd);
        QCOMPARE(encodeConfig(decoded.text, decoded.encoding), lineEnd ? QByteArray("\r\n") : byte);
    }
}

void TestConfigFile::bytesOutsideUtf8ShowOneCharacterEach()
{
    QByteArray bytes;
    for (int value = 0; value < 256; ++value) {
        if (value != '\r' && value != '\n')
            bytes += static_cast<char>(value);
    }
    const EditorText decoded = decodeConfig(bytes);
    QCOMPARE(decoded.encoding, TextEncoding::Windows1251);
    QCOMPARE(decoded.text.size(), bytes.size());
    QSet<QChar> distinct;
    for (const QChar character : decoded.text) {
        QVERIFY(!breaksLineInEditor(character));
        distinct.insert(character);
    }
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
    QTest::newRow("a character Windows-1251 lacks turns the whole text to UTF-8")
        << lines({"ж", "é"}) << TextEncoding::Windows1251 << QByteArray("\xD0\xB6\r\n\xC3\xA9");
    QTest::newRow("no-break space and U+2028 in UTF-8")
        << QStringLiteral("\u00A0\u2028") << TextEncoding::Utf8
        << QByteArray("\xC2\xA0\xE2\x80\xA8");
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
    QTest::newRow("three line ends") << "lines.cfg" << QByteArray("a\r\nb\rc\n") << none;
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
    if (failure != FileFailure::CannotOpen)
        writeFile(path, bytes);

    const ReadResult read = readConfigFile(path, 16, 3);
    QCOMPARE(read.failure, failure);
    QCOMPARE(read.bytes, failure ? QByteArray() : bytes);
}

void TestConfigFile::pipeOverCapacityIsRefusedWhileReading()
{
#ifdef Q_OS_UNIX
    // A pipe tells no size: the capacity must stop the reading itself.
    QTemporaryDir dir;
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
    QCOMPARE(read.failure, std::optional(FileFailure::TooLarge));
#else
    QSKIP("pipes in the file system are a Unix thing");
#endif
}

void TestConfigFile::replacesAnExistingFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("my.cfg"));
    writeFile(path, "an older and longer script\r\n");

    QCOMPARE(writeConfigFile(path, "new\r\n"), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("new\r\n"));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("my.cfg")});
}

void TestConfigFile::failedWriteLeavesTheOldFileWhole_data()
{
    QTest::addColumn<QByteArray>("old");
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

    QCOMPARE(writeConfigFile(path, QByteArray(100'000, 'x'), writeHalfThenFail),
             std::optional(FileFailure::WriteError));
    const QStringList expectedFiles
        = old.isEmpty() ? QStringList() : QStringList{QStringLiteral("my.cfg")};
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), expectedFiles);
    if (!old.isEmpty())
        QCOMPARE(readAll(path), old);
}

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
    QByteArray received(256, '\0');
    const auto count = ::read(reader, received.data(), received.size());
    ::close(reader);

    QCOMPARE(failure, std::nullopt);
    QCOMPARE(received.left(count), bytes);
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode)); // written into, not replaced
#else
    QSKIP("pipes in the file system are a Unix thing");
#endif
}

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
    QTest::newRow("dot") << "." << false;
    QTest::newRow("dot dot") << ".." << false;
    QTest::newRow("slash") << "sub/my" << false;
    QTest::newRow("climbing out") << "../my" << false;
    QTest::newRow("NUL") << QStringLiteral("my") + QChar(0) << false;
#ifdef Q_OS_WIN
    QTest::newRow("backslash") << "sub\\my" << false;
    QTest::newRow("colon") << "c:my" << false;
    QTest::newRow("question mark") << "my?" << false;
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

QTEST_GUILESS_MAIN(TestConfigFile)
#include "test_config_file.moc"
