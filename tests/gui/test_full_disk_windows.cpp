// What the player meets on a full disk, offscreen: Save, Save config, ticking
// and unticking Run at every game start, Restore and the VIP password each
// leave the files as they were, say that the disk is full and never that
// they succeeded, and leave the menu's tick as it was. Once with the game
// folder on a real full file system (where the test may mount one) and once
// through the fixture's simulated full disk.
#include "file_failure.h"
#include "file_fixtures.h"
#include "gui_fixture.h"
#include "small_disk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using namespace bindsmith;
using namespace bindsmith::testing;

namespace {

const QString kRunAtStart = QStringLiteral("Run at every game start");
const QString kRestore = QStringLiteral("Restore from a backup…");

// Every file under the folder with its bytes, the disk's own filler left out.
QMap<QString, QByteArray> filesIn(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QString path = walk.next();
        if (walk.fileName() != u".filler")
            files.insert(QDir(folder).relativeFilePath(path), readAll(path));
    }
    return files;
}

} // namespace

class TestFullDiskWindows final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nothingIsLostOrSaidDone_data();
    void nothingIsLostOrSaidDone();
    void vipPasswordSaysTheDiskIsFull();
};

void TestFullDiskWindows::nothingIsLostOrSaidDone_data()
{
    QTest::addColumn<bool>("realDisk");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("failedFile"); // in the game folder
    for (const bool realDisk : {true, false}) {
        const char* const where = realDisk ? "real disk" : "simulated";
        for (const char* command : {"save", "save config", "tick", "untick", "restore"}) {
            const char* file
                = QByteArray(command).endsWith("tick") ? "userconfig.cfg" : "bindsmith.cfg";
            QTest::addRow("%s: %s", where, command) << realDisk << command << file;
        }
    }
}

void TestFullDiskWindows::nothingIsLostOrSaidDone()
{
    QFETCH(bool, realDisk);
    QFETCH(QString, command);
    QFETCH(QString, failedFile);

    std::unique_ptr<SmallDisk> small;
    GuiFixture game;
    if (realDisk) {
        small = std::make_unique<SmallDisk>();
        if (!small->isMounted())
            QSKIP(qPrintable(small->skipReason()));
        // The game folder is the small disk.
        QVERIFY(QFile::link(small->path(), game.path(QStringLiteral("cstrike"))));
        game.build(QStringLiteral("cstrike"), false);
    } else {
        game.build(QStringLiteral("cstrike"));
    }
    const QString folder = game.path(QStringLiteral("cstrike"));
    const QString script = folder + QStringLiteral("/bindsmith.cfg");
    writeFile(folder + QStringLiteral("/config.cfg"), "unbindall\r\nexec userconfig.cfg\r\n");
    writeFile(folder + QStringLiteral("/userconfig.cfg"), "bind \"x\" \"+duck\"\r\n");
    writeFile(script, "echo the old script\r\n");
    TForm1& form = game.mainWindow();
    form.standartt();
    game.find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("bindsmith"));
    form.Button6Click();
    form.Button7Click(); // a copy of the old script is kept, to be restored
    if (command == u"untick")
        QVERIFY(game.trigger(kRunAtStart));
    form.Button6Click(); // the editor differs from the file again
    QAction& runAtStart = *game.menuAction(kRunAtStart);
    const bool ticked = runAtStart.isChecked();
    QCOMPARE(ticked, command == u"untick");
    if (command == u"restore") {
        QVERIFY(game.trigger(kRestore));
        QCOMPARE(
            GuiFixture::findIn<QTreeWidget>(game.windows->restoreBackup(), QStringLiteral("Copies"))
                ->topLevelItemCount(),
            1);
    }
    const QMap<QString, QByteArray> before = filesIn(folder);
    game.prompts.messages.clear();
    game.prompts.errors.clear();

    if (realDisk)
        QVERIFY(small->fill());
    else
        game.byteWriter = writeOntoFullDisk;
    if (command == u"save") {
        form.Button7Click();
    } else if (command == u"save config") {
        game.prompts.filesToSave.push_back(script);
        form.N4Click();
    } else if (command.endsWith(u"tick")) {
        QVERIFY(game.trigger(kRunAtStart));
    } else {
        QTest::mouseClick(GuiFixture::findIn<QPushButton>(game.windows->restoreBackup(),
                                                          QStringLiteral("Restore")),
                          Qt::LeftButton);
    }

    QCOMPARE(filesIn(folder), before);
    const FileFailure expected
        = realDisk || simulatedFullDiskSaysSo() ? FileFailure::NoSpace : FileFailure::WriteError;
    QCOMPARE(game.prompts.errors, QStringList{failureText(expected, folder + u'/' + failedFile)});
    if (expected == FileFailure::NoSpace)
        QVERIFY(game.prompts.errors[0].startsWith(u"There is no space left on the disk: "));
    QCOMPARE(game.prompts.messages, QStringList());
    QCOMPARE(runAtStart.isChecked(), ticked);
}

void TestFullDiskWindows::vipPasswordSaysTheDiskIsFull()
{
    SmallDisk small;
    if (!small.isMounted())
        QSKIP(qPrintable(small.skipReason()));
    GuiFixture set;
    // The settings' folder is the small disk.
    QVERIFY(QFile::link(small.path(), set.path(QStringLiteral("settings"))));
    set.vipSettingsFile = QStringLiteral("settings/vip.ini");
    const QString file = set.path(set.vipSettingsFile);
    const QByteArray old = "[vip]\nrevealWord=open\n";
    writeFile(file, old);
    set.build();
    QVERIFY(small.fill());
    TForm5& changer = set.windows->form5();
    QTest::keyClicks(GuiFixture::findIn<QLineEdit>(changer, QStringLiteral("MaskEdit9")),
                     QStringLiteral("quintor"));
    QTest::keyClicks(GuiFixture::findIn<QLineEdit>(changer, QStringLiteral("MaskEdit10")),
                     QStringLiteral("hunter2"));
    changer.Button1Click();
    QTRY_VERIFY(!changer.isChanging());

    QCOMPARE(set.prompts.messages,
             QStringList{QStringLiteral("The new password cannot be saved in %1: there is no "
                                        "space left on the disk. The VIP access password has not "
                                        "been changed.")
                             .arg(file)});
    QCOMPARE(readAll(file), old);
    QVERIFY(set.vipSettings->isAccessCode(QStringLiteral("quintor")));
}

QTEST_MAIN(TestFullDiskWindows)
#include "test_full_disk_windows.moc"
