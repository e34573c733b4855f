// What Windows does differently with script files: the names it would not
// keep as they are, a file another program holds open, and the ANSI code
// page typed text is written in. The rules for names hold everywhere; the
// rest runs where the program is a Windows one (under Wine on Debian).
#include "ansi_code_page.h"
#include "config_document.h"
#include "config_file.h"
#include "file_failure.h"
#include "file_fixtures.h"
#include "vip_settings.h"
#include "windows_file_names.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace bindsmith;
using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;

// Qt Test stores row values in QVariant, so a column of this type needs a metatype. codePages() is
// the test that fetches one.
Q_DECLARE_METATYPE(std::optional<QByteArray>)

class TestWindowsFiles final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the slot of the same name ending in _data. The data slot runs
    // first and the test then runs once per row, so renaming one without the other breaks the
    // pair.
    void namesWindowsKeeps_data();
    void namesWindowsKeeps();
    void refusedNamesWriteNothing_data();
    void refusedNamesWriteNothing();
    void fileHeldOpenElsewhereStaysWhole();
    void codePages_data();
    void codePages();
    void typedTextInTheSystemsCodePage_data();
    void typedTextInTheSystemsCodePage();
    void openedFilesKeepTheirBytes_data();
    void openedFilesKeepTheirBytes();
    void settingsLiveInTheRoamingFolder();
};

void TestWindowsFiles::namesWindowsKeeps_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("kept");
    QTest::newRow("plain") << "unnamed.cfg" << true;
    QTest::newRow("Cyrillic") << "мой.cfg" << true;
    // Kept names show where the rules stop: a leading full stop, or blanks and full stops inside,
    // are fine, while the same characters at the very end are refused below.
    QTest::newRow("only an extension") << ".cfg" << true;
    QTest::newRow("blank inside") << "my cfg.cfg" << true;
    QTest::newRow("two full stops inside") << "my..cfg" << true;
    QTest::newRow("no device") << "console.cfg" << true;
    QTest::newRow("ten is no port") << "com10.cfg" << true;
    QTest::newRow("port number zero") << "com0.cfg" << true;
    QTest::newRow("device name later") << "my.con" << true;
    QTest::newRow("device name inside") << "con-fig.cfg" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("ends in a full stop") << "my." << false;
    QTest::newRow("ends in a blank") << "my " << false;
    QTest::newRow("ends in full stops") << "my.cfg.." << false;
    // Twelve rows, one per character. They are named by code point because control characters
    // would be unreadable in a test log: "<" gives the row "holds U+003C" and the file name
    // "my<.cfg".
    for (const QChar character : QStringView(u"<>:\"/\\|?*\t\x01\x1f"))
        QTest::addRow("holds U+%04X", character.unicode())
            << QStringLiteral("my") + character + QStringLiteral(".cfg") << false;
    const QStringList devices = {"CON", "PRN", "AUX", "NUL", "CONIN$", "CONOUT$"};
    for (const QString& device : devices)
        QTest::addRow("%s", qPrintable(device)) << device << false;
    // The two rows also vary case and extension. For 1 they are "COM1.cfg" and "lpt1", so a check
    // that looks at capitals only, or at bare names only, fails here.
    for (int number = 1; number <= 9; ++number) {
        QTest::addRow("COM%d", number) << QStringLiteral("COM%1.cfg").arg(number) << false;
        QTest::addRow("LPT%d", number) << QStringLiteral("lpt%1").arg(number) << false;
    }
    QTest::newRow("serial port with superscript") << "COM\u00B9.cfg" << false;
    QTest::newRow("printer with superscript") << "lpt\u00B3" << false;
    QTest::newRow("device in small letters") << "con.cfg" << false;
    QTest::newRow("device in mixed letters") << "nUl.cfg" << false;
    // The device name is what stands before the first full stop, without trailing blanks: "aux
    // .cfg" counts as aux and "prn.old.cfg" as prn, while "my.con" above is kept because its first
    // part is "my".
    QTest::newRow("device with a blank") << "aux .cfg" << false;
    QTest::newRow("device with two extensions") << "prn.old.cfg" << false;
}

void TestWindowsFiles::namesWindowsKeeps()
{
    QFETCH(QString, name);
    QFETCH(bool, kept);
    QCOMPARE(windowsTakesFileName(name), kept);
}

void TestWindowsFiles::refusedNamesWriteNothing_data()
{
#ifndef Q_OS_WIN
    // A skip in the data slot skips the whole test, so the empty body left on other systems is not
    // reported as a pass.
    QSKIP("only Windows changes or refuses these names");
#endif
    QTest::addColumn<QString>("name");
    QTest::newRow("console") << "con.cfg";
    QTest::newRow("port") << "COM1.cfg";
    // This row and the next do not end in ".cfg", so the isPlainFileName check at the end of the
    // test passes them over. For the others it gets the name without its extension, such as "con"
    // or "my*".
    QTest::newRow("full stop at the end") << "my.cfg.";
    QTest::newRow("blank at the end") << "my.cfg ";
    QTest::newRow("asterisk") << "my*.cfg";
    QTest::newRow("quote") << "my\".cfg";
}

void TestWindowsFiles::refusedNamesWriteNothing()
{
#ifdef Q_OS_WIN
    QFETCH(QString, name);
    QTemporaryDir folder;
    QCOMPARE(writeConfigFile(folder.filePath(name), "bind \"w\" \"+forward\"\r\n"),
             std::optional(FileFailure::CannotCreate));
    // Hidden entries are listed too, so a leftover temporary file, or a file under a changed name
    // such as "my.cfg" for "my.cfg.", would fail this.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
    // Nor is the config name of Save config taken.
    if (name.endsWith(QStringLiteral(".cfg")))
        QVERIFY(!isPlainFileName(name.chopped(4)));
#endif
}

void TestWindowsFiles::fileHeldOpenElsewhereStaysWhole()
{
#ifdef Q_OS_WIN
    // Held as the game or an editor holds a file it reads: others may read
    // it, but not write, rename or delete it.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("held.cfg"));
    const QByteArray old = "bind \"w\" \"+forward\"\r\n";
    writeFile(path, old);
    // FILE_SHARE_READ without the write and delete flags is what makes the lock. The converted
    // path is a temporary, but it lives until the call ends, so the pointer from utf16() stays
    // valid.
    const HANDLE held
        = CreateFileW(reinterpret_cast<LPCWSTR>(QDir::toNativeSeparators(path).utf16()),
                      GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    QVERIFY(held != INVALID_HANDLE_VALUE);
    // The result is kept and compared only after CloseHandle, because a failing QCOMPARE returns
    // at once and would leave the handle open, and the folder could then not be removed.
    const std::optional<FileFailure> failure = writeConfigFile(path, "new script\r\n");
    CloseHandle(held);
    QCOMPARE(failure, std::optional(FileFailure::CannotCreate));
    QCOMPARE(readAll(path), old);
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("held.cfg")});
    // Once let go, the same save goes through.
    QCOMPARE(writeConfigFile(path, "new script\r\n"), std::nullopt);
    QCOMPARE(readAll(path), QByteArray("new script\r\n"));
#else
    QSKIP("only Windows keeps others from replacing a file that is open");
#endif
}

void TestWindowsFiles::codePages_data()
{
#ifndef Q_OS_WIN
    QSKIP("code pages are Windows's own");
#endif
    QTest::addColumn<unsigned>("codePage");
    QTest::addColumn<QString>("text");
    QTest::addColumn<std::optional<QByteArray>>("bytes");
    // No value means the code page cannot hold the text. That differs from empty bytes, which the
    // last row expects for empty text.
    const std::optional<QByteArray> none;
    QTest::newRow("Russian: Cyrillic")
        << 1251u << "Вася" << std::optional<QByteArray>("\xC2\xE0\xF1\xFF");
    QTest::newRow("Russian: no e acute") << 1251u << "café" << none;
    QTest::newRow("Western: e acute") << 1252u << "café" << std::optional<QByteArray>("caf\xE9");
    QTest::newRow("Western: no Cyrillic") << 1252u << "Вася" << none;
    // Without care Windows writes "a" for an a with a ring in a code page
    // that has only the plain letter.
    QTest::newRow("Russian: no look-alike") << 1251u << "å" << none;
    // Two characters become four bytes here, so the length of the text does not give the length of
    // the result.
    QTest::newRow("Japanese: two bytes")
        << 932u << "日本" << std::optional<QByteArray>("\x93\xFA\x96\x7B");
    QTest::newRow("ASCII anywhere") << 1252u << "bind w" << std::optional<QByteArray>("bind w");
    QTest::newRow("empty") << 1251u << "" << std::optional<QByteArray>("");
}

void TestWindowsFiles::codePages()
{
#ifdef Q_OS_WIN
    QFETCH(unsigned, codePage);
    QFETCH(QString, text);
    QFETCH(std::optional<QByteArray>, bytes);
    QCOMPARE(bytesInCodePage(text, codePage), bytes);
    // The yes-or-no answer must agree with the conversion on every row. The way back is tried only
    // where there are bytes to convert.
    QCOMPARE(codePageHolds(text, codePage), bytes.has_value());
    if (bytes)
        QCOMPARE(textInCodePage(*bytes, codePage), std::optional(text));
#endif
}

void TestWindowsFiles::typedTextInTheSystemsCodePage_data()
{
    // Each row: the text, its bytes where the ANSI code page is Russian
    // (1251), and where it is Western (1252).
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("russian");
    QTest::addColumn<QByteArray>("western");
    // Text the code page cannot hold is expected as UTF-8: the first Cyrillic letter is the single
    // byte C2 in 1251 but D0 92 in the Western column.
    QTest::newRow("Cyrillic player name")
        << "name \"Вася\"" << QByteArray("name \"\xC2\xE0\xF1\xFF\"")
        << QByteArray("name \"\xD0\x92\xD0\xB0\xD1\x81\xD1\x8F\"");
    QTest::newRow("Western player name")
        << "name \"José\"" << QByteArray("name \"Jos\xC3\xA9\"") << QByteArray("name \"Jos\xE9\"");
    // U+2029 separates paragraphs in the typed text and is expected in the file as CR LF.
    QTest::newRow("held by every code page")
        << "name \"Player\"\u2029bind \"w\" \"+forward\""
        << QByteArray("name \"Player\"\r\nbind \"w\" \"+forward\"")
        << QByteArray("name \"Player\"\r\nbind \"w\" \"+forward\"");
}

void TestWindowsFiles::typedTextInTheSystemsCodePage()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, russian);
    QFETCH(QByteArray, western);
    // The test runs once in each code page; it is told which, so that a
    // system that ignored the language asked for would fail it.
    const unsigned expected = qEnvironmentVariableIntValue("BINDSMITH_EXPECTED_ANSI_CODE_PAGE");
    // Zero is also what an unset or non-numeric variable gives, so a plain run skips instead of
    // failing.
    if (expected == 0)
        QSKIP("run with BINDSMITH_EXPECTED_ANSI_CODE_PAGE set to the code page in force");
    QCOMPARE(systemAnsiCodePage(), expected);
    // There are expected bytes for these two code pages only. Without this check any other page
    // would be compared with the Western column.
    QVERIFY(expected == 1251 || expected == 1252);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("typed.cfg"));
    ConfigDocument document;
    document.startAfresh();
    QCOMPARE(document.save(path, [&] { return text; }), std::nullopt);
    QCOMPARE(readAll(path), expected == 1251 ? russian : western);
}

void TestWindowsFiles::openedFilesKeepTheirBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8") << QByteArray("name \"\xD0\x92\xD0\xB0\"\r\n");
    QTest::newRow("Windows-1251") << QByteArray("name \"\xC2\xE0\xF1\xFF\"\r\n");
    QTest::newRow("Windows-1252") << QByteArray("name \"Jos\xE9\"\n");
    // Windows-1252 assigns no character to the first five bytes and Windows-1251 none to 0x98, so
    // neither page covers the whole row.
    QTest::newRow("bytes no code page has") << QByteArray("\x81\x8D\x8F\x90\x9D\x98\r");
    // Three kinds of line end in one file, so writing a single kind throughout would change the
    // bytes.
    QTest::newRow("lone CR and LF") << QByteArray("a\rb\nc\r\n");
}

void TestWindowsFiles::openedFilesKeepTheirBytes()
{
    // Whatever the system's code page, a file opened and saved unchanged is
    // the same bytes, its line ends included.
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("opened.cfg"));
    writeFile(path, bytes);
    ConfigDocument document;
    QString shown;
    QCOMPARE(document.open(path, [&](const QString& text) { shown = text; }), std::nullopt);
    // The same document must open and save. The text shown can hold U+2029 for a line end, which a
    // new document writes as CR LF, yet the row with "Jos" must get its bare LF back.
    QCOMPARE(document.save(path, [&] { return shown; }), std::nullopt);
    QCOMPARE(readAll(path), bytes);
    if (systemAnsiCodePage() == 1252 && bytes.contains("Jos"))
        QCOMPARE(shown, QStringLiteral("name \"José\"\u2029"));
}

void TestWindowsFiles::settingsLiveInTheRoamingFolder()
{
#ifdef Q_OS_WIN
    const QString roaming = qEnvironmentVariable("APPDATA");
    // If APPDATA were unset, the expected path below would shrink to "\bindsmith\vip.ini".
    QVERIFY(!roaming.isEmpty());
    // Both sides go through the same separator conversion, and cleanPath drops a trailing slash,
    // so only the location itself is compared.
    QCOMPARE(QDir::toNativeSeparators(VipSettings::defaultFilePath()),
             QDir::toNativeSeparators(QDir::cleanPath(roaming))
                 + QStringLiteral("\\bindsmith\\vip.ini"));
#else
    QSKIP("%APPDATA% is Windows's");
#endif
}

// The guiless main creates a QCoreApplication, so the tests need no display. The .moc include
// after it is needed because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestWindowsFiles)
#include "test_windows_files.moc"
