// The game folder's userconfig.cfg under "Run at every game start": what
// ticking writes into each kind of file found there and that unticking gives
// the file back, the files it refuses, and the copies kept before each change.
#include "backup_store.h"
#include "byte_view.h"
#include "byte_writer.h"
#include "file_fixtures.h"
#include "startup_config.h"
#include "startup_lines.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace bindsmith;
using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;

namespace {

using Outcome = StartupConfig::Change::Outcome;

const QByteArray kScript = QByteArrayLiteral("bindsmith.cfg");

// How a starting state is laid out in the game folder.
enum class Layout { Missing, File, ReadOnly, Folder, LinkOut, LinkIn, BrokenLink, Pipe, Huge };

// Answers every question about a copy that could not be kept, and counts them.
struct Answers {
    // False unless a test sets it, so a question that a test did not expect turns the change into
    // Declined.
    bool yes = false;
    QStringList asked;
    // The returned function keeps a pointer to this object, so the Answers must stay where it is,
    // and alive, for as long as the function may be called.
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
    // The order of the members matters: each one below is built from those above it, and the
    // temporary folder is deleted last, once the config and the store are gone.
    QTemporaryDir root;
    // Ends in a slash, as tests append file names to it directly.
    QString game = root.filePath(QStringLiteral("cstrike/"));
    BackupStore backups{root.filePath(QStringLiteral("data/backups"))};
    StartupConfig config{game, backups};
    // Only the game folder is made. userconfig.cfg and the store's folder do not exist yet, so a
    // test decides what is found in their places.
    GameFolder() { QDir().mkpath(game); }
    QString userConfig() const { return config.filePath(); }
};

} // namespace

// Each test works in a GameFolder of its own: it lays out userconfig.cfg, goes through
// StartupConfig, and reads the bytes on the disk again. The expected bytes are mostly built with
// the functions of startup_lines.h, so these tests check what is done with the file, while the
// wording of the added lines is left to those functions. Unticking is held to a stricter rule: the
// file has to come back byte for byte.
class TestStartupConfig final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startingStates_data();
    void startingStates();
    void tickAddsNothingTwice();
    void refreshLooksAgainOnlyWhenTheFileChanged();
    void copiesKeptBeforeEachChange();
    void noCopyAsksBeforeGoingOn();
    void aChangeMeanwhileIsNotLost_data();
    void aChangeMeanwhileIsNotLost();
};

// Both directions are run with a program that stops after one append, where the second try can
// succeed, and with one that goes on, where the change has to be given up.
void TestStartupConfig::aChangeMeanwhileIsNotLost_data()
{
    QTest::addColumn<bool>("tick");
    QTest::addColumn<int>("changes"); // how many times the other program appends
    QTest::newRow("tick, changed once") << true << 1;
    // The tries must end no later than the hundredth append: after that the file stays still, and
    // one more try would be Written where Failed is expected.
    QTest::newRow("tick, changed on and on") << true << 100;
    QTest::newRow("untick, changed once") << false << 1;
    QTest::newRow("untick, changed on and on") << false << 100;
}

// Another program appends a line while the new file is being written: the
// change is made anew over what it wrote, or, when it never stops, not at
// all; its lines are never lost.
void TestStartupConfig::aChangeMeanwhileIsNotLost()
{
    QFETCH(bool, tick);
    QFETCH(int, changes);
    GameFolder folder;
    // Unticking needs a file that is ticked already, so its start is the player's line plus the
    // lines a tick would have added to it. The last argument is false because the file was there
    // before.
    const QByteArray start = tick ? QByteArray("rate 1\r\n")
                                  : QByteArray("rate 1\r\n")
                                        + QByteArray::fromStdString(startupLinesToAdd(
                                            "rate 1\r\n", viewOf(kScript), false));
    writeFile(folder.userConfig(), start);
    const QByteArray appended = "bind z +use\r\n";
    int left = changes;
    // Stands in for the writing of the new file. It runs after userconfig.cfg has been read and
    // before it is replaced, which is just the gap another program's change can fall into.
    const ByteWriter otherProgramAppends = [&](QIODevice& file, QByteArrayView bytes) {
        if (left > 0) {
            // Goes down by one for each append, so changes - left is the number of lines the other
            // program has written.
            --left;
            // Closed at the end of this block, so the appended line has reached the file before
            // the new bytes are written.
            QFile other(folder.userConfig());
            if (!other.open(QIODevice::Append) || other.write(appended) != appended.size())
                return false;
        }
        return writeBytes(file, bytes);
    };
    // A config of its own over the same folder and store, because folder.config was built without
    // the writer above.
    StartupConfig config(folder.game, folder.backups, otherProgramAppends);
    Answers answers;
    const StartupConfig::Change change = tick ? config.tick(kScript, answers.question())
                                              : config.untick(kScript, answers.question());

    const QByteArray now = readAll(folder.userConfig());
    // With one append the first try is dropped and the second starts from "rate 1", the lines
    // added before if unticking, and "bind z +use". The expected bytes are therefore worked out
    // from start + appended and not from start.
    if (changes == 1) {
        QCOMPARE(change.outcome, Outcome::Written);
        const QByteArray changed = start + appended;
        const std::string expected
            = tick ? std::string(viewOf(changed))
                         + startupLinesToAdd(viewOf(changed), viewOf(kScript), false)
                   : withoutStartupLines(viewOf(changed), viewOf(kScript)).file;
        QCOMPARE(now, QByteArray::fromStdString(expected));
    } else {
        QCOMPARE(change.outcome, Outcome::Failed);
        QCOMPARE(change.failure, std::optional(FileFailure::ChangedMeanwhile));
        // Every try met one more append. All of those lines are there and nothing else is, so no
        // try replaced the file.
        QCOMPARE(now, start + appended.repeated(changes - left));
    }
}

void TestStartupConfig::tickAddsNothingTwice()
{
    GameFolder folder;
    // The player's own line runs another script, so it must neither count as running kScript nor
    // be taken out with it.
    writeFile(folder.userConfig(), "exec first.cfg\r\n");
    Answers answers;
    QCOMPARE(folder.config.tick(kScript, answers.question()).outcome, Outcome::Written);
    // Kept to show that the second tick leaves the bytes alone, besides answering Unchanged.
    const QByteArray once = readAll(folder.userConfig());
    QCOMPARE(folder.config.tick(kScript, answers.question()).outcome, Outcome::Unchanged);
    QCOMPARE(readAll(folder.userConfig()), once);
    // A second script runs after the first; unticking the first leaves the
    // second's lines and the player's line in their order.
    QCOMPARE(folder.config.tick("second.cfg", answers.question()).outcome, Outcome::Written);
    QCOMPARE(folder.config.untick(kScript, answers.question()).outcome, Outcome::Written);
    // What is left is the player's line and then the pair of lines, exec and echo, that ticking
    // added for the second script.
    const std::string expected = "exec first.cfg\r\n" + startupExecLine("second.cfg") + "\r\n"
                                 + startupEchoLine("second.cfg") + "\r\n";
    QCOMPARE(readAll(folder.userConfig()), QByteArray::fromStdString(expected));
}

// One row for each starting state: how it is laid out, its bytes, and what tick answers.
// startingStates works out the rest, such as the bytes after ticking and after unticking, from
// these columns.
void TestStartupConfig::startingStates_data()
{
    // Layouts, outcomes and failures go through the table as plain int and are turned back or
    // compared as int in the test.
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("tickOutcome");
    QTest::addColumn<int>("failure"); // -1: none

    const int written = int(Outcome::Written);
    const int unchanged = int(Outcome::Unchanged);
    const int failed = int(Outcome::Failed);
    const int unread = int(Outcome::Unread);
    const int file = int(Layout::File);
    const int none = -1;
    QTest::newRow("missing") << int(Layout::Missing) << QByteArray() << written << none;
    // Has the same bytes as the missing file but a different end: unticking must leave an empty
    // file here, where it removes the one that ticking made.
    QTest::newRow("empty") << file << QByteArray() << written << none;
    QTest::newRow("CR LF") << file << QByteArray("rate 100000\r\ncl_cmdrate 101\r\n") << written
                           << none;
    QTest::newRow("LF") << file << QByteArray("rate 100000\ncl_cmdrate 101\n") << written << none;
    // If ticking has to finish this line before adding its own, unticking must take that line end
    // away as well, as the file has to end without one again.
    QTest::newRow("no final line end")
        << file << QByteArray("rate 100000\r\ncl_cmdrate 101") << written << none;
    // This row and the next hold bytes outside ASCII in two encodings. They must pass through
    // unconverted, or the comparison after unticking fails.
    QTest::newRow("UTF-8, Cyrillic comments")
        << file
        << QByteArray("// \xd0\xbc\xd0\xbe\xd0\xb8 \xd0\xbd\xd0\xb0\xd1\x81\xd1\x82\xd1\x80\xd0\xbe"
                      "\xd0\xb9\xd0\xba\xd0\xb8\r\nrate 100000\r\n")
        << written << none;
    QTest::newRow("Windows-1251") << file
                                  << QByteArray("// \xec\xee\xe8 \xed\xe0\xf1\xf2\xf0\xee\xe9\xea"
                                                "\xe8\r\nrate 100000\r\n")
                                  << written << none;
    // The player's own line does the work already, so ticking writes nothing, and unticking has to
    // leave the line in place.
    QTest::newRow("runs it already")
        << file << QByteArray("exec bindsmith.cfg\r\n") << unchanged << none;
    QTest::newRow("runs it already, other case")
        << file << QByteArray("Exec BINDSMITH.cfg\r\n") << unchanged << none;
    QTest::newRow("runs it already, quoted")
        << file << QByteArray("rate 1\r\nexec \"bindsmith.cfg\" // mine\r\n") << unchanged << none;
    QTest::newRow("other scripts")
        << file << QByteArray("exec first.cfg\r\nexec second.cfg\r\n") << written << none;
    // The last byte is a CR with no LF after it, first in a file of LF lines and then in one of CR
    // LF lines. It has to be there again after unticking.
    QTest::newRow("a last line ending in a lone CR")
        << file << QByteArray("rate 1\nbind x +duck\r") << written << none;
    QTest::newRow("a last line ending in a lone CR, CR LF")
        << file << QByteArray("rate 1\r\nbind x +duck\r") << written << none;
    QTest::newRow("only a lone CR") << file << QByteArray("\r") << written << none;
    // exec runs nothing when given two names; the game reads nothing after
    // a NUL.
    QTest::newRow("two names after exec")
        << file << QByteArray("exec bindsmith.cfg other.cfg\r\n") << written << none;
    // The length is given because the bytes hold NULs, at which a plain literal would be cut: 2
    // bytes of byte order mark and 6 characters of 2 bytes make 14.
    QTest::newRow("UTF-16") << file << QByteArray("\xFF\xFEr\0a\0t\0e\0\r\0\n\0", 14) << unread
                            << none;
    // The NUL is the ninth of 11 bytes, after a complete line. Lines added behind it would not be
    // read by the game, so the answer is Unread and nothing is written.
    QTest::newRow("a NUL byte") << file << QByteArray("rate 1\r\n\0\r\n", 11) << unread << none;
    // Here the exec line is in the file but behind the NUL, so it must not count as running the
    // script: the row expects Unread, not Unchanged.
    QTest::newRow("the line after a NUL")
        << file << QByteArray("rate 1\0\nexec bindsmith.cfg\n", 27) << unread << none;
    QTest::newRow("read-only") << int(Layout::ReadOnly) << QByteArray("rate 1\r\n") << failed
                               << int(FileFailure::ReadOnly);
    QTest::newRow("a folder in its place")
        << int(Layout::Folder) << QByteArray() << failed << int(FileFailure::Folder);
    // The target lies beside the game folder. Ticking must refuse it and leave the target's bytes
    // as they were.
    QTest::newRow("link out of the game folder") << int(Layout::LinkOut) << QByteArray("rate 1\r\n")
                                                 << failed << int(FileFailure::LinkOutside);
    QTest::newRow("link to nothing")
        << int(Layout::BrokenLink) << QByteArray() << failed << int(FileFailure::BrokenLink);
    QTest::newRow("a pipe") << int(Layout::Pipe) << QByteArray() << failed
                            << int(FileFailure::Pipe);
    // The bytes column stays empty, as the contents of this file are never compared.
    QTest::newRow("larger than a copy may be")
        << int(Layout::Huge) << QByteArray() << failed << int(FileFailure::TooLarge);
    // The counterpart of the link leading out: the target is in the game folder, so it is written
    // through the link.
    QTest::newRow("link inside the game folder")
        << int(Layout::LinkIn) << QByteArray("rate 1\r\n") << written << none;
}

// Lays out the state, ticks and compares with the row. A refused file ends the test there;
// otherwise the file is unticked too and has to be as it was at the start.
void TestStartupConfig::startingStates()
{
    QFETCH(int, layout);
    QFETCH(QByteArray, before);
    QFETCH(int, tickOutcome);
    QFETCH(int, failure);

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
        // Done after the bytes are written, as the file could not be filled once it allows reading
        // only.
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
        // Reading and comparing go through the target from here on, so a link replaced by a plain
        // file would show as a target left unchanged.
        held = Layout(layout) == Layout::LinkOut
                   ? folder.root.filePath(QStringLiteral("outside.cfg"))
                   : folder.game + QStringLiteral("mine.cfg");
        writeFile(held, before);
        QVERIFY(QFile::link(held, path));
        break;
    case Layout::BrokenLink:
#ifdef Q_OS_WIN
        QSKIP("symbolic links need rights a player's Windows account does not have");
#endif
        // The target is never created, so the link is there while the file behind it is not.
        QVERIFY(QFile::link(folder.game + QStringLiteral("gone.cfg"), path));
        break;
    case Layout::Pipe:
#ifdef Q_OS_WIN
        QSKIP("a pipe in a folder is a Unix file");
#else
        // Nobody holds the other end, so a plain open for reading would wait for a writer; the
        // refusal has to come before that.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        break;
    case Layout::Huge: {
        // Sparse: the size is there without the bytes.
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that must be refused.
        QVERIFY(huge.resize(BackupStore::kMostBytes + 1));
        break;
    }
    }

    Answers answers;
    const StartupConfig::Change tick = folder.config.tick(kScript, answers.question());
    QCOMPARE(int(tick.outcome), tickOutcome);
    // The store works in all of these states, so there is never a reason to ask.
    QVERIFY(answers.asked.isEmpty());
    // A row's -1 stands for no failure. Unread rows have it too: they answer through unreadEnd
    // instead.
    QCOMPARE(tick.failure.has_value(), failure >= 0);
    if (tick.failure)
        QCOMPARE(int(*tick.failure), failure);
    if (tick.outcome == Outcome::Failed || tick.outcome == Outcome::Unread) {
        // Only these layouts have bytes worth comparing: a folder, a pipe and a broken link hold
        // none, and the huge file would be read whole for nothing.
        if (Layout(layout) == Layout::File || Layout(layout) == Layout::ReadOnly
            || Layout(layout) == Layout::LinkOut)
            QCOMPARE(readAll(held), before);
        QCOMPARE(tick.unreadEnd.has_value(), tick.outcome == Outcome::Unread);
        // A refused tick must not make the script look as if it ran at every start.
        QVERIFY(!folder.config.linesFor(kScript).runsScript());
        return;
    }
    QVERIFY(folder.config.linesFor(kScript).runsScript());
    const QByteArray ticked = readAll(held);
    if (tick.outcome == Outcome::Unchanged) {
        QCOMPARE(ticked, before);
        // Tells the player's line from one added by ticking, which is why unticking may not touch
        // it.
        QVERIFY(folder.config.linesFor(kScript).playersOwn);
    } else {
        // True only when the tick itself creates the file, a fact the added lines depend on. The
        // empty file has the same bytes before but passes false.
        const bool madeNow = Layout(layout) == Layout::Missing;
        QCOMPARE(ticked, QByteArray::fromStdString(
                             std::string(viewOf(before))
                             + startupLinesToAdd(viewOf(before), viewOf(kScript), madeNow)));
    }

    const StartupConfig::Change untick = folder.config.untick(kScript, answers.question());
    // Written is not demanded, as rows with the player's own line have no added lines to take out.
    QVERIFY(untick.outcome != Outcome::Failed);
    if (Layout(layout) == Layout::Missing) {
        // The tick made this file, so taking its lines out must remove it and not leave an empty
        // one behind.
        QVERIFY(!QFileInfo::exists(path));
    } else {
        QCOMPARE(readAll(held), before);
        // The target was rewritten, and the link must still be a link and not a file put in its
        // place.
        if (Layout(layout) == Layout::LinkIn)
            QVERIFY(QFileInfo(path).isSymLink());
    }
    // A line of the player's own still runs the script; none else does.
    QCOMPARE(folder.config.linesFor(kScript).runsScript(), tick.outcome == Outcome::Unchanged);
}

void TestStartupConfig::refreshLooksAgainOnlyWhenTheFileChanged()
{
    GameFolder folder;
    // Asked first while there is no file, so an answer is there that must not outlive the next
    // write.
    QVERIFY(!folder.config.linesFor(kScript).runsScript());
    // Another program writes the line: the size differs, so it is read again.
    writeFile(folder.userConfig(), "exec bindsmith.cfg\n");
    QVERIFY(folder.config.linesFor(kScript).playersOwn);
    // A different script asked about with the file unchanged: the answer belongs to the name given
    // and is not the one found just before.
    QVERIFY(!folder.config.linesFor("other.cfg").runsScript());
    // A file that goes away is a change as well; the line read from it must not be remembered.
    QFile::remove(folder.userConfig());
    QVERIFY(!folder.config.linesFor(kScript).runsScript());
}

void TestStartupConfig::copiesKeptBeforeEachChange()
{
    GameFolder folder;
    const QByteArray gameConfig = "unbindall\r\nbind \"w\" \"+forward\"\r\nexec userconfig.cfg\r\n";
    // The game's own settings file has to exist for a copy of it to be made;
    // noCopyAsksBeforeGoingOn leaves it out.
    writeFile(folder.config.gameConfigPath(), gameConfig);
    const QByteArray before = "rate 100000\r\n";
    writeFile(folder.userConfig(), before);

    Answers answers;
    QCOMPARE(folder.config.tick(kScript, answers.question()).outcome, Outcome::Written);
    // The game's settings and the file as it was, the newest first.
    std::vector<BackupCopy> copies = folder.backups.copies();
    // The list runs from the newest to the oldest, so the game's settings, at index 1, were copied
    // before userconfig.cfg.
    QCOMPARE(copies.size(), std::size_t(2));
    QCOMPARE(copies[0].source, QFileInfo(folder.userConfig()).absoluteFilePath());
    QCOMPARE(folder.backups.bytesOf(copies[0]).bytes, before);
    QCOMPARE(copies[1].source, QFileInfo(folder.config.gameConfigPath()).absoluteFilePath());
    QCOMPARE(folder.backups.bytesOf(copies[1]).bytes, gameConfig);
    QCOMPARE(copies[1].size, gameConfig.size());

    // Unticking keeps the ticked file; the game's settings are kept only the
    // first time, even once the game has rewritten them.
    const QByteArray ticked = readAll(folder.userConfig());
    // Different bytes on purpose: a second copy would be made here if the store merely skipped
    // contents it already has.
    writeFile(folder.config.gameConfigPath(), gameConfig + "bind \"e\" \"+use\"\r\n");
    QCOMPARE(folder.config.untick(kScript, answers.question()).outcome, Outcome::Written);
    copies = folder.backups.copies();
    // The two from before and the ticked file, which unticking was about to replace.
    QCOMPARE(copies.size(), std::size_t(3));
    QCOMPARE(folder.backups.bytesOf(copies[0]).bytes, ticked);
    QCOMPARE(folder.config.tick(kScript, answers.question()).outcome, Outcome::Written);
    copies = folder.backups.copies();
    // Newest first these are: before, ticked, before, the game's settings. Unticking gave the file
    // its first bytes back, and it is copied again although an older copy holds the same.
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
        // A folder cannot be made where a file of that name stands, so every attempt to keep a
        // copy fails, even for a user with full rights.
        writeFile(folder.backups.folder(), "not a folder");
        const QByteArray before = "rate 1\r\n";
        writeFile(folder.userConfig(), before);

        Answers answers;
        answers.yes = yes;
        const StartupConfig::Change tick = folder.config.tick(kScript, answers.question());
        QCOMPARE(tick.outcome, yes ? Outcome::Written : Outcome::Declined);
        // One file is about to be replaced, so one question is asked; the game's settings file
        // does not exist here.
        QCOMPARE(answers.asked.size(), 1);
        const QString shown = QDir::toNativeSeparators(folder.userConfig());
        // The reason in the brackets may differ between systems, so only the text before and after
        // it is compared.
        QVERIFY2(answers.asked[0].startsWith(QStringLiteral("No copy of ") + shown
                                             + QStringLiteral(" could be kept (")),
                 qPrintable(answers.asked[0]));
        QVERIFY(answers.asked[0].endsWith(QStringLiteral("). Replace it anyway?")));
        // The bytes are unchanged exactly when the answer was No.
        QCOMPARE(readAll(folder.userConfig()) == before, !yes);
    }
}

QTEST_GUILESS_MAIN(TestStartupConfig)
#include "test_startup_config.moc"
