// The game folder's userconfig.cfg under "Run at every game start": what
// ticking writes into each kind of file found there and that unticking gives
// the file back, the files it refuses, and the copies kept before each change.
#include "backup_store.h"
#include "byte_view.h"
#include "file_fixtures.h"
#include "startup_config.h"
#include "startup_lines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

using namespace bindsmith;
using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;

namespace {

using Outcome = StartupConfig::Change::Outcome;

const QByteArray kScript = QByteArrayLiteral("bindsmith.cfg");

// How a starting state is laid out in the game folder.
enum class Layout { Missing, File, ReadOnly, Folder, LinkOut, LinkIn };

// Answers every question about a copy that could not be kept, and counts them.
struct Answers {
    bool yes = false;
    QStringList asked;
    NoCopyQuestion question()
    {
        return [this](const QString& path, const QString& reason) {
            asked.append(noCopyQuestionText(path, reason));
            return yes;
        };
    }
};

// A game folder and a store of copies, each in a temporary folder.
struct GameFolder {
    QTemporaryDir root;
    QString game = root.filePath(QStringLiteral("cstrike/"));
    BackupStore backups{root.filePath(QStringLiteral("data/backups"))};
    StartupConfig config{game, backups};
    GameFolder() { QDir().mkpath(game); }
    QString userConfig() const { return config.filePath(); }
};

} // namespace

class TestStartupConfig final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startingStates_data();
    void startingStates();
    void tickAddsNothingTwice();
    void refreshLooksAgainOnlyWhenTheFileChanged();
    void copiesKeptBeforeEachChange();
    void noCopyAsksBeforeGoingOn();
};

void TestStartupConfig::tickAddsNothingTwice()
{
    GameFolder folder;
    writeFile(folder.userConfig(), "exec first.cfg\r\n");
    Answers answers;
    QCOMPARE(folder.config.tick(kScript, answers.question()).outcome, Outcome::Written);
    const QByteArray once = readAll(folder.userConfig());
    QCOMPARE(folder.config.tick(kScript, answers.question()).outcome, Outcome::Unchanged);
    QCOMPARE(readAll(folder.userConfig()), once);
    // A second script runs after the first; unticking the first leaves the
    // second's lines and the player's line in their order.
    QCOMPARE(folder.config.tick("second.cfg", answers.question()).outcome, Outcome::Written);
    QCOMPARE(folder.config.untick(kScript, answers.question()).outcome, Outcome::Written);
    const std::string expected = "exec first.cfg\r\n" + startupExecLine("second.cfg") + "\r\n"
                                 + startupEchoLine("second.cfg") + "\r\n";
    QCOMPARE(readAll(folder.userConfig()), QByteArray::fromStdString(expected));
}

void TestStartupConfig::startingStates_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("tickOutcome");

    const int written = int(Outcome::Written);
    const int unchanged = int(Outcome::Unchanged);
    const int failed = int(Outcome::Failed);
    const int file = int(Layout::File);
    QTest::newRow("missing") << int(Layout::Missing) << QByteArray() << written;
    QTest::newRow("empty") << file << QByteArray() << written;
    QTest::newRow("CR LF") << file << QByteArray("rate 100000\r\ncl_cmdrate 101\r\n") << written;
    QTest::newRow("LF") << file << QByteArray("rate 100000\ncl_cmdrate 101\n") << written;
    QTest::newRow("no final line end")
        << file << QByteArray("rate 100000\r\ncl_cmdrate 101") << written;
    QTest::newRow("UTF-8, Cyrillic comments")
        << file
        << QByteArray("// \xd0\xbc\xd0\xbe\xd0\xb8 \xd0\xbd\xd0\xb0\xd1\x81\xd1\x82\xd1\x80\xd0\xbe"
                      "\xd0\xb9\xd0\xba\xd0\xb8\r\nrate 100000\r\n")
        << written;
    QTest::newRow("Windows-1251") << file
                                  << QByteArray("// \xec\xee\xe8 \xed\xe0\xf1\xf2\xf0\xee\xe9\xea"
                                                "\xe8\r\nrate 100000\r\n")
                                  << written;
    QTest::newRow("runs it already") << file << QByteArray("exec bindsmith.cfg\r\n") << unchanged;
    QTest::newRow("runs it already, other case")
        << file << QByteArray("Exec BINDSMITH.cfg\r\n") << unchanged;
    QTest::newRow("runs it already, quoted")
        << file << QByteArray("rate 1\r\nexec \"bindsmith.cfg\" // mine\r\n") << unchanged;
    QTest::newRow("other scripts")
        << file << QByteArray("exec first.cfg\r\nexec second.cfg\r\n") << written;
    QTest::newRow("read-only") << int(Layout::ReadOnly) << QByteArray("rate 1\r\n") << failed;
    QTest::newRow("a folder in its place") << int(Layout::Folder) << QByteArray() << failed;
    QTest::newRow("link out of the game folder")
        << int(Layout::LinkOut) << QByteArray("rate 1\r\n") << failed;
    QTest::newRow("link inside the game folder")
        << int(Layout::LinkIn) << QByteArray("rate 1\r\n") << written;
}

void TestStartupConfig::startingStates()
{
    QFETCH(int, layout);
    QFETCH(QByteArray, before);
    QFETCH(int, tickOutcome);

    GameFolder folder;
    const QString path = folder.userConfig();
    // Where the bytes are: the file itself, or the target of the link.
    QString held = path;
    switch (Layout(layout)) {
    case Layout::Missing:
        break;
    case Layout::File:
        writeFile(path, before);
        break;
    case Layout::ReadOnly:
        writeFile(path, before);
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser));
        break;
    case Layout::Folder:
        QVERIFY(QDir().mkpath(path));
        break;
    case Layout::LinkOut:
    case Layout::LinkIn:
#ifdef Q_OS_WIN
        QSKIP("symbolic links need rights a player's Windows account does not have");
#endif
        held = Layout(layout) == Layout::LinkOut
                   ? folder.root.filePath(QStringLiteral("outside.cfg"))
                   : folder.game + QStringLiteral("mine.cfg");
        writeFile(held, before);
        QVERIFY(QFile::link(held, path));
        break;
    }

    Answers answers;
    const StartupConfig::Change tick = folder.config.tick(kScript, answers.question());
    QCOMPARE(int(tick.outcome), tickOutcome);
    QVERIFY(answers.asked.isEmpty());
    if (tick.outcome == Outcome::Failed) {
        QCOMPARE(tick.failure, std::optional(FileFailure::CannotCreate));
        if (Layout(layout) != Layout::Folder)
            QCOMPARE(readAll(held), before);
        QVERIFY(!folder.config.linesFor(kScript).own);
        return;
    }
    QVERIFY(folder.config.linesFor(kScript).runsScript());
    const QByteArray ticked = readAll(held);
    if (tick.outcome == Outcome::Unchanged) {
        QCOMPARE(ticked, before);
        QVERIFY(folder.config.linesFor(kScript).playersOwn);
    } else {
        const bool madeNow = Layout(layout) == Layout::Missing;
        QCOMPARE(ticked, QByteArray::fromStdString(
                             std::string(viewOf(before))
                             + startupLinesToAdd(viewOf(before), viewOf(kScript), madeNow)));
    }

    const StartupConfig::Change untick = folder.config.untick(kScript, answers.question());
    QVERIFY(untick.outcome != Outcome::Failed);
    if (Layout(layout) == Layout::Missing) {
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QCOMPARE(readAll(held), before);
        if (Layout(layout) == Layout::LinkIn)
            QVERIFY(QFileInfo(path).isSymLink());
    }
    // A line of the player's own still runs the script; none else does.
    QCOMPARE(folder.config.linesFor(kScript).runsScript(), tick.outcome == Outcome::Unchanged);
}

void TestStartupConfig::refreshLooksAgainOnlyWhenTheFileChanged()
{
    GameFolder folder;
    QVERIFY(!folder.config.linesFor(kScript).runsScript());
    // Another program writes the line: the size differs, so it is read again.
    writeFile(folder.userConfig(), "exec bindsmith.cfg\n");
    QVERIFY(folder.config.linesFor(kScript).playersOwn);
    QVERIFY(!folder.config.linesFor("other.cfg").runsScript());
    QFile::remove(folder.userConfig());
    QVERIFY(!folder.config.linesFor(kScript).runsScript());
}

void TestStartupConfig::copiesKeptBeforeEachChange()
{
    GameFolder folder;
    const QByteArray gameConfig = "unbindall\r\nbind \"w\" \"+forward\"\r\nexec userconfig.cfg\r\n";
    writeFile(folder.config.gameConfigPath(), gameConfig);
    const QByteArray before = "rate 100000\r\n";
    writeFile(folder.userConfig(), before);

    Answers answers;
    QCOMPARE(folder.config.tick(kScript, answers.question()).outcome, Outcome::Written);
    // The game's settings and the file as it was, the newest first.
    std::vector<BackupCopy> copies = folder.backups.copies();
    QCOMPARE(copies.size(), std::size_t(2));
    QCOMPARE(copies[0].source, QFileInfo(folder.userConfig()).absoluteFilePath());
    QCOMPARE(folder.backups.bytesOf(copies[0]).bytes, before);
    QCOMPARE(copies[1].source, QFileInfo(folder.config.gameConfigPath()).absoluteFilePath());
    QCOMPARE(folder.backups.bytesOf(copies[1]).bytes, gameConfig);
    QCOMPARE(copies[1].size, gameConfig.size());

    // Unticking keeps the ticked file; the game's settings are kept only the
    // first time, even once the game has rewritten them.
    const QByteArray ticked = readAll(folder.userConfig());
    writeFile(folder.config.gameConfigPath(), gameConfig + "bind \"e\" \"+use\"\r\n");
    QCOMPARE(folder.config.untick(kScript, answers.question()).outcome, Outcome::Written);
    copies = folder.backups.copies();
    QCOMPARE(copies.size(), std::size_t(3));
    QCOMPARE(folder.backups.bytesOf(copies[0]).bytes, ticked);
    QCOMPARE(folder.config.tick(kScript, answers.question()).outcome, Outcome::Written);
    copies = folder.backups.copies();
    QCOMPARE(copies.size(), std::size_t(4));
    QCOMPARE(folder.backups.bytesOf(copies[0]).bytes, before);
    const QString gameConfigSource = QFileInfo(folder.config.gameConfigPath()).absoluteFilePath();
    QCOMPARE(std::count_if(copies.cbegin(), copies.cend(),
                           [&](const BackupCopy& copy) { return copy.source == gameConfigSource; }),
             1);
    QVERIFY(answers.asked.isEmpty());
}

void TestStartupConfig::noCopyAsksBeforeGoingOn()
{
    // No writes nothing; Yes goes on.
    for (const bool yes : {false, true}) {
        GameFolder folder;
        // A file where the store's folder should be: no copy can be kept.
        QVERIFY(QDir().mkpath(folder.root.filePath(QStringLiteral("data"))));
        writeFile(folder.backups.folder(), "not a folder");
        const QByteArray before = "rate 1\r\n";
        writeFile(folder.userConfig(), before);

        Answers answers;
        answers.yes = yes;
        const StartupConfig::Change tick = folder.config.tick(kScript, answers.question());
        QCOMPARE(tick.outcome, yes ? Outcome::Written : Outcome::Declined);
        QCOMPARE(answers.asked.size(), 1);
        const QString shown = QDir::toNativeSeparators(folder.userConfig());
        QVERIFY2(answers.asked[0].startsWith(QStringLiteral("No copy of ") + shown
                                             + QStringLiteral(" could be kept (")),
                 qPrintable(answers.asked[0]));
        QVERIFY(answers.asked[0].endsWith(QStringLiteral("). Replace it anyway?")));
        QCOMPARE(readAll(folder.userConfig()) == before, !yes);
    }
}

QTEST_GUILESS_MAIN(TestStartupConfig)
#include "test_startup_config.moc"
