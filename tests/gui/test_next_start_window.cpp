// Options > Next game start, offscreen, over a game folder as a player has
// it: the game's own config.cfg with a bind a server planted, the player's
// userconfig.cfg, an autoexec.cfg binding a key, and the program's script run
// at every start. The rows name the line that set each key last; Take off
// removes exactly one line and keeps a copy, and refuses while the game runs;
// the main window's hints tell of a key a later file takes.
#include "backup_store.h"
#include "file_fixtures.h"
#include "golden.h"
#include "gui_fixture.h"
#include "next_start_window.h"
#include "script_fixtures.h"
#include "start_rows_model.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;
using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;
using Column = nextstart::StartRowsModel::Column;

namespace {

const QString kMenuItem = QStringLiteral("Next game start");
const QByteArray kPlanted = QByteArrayLiteral("bind \"F9\" \"connect 203.0.113.7:27015\"\r\n");
const QByteArray kAutoexec = QByteArrayLiteral("bind \"F11\" \"+jump\"\n");
const QByteArray kUserconfig = QByteArrayLiteral("// my own\r\nbind \"F12\" \"+duck\"\r\n");

// The game's own config.cfg, as the game wrote it when it quit, with a
// server's bind among its binds.
QByteArray gameConfigWithPlantedBind()
{
    QByteArray config = readAll(QStringLiteral(BINDSMITH_TEST_DATA "/game_config.cfg"));
    const qsizetype f10 = config.indexOf("bind \"F10\"");
    config.insert(f10, kPlanted);
    return config;
}

// A config.cfg line's number, counted from 1.
std::size_t lineOf(const QByteArray& bytes, const QByteArray& line)
{
    return std::size_t(bytes.left(bytes.indexOf(line)).count('\n') + 1);
}

struct Game : GuiFixture {
    QByteArray config = gameConfigWithPlantedBind();

    Game()
    {
        build(QStringLiteral("Half-Life/cstrike"));
        writeFile(gameFile(QStringLiteral("config.cfg")), config);
        writeFile(gameFile(QStringLiteral("autoexec.cfg")), kAutoexec);
        writeFile(gameFile(QStringLiteral("userconfig.cfg")), kUserconfig);
    }

    QString gameFile(const QString& name) const
    {
        return path(QStringLiteral("Half-Life/cstrike/") + name);
    }

    // The standard script saved into the game folder and run at every start.
    void runScriptAtStart()
    {
        mainWindow().standartt();
        find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("bindsmith"));
        mainWindow().Button6Click();
        mainWindow().Button7Click();
        QVERIFY(trigger(QStringLiteral("Run at every game start")));
        QVERIFY(menuAction(QStringLiteral("Run at every game start"))->isChecked());
        prompts.messages.clear();
    }

    TNextStart& window() const { return windows->nextStart(); }
    bool open() const
    {
        return trigger(kMenuItem) && QTest::qWaitForWindowExposed(&windows->nextStart());
    }
    int keyRow(const QString& key) const
    {
        const QAbstractItemModel& keys = *window().keys().model();
        for (int row = 0; row < keys.rowCount(); ++row)
            if (keys.index(row, Column::NameColumn).data().toString() == key)
                return row;
        return -1;
    }
    QString cell(const QString& key, int column) const
    {
        return window().keys().model()->index(keyRow(key), column).data().toString();
    }
    void choose(const QString& key) const
    {
        window().keys().setCurrentIndex(
            window().keys().model()->index(keyRow(key), Column::NameColumn));
    }
};

} // namespace

class TestNextStartWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void showsTheFolderAsTheGameRunsIt();
    void takeOffRemovesTheServersLineAndKeepsACopy();
    void takeOffWaitsForTheGameToClose();
    void theScriptsOwnLinePointsToTheEditor();
    void aKeyTakenLaterIsHintedInTheMainWindow();
    void aReturnToTheWindowReadsAChangedFile();
    void readsTheFolderAgainWhenItsFilesChange();
    void isReachableNamedAndClosesOnEscape();
};

void TestNextStartWindow::readsTheFolderAgainWhenItsFilesChange()
{
    Game game;
    QVERIFY(game.open());
    QCOMPARE(game.keyRow(QStringLiteral("kp_end")), -1);
    writeFile(game.gameFile(QStringLiteral("userconfig.cfg")), kUserconfig + "exec more.cfg\r\n");
    // A file the folder did not hold before, run by the changed one.
    writeFile(game.gameFile(QStringLiteral("more.cfg")), "bind kp_end \"+reload\"\n");
    QTRY_VERIFY(game.keyRow(QStringLiteral("kp_end")) >= 0);
    QCOMPARE(game.cell(QStringLiteral("kp_end"), Column::SetByColumn),
             QStringLiteral("more.cfg:1"));
    // Hidden, it reads nothing; shown again, it reads the folder as it is.
    game.window().close();
    QVERIFY(QFile::remove(game.gameFile(QStringLiteral("more.cfg"))));
    QVERIFY(game.open());
    QCOMPARE(game.keyRow(QStringLiteral("kp_end")), -1);
}

void TestNextStartWindow::showsTheFolderAsTheGameRunsIt()
{
    Game game;
    game.runScriptAtStart();
    QVERIFY(game.open());
    const QAbstractItemModel& keys = *game.window().keys().model();
    QCOMPARE(keys.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Key"));
    QCOMPARE(keys.headerData(1, Qt::Horizontal).toString(), QStringLiteral("At the next start"));
    QCOMPARE(keys.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Set by"));
    QCOMPARE(keys.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Note"));
    QCOMPARE(game.window().settings().model()->headerData(0, Qt::Horizontal).toString(),
             QStringLiteral("Setting"));

    // autoexec.cfg's key, undone by config.cfg's unbindall, both named.
    QCOMPARE(game.cell(QStringLiteral("f11"), Column::ValueColumn), QString());
    const QString unbindall = QStringLiteral("config.cfg:%1").arg(lineOf(game.config, "unbindall"));
    QCOMPARE(game.cell(QStringLiteral("f11"), Column::SetByColumn), unbindall);
    QVERIFY(game.cell(QStringLiteral("f11"), Column::NoteColumn).contains(u"autoexec.cfg:1"));
    QVERIFY(game.cell(QStringLiteral("f11"), Column::NoteColumn).contains(u"unbindall"));

    // The planted bind, marked as a server's; the game's own F10 is not.
    QCOMPARE(game.cell(QStringLiteral("f9"), Column::ValueColumn),
             QStringLiteral("connect 203.0.113.7:27015"));
    QCOMPARE(game.cell(QStringLiteral("f9"), Column::SetByColumn),
             QStringLiteral("config.cfg:%1").arg(lineOf(game.config, kPlanted)));
    QVERIFY(game.cell(QStringLiteral("f9"), Column::NoteColumn).contains(u"server"));
    QVERIFY(game.cell(QStringLiteral("f10"), Column::NoteColumn).isEmpty());
    QCOMPARE(game.cell(QStringLiteral("f12"), Column::SetByColumn),
             QStringLiteral("userconfig.cfg:2"));

    // The script's keys: set by the script, each alias they run defined.
    const NextStart& start = *game.window().start();
    int scriptKeys = 0;
    for (const NextStartRow& row : start.keys) {
        if (!start.files[row.setBy.file].isScript)
            continue;
        ++scriptKeys;
        QVERIFY2(row.notes.empty(), row.name.c_str());
    }
    QVERIFY(scriptKeys > 20);
    const QString forward
        = game.cell(game.find<QComboBox>(QStringLiteral("ComboBox1"))->currentText().toLower(),
                    Column::SetByColumn);
    QVERIFY2(forward.startsWith(QStringLiteral("bindsmith.cfg:")), qPrintable(forward));
    // The launch options are said once, in the notes.
    const QAbstractItemModel& notes = *game.window().notes().model();
    int launch = 0;
    for (int row = 0; row < notes.rowCount(); ++row)
        launch += notes.index(row, 0).data().toString().contains(u"launch options") ? 1 : 0;
    QCOMPARE(launch, 1);
}

void TestNextStartWindow::takeOffRemovesTheServersLineAndKeepsACopy()
{
    Game game;
    QVERIFY(game.open());
    game.choose(QStringLiteral("f9"));
    QVERIFY(game.window().takeOffButton().isEnabled());
    QTest::mouseClick(&game.window().takeOffButton(), Qt::LeftButton);

    QByteArray expected = game.config;
    expected.remove(expected.indexOf(kPlanted), kPlanted.size());
    QCOMPARE(readAll(game.gameFile(QStringLiteral("config.cfg"))), expected);
    const std::vector<BackupCopy> copies = game.windows->gameFolder.backups().copies();
    QCOMPARE(copies.size(), std::size_t(1));
    QCOMPARE(copies.front().source,
             QFileInfo(game.gameFile(QStringLiteral("config.cfg"))).absoluteFilePath());
    QCOMPARE(game.windows->gameFolder.backups().bytesOf(copies.front()).bytes, game.config);
    QVERIFY(game.prompts.errors.isEmpty());
    // Read again at once: the key is gone from the table.
    QCOMPARE(game.keyRow(QStringLiteral("f9")), -1);
    // An undone key has no line to take off.
    game.choose(QStringLiteral("f11"));
    QVERIFY(!game.window().takeOffButton().isEnabled());
}

void TestNextStartWindow::takeOffWaitsForTheGameToClose()
{
    Game game;
    game.gameRuns = true;
    QVERIFY(game.open());
    game.choose(QStringLiteral("f9"));
    game.window().takeOff();
    QCOMPARE(
        game.prompts.messages,
        QStringList{QStringLiteral("Close the game first: it rewrites config.cfg when it quits")});
    QCOMPARE(readAll(game.gameFile(QStringLiteral("config.cfg"))), game.config);
    QVERIFY(game.windows->gameFolder.backups().copies().empty());
}

void TestNextStartWindow::theScriptsOwnLinePointsToTheEditor()
{
    Game game;
    game.runScriptAtStart();
    const QByteArray script = readAll(game.gameFile(QStringLiteral("bindsmith.cfg")));
    QVERIFY(game.open());
    game.choose(game.find<QComboBox>(QStringLiteral("ComboBox1"))->currentText().toLower());
    game.window().takeOff();
    QCOMPARE(game.prompts.messages.size(), 1);
    QVERIFY(game.prompts.messages.front().contains(u"bindsmith.cfg"));
    QCOMPARE(readAll(game.gameFile(QStringLiteral("bindsmith.cfg"))), script);
    QCOMPARE(game.shownPage(), QStringLiteral("TabSheet1"));
}

void TestNextStartWindow::aKeyTakenLaterIsHintedInTheMainWindow()
{
    Game game;
    game.runScriptAtStart();
    QVERIFY(game.showMainWindow());
    auto* forward = game.find<QComboBox>(QStringLiteral("ComboBox1"));
    QVERIFY(forward->toolTip().isEmpty());
    // A line after the one that runs the script takes Forward's key.
    QFile userconfig(game.gameFile(QStringLiteral("userconfig.cfg")));
    QVERIFY(userconfig.open(QIODevice::Append));
    userconfig.write("bind \"" + forward->currentText().toUtf8() + "\" \"+attack\"\r\n");
    userconfig.close();
    game.mainWindow().reloadNextStart();
    QVERIFY2(forward->toolTip().contains(u"userconfig.cfg:"), qPrintable(forward->toolTip()));
    QVERIFY(forward->toolTip().contains(u"+attack"));
    // Another key in the box: the hint goes.
    forward->setEditText(QString::fromStdString(bindsmith::testing::keyNoBoxUses()));
    QVERIFY(forward->toolTip().isEmpty());
}

// Coming back to the main window (or changing the config name) looks at the
// files the last reading read, and reads again when one changed on the disk.
void TestNextStartWindow::aReturnToTheWindowReadsAChangedFile()
{
    Game game;
    game.runScriptAtStart();
    QVERIFY(game.showMainWindow());
    auto* forward = game.find<QComboBox>(QStringLiteral("ComboBox1"));
    game.mainWindow().refreshRunAtStart();
    QVERIFY(forward->toolTip().isEmpty());
    QFile userconfig(game.gameFile(QStringLiteral("userconfig.cfg")));
    QVERIFY(userconfig.open(QIODevice::Append));
    userconfig.write("bind \"" + forward->currentText().toUtf8() + "\" \"+attack\"\r\n");
    userconfig.close();
    game.mainWindow().refreshRunAtStart();
    QVERIFY2(forward->toolTip().contains(u"userconfig.cfg:"), qPrintable(forward->toolTip()));
}

void TestNextStartWindow::isReachableNamedAndClosesOnEscape()
{
    Game game;
    QVERIFY(game.open());
    TNextStart& window = game.window();
    QCOMPARE(window.windowTitle(), kMenuItem);
    QVERIFY(!window.accessibleName().isEmpty());
    QCOMPARE(QApplication::focusWidget(), &window.keys());
    const QStringList chain = GuiFixture::focusChainAfter(window.keys());
    for (const QString& name :
         {QStringLiteral("NextStartSettings"), QStringLiteral("NextStartNotes"),
          QStringLiteral("TakeOff"), QStringLiteral("CloseNextStart")})
        QVERIFY2(chain.contains(name), qPrintable(name));
    for (const QWidget* view :
         {static_cast<QWidget*>(&window.keys()), static_cast<QWidget*>(&window.settings()),
          static_cast<QWidget*>(&window.notes())}) {
        QVERIFY(!view->accessibleName().isEmpty());
        const auto labels = window.findChildren<QLabel*>();
        QVERIFY(std::ranges::any_of(labels,
                                    [&](const QLabel* label) { return label->buddy() == view; }));
    }
    QTest::keyClick(&window.keys(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
}

QTEST_MAIN(TestNextStartWindow)
#include "test_next_start_window.moc"
