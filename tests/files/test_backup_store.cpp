// The store of copies of the files the program replaces: what it keeps and
// lists, how it prunes by count and by size, what it does when no copy can
// be kept, putting a copy back, where it lives, and the lookup of the game's
// running process.
#include "backup_store.h"
#include "file_fixtures.h"
#include "game_process.h"
#include "program_data_folder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <thread>

using namespace bindsmith;
using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;

namespace {

// A folder with a few files, and a store of copies beside them.
struct Folders {
    QTemporaryDir root;
    QString file(const QString& name) const { return root.filePath(name); }
    QString storeFolder() const { return root.filePath(QStringLiteral("store")); }
    // The file a.cfg, kept in the store as `kept`, then changed to `now`.
    QString keptThenChanged(BackupStore& store, const QByteArray& kept, const QByteArray& now) const
    {
        QString path = file(QStringLiteral("a.cfg"));
        writeFile(path, kept);
        if (store.keep(path))
            qFatal("no copy kept");
        writeFile(path, now);
        return path;
    }
};

QStringList sourcesOf(const std::vector<BackupCopy>& copies)
{
    QStringList sources;
    for (const BackupCopy& copy : copies)
        sources.append(QFileInfo(copy.source).fileName());
    return sources;
}

} // namespace

class TestBackupStore final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keepsTheBytesWithWhereAndWhen();
    void keepsNothingForWhatIsNoFile();
    void prunesByCount();
    void prunesBySize();
    void tellsWhyNoCopyWasKept();
    void restoreBringsBackTheBytes();
    void restoreThatCannotKeepACopyAsks();
    void folderOfTheProgramsData();
    void findsTheRunningGame();
    void aSlowLookupIsNotWaitedFor();
};

void TestBackupStore::keepsTheBytesWithWhereAndWhen()
{
    Folders folders;
    BackupStore store(folders.storeFolder());
    const QString path = folders.file(QStringLiteral("a.cfg"));
    writeFile(path, "first\r\n");
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    QCOMPARE(store.keep(path), std::nullopt);
    // An unchanged file is not kept again.
    QCOMPARE(store.keep(path), std::nullopt);
    QCOMPARE(store.copies().size(), std::size_t(1));
    writeFile(path, "second\r\n");
    QCOMPARE(store.keep(path), std::nullopt);

    const std::vector<BackupCopy> copies = store.copies();
    QCOMPARE(copies.size(), std::size_t(2));
    QCOMPARE(store.bytesOf(copies[0]).bytes, QByteArray("second\r\n"));
    QCOMPARE(store.bytesOf(copies[1]).bytes, QByteArray("first\r\n"));
    for (const BackupCopy& copy : copies) {
        QCOMPARE(copy.source, QFileInfo(path).absoluteFilePath());
        QVERIFY(copy.made >= before && copy.made <= QDateTime::currentDateTimeUtc());
    }
    QCOMPARE(copies[0].size, qint64(8));
    QVERIFY(copies[0].made > copies[1].made);
    QVERIFY(store.holdsCopyOf(path));
    QVERIFY(!store.holdsCopyOf(folders.file(QStringLiteral("b.cfg"))));
    // A second store over the same folder, as the next run of the program,
    // lists the same copies.
    QCOMPARE(BackupStore(folders.storeFolder()).copies().size(), copies.size());
}

void TestBackupStore::keepsNothingForWhatIsNoFile()
{
    Folders folders;
    BackupStore store(folders.storeFolder());
    QCOMPARE(store.keep(folders.file(QStringLiteral("missing.cfg"))), std::nullopt);
    QCOMPARE(store.keep(folders.root.path()), std::nullopt);
#ifdef Q_OS_UNIX
    // A pipe's bytes are not there to keep, and reading them would take them.
    const QString pipe = folders.file(QStringLiteral("pipe.cfg"));
    QCOMPARE(QProcess::execute(QStringLiteral("mkfifo"), {pipe}), 0);
    QCOMPARE(store.keep(pipe), std::nullopt);
#endif
    QVERIFY(store.copies().empty());
    QVERIFY(!QFileInfo::exists(store.folder()));
}

void TestBackupStore::prunesByCount()
{
    Folders folders;
    constexpr int kCopies = 3;
    BackupStore store(folders.storeFolder(), kCopies);
    const QString path = folders.file(QStringLiteral("a.cfg"));
    const QString other = folders.file(QStringLiteral("b.cfg"));
    writeFile(other, "other");
    QCOMPARE(store.keep(other), std::nullopt);
    for (int round = 0; round < kCopies + 2; ++round) {
        writeFile(path, QByteArray::number(round));
        QCOMPARE(store.keep(path), std::nullopt);
    }
    // The last copies of the file, the newest first; the other file's one
    // copy stays.
    const std::vector<BackupCopy> copies = store.copies();
    QCOMPARE(sourcesOf(copies), (QStringList{QStringLiteral("a.cfg"), QStringLiteral("a.cfg"),
                                             QStringLiteral("a.cfg"), QStringLiteral("b.cfg")}));
    for (int at = 0; at < kCopies; ++at)
        QCOMPARE(store.bytesOf(copies[std::size_t(at)]).bytes,
                 QByteArray::number(kCopies + 1 - at));
    // Nothing is left behind of the copies that went.
    QCOMPARE(QDir(store.folder()).entryList(QDir::Files).size(), 2 * (kCopies + 1));
}

void TestBackupStore::prunesBySize()
{
    Folders folders;
    constexpr qint64 kMost = 100;
    BackupStore store(folders.storeFolder(), BackupStore::kCopiesPerFile, kMost);
    const QByteArray forty(40, 'x');
    for (const char* name : {"a.cfg", "b.cfg", "c.cfg"}) {
        writeFile(folders.file(QString::fromLatin1(name)), forty);
        QCOMPARE(store.keep(folders.file(QString::fromLatin1(name))), std::nullopt);
    }
    // The oldest went; the two newest stay within the size.
    QCOMPARE(sourcesOf(store.copies()),
             (QStringList{QStringLiteral("c.cfg"), QStringLiteral("b.cfg")}));
    // A copy larger than all may be is not kept, and says so.
    writeFile(folders.file(QStringLiteral("d.cfg")), QByteArray(kMost + 1, 'y'));
    const std::optional<QString> reason = store.keep(folders.file(QStringLiteral("d.cfg")));
    QVERIFY(reason.has_value());
    QCOMPARE(store.copies().size(), std::size_t(2));
}

void TestBackupStore::tellsWhyNoCopyWasKept()
{
    Folders folders;
    // A file where the store's folder should be.
    writeFile(folders.storeFolder(), "not a folder");
    BackupStore store(folders.storeFolder());
    const QString path = folders.file(QStringLiteral("a.cfg"));
    writeFile(path, "bytes");
    const std::optional<QString> reason = store.keep(path);
    QVERIFY(reason.has_value());
    QVERIFY2(reason->contains(QDir::toNativeSeparators(folders.storeFolder())),
             qPrintable(*reason));

    int asked = 0;
    const auto answer = [&asked](bool yes) {
        return [&asked, yes](const QString&, const QString&) {
            ++asked;
            return yes;
        };
    };
    QVERIFY(!keepCopyOrAsk(store, path, answer(false)));
    QVERIFY(keepCopyOrAsk(store, path, answer(true)));
    QCOMPARE(asked, 2);
    // A file that is not there needs no copy, and nobody is asked.
    QVERIFY(keepCopyOrAsk(store, folders.file(QStringLiteral("none.cfg")), answer(false)));
    QCOMPARE(asked, 2);
}

void TestBackupStore::restoreBringsBackTheBytes()
{
    Folders folders;
    BackupStore store(folders.storeFolder());
    const QString path = folders.keptThenChanged(store, "old\r\n", "new\r\n");

    const auto never = [](const QString&, const QString&) { return false; };
    const BackupCopy old = store.copies().front();
    QCOMPARE(restoreCopy(store, old, never).failure, std::nullopt);
    QCOMPARE(readAll(path), QByteArray("old\r\n"));
    // The file it replaced was kept first: the restore can be undone.
    const BackupCopy replaced = store.copies().front();
    QCOMPARE(store.bytesOf(replaced).bytes, QByteArray("new\r\n"));
    QCOMPARE(restoreCopy(store, replaced, never).failure, std::nullopt);
    QCOMPARE(readAll(path), QByteArray("new\r\n"));

    // A file that is gone comes back too; a folder that is gone cannot.
    QVERIFY(QFile::remove(path));
    QCOMPARE(restoreCopy(store, old, never).failure, std::nullopt);
    QCOMPARE(readAll(path), QByteArray("old\r\n"));
    BackupCopy elsewhere = old;
    elsewhere.source = folders.file(QStringLiteral("gone/a.cfg"));
    const RestoreResult failed = restoreCopy(store, elsewhere, never);
    QCOMPARE(failed.failure, std::optional(FileFailure::CannotCreate));
    QCOMPARE(failed.failedPath, elsewhere.source);
    // A full disk leaves the file whole.
    const auto fullDisk = [](QIODevice& file, QByteArrayView bytes) {
        file.write(bytes.data(), bytes.size() / 2);
        return false;
    };
    QCOMPARE(restoreCopy(store, replaced, never, fullDisk).failure,
             std::optional(FileFailure::WriteError));
    QCOMPARE(readAll(path), QByteArray("old\r\n"));
}

void TestBackupStore::restoreThatCannotKeepACopyAsks()
{
    Folders folders;
    BackupStore store(folders.storeFolder());
    const QString path = folders.keptThenChanged(store, "old", "newer");
    const BackupCopy old = store.copies().front();
    // A store that takes no copy as large as the file now is.
    BackupStore full(folders.storeFolder(), BackupStore::kCopiesPerFile, 4);
    QStringList asked;
    const auto no = [&asked](const QString& file, const QString&) {
        asked.append(file);
        return false;
    };
    const RestoreResult result = restoreCopy(full, old, no);
    QVERIFY(result.declined);
    QCOMPARE(asked, QStringList{path});
    QCOMPARE(readAll(path), QByteArray("newer"));
}

void TestBackupStore::folderOfTheProgramsData()
{
#ifdef Q_OS_WIN
    const std::optional<QString> roaming = roamingAppDataFolder();
    QVERIFY(roaming.has_value());
    QCOMPARE(BackupStore::defaultFolder(), *roaming + QStringLiteral("/bindsmith/backups"));
#else
    QVERIFY(!roamingAppDataFolder());
    const bool hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", "/data/home");
    QCOMPARE(BackupStore::defaultFolder(), QStringLiteral("/data/home/bindsmith/backups"));
    // A relative data home is no data home.
    qputenv("XDG_DATA_HOME", "relative");
    QVERIFY(
        BackupStore::defaultFolder().endsWith(QStringLiteral("/.local/share/bindsmith/backups")));
    QVERIFY(QDir::isAbsolutePath(BackupStore::defaultFolder()));
    if (hadDataHome)
        qputenv("XDG_DATA_HOME", saved);
    else
        qunsetenv("XDG_DATA_HOME");
#endif
}

void TestBackupStore::findsTheRunningGame()
{
#ifdef Q_OS_WIN
    QCOMPARE(gameProcessName(), QStringLiteral("hl.exe"));
    // No game runs under the tests: the lookup says what the system's list
    // of processes says.
    QCOMPARE(GameProcessLookup().answer(std::chrono::seconds(5)), gameIsRunning());
#else
    QCOMPARE(gameProcessName(), QStringLiteral("hl_linux"));
    if (gameIsRunning())
        QSKIP("the game itself runs on this machine");
    // A process by the game's name: a copy of sleep.
    QTemporaryDir folder;
    const QString game = folder.filePath(gameProcessName());
    QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), game));
    QProcess process;
    process.start(game, {QStringLiteral("30")});
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY(GameProcessLookup().answer(std::chrono::seconds(5)));
    process.kill();
    QVERIFY(process.waitForFinished());
    QVERIFY(!GameProcessLookup().answer(std::chrono::seconds(5)));
#endif
}

// A lookup that has not answered within its patience costs the window
// nothing more: neither the answer nor the lookup's end waits for it.
void TestBackupStore::aSlowLookupIsNotWaitedFor()
{
    QElapsedTimer waited;
    waited.start();
    {
        GameProcessLookup slow([] {
            std::this_thread::sleep_for(std::chrono::seconds(3));
            return true;
        });
        QVERIFY(!slow.answer(std::chrono::milliseconds(0)));
    }
    QVERIFY2(waited.elapsed() < 2000, qPrintable(QString::number(waited.elapsed())));
    QVERIFY(GameProcessLookup([] { return true; }).answer(std::chrono::seconds(5)));
}

QTEST_GUILESS_MAIN(TestBackupStore)
#include "test_backup_store.moc"
