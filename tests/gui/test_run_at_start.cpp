// File > Run at every game start and File > Restore from a backup…, offscreen:
// the menu's new items, ticking and unticking as the player meets them, the
// copies Save and Save config keep, the question when none can be kept, and
// the restore window.
#include "file_fixtures.h"
#include "gui_fixture.h"
#include "look.h"
#include "small_disk.h"
#include "startup_lines.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace bindsmith;
using namespace bindsmith::testing;

namespace {

const QString kRunAtStart = QStringLiteral("Run at every game start");
const QString kRestore = QStringLiteral("Restore from a backup…");
const QString kSaveFirst
    = QStringLiteral("Save the script into the game's folder first (Save on the Edit page), then "
                     "tick Run at every game start.");

// The window set with the game folder "cstrike/" in the temporary folder.
struct Game : bindsmith::testing::GuiFixture {
    Game() { build(QStringLiteral("cstrike")); }

    QString gameFile(const QString& name) const { return path(QStringLiteral("cstrike/") + name); }
    QString userConfig() const { return gameFile(QStringLiteral("userconfig.cfg")); }
    QAction& runAtStart() const { return *menuAction(kRunAtStart); }

    // Writes the standard script and saves it into the game folder as name.cfg.
    void saveScript(const QString& name)
    {
        mainWindow().standartt(); // names the script "unnamed"
        find<QLineEdit>(QStringLiteral("Edit6"))->setText(name);
        mainWindow().Button6Click();
        mainWindow().Button7Click();
    }

    // Writes an old script where Save writes, then saves the standard one
    // over it; gives the script's path.
    QString saveOverAnOldScript(const QByteArray& old)
    {
        QString script = gameFile(QStringLiteral("bindsmith.cfg"));
        writeFile(script, old);
        saveScript(QStringLiteral("bindsmith"));
        return script;
    }

    TRestoreBackup& restoreWindow() const { return windows->restoreBackup(); }
    QTreeWidget& copyList() const
    {
        return *GuiFixture::findIn<QTreeWidget>(restoreWindow(), QStringLiteral("Copies"));
    }
};

// The id of the copy of the row, as the store names it.
QString copyIdOf(const BackupStore& store, int row)
{
    return store.copies().at(std::size_t(row)).id;
}

// The colours in the check column of a menu item as the menu draws it: as
// wide as the style's check box, at the item's left.
QSet<QRgb> checkColumnColours(const QImage& menu, const QRect& item, int boxWidth)
{
    QSet<QRgb> colours;
    for (int y = item.top(); y <= item.bottom(); ++y) {
        for (int x = item.left(); x < item.left() + boxWidth + 4; ++x)
            colours.insert(menu.pixel(x, y));
    }
    return colours;
}

QStringList rowOf(const QTreeWidget& list, int row)
{
    QStringList texts;
    for (int column = 0; column < list.columnCount(); ++column)
        texts.append(list.topLevelItem(row)->text(column));
    return texts;
}

} // namespace

class TestRunAtStart final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void fileMenuHoldsTheNewItems();
    void runAtStartShowsItsBoxTickedOrEmpty();
    void tickingWantsTheScriptSavedFirst();
    void namesTheGameCannotRun_data();
    void namesTheGameCannotRun();
    void tickThenUntick();
    void whatCannotBeTickedSaysWhy_data();
    void whatCannotBeTickedSaysWhy();
    void aLineOfThePlayersStays();
    void theTickFollowsTheFile();
    void saveSaysWhatTheRunningGameDoes();
    void savesKeepACopyOfWhatTheyReplace();
    void noCopyAsksBeforeSaving();
    void restoreWindowPutsACopyBack();
    void restoreWindowIsNamedAndReachable();
    void aFullCopiesFolderAsksBeforeSaving();
    void restoreWindowFollowsTheCopies();
    void restoreWindowShowsTheStartOfALargeCopy();
    void restoreWindowTellsOfCopiesItCannotList();
    void restoreWindowRowsReadAsTheLocaleWritesThem();
};

void TestRunAtStart::initTestCase() { applyApplicationLook(); }

// The File menu as the player sees it: Run at every game start shows a check
// box, empty while unticked, so it reads as a setting; the items beside it
// show nothing in that column.
void TestRunAtStart::runAtStartShowsItsBoxTickedOrEmpty()
{
    Game game;
    QVERIFY(game.showMainWindow());
    auto* file = game.find<QMenu>(QStringLiteral("N2"));
    file->popup(game.mainWindow().mapToGlobal(QPoint(8, 8)));
    QVERIFY(QTest::qWaitForWindowExposed(file));
    const int boxWidth = file->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, file);
    const QRect tickable = file->actionGeometry(&game.runAtStart());
    const QRect plain = file->actionGeometry(game.menuAction(kRestore));
    const QImage unticked = file->grab().toImage();
    // Something is drawn where the other items show nothing: the box.
    const QSet<QRgb> besideOthers = checkColumnColours(unticked, plain, boxWidth);
    const QSet<QRgb> emptyBox = checkColumnColours(unticked, tickable, boxWidth);
    QVERIFY(!besideOthers.contains(emptyBox));

    game.runAtStart().setChecked(true);
    const QImage ticked = file->grab().toImage();
    QVERIFY(!besideOthers.contains(checkColumnColours(ticked, tickable, boxWidth)));
    QVERIFY(ticked.copy(tickable) != unticked.copy(tickable)); // the tick
    // The text stands clear of the box: the rest of the row is as before.
    const QRect text = tickable.adjusted(boxWidth + 4, 0, 0, 0);
    QCOMPARE(ticked.copy(text), unticked.copy(text));
    file->hide();
}

void TestRunAtStart::fileMenuHoldsTheNewItems()
{
    Game game;
    const auto* file = game.find<QMenu>(QStringLiteral("N2"));
    QStringList items;
    for (const QAction* item : file->actions())
        items.append(QString(item->text()).remove(u'&'));
    QCOMPARE(items, (QStringList{QStringLiteral("Open config"), QStringLiteral("Save config"),
                                 QStringLiteral("Choose game folder…"), kRunAtStart, kRestore,
                                 QStringLiteral("Exit")}));
    QVERIFY(game.runAtStart().isCheckable());
    QVERIFY(!game.runAtStart().isChecked());
    QVERIFY(!game.menuAction(kRestore)->isCheckable());
    // Start-up made no window and wrote no file.
    QVERIFY(std::ranges::none_of(QApplication::topLevelWidgets(), [](const QWidget* shown) {
        return qobject_cast<const TRestoreBackup*>(shown) != nullptr;
    }));
    QCOMPARE(QDir(game.path(QStringLiteral("cstrike"))).entryList(QDir::Files), QStringList());
    QCOMPARE(QDir(game.backups.path()).entryList(QDir::Files), QStringList());
}

void TestRunAtStart::tickingWantsTheScriptSavedFirst()
{
    Game game;
    game.find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("bindsmith"));
    QVERIFY(game.trigger(kRunAtStart));
    QCOMPARE(game.prompts.messages, QStringList{kSaveFirst});
    QVERIFY(!game.runAtStart().isChecked());
    QVERIFY(!QFileInfo::exists(game.userConfig()));
}

void TestRunAtStart::namesTheGameCannotRun_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("why");
    QTest::newRow("tilde") << QStringLiteral("my~cfg")
                           << QStringLiteral("the game's exec refuses a name that holds \"~\".");
    QTest::newRow("colon") << QStringLiteral("a:b")
                           << QStringLiteral("the game's exec refuses a name that holds \":\".");
    QTest::newRow("two full stops")
        << QStringLiteral("a..b")
        << QStringLiteral("the game's exec refuses a name that holds \"..\".");
    QTest::newRow("semicolon") << QStringLiteral("a;quit")
                               << QStringLiteral("a \";\" in the name would end the line's command "
                                                 "early and run the rest as a command of its own.");
    QTest::newRow("a full stop")
        << QStringLiteral("my.old")
        << QStringLiteral("the game's exec takes a file's extension from the first full stop in "
                          "its name, so it would take \"old.cfg\" for the extension and refuse "
                          "the file: it runs only .cfg and .rc files. Save the script under a "
                          "name without a full stop.");
    // A double quote cannot reach the name: the config name box leaves it
    // out, as every box the script carries does; the lines' own test has it.
}

void TestRunAtStart::namesTheGameCannotRun()
{
    QFETCH(QString, name);
    QFETCH(QString, why);
    Game game;
    game.saveScript(name);
    game.prompts.messages.clear();
    QVERIFY(game.trigger(kRunAtStart));
    QCOMPARE(game.prompts.messages, QStringList{QStringLiteral("The game cannot run ") + name
                                                + QStringLiteral(".cfg at its start: ") + why});
    QVERIFY(!game.runAtStart().isChecked());
    QVERIFY(!QFileInfo::exists(game.userConfig()));
}

void TestRunAtStart::tickThenUntick()
{
    Game game;
    writeFile(game.gameFile(QStringLiteral("config.cfg")), "unbindall\r\nexec userconfig.cfg\r\n");
    game.saveScript(QStringLiteral("bindsmith"));
    game.prompts.messages.clear();

    QVERIFY(game.trigger(kRunAtStart));
    QVERIFY(game.runAtStart().isChecked());
    QCOMPARE(readAll(game.userConfig()),
             QByteArray::fromStdString(startupExecLine("bindsmith.cfg") + "\r\n"
                                       + startupEchoLine("bindsmith.cfg") + "\r\n"));
    QCOMPARE(game.prompts.messages.size(), 1);
    QVERIFY2(game.prompts.messages[0].startsWith(QStringLiteral("The game now runs bindsmith.cfg")),
             qPrintable(game.prompts.messages[0]));
    QVERIFY(game.prompts.questions.isEmpty());

    // The file was made for the lines: unticking takes it away again.
    game.prompts.messages.clear();
    QVERIFY(game.trigger(kRunAtStart));
    QVERIFY(!game.runAtStart().isChecked());
    QVERIFY(!QFileInfo::exists(game.userConfig()));
    QVERIFY(game.prompts.messages.isEmpty());
    QVERIFY(game.prompts.errors.isEmpty());
    // The game's own settings were kept before the first tick.
    QVERIFY(game.windows->gameFolder.backups().holdsCopyOf(
        game.gameFile(QStringLiteral("config.cfg"))));
}

void TestRunAtStart::whatCannotBeTickedSaysWhy_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("error");   // an error box, else a message
    QTest::addColumn<QString>("says"); // %1: the file's path
    const QString create = QStringLiteral("Cannot create file %1: ");
    QTest::newRow("read-only") << "read-only" << QByteArray("rate 1\r\n") << true
                               << create
                                      + "the file is marked read-only, and the program "
                                        "leaves such a file as it is.";
    QTest::newRow("a folder") << "folder" << QByteArray() << true
                              << create + "a folder of that name stands in its place.";
#ifdef Q_OS_UNIX
    QTest::newRow("a pipe") << "pipe" << QByteArray() << true
                            << create
                                   + "it is a pipe (FIFO), not a file, so there is nothing "
                                     "the game could read lines from.";
#endif
    QTest::newRow("larger than a copy may be")
        << "huge" << QByteArray() << true
        << QStringLiteral("%1 is larger than the ")
               + QString::number(BackupStore::kMostBytes / (1024 * 1024))
               + QStringLiteral(" MiB of which a copy can be kept, so Run at every game start "
                                "leaves it as it is.");
    QTest::newRow("UTF-16") << "file" << QByteArray("\xFF\xFEr\0a\0t\0e\0", 10) << false
                            << QStringLiteral("The game cannot run bindsmith.cfg at its start "
                                              "through %1: the file is written in UTF-16, which "
                                              "the game cannot read (it stops at the first zero "
                                              "byte, byte 4). Save it as ANSI or UTF-8 text, then "
                                              "tick Run at every game start again.");
    QTest::newRow("a NUL byte")
        << "file" << QByteArray("rate 1\r\n\0", 9) << false
        << QStringLiteral("The game cannot run bindsmith.cfg at its start through %1: the file "
                          "holds a zero (NUL) byte at byte 9, and the game reads nothing after "
                          "it, so lines added at its end would never run. Take the byte out, "
                          "then tick Run at every game start again.");
}

// A userconfig.cfg Run at every game start cannot change, or whose added
// lines the game would not read, stays as it is, unticked, and the box says
// which it is and why.
void TestRunAtStart::whatCannotBeTickedSaysWhy()
{
    QFETCH(QString, layout);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, error);
    QFETCH(QString, says);
    Game game;
    game.saveScript(QStringLiteral("bindsmith"));
    const QString path = game.userConfig();
    if (layout == u"folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (layout == u"pipe") {
#ifdef Q_OS_UNIX
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
    } else if (layout == u"huge") {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        QVERIFY(huge.resize(BackupStore::kMostBytes + 1));
    } else {
        writeFile(path, bytes);
        if (layout == u"read-only")
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    }
    game.prompts.messages.clear();

    QVERIFY(game.trigger(kRunAtStart));
    const QStringList said = QStringList{says.arg(QDir::toNativeSeparators(path))};
    QCOMPARE(error ? game.prompts.errors : game.prompts.messages, said);
    QCOMPARE(error ? game.prompts.messages : game.prompts.errors, QStringList());
    QVERIFY(!game.runAtStart().isChecked());
    if (layout == u"file" || layout == u"read-only")
        QCOMPARE(readAll(path), bytes);
}

void TestRunAtStart::aLineOfThePlayersStays()
{
    Game game;
    game.saveScript(QStringLiteral("bindsmith"));
    const QByteArray own = "exec Bindsmith.cfg\r\n";
    writeFile(game.userConfig(), own);
    game.mainWindow().refreshRunAtStart();
    QVERIFY(game.runAtStart().isChecked());
    game.prompts.messages.clear();
    QVERIFY(game.trigger(kRunAtStart));
    QVERIFY(game.runAtStart().isChecked());
    QCOMPARE(readAll(game.userConfig()), own);
    QCOMPARE(game.prompts.messages.size(), 1);
    QVERIFY2(game.prompts.messages[0].startsWith(QStringLiteral("A line of your own in ")),
             qPrintable(game.prompts.messages[0]));
}

void TestRunAtStart::theTickFollowsTheFile()
{
    Game game;
    game.saveScript(QStringLiteral("bindsmith"));
    QVERIFY(!game.runAtStart().isChecked());
    // Another program writes the line; the window sees it once it is active
    // again.
    writeFile(game.userConfig(), "exec bindsmith.cfg\n");
    QVERIFY(!game.runAtStart().isChecked());
    QVERIFY(game.showMainWindow());
    game.mainWindow().activateWindow();
    QTRY_VERIFY(game.runAtStart().isChecked());
    // The config name follows too.
    game.find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("other"));
    QVERIFY(!game.runAtStart().isChecked());
    game.find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("bindsmith"));
    QVERIFY(game.runAtStart().isChecked());
}

void TestRunAtStart::saveSaysWhatTheRunningGameDoes()
{
    Game game;
    game.saveScript(QStringLiteral("bindsmith"));
    const QString exec
        = QStringLiteral("To activate your config tape in console \"exec bindsmith.cfg\"");
    QCOMPARE(game.prompts.messages.value(1), exec);

    game.gameRuns = true;
    // The second box each of Save and the tick shows.
    const auto secondSaidBy = [&game](const std::function<void()>& command) {
        game.prompts.messages.clear();
        command();
        return game.prompts.messages.value(1);
    };
    const auto save = [&game] { game.mainWindow().Button7Click(); };
    const QString nextStart = QStringLiteral("The game is running: the script runs at its next "
                                             "start, or now after exec bindsmith.cfg in its "
                                             "console.");
    QCOMPARE(secondSaidBy(save),
             exec
                 + QStringLiteral(" The game is running: the saved script runs after exec "
                                  "bindsmith.cfg in its console."));
    QCOMPARE(secondSaidBy([&game] { QVERIFY(game.trigger(kRunAtStart)); }), nextStart);
    QCOMPARE(secondSaidBy(save), exec + u' ' + nextStart);
    // Unticked while the game runs: nothing more to say.
    game.prompts.messages.clear();
    QVERIFY(game.trigger(kRunAtStart));
    QVERIFY(game.prompts.messages.isEmpty());
}

void TestRunAtStart::savesKeepACopyOfWhatTheyReplace()
{
    Game game;
    const QString script = game.saveOverAnOldScript("the old script\r\n");
    QVERIFY(readAll(script) != "the old script\r\n");
    std::vector<BackupCopy> copies = game.windows->gameFolder.backups().copies();
    QCOMPARE(copies.size(), std::size_t(1));
    QCOMPARE(game.windows->gameFolder.backups().bytesOf(copies[0]).bytes,
             QByteArray("the old script\r\n"));

    // Save config over another file; a new file needs no copy.
    const QString other = game.path(QStringLiteral("other.cfg"));
    writeFile(other, "other\r\n");
    game.prompts.filesToSave.push_back(other);
    game.mainWindow().N4Click();
    game.prompts.filesToSave.push_back(game.path(QStringLiteral("new.cfg")));
    game.mainWindow().N4Click();
    copies = game.windows->gameFolder.backups().copies();
    QCOMPARE(copies.size(), std::size_t(2));
    QCOMPARE(copies[0].source, QFileInfo(other).absoluteFilePath());
    QVERIFY(game.prompts.questions.isEmpty());
}

void TestRunAtStart::noCopyAsksBeforeSaving()
{
    // No writes nothing; Yes saves.
    for (const bool yes : {false, true}) {
        Game game;
        // A file where the copies' folder should be.
        QVERIFY(QDir(game.backups.path()).removeRecursively());
        writeFile(game.backups.path(), "not a folder");
        game.prompts.answers.push_back(yes);
        const QString script = game.saveOverAnOldScript("the old script\r\n");

        QCOMPARE(game.prompts.questions.size(), 1);
        const QString question = game.prompts.questions[0];
        QVERIFY2(question.startsWith(QStringLiteral("No copy of ")
                                     + QDir::toNativeSeparators(script)
                                     + QStringLiteral(" could be kept (")),
                 qPrintable(question));
        QVERIFY(question.endsWith(QStringLiteral("). Replace it anyway?")));
        QCOMPARE(readAll(script) == "the old script\r\n", !yes);
        QCOMPARE(game.prompts.messages.contains(
                     QStringLiteral("Congratulions! Your config has been created!")),
                 yes);
        QVERIFY(game.prompts.errors.isEmpty());
    }
}

void TestRunAtStart::restoreWindowPutsACopyBack()
{
    Game game;
    const QString script = game.saveOverAnOldScript("echo the old script\r\n");
    const QByteArray saved = readAll(script);

    QVERIFY(game.trigger(kRestore));
    QVERIFY(game.restoreWindow().isVisible());
    QTreeWidget& list = game.copyList();
    QCOMPARE(list.topLevelItemCount(), 1);
    const QStringList row = rowOf(list, 0);
    QCOMPARE(row[0], QStringLiteral("bindsmith.cfg"));
    QCOMPARE(row[1], QDir::toNativeSeparators(game.path(QStringLiteral("cstrike"))));
    QVERIFY(!row[2].isEmpty());
    QCOMPARE(row[3], QLocale().formattedDataSize(21));
    QCOMPARE(GuiFixture::findIn<QPlainTextEdit>(game.restoreWindow(), QStringLiteral("CopyText"))
                 ->toPlainText(),
             QStringLiteral("echo the old script\n"));

    game.prompts.messages.clear();
    QTest::mouseClick(
        GuiFixture::findIn<QPushButton>(game.restoreWindow(), QStringLiteral("Restore")),
        Qt::LeftButton);
    QCOMPARE(readAll(script), QByteArray("echo the old script\r\n"));
    QCOMPARE(game.prompts.messages.size(), 1);
    QVERIFY2(game.prompts.messages[0].startsWith(QDir::toNativeSeparators(script)
                                                 + QStringLiteral(" is back as it was on ")),
             qPrintable(game.prompts.messages[0]));
    // The saved script was kept first, and is listed on top: the restore can
    // be undone.
    QCOMPARE(list.topLevelItemCount(), 2);
    QCOMPARE(game.windows->gameFolder.backups()
                 .bytesOf(game.windows->gameFolder.backups().copies()[0])
                 .bytes,
             saved);

    // A copy of userconfig.cfg put back changes the tick.
    game.prompts.messages.clear();
    QVERIFY(game.trigger(kRunAtStart)); // the old script is in the folder
    QVERIFY(game.runAtStart().isChecked());
    QVERIFY(game.trigger(kRunAtStart)); // keeps the ticked file
    QVERIFY(!game.runAtStart().isChecked());
    game.restoreWindow().listCopies();
    QCOMPARE(rowOf(list, 0)[0], QStringLiteral("userconfig.cfg"));
    QTest::mouseClick(
        GuiFixture::findIn<QPushButton>(game.restoreWindow(), QStringLiteral("Restore")),
        Qt::LeftButton);
    QVERIFY(game.runAtStart().isChecked());
}

void TestRunAtStart::restoreWindowIsNamedAndReachable()
{
    Game game;
    QVERIFY(game.trigger(kRestore));
    TRestoreBackup& window = game.restoreWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("Restore from a backup"));
    QVERIFY(!window.accessibleName().isEmpty());
    // Nothing kept yet: nothing to restore, and the view says so.
    QVERIFY(!GuiFixture::findIn<QPushButton>(window, QStringLiteral("Restore"))->isEnabled());
    QVERIFY(!GuiFixture::findIn<QPlainTextEdit>(window, QStringLiteral("CopyText"))
                 ->toPlainText()
                 .isEmpty());
    for (const char* name : {"Copies", "CopyText"}) {
        auto* widget = GuiFixture::findIn<QWidget>(window, QString::fromLatin1(name));
        QVERIFY2(!widget->accessibleName().isEmpty(), name);
        // A label names it, and its access key reaches it.
        bool labelled = false;
        for (const QLabel* label : window.findChildren<QLabel*>())
            labelled = labelled || (label->buddy() == widget && label->text().contains(u'&'));
        QVERIFY2(labelled, name);
    }
    QVERIFY(GuiFixture::findIn<QPlainTextEdit>(window, QStringLiteral("CopyText"))->isReadOnly());
    const QStringList chain = GuiFixture::focusChainAfter(
        *GuiFixture::findIn<QWidget>(window, QStringLiteral("Copies")));
    for (const char* name : {"CopyText", "Restore", "Close"})
        QVERIFY2(chain.contains(QString::fromLatin1(name)), name);
    // Shown again, it is the same window.
    QVERIFY(game.trigger(kRestore));
    QCOMPARE(&game.restoreWindow(), &window);
}

// With only the copies' folder full (a real full file system there), Save
// asks before it replaces the file, and no copy of 0 bytes is listed.
void TestRunAtStart::aFullCopiesFolderAsksBeforeSaving()
{
    for (const bool yes : {false, true}) {
        Game game;
        const SmallDisk disk(128 * 1024, game.backups.path());
        if (!disk.isMounted())
            QSKIP(qPrintable(disk.skipReason()));
        QVERIFY(disk.fill());
        game.prompts.answers.push_back(yes);
        const QString script = game.saveOverAnOldScript(QByteArray(64 * 1024, 'x') + "\r\n");

        QCOMPARE(game.prompts.questions.size(), 1);
        QVERIFY2(game.prompts.questions[0].startsWith(QStringLiteral("No copy of ")
                                                      + QDir::toNativeSeparators(script)),
                 qPrintable(game.prompts.questions[0]));
        QCOMPARE(readAll(script).startsWith("xxxx"), !yes);
        QCOMPARE(game.prompts.messages.contains(
                     QStringLiteral("Congratulions! Your config has been created!")),
                 yes);
        QVERIFY(BackupStore(game.backups.path()).copies().empty());

        // Run at every game start asks too; No leaves userconfig.cfg as it is.
        writeFile(game.userConfig(), "// the player's own\r\n");
        game.prompts.questions.clear();
        game.prompts.answers.push_back(false);
        QVERIFY(game.trigger(kRunAtStart));
        QCOMPARE(game.prompts.questions.size(), 1);
        QCOMPARE(readAll(game.userConfig()), QByteArray("// the player's own\r\n"));
        QVERIFY(!game.runAtStart().isChecked());
    }
}

// The list is the store's as it is now: a copy kept while the window is open
// shows at once, the copy chosen staying chosen; copies another run of the
// program kept show when the window is chosen from the menu again.
void TestRunAtStart::restoreWindowFollowsTheCopies()
{
    Game game;
    QVERIFY(game.showMainWindow());
    QVERIFY(game.trigger(kRestore));
    QTreeWidget& list = game.copyList();
    QCOMPARE(list.topLevelItemCount(), 0);

    const QString script = game.saveOverAnOldScript("echo the old script\r\n");
    QCOMPARE(list.topLevelItemCount(), 1);
    const BackupStore store(game.backups.path());
    const QString first = copyIdOf(store, 0);
    writeFile(script, "echo changed\r\n");
    game.mainWindow().Button7Click(); // saves over the changed file
    QCOMPARE(list.topLevelItemCount(), 2);
    // The first copy stays chosen, now on the second row.
    QCOMPARE(list.indexOfTopLevelItem(list.currentItem()), 1);
    QCOMPARE(copyIdOf(store, 1), first);
    QCOMPARE(GuiFixture::findIn<QPlainTextEdit>(game.restoreWindow(), QStringLiteral("CopyText"))
                 ->toPlainText(),
             QStringLiteral("echo the old script\n"));

    // Another run of the program keeps a copy of a file of its own.
    BackupStore other(game.backups.path());
    const QString elsewhere = game.path(QStringLiteral("elsewhere.cfg"));
    writeFile(elsewhere, "echo elsewhere\r\n");
    QCOMPARE(other.keep(elsewhere), std::nullopt);
    QCOMPARE(list.topLevelItemCount(), 2);
    game.mainWindow().activateWindow();
    QTRY_VERIFY(game.mainWindow().isActiveWindow());
    QVERIFY(game.trigger(kRestore));
    QTRY_COMPARE(list.topLevelItemCount(), 3);
    QCOMPARE(rowOf(list, 0)[0], QStringLiteral("elsewhere.cfg"));
    QCOMPARE(copyIdOf(store, 2), first);
    QCOMPARE(list.indexOfTopLevelItem(list.currentItem()), 2);
}

// A copy as large as the store takes is shown by its start, cut after a
// whole line, and the window says so; Restore still puts all of it back.
void TestRunAtStart::restoreWindowShowsTheStartOfALargeCopy()
{
    Game game;
    const QByteArray line = "echo a line of a very large script\r\n";
    QByteArray large;
    large.reserve(BackupStore::kMostBytes);
    while (large.size() + line.size() <= BackupStore::kMostBytes - 1024)
        large += line;
    const QString path = game.gameFile(QStringLiteral("large.cfg"));
    writeFile(path, large);
    QCOMPARE(BackupStore(game.backups.path()).keep(path), std::nullopt);
    writeFile(path, "small now\r\n");

    QVERIFY(game.trigger(kRestore));
    const auto& text
        = *GuiFixture::findIn<QPlainTextEdit>(game.restoreWindow(), QStringLiteral("CopyText"));
    const QString shown = text.toPlainText();
    QVERIFY(shown.size() <= TRestoreBackup::kMostShownBytes);
    QVERIFY(shown.size() > TRestoreBackup::kMostShownBytes / 2);
    QVERIFY(shown.endsWith(QStringLiteral("script\n")));
    const auto& cut = *GuiFixture::findIn<QLabel>(game.restoreWindow(), QStringLiteral("CopyCut"));
    QVERIFY(cut.isVisible());
    QVERIFY2(cut.text().startsWith(QStringLiteral("Only the first ")), qPrintable(cut.text()));
    QVERIFY(cut.text().contains(QLocale().formattedDataSize(large.size())));

    game.prompts.answers.push_back(true);
    QTest::mouseClick(
        GuiFixture::findIn<QPushButton>(game.restoreWindow(), QStringLiteral("Restore")),
        Qt::LeftButton);
    QVERIFY(readAll(path) == large);
    // The small file's copy, now chosen, is shown whole.
    QCOMPARE(text.toPlainText(), QStringLiteral("small now\n"));
    QVERIFY(!cut.isVisible());
}

// Copies whose source is recorded nowhere any more are not listed, and the
// window says how many there are and where.
void TestRunAtStart::restoreWindowTellsOfCopiesItCannotList()
{
    Game game;
    game.saveOverAnOldScript("echo the old script\r\n");
    for (const QString& record :
         QDir(game.backups.path()).entryList({QStringLiteral("*.source")}, QDir::Files))
        writeFile(QDir(game.backups.path()).filePath(record), "damaged");
    QVERIFY(game.trigger(kRestore));
    QCOMPARE(game.copyList().topLevelItemCount(), 0);
    const auto& note
        = *GuiFixture::findIn<QLabel>(game.restoreWindow(), QStringLiteral("Unlisted"));
    QVERIFY(note.isVisible());
    QVERIFY2(note.text().startsWith(QStringLiteral("Copies that cannot be listed: 1.")),
             qPrintable(note.text()));
    QVERIFY(note.text().contains(QDir::toNativeSeparators(game.backups.path())));
}

// Each row's time is the copy's local time as the locale writes it, on
// either side of a change of the clocks, and each column is as wide as the
// toolkit would make it for its texts.
void TestRunAtStart::restoreWindowRowsReadAsTheLocaleWritesThem()
{
    // A zone whose clocks change twice a year, where the system takes the
    // zone from TZ (Windows keeps its own).
    const QByteArray zone = qgetenv("TZ");
    const bool hadZone = qEnvironmentVariableIsSet("TZ");
    qputenv("TZ", "Europe/Berlin");
    const auto restoreZone = qScopeGuard([&] {
        if (hadZone)
            qputenv("TZ", zone);
        else
            qunsetenv("TZ");
    });
    Game game;
    const QString path = game.gameFile(QStringLiteral("a.cfg"));
    BackupStore store(game.backups.path());
    for (int round = 0; round < 40; ++round) {
        writeFile(path, QByteArray(round + 1, 'a'));
        QCOMPARE(store.keep(path), std::nullopt);
    }
    // The copies' names moved to times a week apart through a year, and some
    // minutes apart around each hour.
    QDir folder(game.backups.path());
    const QDateTime start(QDate(2026, 1, 3), QTime(0, 52, 0), Qt::UTC);
    int week = 0;
    for (const QString& name : folder.entryList({QStringLiteral("*.copy")}, QDir::Files)) {
        const QDateTime made = start.addDays(7 * week).addSecs(60 * 7 * week);
        ++week;
        QVERIFY(folder.rename(name, name.left(17)
                                        + made.toString(QStringLiteral("yyyyMMddTHHmmsszzz"))
                                        + name.mid(35)));
    }
    QVERIFY(game.trigger(kRestore));
    QTreeWidget& list = game.copyList();
    const std::vector<BackupCopy> copies = store.copies();
    QCOMPARE(list.topLevelItemCount(), int(copies.size()));
    for (int row = 0; row < list.topLevelItemCount(); ++row)
        QCOMPARE(
            rowOf(list, row)[2],
            QLocale().toString(copies[std::size_t(row)].made.toLocalTime(), QLocale::ShortFormat));
    QList<int> widths;
    for (int column : {0, 2, 3})
        widths.append(list.columnWidth(column));
    QList<int> fitted;
    for (int column : {0, 2, 3}) {
        list.resizeColumnToContents(column);
        fitted.append(list.columnWidth(column));
    }
    QCOMPARE(widths, fitted);
}

QTEST_MAIN(TestRunAtStart)
#include "test_run_at_start.moc"
