// File > Run at every game start and File > Restore from a backup…, offscreen:
// the menu's new items, ticking and unticking as the player meets them, the
// copies Save and Save config keep, the question when none can be kept, and
// the restore window.
#include "file_fixtures.h"
#include "gui_fixture.h"
#include "look.h"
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
#include <QSet>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <functional>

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
    void aLineOfThePlayersStays();
    void theTickFollowsTheFile();
    void saveSaysWhatTheRunningGameDoes();
    void savesKeepACopyOfWhatTheyReplace();
    void noCopyAsksBeforeSaving();
    void restoreWindowPutsACopyBack();
    void restoreWindowIsNamedAndReachable();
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
                                 kRunAtStart, kRestore, QStringLiteral("Exit")}));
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
    QVERIFY(game.mainWindow().backups().holdsCopyOf(game.gameFile(QStringLiteral("config.cfg"))));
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
    std::vector<BackupCopy> copies = game.mainWindow().backups().copies();
    QCOMPARE(copies.size(), std::size_t(1));
    QCOMPARE(game.mainWindow().backups().bytesOf(copies[0]).bytes,
             QByteArray("the old script\r\n"));

    // Save config over another file; a new file needs no copy.
    const QString other = game.path(QStringLiteral("other.cfg"));
    writeFile(other, "other\r\n");
    game.prompts.filesToSave.push_back(other);
    game.mainWindow().N4Click();
    game.prompts.filesToSave.push_back(game.path(QStringLiteral("new.cfg")));
    game.mainWindow().N4Click();
    copies = game.mainWindow().backups().copies();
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
    QCOMPARE(game.mainWindow().backups().bytesOf(game.mainWindow().backups().copies()[0]).bytes,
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

QTEST_MAIN(TestRunAtStart)
#include "test_run_at_start.moc"
