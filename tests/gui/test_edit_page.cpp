// The Edit page and the File menu, offscreen: Save into the game folder,
// Clear, Open config and Save config, their error boxes, the state of Save,
// and files that come back byte for byte.
#include "config_codec.h"
#include "config_file.h"
#include "editor_line_cut.h"
#include "file_fixtures.h"
#include "golden.h"
#include "gui_fixture.h"

#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMap>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <functional>

using namespace bindsmith;
using bindsmith::testing::FakePrompts;

using bindsmith::testing::readAll;
using bindsmith::testing::simulatedFullDiskSaysSo;
using bindsmith::testing::writeFile;
using bindsmith::testing::writeOntoFullDisk;

namespace {

const QString kCongratulations = QStringLiteral("Congratulions! Your config has been created!");
// Expected only for an empty config name, and as the last of three messages. A name of one blank
// is not empty and does not bring it.
const QString kReminder = QStringLiteral("Enter your config name and save!");

// Numbered commands joined by ';' on one line with no line end: each is
// found once, and the line is far longer than the editor lays out whole.
QByteArray commandsOnOneLine(int count = 3000)
{
    QByteArray line;
    // The "echo " before a number and the ';' after it make each command unique: "echo 234;" is
    // not found inside "echo 1234;". The default 3000 commands come to 28,890 bytes: 10 of 7
    // bytes, 90 of 8, 900 of 9 and 2000 of 10.
    for (int number = 0; number < count; ++number)
        line += "echo " + QByteArray::number(number) + ';';
    return line;
}

// Takes the name with its extension already on. The quote opened before `exec` is closed after the
// name, so "unnamed.cfg" gives a message ending in "exec unnamed.cfg" within quotes.
QString execMessage(const QString& fileName)
{
    return QStringLiteral("To activate your config tape in console \"exec ") + fileName + u'"';
}

// Every file under a folder with its bytes, to show that nothing was written.
QMap<QString, QByteArray> filesUnder(const QString& folder)
{
    // A QMap is ordered by path, so two snapshots compare equal whatever order the folder was
    // walked in. Only files are recorded: a new empty folder would not show.
    QMap<QString, QByteArray> files;
    // Hidden files count too: on Linux a name that starts with a dot, such as ".cfg", would
    // otherwise be passed over.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(path, readAll(path));
    }
    return files;
}

// Records how many messages had been shown when a window came up.
class ShowWatcher final : public QObject {
public:
    // Keeps a reference to the prompts, so those have to outlive the watcher. In EditPage they
    // belong to the base class, which is constructed before the watcher member and destroyed after
    // it.
    explicit ShowWatcher(const FakePrompts& prompts, QObject* parent = nullptr)
        : QObject(parent)
        , m_prompts(prompts)
    {
    }

    // Stays -1 until the watched window is shown, which tells "never shown" from "shown before any
    // message" (0). A later show overwrites it.
    int messagesBeforeShow = -1;

protected:
    // Qt calls the filter before the window handles the event, so the count is taken at the moment
    // of showing. The base class's answer lets the event go on to the window; returning true here
    // would swallow it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            messagesBeforeShow = static_cast<int>(m_prompts.messages.size());
        return QObject::eventFilter(watched, event);
    }

private:
    const FakePrompts& m_prompts;
};

// The window set with the game folder "game/" in the temporary folder (the
// save folder is `gameFolder` there, which need not exist), and the Edit
// page's controls and commands as the player reaches them.
struct EditPage : bindsmith::testing::GuiFixture {
    // The folder "game" is made even when the save folder is another one, so rows about a missing
    // save folder still have "game" to put files in. The About box is watched from the start,
    // before a test can run a command that shows it.
    explicit EditPage(const QString& gameFolder = QStringLiteral("game"))
    {
        QDir(folder.path()).mkdir(QStringLiteral("game"));
        build(gameFolder, false);
        form = &mainWindow();
        windows->aboutBox().installEventFilter(&aboutWatcher);
    }

    QPlainTextEdit& editor() const { return *find<QPlainTextEdit>(QStringLiteral("memo1")); }
    QPushButton& saveButton() const { return *find<QPushButton>(QStringLiteral("Button7")); }
    QLineEdit& configName() const { return *find<QLineEdit>(QStringLiteral("Edit6")); }
    const TAboutBox& about() const { return windows->aboutBox(); }
    // The raw text keeps U+2029 between lines and no-break spaces as they are. toPlainText() would
    // turn them into '\n' and plain spaces and hide the differences the tests look for.
    QString editorText() const { return editor().document()->toRawText(); }

    // The answer is queued first because the dialog takes it while N3Click() runs. With nothing
    // queued the dialog counts as cancelled.
    void openFile(const QString& relative)
    {
        prompts.filesToOpen.push_back(path(relative));
        form->N3Click();
    }

    // Returns what is on disk after the command, not what the editor holds, so a comparison covers
    // the encoding and the writing as well. A test that saves twice passes a second name, so that
    // the first save's file cannot stand in for the second's.
    QByteArray saveConfig(const QString& relative = QStringLiteral("out.cfg"))
    {
        prompts.filesToSave.push_back(path(relative));
        form->N4Click();
        return readAll(path(relative));
    }

    // Inserts the whole text as one edit, which gives one change event, and leaves the cursor
    // behind it. Callers count on that place when they follow with deletePreviousChar() to take
    // the typed character away again.
    void type(const QString& text)
    {
        editor().moveCursor(QTextCursor::End);
        editor().insertPlainText(text);
    }

    ShowWatcher aboutWatcher{prompts};
    // Set in the constructor once build() has run; a shortcut to the fixture's main window, not a
    // second owner.
    TForm1* form = nullptr;
};

} // namespace

// Declared before the test bodies: moc cannot read every raw string literal
// those hold, and only needs the declaration.
class TestEditPage final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs a slot named with "_data" first and then the slot of the same name once for
    // each row. The names must stay paired, or QFETCH finds no columns.
    void saveWritesTheScriptIntoTheGameFolder_data();
    void saveWritesTheScriptIntoTheGameFolder();
    void failuresShowTheirBoxAndChangeNothing_data();
    void failuresShowTheirBoxAndChangeNothing();
    void filesComeBackByteForByte_data();
    void filesComeBackByteForByte();
    void editedTextIsWrittenInAnEncodingThatHoldsIt_data();
    void editedTextIsWrittenInAnEncodingThatHoldsIt();
    void saveFollowsTheEditor_data();
    void saveFollowsTheEditor();
    void cancelledDialogsChangeNothing();
    void aLongLineIsShownCutAndSavedWhole_data();
    void aLongLineIsShownCutAndSavedWhole();
    void aLongLineCutAndPastedBackIsTheSameScript_data();
    void aLongLineCutAndPastedBackIsTheSameScript();
    void pastingWhatHoldsNoTextPutsNothingIn_data();
    void pastingWhatHoldsNoTextPutsNothingIn();
    void editsInACutLineAreSavedAsTyped();
    void buttonAndMenuReachTheirCommands();
};

// `existing` is what the target file holds before the save; empty means there is no such file.
// `fileName` is what must stand in the game folder afterwards.
void TestEditPage::saveWritesTheScriptIntoTheGameFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("existing");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("standard name")
        << "unnamed" << QByteArray() << "unnamed.cfg"
        << QStringList{kCongratulations, execMessage(QStringLiteral("unnamed.cfg"))};
    // Anything of the older file's 100,000 bytes left behind the new script would fail the
    // comparison with the golden file.
    QTest::newRow("replaces an older file")
        << "unnamed" << QByteArray(100'000, 'x') << "unnamed.cfg"
        << QStringList{kCongratulations, execMessage(QStringLiteral("unnamed.cfg"))};
    // An empty name still saves, as ".cfg", and the reminder comes on top of the two usual
    // messages instead of replacing them.
    QTest::newRow("empty name, reminder last")
        << "" << QByteArray() << ".cfg"
        << QStringList{kCongratulations, execMessage(QStringLiteral(".cfg")), kReminder};
    QTest::newRow("blank name is not empty")
        << " " << QByteArray() << " .cfg"
        << QStringList{kCongratulations, execMessage(QStringLiteral(" .cfg"))};
    // The extension is added without looking at what was typed, so "my.cfg" becomes "my.cfg.cfg".
    QTest::newRow("typed extension kept")
        << "my.cfg" << QByteArray() << "my.cfg.cfg"
        << QStringList{kCongratulations, execMessage(QStringLiteral("my.cfg.cfg"))};
    // With ".cfg" after them, "." and ".." name files in the folder, not the
    // folder itself or the one above it.
    QTest::newRow("name dot") << "." << QByteArray() << "..cfg"
                              << QStringList{kCongratulations,
                                             execMessage(QStringLiteral("..cfg"))};
    QTest::newRow("name dot dot") << ".." << QByteArray() << "...cfg"
                                  << QStringList{kCongratulations,
                                                 execMessage(QStringLiteral("...cfg"))};
}

// Saves the generated standard script under each name and checks the file, the folder around it,
// the order of messages and the untouched editor.
void TestEditPage::saveWritesTheScriptIntoTheGameFolder()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, existing);
    QFETCH(QString, fileName);
    QFETCH(QStringList, messages);

    EditPage window;
    const QString path = window.path(QStringLiteral("game/") + fileName);
    if (!existing.isEmpty())
        writeFile(path, existing);
    window.form->standartt();
    window.form->Button6Click();
    // Set after the two calls before it, so that the row's name is the one in the box when Save
    // runs.
    window.configName().setText(name);
    const QString textBefore = window.editorText();

    window.form->Button7Click();

    QVERIFY(bindsmith::testing::matchesGolden(readAll(path), QStringLiteral("standard.cfg")));
    // One entry means no temporary file is left beside the script. Hidden is needed for the names
    // ".cfg", "..cfg" and "...cfg", which Linux hides for their leading dot.
    QCOMPARE(QDir(window.path(QStringLiteral("game"))).entryList(QDir::Files | QDir::Hidden),
             QStringList{fileName});
    QCOMPARE(window.prompts.messages, messages);
    QCOMPARE(window.prompts.errors, QStringList());
    QVERIFY(window.about().isVisible());
    // The About box comes up after the congratulation and the exec message but before the
    // reminder: with an empty name three messages are shown in all, and still only two precede the
    // box.
    QCOMPARE(window.aboutWatcher.messagesBeforeShow, 2);
    QCOMPARE(window.editorText(), textBefore);
    QVERIFY(window.saveButton().isEnabled());
}

// Each row names one command that must fail and the one error text it must show. The full stop at
// the end of each text belongs to the message, not to the file name.
void TestEditPage::failuresShowTheirBoxAndChangeNothing_data()
{
    // In the paths, %1 stands for the temporary folder.
    QTest::addColumn<QString>("command");    // save, save config or open
    QTest::addColumn<QString>("gameFolder"); // under the temporary folder
    QTest::addColumn<QString>("argument");   // config name, or the file chosen
    QTest::addColumn<bool>("diskFull");
    QTest::addColumn<QString>("error");

    const QString create = QStringLiteral("Cannot create file %1/");
    QTest::newRow("save: missing folder") << "save"
                                          << "missing"
                                          << "unnamed" << false << create + "missing/unnamed.cfg.";
    QTest::newRow("save: folder is a file")
        << "save"
        << "plain.txt"
        << "unnamed" << false << create + "plain.txt/unnamed.cfg.";
    // The test makes the folder "game/sub", so this path could be written. The row shows that a
    // slash in the name is refused for itself, not because a folder is missing.
    QTest::newRow("save: name with a slash") << "save"
                                             << "game"
                                             << "sub/my" << false << create + "game/sub/my.cfg.";
    // The folder above "game" exists and is writable, so a name followed literally would put
    // "escaped.cfg" there. The file snapshot covers the whole temporary folder and would show it.
    QTest::newRow("save: name climbing out")
        << "save"
        << "game"
        << "../escaped" << false << create + "game/../escaped.cfg.";
    // With ".cfg" the name has 304 characters, over the 255 that the usual file systems allow.
    const QString longName(300, u'a');
    QTest::newRow("save: name too long")
        << "save"
        << "game" << longName << false << create + "game/" + longName + ".cfg.";
    // The simulated full disk fails as a real one does, with the system's
    // own "no space" where it can.
    const QString full = simulatedFullDiskSaysSo()
                             ? QStringLiteral("There is no space left on the disk: %1/game/old.cfg "
                                              "could not be written.")
                             : QStringLiteral("Stream write error.");
    // "old.cfg" is there before the save, so this row also shows that a write which fails leaves
    // the old script as it was.
    QTest::newRow("save: full disk") << "save"
                                     << "game"
                                     << "old" << true << full;
    QTest::newRow("save config: missing folder")
        << "save config"
        << "game"
        << "missing/out.cfg" << false << create + "missing/out.cfg.";
    QTest::newRow("save config: full disk") << "save config"
                                            << "game"
                                            << "game/old.cfg" << true << full;
    QTest::newRow("open: missing file")
        << "open"
        << "game"
        << "game/missing.cfg" << false << "Cannot open file %1/game/missing.cfg.";
    QTest::newRow("open: a folder") << "open"
                                    << "game"
                                    << "game" << false << "Cannot open file %1/game.";
    // One byte over the capacity, the smallest file that must be refused. Its message names no
    // path.
    QTest::newRow("open: over capacity") << "open"
                                         << "game"
                                         << "big.cfg" << false << "Text exceeds memo capacity.";
}

// Runs one failing command on an editor that holds a script and typed text, then compares the
// editor and every file with what they were before.
void TestEditPage::failuresShowTheirBoxAndChangeNothing()
{
    QFETCH(QString, command);
    QFETCH(QString, gameFolder);
    QFETCH(QString, argument);
    QFETCH(bool, diskFull);
    QFETCH(QString, error);

    EditPage window(gameFolder);
    // Needed by the row with a slash in the name; the other rows do not use it.
    QVERIFY(QDir(window.path(QStringLiteral("game"))).mkdir(QStringLiteral("sub")));
    writeFile(window.path(QStringLiteral("plain.txt")), "a file, not a folder");
    writeFile(window.path(QStringLiteral("game/old.cfg")), "the old script\r\n");
    if (argument == u"big.cfg")
        writeFile(window.path(argument), QByteArray(kEditorCapacity + 1, 'x'));
    // Swapped in after the files above are in place, so that the command under test meets the full
    // disk with an old script to lose.
    if (diskFull)
        window.byteWriter = writeOntoFullDisk;
    window.form->standartt();
    window.form->Button6Click();
    // The typed line makes the text differ from a freshly generated script, so a failure that
    // generated it anew would be noticed.
    window.type(QStringLiteral("// typed\r\n"));
    const QString textBefore = window.editorText();
    // Taken after every fixture file is written and just before the command, so any difference
    // later is the command's doing.
    const auto filesBefore = filesUnder(window.folder.path());

    // Save takes its name from the box on the page, while the other two commands take a path from
    // their dialog. The same `argument` column feeds both.
    if (command == u"save") {
        window.configName().setText(argument);
        window.form->Button7Click();
    } else if (command == u"save config") {
        window.saveConfig(argument);
    } else {
        window.openFile(argument);
    }

    // Shown with the system's own separators: backslashes on Windows.
    QCOMPARE(window.prompts.errors,
             QStringList{QDir::toNativeSeparators(error.replace("%1", window.folder.path()))});
    // A failed save shows the error alone: no congratulation, no exec message and, below, no About
    // box.
    QCOMPARE(window.prompts.messages, QStringList());
    QVERIFY(!window.about().isVisible());
    QCOMPARE(window.editorText(), textBefore);
    QVERIFY(window.saveButton().isEnabled());
    QCOMPARE(filesUnder(window.folder.path()), filesBefore);
}

// `saved` equals `file` in these rows: a file opened and saved without a lasting edit must not
// change by a byte. A null `shown` skips the look at the editor's text, except for an empty file.
void TestEditPage::filesComeBackByteForByte_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown"); // the editor's text, lines joined by U+2029
    QTest::addColumn<QByteArray>("saved");

    // 254 bytes, 0 to 255 without CR and LF. The byte 0x80 right after 0x7F is not valid UTF-8, so
    // the text has to be read another way, and that way must still give each byte back.
    QByteArray everyByte;
    for (int value = 0; value < 256; ++value) {
        if (value != '\r' && value != '\n')
            everyByte += static_cast<char>(value);
    }
    QTest::newRow("every byte but CR and LF")
        << everyByte << QString() << everyByte; // shown: see the codec's tests
    QByteArray everyByteAndLineEnds = everyByte;
    // Four line ends in five bytes: a lone CR, a CR LF and two lone LF. Turning them all into one
    // kind on opening without remembering which was which would fail here.
    everyByteAndLineEnds.insert(100, "\r\r\n\n\n");
    QTest::newRow("every byte, lone CR and LF among them")
        << everyByteAndLineEnds << QString() << everyByteAndLineEnds;
    // LF followed by CR is two line ends, not one, so an empty line stands between "d" and "e" in
    // the editor.
    QTest::newRow("mixed line ends")
        << QByteArray("a\rb\nc\r\nd\n\re") << QStringLiteral("a\u2029b\u2029c\u2029d\u2029\u2029e")
        << QByteArray("a\rb\nc\r\nd\n\re");
    // The save must not add the line end that the last line lacks.
    QTest::newRow("last line without a line end")
        << QByteArray("bind \"w\" \"+forward\"\r\nspeak hello")
        << QStringLiteral("bind \"w\" \"+forward\"\u2029speak hello")
        << QByteArray("bind \"w\" \"+forward\"\r\nspeak hello");
    QTest::newRow("empty file") << QByteArray() << QString() << QByteArray();
    // U+2028 stays a character inside its line, and the no-break spaces must not come back as
    // plain ones.
    QTest::newRow("UTF-8 Cyrillic, no-break spaces, U+2028")
        << QByteArray("name \"\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA\"\xC2\xA0\xC2\xA0//"
                      "\xE2\x80\xA8x\r\n")
        << QStringLiteral("name \"Игрок\"\u00A0\u00A0//\u2028x\u2029")
        << QByteArray("name \"\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA\"\xC2\xA0\xC2\xA0//"
                      "\xE2\x80\xA8x\r\n");
    // U+2029 is what the editor puts between its lines, so as a character of the file it could not
    // be told from a line end. The bytes are therefore shown as Windows-1251, E2 as "в", 80 as "Ђ"
    // and A9 as "©", and come back unchanged.
    QTest::newRow("UTF-8 U+2029 in a line")
        << QByteArray("a\xE2\x80\xA9z\n") << QStringLiteral("aвЂ©z\u2029")
        << QByteArray("a\xE2\x80\xA9z\n");
    // C8 would open a two-byte character in UTF-8, but E3 cannot continue it, so the file is read
    // as Windows-1251, one letter to a byte.
    QTest::newRow("Windows-1251 Cyrillic")
        << QByteArray("name \"\xC8\xE3\xF0\xEE\xEA\"\n") << QStringLiteral("name \"Игрок\"\u2029")
        << QByteArray("name \"\xC8\xE3\xF0\xEE\xEA\"\n");
    // The lengths are given because a literal without one would end at its first NUL. The file has
    // 6 bytes; the expected text has 7, as U+2029 takes three bytes in UTF-8 and stands for CR LF.
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\n\0", 6)
                               << QString::fromUtf8("a\0b\u2029\0", 7)
                               << QByteArray("a\0b\r\n\0", 6);
    // The mark is kept as the first character of the text, U+FEFF, and so is written again on
    // saving.
    QTest::newRow("UTF-8 byte-order mark")
        << QByteArray("\xEF\xBB\xBFx\n") << QStringLiteral("\uFEFFx\u2029")
        << QByteArray("\xEF\xBB\xBFx\n");
    // Little-endian: the mark, "a", CR, "b", CR and LF are six units of two bytes, 12 in all. The
    // literal is split after \xFE because the "a" that follows is a hex digit and would be read as
    // part of the escape.
    QTest::newRow("UTF-16 with a lone CR") << QByteArray("\xFF\xFE"
                                                         "a\0\r\0b\0\r\0\n\0",
                                                         12)
                                           << QStringLiteral("\uFEFFa\u2029b\u2029")
                                           << QByteArray("\xFF\xFE"
                                                         "a\0\r\0b\0\r\0\n\0",
                                                         12);
}

void TestEditPage::filesComeBackByteForByte()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);

    EditPage window;
    // Opening must replace this text, also when the file is empty; it must not join it.
    window.type(QStringLiteral("text before"));
    writeFile(window.path(QStringLiteral("in.cfg")), file);

    window.openFile(QStringLiteral("in.cfg"));
    // QString() is both "do not check" and the expected text of the empty file, so the second
    // condition brings that row's check back.
    if (!shown.isNull() || file.isEmpty())
        QCOMPARE(window.editorText(), shown);
    QCOMPARE(window.saveButton().isEnabled(), !file.isEmpty());

    QCOMPARE(window.saveConfig(), saved);
    // Once edited, the text is read back from the editor itself: a character
    // typed and taken away again leaves the same bytes.
    window.type(QStringLiteral("x"));
    // Works on the cursor that type() left behind the "x". The text is as before, but the editor
    // has been edited.
    window.editor().textCursor().deletePreviousChar();
    QCOMPARE(window.saveConfig(QStringLiteral("again.cfg")), saved);
    QCOMPARE(window.prompts.errors, QStringList());
}

// The rows differ in what was opened before and whether a command replaced the text since, because
// both decide the encoding of the next save.
void TestEditPage::editedTextIsWrittenInAnEncodingThatHoldsIt_data()
{
    QTest::addColumn<QByteArray>("file");      // opened first, unless null
    QTest::addColumn<QString>("command");      // then run, unless empty; the
                                               // player's name is Игрок
    QTest::addColumn<QString>("typed");        // then typed at the end
    QTest::addColumn<QByteArray>("savedHead"); // how the saved file starts

    // CF opens a two-byte character in UTF-8 and CR cannot follow it, so this file is read as
    // Windows-1251.
    const QByteArray cp1251 = "\xCF\r\n"; // П
    // Typed and generated text: UTF-8 on Linux, the ANSI code page on Windows.
    const auto typed = [](const QString& text) { return encodeConfig(text, typedTextEncoding()); };
    QTest::newRow("typed into an empty editor")
        << QByteArray() << "" << QStringLiteral("ж") << typed(QStringLiteral("ж"));
    // "ж" has a place in Windows-1251, so it is written as the one byte E6 after the file's own
    // bytes.
    QTest::newRow("Windows-1251 file keeps its encoding")
        << cp1251 << "" << QStringLiteral("ж") << QByteArray("\xCF\r\n\xE6");
    // One character is enough to change the encoding of the whole file: "П" goes from CF to D0 9F,
    // and "é" follows as C3 A9. Writing only the new letter in UTF-8 would leave a file in two
    // encodings.
    QTest::newRow("a character Windows-1251 lacks turns the file to UTF-8")
        << cp1251 << "" << QStringLiteral("é") << QByteArray("\xD0\x9F\r\n\xC3\xA9");
    // Clearing the editor also drops the opened file's encoding, so "ж" is written as in an editor
    // that never held a file, on Linux as D0 B6.
    QTest::newRow("Clear after a Windows-1251 file")
        << cp1251 << "clear" << QStringLiteral("ж") << typed(QStringLiteral("ж"));
    // The generated script replaces the opened file, and its name line must use the encoding of
    // typed text, not the one of the file before it.
    QTest::newRow("Whrite config after a Windows-1251 file")
        << cp1251 << "generate" << QString()
        << QByteArray("//From Bindsmith by Quonk! (Ver. 1.0)\r\n//For "
                      + typed(QStringLiteral("Игрок")) + "\r\n");
}

void TestEditPage::editedTextIsWrittenInAnEncodingThatHoldsIt()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, command);
    QFETCH(QString, typed);
    QFETCH(QByteArray, savedHead);

    EditPage window;
    // Null, not merely empty, means that no file is opened at all.
    if (!file.isNull()) {
        writeFile(window.path(QStringLiteral("in.cfg")), file);
        window.openFile(QStringLiteral("in.cfg"));
    }
    // Set in each row, but it reaches the saved file only through the script that "generate"
    // writes, so it has to be in place before the command.
    window.find<QLineEdit>(QStringLiteral("Edit1"))->setText(QStringLiteral("Игрок"));
    if (command == u"clear")
        window.form->Button8Click();
    else if (command == u"generate")
        window.form->Button6Click();
    window.type(typed);

    const QByteArray saved = window.saveConfig();
    // Only the start is compared, since a generated script goes on after its name line. A failure
    // prints the first 80 bytes in hex, as the text itself may not be printable.
    QVERIFY2(saved.startsWith(savedHead), saved.left(80).toHex(' ').constData());
}

// `enabled` is the state of Save after the last step. `changes` shows that text is put into the
// editor at most once by a command, and not at all where it would stay the same.
void TestEditPage::saveFollowsTheEditor_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("changes"); // editor change events in the last step

    using List = QStringList;
    QTest::newRow("program start") << List{} << false << 0;
    QTest::newRow("Whrite config") << List{"generate"} << true << 1;
    QTest::newRow("typing into an empty editor") << List{"type"} << true << 1;
    // A lone line end makes two empty lines, which is not an empty text, so there is something to
    // save.
    QTest::newRow("typing only a line end") << List{"type line end"} << true << 1;
    QTest::newRow("deleting the last character") << List{"type", "delete"} << false << 1;
    QTest::newRow("Clear") << List{"generate", "clear"} << false << 1;
    QTest::newRow("Save") << List{"generate", "save"} << true << 0;
    QTest::newRow("Save of an empty editor") << List{"save"} << false << 0;
    QTest::newRow("Open config of a text") << List{"open text"} << true << 1;
    QTest::newRow("Open config of a text after Clear")
        << List{"generate", "clear", "open text"} << true << 1;
    QTest::newRow("Open config of an empty file") << List{"generate", "open empty"} << false << 1;
    // Nothing changes, so no change event comes, and Save has to be right without one.
    QTest::newRow("Open config of an empty file into an empty editor")
        << List{"open empty"} << false << 0;
    QTest::newRow("Open config of the editor's own text")
        << List{"open text", "open text"} << true << 0;
    QTest::newRow("Open config of the script just saved")
        << List{"generate", "save config", "open saved"} << true << 0;
    // Either line end becomes U+2029 in the editor, so both files give the same text and the
    // second opening changes nothing in it.
    QTest::newRow("Open config of the same text with LF line ends")
        << List{"open text", "open text with LF"} << true << 0;
    QTest::newRow("Open config cancelled") << List{"generate", "open cancelled"} << true << 0;
    QTest::newRow("Open config failed") << List{"generate", "open missing"} << true << 0;
    QTest::newRow("Open config failed, empty editor") << List{"open missing"} << false << 0;
    QTest::newRow("Save config") << List{"generate", "save config"} << true << 0;
    QTest::newRow("Save config of an empty editor") << List{"save config"} << false << 0;
    QTest::newRow("Save config failed") << List{"generate", "save config failed"} << true << 0;
}

void TestEditPage::saveFollowsTheEditor()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, enabled);
    QFETCH(int, changes);

    EditPage window;
    window.configName().setText(QStringLiteral("unnamed"));
    writeFile(window.path(QStringLiteral("text.cfg")), "bind \"w\" \"+forward\"\r\n");
    writeFile(window.path(QStringLiteral("text-lf.cfg")), "bind \"w\" \"+forward\"\n");
    writeFile(window.path(QStringLiteral("empty.cfg")), QByteArray());
    // The steps of the rows by name. "open saved" reads "out.cfg", which "save config" writes, so
    // it has to come after it; "open cancelled" queues no file for the dialog.
    const QMap<QString, std::function<void()>> commands{
        {"generate", [&] { window.form->Button6Click(); }},
        {"type", [&] { window.type(QStringLiteral("x")); }},
        {"type line end", [&] { window.type(QStringLiteral("\n")); }},
        {"delete", [&] { window.editor().textCursor().deletePreviousChar(); }},
        {"clear", [&] { window.form->Button8Click(); }},
        {"save", [&] { window.form->Button7Click(); }},
        {"open text", [&] { window.openFile(QStringLiteral("text.cfg")); }},
        {"open text with LF", [&] { window.openFile(QStringLiteral("text-lf.cfg")); }},
        {"open empty", [&] { window.openFile(QStringLiteral("empty.cfg")); }},
        {"open saved", [&] { window.openFile(QStringLiteral("out.cfg")); }},
        {"open missing", [&] { window.openFile(QStringLiteral("missing.cfg")); }},
        {"open cancelled", [&] { window.form->N3Click(); }},
        {"save config", [&] { window.saveConfig(); }},
        {"save config failed", [&] { window.saveConfig(QStringLiteral("missing/out.cfg")); }},
    };

    QSignalSpy changed(&window.editor(), &QPlainTextEdit::textChanged);
    for (const QString& step : steps) {
        // Catches a misspelt step. In a const map an unknown key gives an empty function, and
        // calling that throws.
        QVERIFY2(commands.contains(step), qPrintable(step));
        // Cleared before each step, so that only the last step's events are left to count. A row
        // without steps ends with 0.
        changed.clear();
        commands[step]();
    }
    QCOMPARE(window.saveButton().isEnabled(), enabled);
    QCOMPARE(changed.size(), changes);
}

// No answers are queued, so both dialogs are cancelled. The counts of dialogs shown prove that the
// commands really asked and did not just do nothing.
void TestEditPage::cancelledDialogsChangeNothing()
{
    EditPage window;
    window.form->standartt();
    window.form->Button6Click();
    const QString textBefore = window.editorText();
    const auto filesBefore = filesUnder(window.folder.path());
    QSignalSpy changed(&window.editor(), &QPlainTextEdit::textChanged);

    window.form->N3Click();
    window.form->N4Click();

    QCOMPARE(window.prompts.openDialogsShown, 1);
    QCOMPARE(window.prompts.saveDialogsShown, 1);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(window.editorText(), textBefore);
    QVERIFY(window.saveButton().isEnabled());
    QCOMPARE(window.prompts.messages, QStringList());
    QCOMPARE(window.prompts.errors, QStringList());
    QCOMPARE(filesUnder(window.folder.path()), filesBefore);
}

// Goes through the button and the menu items, where the other tests call the window's methods
// directly, so it fails if one is connected to the wrong command.
void TestEditPage::buttonAndMenuReachTheirCommands()
{
    EditPage window;
    window.configName().setText(QStringLiteral("unnamed"));
    window.type(QStringLiteral("x"));
    writeFile(window.path(QStringLiteral("in.cfg")), "opened\r\n");

    QVERIFY(window.click(QStringLiteral("Button7")));
    window.prompts.filesToSave.push_back(window.path(QStringLiteral("out.cfg")));
    QVERIFY(window.trigger(QStringLiteral("Save config")));
    // Opening comes last because it replaces the "x" that the two saves before it must still find
    // in the editor.
    window.prompts.filesToOpen.push_back(window.path(QStringLiteral("in.cfg")));
    QVERIFY(window.trigger(QStringLiteral("Open config")));

    QCOMPARE(readAll(window.path(QStringLiteral("game/unnamed.cfg"))), QByteArray("x"));
    QCOMPARE(readAll(window.path(QStringLiteral("out.cfg"))), QByteArray("x"));
    QCOMPARE(window.editorText(), QStringLiteral("opened\u2029"));
}

void TestEditPage::aLongLineIsShownCutAndSavedWhole_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("lines"); // of the file

    // Three times the longest line shown whole, so such a line has to be cut.
    constexpr int kLong = EditorLineCut::kLongestWholeLine * 3;
    QTest::newRow("commands joined by ';', no line end") << commandsOnOneLine() << 1;
    // Without a ';' there is no end of a command to cut behind, and the line must be cut all the
    // same.
    QTest::newRow("one character, no ';'") << QByteArray(kLong, 'x') << 1;
    QTest::newRow("Windows-1251 between short lines")
        << "a\r\n" + QByteArray(kLong, '\xC8') + "\r\nz\r\n"
        << 3;
    // The loop counts bytes: the character takes four and the ';' one, for three UTF-16 units. A
    // line of three limits in bytes is thus at least 1.8 limits in units, still long enough to be
    // cut.
    QByteArray twoHalves; // characters that take two UTF-16 units each
    while (twoHalves.size() < kLong)
        twoHalves += "\xF0\x9F\x8E\xAE;";
    QTest::newRow("characters in two halves") << twoHalves + "\r\n" << 1;
    // The shortest line that is cut. The test wants more than two blocks of it, so its display
    // lines have to be shorter than the longest line left whole.
    QTest::newRow("a line just long enough to be cut")
        << QByteArray(EditorLineCut::kLongestWholeLine + 1, ';') << 1;
}

void TestEditPage::aLongLineIsShownCutAndSavedWhole()
{
    QFETCH(QByteArray, file);
    QFETCH(int, lines);

    EditPage window;
    writeFile(window.path(QStringLiteral("in.cfg")), file);
    window.openFile(QStringLiteral("in.cfg"));
    QCOMPARE(window.prompts.errors, QStringList());

    // Shown in display lines the editor lays out one at a time, none of them
    // starting inside a character.
    const QTextDocument& document = *window.editor().document();
    // Uncut, a file of `lines` lines has at most one block more than that, the empty one behind a
    // last line end. More blocks than that mean that a line was cut.
    QVERIFY2(document.blockCount() > lines + 1, qPrintable(QString::number(document.blockCount())));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        // A block's length includes its separator, hence the one more.
        QVERIFY(block.length() <= EditorLineCut::kLongestWholeLine + 1);
        // A low surrogate at the front would mean that the cut went through a character of two
        // units. The empty block is let through first, as an empty string has no front().
        QVERIFY(block.text().isEmpty() || !block.text().front().isLowSurrogate());
    }
    // Saved byte for byte, and again once the text was edited and read back
    // from the editor.
    QCOMPARE(window.saveConfig(), file);
    window.type(QStringLiteral("x"));
    window.editor().textCursor().deletePreviousChar();
    QCOMPARE(window.saveConfig(QStringLiteral("again.cfg")), file);
}

void TestEditPage::aLongLineCutAndPastedBackIsTheSameScript_data()
{
    // The same files serve both tests. The `lines` column comes along and is not read here.
    aLongLineIsShownCutAndSavedWhole_data();
}

// Ctrl+A, Ctrl+X puts the script on the clipboard without the soft breaks it
// is shown with; Ctrl+V shows it cut again, as it was opened, and the save
// writes the file's bytes. One undo takes the whole paste away.
void TestEditPage::aLongLineCutAndPastedBackIsTheSameScript()
{
    QFETCH(QByteArray, file);

    EditPage window;
    writeFile(window.path(QStringLiteral("in.cfg")), file);
    window.openFile(QStringLiteral("in.cfg"));
    QPlainTextEdit& editor = window.editor();
    const QTextDocument& document = *editor.document();
    const int shownBlocks = document.blockCount();

    QTest::keyClick(&editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&editor, Qt::Key_X, Qt::ControlModifier);
    // The clipboard must hold the decoded file with '\n' for each line end and nothing where the
    // editor shows a soft break.
    QString plain = decodeConfig(file).text;
    plain.replace(kEditorLineEnd, u'\n');
    QCOMPARE(QGuiApplication::clipboard()->text(), plain);
    // An empty document still counts one character, its final paragraph separator.
    QCOMPARE(document.characterCount(), 1);

    QTest::keyClick(&editor, Qt::Key_V, Qt::ControlModifier);
    // The same number of blocks as after opening shows that pasted text is cut again and does not
    // stay one long line.
    QCOMPARE(document.blockCount(), shownBlocks);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        QVERIFY(block.length() <= EditorLineCut::kLongestWholeLine + 1);
    QCOMPARE(window.saveConfig(), file);
    // Copied again from within the first line, the text has no soft break
    // either.
    QTextCursor middle(editor.document());
    // Position 9 is the same place in the document and in `plain` only while no soft break comes
    // before it, so the first display line of a cut line must be longer than that. In the row of
    // two-unit characters it falls between characters, after three groups of three units.
    middle.setPosition(9);
    middle.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    editor.setTextCursor(middle);
    QTest::keyClick(&editor, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), plain.mid(9));

    // Copying adds no undo step, so this takes back the paste and leaves the document as the cut
    // left it, empty.
    QTest::keyClick(&editor, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(document.characterCount(), 1);
    QCOMPARE(window.saveConfig(QStringLiteral("undone.cfg")), QByteArray());
}

void TestEditPage::pastingWhatHoldsNoTextPutsNothingIn_data()
{
    QTest::addColumn<QStringList>("formats"); // what the clipboard holds, each with some bytes
    QTest::addColumn<QString>("pasted");
    // Nothing copied since login, or the program that copied gone: the
    // clipboard offers data with no format at all.
    QTest::newRow("empty") << QStringList() << QString();
    QTest::newRow("an image") << QStringList{QStringLiteral("image/png")} << QString();
    QTest::newRow("another program's own")
        << QStringList{QStringLiteral("application/x-other-program")} << QString();
    // The counterpart to the other rows: it shows that Ctrl+V does paste here, so that "nothing
    // put in" means something.
    QTest::newRow("text") << QStringList{QStringLiteral("text/plain")} << QStringLiteral("bytes");
}

// Ctrl+V of a clipboard without text leaves the script as it was, and the
// program running.
void TestEditPage::pastingWhatHoldsNoTextPutsNothingIn()
{
    QFETCH(QStringList, formats);
    QFETCH(QString, pasted);

    EditPage window;
    window.type(QStringLiteral("echo typed"));
    const QString before = window.editorText();
    // The clipboard takes ownership of the data, so it is not deleted here. With no formats set it
    // is an object that offers nothing.
    auto* data = new QMimeData;
    for (const QString& format : std::as_const(formats))
        data->setData(format, "bytes");
    QGuiApplication::clipboard()->setMimeData(data);

    QTest::keyClick(&window.editor(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(window.editorText(), before + pasted);
    // The clipboard is shared by all tests in the program; emptied, it does not hand this data on
    // to a later one.
    QGuiApplication::clipboard()->clear();
}

// Edits the script at ordinary places and around a soft break, builds the expected bytes by the
// same edits on the file, and compares the two after joining, undoing and redoing as well.
void TestEditPage::editsInACutLineAreSavedAsTyped()
{
    const QByteArray file = commandsOnOneLine();
    EditPage window;
    writeFile(window.path(QStringLiteral("in.cfg")), file);
    window.openFile(QStringLiteral("in.cfg"));
    QPlainTextEdit& editor = window.editor();
    // The edits below need a second display line and a last one that is another block.
    QVERIFY(editor.document()->blockCount() > 2);

    // Where the player puts the cursor: after a command, and at the start of
    // a display line, right behind a soft break.
    const auto placeAfter = [&editor](const QString& text) {
        // A search does not reach across blocks, so the command has to stand whole in one display
        // line.
        editor.setTextCursor(editor.document()->find(text));
        QVERIFY2(editor.textCursor().hasSelection(), qPrintable(text));
        editor.moveCursor(QTextCursor::Right);
    };
    placeAfter(QStringLiteral("echo 1234;"));
    QTest::keyClicks(&editor, QStringLiteral("say hi;"));
    placeAfter(QStringLiteral("echo 2345;"));
    // A real line end inside a cut line, saved as CR LF, unlike the soft breaks around it, which
    // leave no trace in the file.
    QTest::keyClick(&editor, Qt::Key_Return);
    // A line end before the second display line's first command leaves an
    // empty display line behind the soft break; what is pasted or typed
    // there is text like any other, its line ends too.
    const QTextBlock second = editor.document()->findBlockByNumber(1);
    // The first command of the second display line, kept before the edits. As each command occurs
    // once, it later finds the place of those edits in the expected bytes.
    const QByteArray secondStart = second.text().left(second.text().indexOf(u';') + 1).toLatin1();
    editor.setTextCursor(QTextCursor(second));
    QTest::keyClick(&editor, Qt::Key_Return);
    QTest::keyClicks(&editor, QStringLiteral("Z"));
    // Block 1 is now the empty display line, and the rest of the old one stands in block 2 behind
    // the "Z".
    editor.setTextCursor(QTextCursor(editor.document()->findBlockByNumber(1)));
    QVERIFY(editor.textCursor().block().text().isEmpty());
    // Block 1 becomes "p" and the next one "q"; Return then ends the "q" line. The line end typed
    // before the "Z" is still there, which leaves an empty line: "p", "q", "", "Z".
    editor.insertPlainText(QStringLiteral("p\nq"));
    QTest::keyClick(&editor, Qt::Key_Return);

    QByteArray typed = file;
    typed.replace("echo 1234;", "echo 1234;say hi;");
    typed.replace("echo 2345;", "echo 2345;\r\n");
    const qsizetype at = typed.indexOf(secondStart);
    // Rules out both "not found" (-1) and the file's first command (0), neither of which can start
    // the second display line.
    QVERIFY(at > 0);
    typed.insert(at, "p\r\nq\r\n\r\nZ");
    QCOMPARE(window.saveConfig(), typed);

    // Backspace at the start of a display line takes the soft break before
    // it: the display lines join, the text stays; undone, it comes back as
    // a soft break, no line end.
    editor.setTextCursor(QTextCursor(editor.document()->lastBlock()));
    // The file has no line end at its end, so the last block is expected to begin behind a soft
    // break, which Backspace removes without changing the saved text.
    const int blocks = editor.document()->blockCount();
    QTest::keyClick(&editor, Qt::Key_Backspace);
    QCOMPARE(editor.document()->blockCount(), blocks - 1);
    QCOMPARE(window.saveConfig(QStringLiteral("joined.cfg")), typed);

    // Undone to the end, the file's own bytes again; redone, the edits.
    while (editor.document()->isUndoAvailable())
        editor.undo();
    // The undo steps end at the text as it was opened: opening is not among them, or the editor
    // would be empty here.
    QCOMPARE(window.saveConfig(QStringLiteral("undone.cfg")), file);
    while (editor.document()->isRedoAvailable())
        editor.redo();
    // The joining of the last two display lines is redone too and, as before, makes no difference
    // to the bytes.
    QCOMPARE(window.saveConfig(QStringLiteral("redone.cfg")), typed);
}

// Makes a main() with a QApplication, which the widgets need. The moc output is included below
// because the test class is declared in a .cpp file.
QTEST_MAIN(TestEditPage)
#include "test_edit_page.moc"
