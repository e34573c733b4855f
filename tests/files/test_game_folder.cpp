// The game folder in use: what a chosen folder is taken as, the choice kept
// for the next start, and a kept folder gone by then.
#include "file_fixtures.h"
#include "game_folder.h"
#include "startup_config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <future>

using namespace bindsmith;
using Fault = ModFolderLook::Fault;

// Fault values travel through the data table of folderIsTakenAs, and QTest handles a column's type
// through Qt's meta-type system. The macro has to stand at global scope, outside any namespace, so
// the type is spelled out in full.
Q_DECLARE_METATYPE(bindsmith::ModFolderLook::Fault)

namespace {

// The folders and files a case lays out, "/" ending a folder's name.
void layOut(const QString& root, const QStringList& entries)
{
    for (const QString& entry : entries) {
        const QString path = root + u'/' + entry;
        if (entry.endsWith(u'/')) {
            // A failed QVERIFY returns from this helper only. The failure is recorded, but the
            // calling test goes on with a half-made layout, so the first message is the one to
            // read.
            QVERIFY(QDir().mkpath(path));
        } else {
            // Makes the folders above the file first: for "HL/cstrike/liblist.gam" that is HL and
            // HL/cstrike.
            QVERIFY(QDir().mkpath(QFileInfo(path).path()));
            testing::writeFile(path, "// liblist\n");
        }
    }
}

// The form in which the tests expect every mod folder: cleaned, native separators, exactly one
// separator at the end. cleanPath drops a trailing slash before one is added, so "HL/cstrike" and
// "HL/cstrike/" give the same string.
QString asFolder(const QString& path)
{
    return QDir::toNativeSeparators(QDir::cleanPath(path)) + QDir::separator();
}

} // namespace

// A start of the program is played by building a GameFolder from setupFor(). Two of them built in
// one test share the settings file below m_root, so the second sees what the first kept. Between
// them a test may remove folders or reset m_searches.
class TestGameFolder final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void folderIsTakenAs_data();
    void folderIsTakenAs();
    void unreadableFolderIsRefused();
    void symbolicLinkToTheGameIsTaken();
    void foundFolderIsUsedWithoutAChoice();
    void choiceIsKeptForTheNextStart();
    void refusedChoiceLeavesTheFolderInUse();
    void goneKeptFolderFallsBackToTheSearch_data();
    void goneKeptFolderFallsBackToTheSearch();
    void slowKeptFolderDoesNotHoldTheStart();

private:
    GameFolderSetup setupFor(const QString& found);
    // Held by pointer so that init() can replace it; destroying the old QTemporaryDir removes its
    // files.
    std::unique_ptr<QTemporaryDir> m_root;
    // Counts the searches of all GameFolder objects a test makes, so tests that measure only the
    // second start set it back to 0 first.
    int m_searches = 0;
};

// QTest runs this before each test function and before each row of a data table, so no row sees
// another's folders or settings.
void TestGameFolder::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    m_searches = 0;
}

GameFolderSetup TestGameFolder::setupFor(const QString& found)
{
    GameFolderSetup setup;
    setup.findGame = [this, found] {
        ++m_searches;
        return found;
    };
    // The same path for every setup within a test. The tests never lay out the config folder, so
    // keeping a choice has to work before that folder exists.
    setup.settingsFile = m_root->filePath(QStringLiteral("config/settings.ini"));
    setup.backupFolder = m_root->filePath(QStringLiteral("backups"));
    setup.gameRunning = [] { return false; };
    return setup;
}

void TestGameFolder::folderIsTakenAs_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<QString>("modFolder"); // relative to the chosen folder

    const QString game = QStringLiteral("Counter-Strike 1.6");
    // An empty modFolder column means that the chosen folder is itself the mod folder.
    QTest::newRow("mod folder") << QStringList{"Half-Life/cstrike/liblist.gam"}
                                << "Half-Life/cstrike" << Fault::None << "";
    QTest::newRow("variant mod folder") << QStringList{"Half-Life/cstrike_russian/liblist.gam"}
                                        << "Half-Life/cstrike_russian" << Fault::None << "";
    // valve holds a liblist.gam too, yet cstrike is the one expected.
    QTest::newRow("top folder") << QStringList{"Half-Life/cstrike/liblist.gam",
                                               "Half-Life/valve/liblist.gam"}
                                << "Half-Life" << Fault::None << "cstrike";
    // cstrike is there but empty. A folder without liblist.gam does not count, so czero is taken.
    QTest::newRow("top folder, Condition Zero only")
        << QStringList{"CZ/czero/liblist.gam", "CZ/cstrike/"} << "CZ" << Fault::None << "czero";
    // With both complete, cstrike goes before czero.
    QTest::newRow("top folder, both")
        << QStringList{"HL/czero/liblist.gam", "HL/cstrike/liblist.gam"} << "HL" << Fault::None
        << "cstrike";
    QTest::newRow("blanks and Cyrillic") << QStringList{"Игры/" + game + "/cstrike/liblist.gam"}
                                         << "Игры/" + game << Fault::None << "cstrike";
    QTest::newRow("empty folder") << QStringList{"empty/"} << "empty" << Fault::NoGame << "";
    QTest::newRow("cstrike without liblist.gam")
        << QStringList{"HL/cstrike/config.cfg"} << "HL" << Fault::NoGame << "";
    // The closing "/" makes layOut create a folder named liblist.gam: the name exists, but it is
    // no file.
    QTest::newRow("liblist.gam a folder")
        << QStringList{"mod/liblist.gam/"} << "mod" << Fault::NoGame << "";
    // From Games the mod folder is two levels down; only the level right below the chosen folder
    // counts.
    QTest::newRow("deeper than the top folder")
        << QStringList{"Games/HL/cstrike/liblist.gam"} << "Games" << Fault::NoGame << "";
    QTest::newRow("a file") << QStringList{"file.cfg"} << "file.cfg" << Fault::NotAFolder << "";
    QTest::newRow("nothing there") << QStringList{} << "gone" << Fault::NotAFolder << "";
}

void TestGameFolder::folderIsTakenAs()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, chosen);
    QFETCH(Fault, fault);
    QFETCH(QString, modFolder);
    layOut(m_root->path(), entries);
    const QString path = m_root->filePath(chosen);
    const ModFolderLook look = lookForModFolder(QDir::toNativeSeparators(path));
    QCOMPARE(look.fault, fault);
    if (fault == Fault::None) {
        QCOMPARE(look.modFolder, asFolder(path + u'/' + modFolder));
        // The name is appended without a separator because modFolder already ends with one.
        QVERIFY(QFileInfo(look.modFolder + QStringLiteral("liblist.gam")).isFile());
    } else {
        QVERIFY(look.modFolder.isEmpty());
    }
    // A relative path names a folder only from wherever the program started.
    QCOMPARE(lookForModFolder(chosen).fault, Fault::NotAFolder);
}

void TestGameFolder::unreadableFolderIsRefused()
{
    layOut(m_root->path(), {QStringLiteral("HL/cstrike/liblist.gam")});
    const QString top = m_root->filePath(QStringLiteral("HL"));
    // Without the read and execute rights the folder can be neither listed nor entered on Unix.
    QVERIFY(QFile::setPermissions(top, QFileDevice::WriteOwner));
    // Some users, root among them, get in all the same. This has to be asked while the rights are
    // still taken away.
    const bool stillReadable = QFileInfo(top + QStringLiteral("/cstrike")).isDir();
    const ModFolderLook look = lookForModFolder(top);
    // Given back before any skip or comparison can leave the function; otherwise QTemporaryDir
    // could not clear the folder away.
    QVERIFY(QFile::setPermissions(top, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner));
    if (stillReadable)
        QSKIP("this user reads every folder, whatever its permissions say");
    QCOMPARE(look.fault, Fault::Unreadable);
}

void TestGameFolder::symbolicLinkToTheGameIsTaken()
{
#ifdef Q_OS_WIN
    QSKIP("QFile::link makes a shortcut on Windows, no symbolic link");
#endif
    layOut(m_root->path(), {QStringLiteral("real/Half-Life/cstrike/liblist.gam")});
    const QString link = m_root->filePath(QStringLiteral("link to game"));
    if (!QFile::link(m_root->filePath(QStringLiteral("real/Half-Life")), link))
        QSKIP("this system makes no symbolic links here");
    const ModFolderLook look = lookForModFolder(link);
    QCOMPARE(look.fault, Fault::None);
    // The folder as the player chose it, through the link.
    QCOMPARE(look.modFolder, asFolder(link + QStringLiteral("/cstrike")));

    // The search finds nothing here, so the folder in use can come from the choice alone.
    GameFolder folder(setupFor({}));
    QVERIFY(folder.choose(link).kept);
    QCOMPARE(folder.startupConfig().filePath(), look.modFolder + QStringLiteral("userconfig.cfg"));
}

void TestGameFolder::foundFolderIsUsedWithoutAChoice()
{
    const QString found = asFolder(m_root->filePath(QStringLiteral("steam/cstrike")));
    {
        const GameFolder folder(setupFor(found));
        QVERIFY(folder.isSettled());
        // Not there: no game folder, but Save still names where it would be.
        QVERIFY(folder.modFolder().isEmpty());
        QCOMPARE(folder.saveFolder(), found);
        QVERIFY(folder.chosenFolder().isEmpty());
    }
    // Now the found folder exists, though without a liblist.gam: for a folder from the search,
    // being there is enough, unlike for a chosen one.
    QVERIFY(QDir().mkpath(found));
    const GameFolder folder(setupFor(found));
    QCOMPARE(folder.modFolder(), found);
    QCOMPARE(folder.saveFolder(), found);
    // One search for each of the two objects.
    QCOMPARE(m_searches, 2);
}

void TestGameFolder::choiceIsKeptForTheNextStart()
{
    layOut(m_root->path(), {QStringLiteral("Games/CS 1.6/cstrike/liblist.gam")});
    const QString found = asFolder(m_root->filePath(QStringLiteral("steam/cstrike")));
    const QString chosen = asFolder(m_root->filePath(QStringLiteral("Games/CS 1.6/cstrike")));
    {
        GameFolder folder(setupFor(found));
        QSignalSpy changed(&folder, &GameFolder::changed);
        // The top folder is chosen, but what is used and kept is the cstrike folder inside it.
        const GameFolder::Choice choice
            = folder.choose(m_root->filePath(QStringLiteral("Games/CS 1.6")));
        QCOMPARE(choice.look.fault, Fault::None);
        QVERIFY(choice.kept);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(folder.modFolder(), chosen);
        QCOMPARE(folder.saveFolder(), chosen);
        QCOMPARE(folder.chosenFolder(), chosen);
        QCOMPARE(folder.startupConfig().filePath(), chosen + QStringLiteral("userconfig.cfg"));
    }
    m_searches = 0;
    const GameFolder next(setupFor(found));
    // The look at a kept folder may end after the constructor has returned, so the test lets
    // events run until it has settled.
    QTRY_VERIFY(next.isSettled());
    QCOMPARE(next.modFolder(), chosen);
    QVERIFY(next.goneFolder().isEmpty());
    // The kept folder is there: the program does not look for another.
    QCOMPARE(m_searches, 0);
}

void TestGameFolder::refusedChoiceLeavesTheFolderInUse()
{
    layOut(m_root->path(), {QStringLiteral("HL/cstrike/liblist.gam"), QStringLiteral("empty/")});
    GameFolder folder(setupFor({}));
    QVERIFY(folder.choose(m_root->filePath(QStringLiteral("HL"))).kept);
    const QString inUse = folder.modFolder();
    // The bytes after the good choice; the refused one must leave them exactly as they are.
    const QByteArray settings
        = testing::readAll(m_root->filePath(QStringLiteral("config/settings.ini")));
    QSignalSpy changed(&folder, &GameFolder::changed);
    const GameFolder::Choice choice = folder.choose(m_root->filePath(QStringLiteral("empty")));
    QCOMPARE(choice.look.fault, Fault::NoGame);
    QVERIFY(!choice.kept);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(folder.modFolder(), inUse);
    QCOMPARE(testing::readAll(m_root->filePath(QStringLiteral("config/settings.ini"))), settings);
    // A refused folder gets no files of the program either.
    QVERIFY(QDir(m_root->filePath(QStringLiteral("empty"))).isEmpty());
}

void TestGameFolder::goneKeptFolderFallsBackToTheSearch_data()
{
    QTest::addColumn<bool>("nowAFile");
    QTest::newRow("folder removed") << false;
    QTest::newRow("path names a file now") << true;
}

void TestGameFolder::goneKeptFolderFallsBackToTheSearch()
{
    QFETCH(bool, nowAFile);
    layOut(m_root->path(),
           {QStringLiteral("USB/cstrike/liblist.gam"), QStringLiteral("steam/cstrike/")});
    const QString found = asFolder(m_root->filePath(QStringLiteral("steam/cstrike")));
    const QString kept = m_root->filePath(QStringLiteral("USB/cstrike"));
    // The temporary object is gone at the end of this statement, so the choice lives on in the
    // settings file only.
    QVERIFY(GameFolder(setupFor(found)).choose(kept).kept);
    QVERIFY(QDir(kept).removeRecursively());
    // removeRecursively took cstrike but left USB, so a file can take the very path that was kept.
    if (nowAFile)
        testing::writeFile(kept, "not a folder");

    m_searches = 0;
    const GameFolder folder(setupFor(found));
    QTRY_VERIFY(folder.isSettled());
    QCOMPARE(folder.modFolder(), found);
    QCOMPARE(folder.goneFolder(), asFolder(kept));
    QVERIFY(folder.chosenFolder().isEmpty());
    // The search waits until the kept folder proves gone, and then runs once.
    QCOMPARE(m_searches, 1);
    // Kept all the same: the drive may be back at the next start.
    const QSettings settings(m_root->filePath(QStringLiteral("config/settings.ini")),
                             QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("Game/folder")).toString(), asFolder(kept));
}

void TestGameFolder::slowKeptFolderDoesNotHoldTheStart()
{
    layOut(m_root->path(),
           {QStringLiteral("NET/cstrike/liblist.gam"), QStringLiteral("steam/cstrike/")});
    const QString found = asFolder(m_root->filePath(QStringLiteral("steam/cstrike")));
    const QString kept = asFolder(m_root->filePath(QStringLiteral("NET/cstrike")));
    QVERIFY(GameFolder(setupFor(found)).choose(kept).kept);

    // A drive that answers only when the test lets it, and then as gone.
    auto answer = std::make_shared<std::promise<void>>();
    // A shared_future can be copied, so the lambda below can be copied along with the setup.
    std::shared_future<void> released = answer->get_future().share();
    GameFolderSetup setup = setupFor(found);
    // Replaces the real look. The folder stays on the disk throughout, so the fallback can only
    // come from this answer.
    setup.lookAtKeptFolder = [released](const QString&) {
        released.wait();
        return ModFolderLook{Fault::NotAFolder, {}};
    };
    const GameFolder folder(setup);
    // Certain rather than a matter of timing: the look cannot end before set_value() below.
    QVERIFY(!folder.isSettled());
    // Meanwhile the kept folder is the one in use.
    QCOMPARE(folder.modFolder(), kept);
    QSignalSpy changed(&folder, &GameFolder::changed);
    // The spy has to be in place before the answer is let go, or the one change could pass unseen.
    answer->set_value();
    QTRY_VERIFY(folder.isSettled());
    QCOMPARE(changed.count(), 1);
    QCOMPARE(folder.modFolder(), found);
    QCOMPARE(folder.goneFolder(), kept);
}

QTEST_GUILESS_MAIN(TestGameFolder)
#include "test_game_folder.moc"
