// The store of copies of the files the program replaces: what it keeps and
// lists, how it prunes by count and by size, what it does when no copy can
// be kept, putting a copy back, where it lives, and the lookup of the game's
// running process.
#include "backup_store.h"
#include "config_file.h"
#include "file_fixtures.h"
#include "game_process.h"
#include "program_data_folder.h"
#include "small_disk.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <chrono>
#include <filesystem>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace bindsmith;
using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;
using Step = BackupStore::Step;

Q_DECLARE_METATYPE(BackupStore::Step)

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

QList<QByteArray> bytesOfAll(const BackupStore& store)
{
    QList<QByteArray> bytes;
    for (const BackupCopy& copy : store.copies())
        bytes.append(store.bytesOf(copy).bytes);
    return bytes;
}

// The files of the store's folder whose names end so.
QStringList filesEnding(const BackupStore& store, const QString& end)
{
    return QDir(store.folder()).entryList({QLatin1Char('*') + end}, QDir::Files | QDir::Hidden);
}

// A copy as the program's earlier version kept it: `<key>-<time>-<tag>.copy`
// and beside it a .json saying where it came from, when and its size. The
// key is the first 16 hexadecimal digits of the SHA-1 of the source's path.
void keepTheOldWay(const QString& storeFolder, const QString& source, const QByteArray& bytes,
                   const QDateTime& made, const QByteArray& facts = {})
{
    QDir().mkpath(storeFolder);
    // The earlier version named a source by its path, in lower case on
    // Windows, which takes paths in any letter case for the same file.
#ifdef Q_OS_WIN
    const QByteArray path = source.toLower().toUtf8();
#else
    const QByteArray path = source.toUtf8();
#endif
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(16));
    const QString id = key + u'-' + made.toString(QStringLiteral("yyyyMMddTHHmmsszzz"))
                       + QStringLiteral("-0a1f");
    writeFile(QDir(storeFolder).filePath(id + QStringLiteral(".copy")), bytes);
    const QJsonObject written{{QStringLiteral("source"), source},
                              {QStringLiteral("made"), made.toString(Qt::ISODateWithMs)},
                              {QStringLiteral("size"), bytes.size()}};
    writeFile(QDir(storeFolder).filePath(id + QStringLiteral(".json")),
              facts.isNull() ? QJsonDocument(written).toJson(QJsonDocument::Compact) : facts);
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
    void aCopyCutOffAtAnyStepIsWholeOrAbsent_data();
    void aCopyCutOffAtAnyStepIsWholeOrAbsent();
    void theCopyIsInPlaceBeforeTheFileIsReplaced();
    void copiesOfTheEarlierVersionListAndRestore();
    void copiesWithoutARecordOfTheirSourceAreCounted();
    void theNewestCopiesSurviveAClockThatWentBack();
    void aFullDiskKeepsNoCopyAndAsks();
    void theStartOfALargeCopy();
    void listenersHearOfEachCopyKept();
    void aCopyKeptAsideIsOnTheDiskBeforeTheFileIsReplaced();
    void aCopyKeptAsideNeverChangesWithTheFile_data();
    void aCopyKeptAsideNeverChangesWithTheFile();
    void aCopyKeptAsideOnAnotherDiskIsWritten();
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
    // Nothing is left behind of the copies that went: a file for each copy,
    // and one for each file's source.
    QCOMPARE(QDir(store.folder()).entryList(QDir::Files).size(), kCopies + 1 + 2);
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

void TestBackupStore::aCopyCutOffAtAnyStepIsWholeOrAbsent_data()
{
    QTest::addColumn<Step>("stopAt");
    QTest::addColumn<bool>("listed"); // whether the copy stopped is listed, whole
    QTest::newRow("before the bytes") << Step::WriteBytes << false;
    QTest::newRow("before the rename") << Step::PutInPlace << false;
    QTest::newRow("before the folder's flush") << Step::FlushFolder << true;
    QTest::newRow("before the oldest go") << Step::Prune << true;
}

// A copy stopped at any step, as by a crash, is either listed whole or not
// at all; the next copy kept goes in as if nothing had happened, and what
// the stopped one left behind goes once it is old.
void TestBackupStore::aCopyCutOffAtAnyStepIsWholeOrAbsent()
{
    QFETCH(Step, stopAt);
    QFETCH(bool, listed);
    Folders folders;
    BackupStore store(folders.storeFolder(), 1);
    const QString path = folders.keptThenChanged(store, "old\r\n", "new\r\n");
    store.watchSteps([stopAt](Step step) { return step != stopAt; });
    store.keep(path);

    // The store as the next run of the program finds it.
    const QList<QByteArray> expected
        = listed ? QList<QByteArray>{"new\r\n", "old\r\n"} : QList<QByteArray>{"old\r\n"};
    QCOMPARE(bytesOfAll(BackupStore(folders.storeFolder(), 1)), expected);

    // Whatever was left under a name of its own, a minute on.
    for (const QString& partial : filesEnding(store, QStringLiteral(".partial"))) {
        QFile file(QDir(store.folder()).filePath(partial));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    }
    store.watchSteps({});
    writeFile(path, "newest\r\n");
    QCOMPARE(store.keep(path), std::nullopt);
    QCOMPARE(bytesOfAll(BackupStore(folders.storeFolder())), QList<QByteArray>{"newest\r\n"});
    QCOMPARE(filesEnding(store, QStringLiteral(".partial")), QStringList());
}

// Restore replaces the file only once its copy is renamed into place and the
// folder flushed.
void TestBackupStore::theCopyIsInPlaceBeforeTheFileIsReplaced()
{
    Folders folders;
    BackupStore store(folders.storeFolder());
    const QString path = folders.keptThenChanged(store, "old\r\n", "new\r\n");
    QStringList done;
    store.watchSteps([&done](Step step) {
        done.append(QString::number(int(step)));
        return true;
    });
    const auto writer = [&done](QIODevice& file, QByteArrayView bytes) {
        done.append(QStringLiteral("replace"));
        return writeBytes(file, bytes);
    };
    const auto never = [](const QString&, const QString&) { return false; };
    QCOMPARE(restoreCopy(store, store.copies().front(), never, writer).failure, std::nullopt);
    QCOMPARE(done, (QStringList{QString::number(int(Step::WriteBytes)),
                                QString::number(int(Step::PutInPlace)),
                                QString::number(int(Step::FlushFolder)),
                                QString::number(int(Step::Prune)), QStringLiteral("replace")}));
    // One file for the copy and one saying where its source is: no file
    // beside each copy.
    QCOMPARE(filesEnding(store, QStringLiteral(".copy")).size(), 2);
    QCOMPARE(QDir(store.folder()).entryList(QDir::Files | QDir::Hidden).size(), 3);
}

// Copies kept by the earlier version, each with its .json, list with their
// source, time and size, come back, count in the limits, and are older than
// any copy kept now, whatever time their names give.
void TestBackupStore::copiesOfTheEarlierVersionListAndRestore()
{
    Folders folders;
    const QString path = folders.file(QStringLiteral("a.cfg"));
    const QString source = QFileInfo(path).absoluteFilePath();
    const QDateTime first(QDate(2026, 12, 1), QTime(10, 0, 0, 125), Qt::UTC);
    const QDateTime second = first.addDays(1);
    keepTheOldWay(folders.storeFolder(), source, "first\r\n", first);
    keepTheOldWay(folders.storeFolder(), source, "second\r\n", second);
    // Named in the future by a clock that ran ahead.
    keepTheOldWay(folders.storeFolder(), source, "ahead\r\n",
                  QDateTime::currentDateTimeUtc().addYears(5));

    BackupStore store(folders.storeFolder(), 3);
    std::vector<BackupCopy> copies = store.copies();
    QCOMPARE(copies.size(), std::size_t(3));
    QCOMPARE(bytesOfAll(store), (QList<QByteArray>{"ahead\r\n", "second\r\n", "first\r\n"}));
    QCOMPARE(copies[1].source, source);
    QCOMPARE(copies[1].made, second);
    QCOMPARE(copies[1].size, qint64(8));

    writeFile(path, "now\r\n");
    const auto never = [](const QString&, const QString&) { return false; };
    QCOMPARE(restoreCopy(store, copies[1], never).failure, std::nullopt);
    QCOMPARE(readAll(path), QByteArray("second\r\n"));
    // The copy of "now" kept first is the newest; the oldest went, .json too.
    QCOMPARE(bytesOfAll(store), (QList<QByteArray>{"now\r\n", "ahead\r\n", "second\r\n"}));
    QCOMPARE(filesEnding(store, QStringLiteral(".json")).size(), 2);
}

// A copy whose source is recorded nowhere any more (a side file removed or
// damaged by hand) is left out and counted, never a crash; a copy of the
// earlier version whose .json is damaged takes its source from another copy
// of the same file; the next copy of the file records its source again.
void TestBackupStore::copiesWithoutARecordOfTheirSourceAreCounted()
{
    Folders folders;
    BackupStore store(folders.storeFolder());
    const QString path = folders.keptThenChanged(store, "one\r\n", "two\r\n");
    QCOMPARE(store.keep(path), std::nullopt);
    const QString other = folders.file(QStringLiteral("b.cfg"));
    keepTheOldWay(folders.storeFolder(), QFileInfo(other).absoluteFilePath(), "good\r\n",
                  QDateTime::currentDateTimeUtc().addDays(-2));
    keepTheOldWay(folders.storeFolder(), QFileInfo(other).absoluteFilePath(), "damaged\r\n",
                  QDateTime::currentDateTimeUtc().addDays(-1), "{\"source\": 12");
    QCOMPARE(store.list().unlisted, 0);
    QCOMPARE(sourcesOf(store.copies()),
             (QStringList{QStringLiteral("a.cfg"), QStringLiteral("a.cfg"), QStringLiteral("b.cfg"),
                          QStringLiteral("b.cfg")}));

    const QStringList records = filesEnding(store, QStringLiteral(".source"));
    QCOMPARE(records.size(), 1);
    const QString record = QDir(store.folder()).filePath(records.front());
    for (const QByteArray& damage :
         {QByteArray("\xff\xfe not a path"), QByteArray("/elsewhere.cfg"), QByteArray()}) {
        writeFile(record, damage);
        const CopyList listed = store.list();
        QCOMPARE(listed.unlisted, 2);
        QCOMPARE(sourcesOf(listed.copies),
                 (QStringList{QStringLiteral("b.cfg"), QStringLiteral("b.cfg")}));
    }
    QVERIFY(QFile::remove(record));
    QCOMPARE(store.list().unlisted, 2);

    writeFile(path, "three\r\n");
    QCOMPARE(store.keep(path), std::nullopt);
    QCOMPARE(store.list().unlisted, 0);
    QCOMPARE(store.copies().size(), std::size_t(5));
}

// Copies are numbered in the order they are made: a copy named in the future
// by a clock that was set back since is not the newest, and is the first
// to go.
void TestBackupStore::theNewestCopiesSurviveAClockThatWentBack()
{
    Folders folders;
    BackupStore store(folders.storeFolder(), 2);
    const QString path = folders.keptThenChanged(store, "ahead\r\n", "second\r\n");
    // The first copy's name as a clock a year ahead gave it.
    const QString name = filesEnding(store, QStringLiteral(".copy")).front();
    const QString year = name.mid(17, 4);
    const QString ahead = name.left(17) + QString::number(year.toInt() + 1) + name.mid(21);
    QVERIFY(QDir(store.folder()).rename(name, ahead));
    QCOMPARE(store.keep(path), std::nullopt);
    QCOMPARE(bytesOfAll(store), (QList<QByteArray>{"second\r\n", "ahead\r\n"}));
    writeFile(path, "third\r\n");
    QCOMPARE(store.keep(path), std::nullopt);
    QCOMPARE(bytesOfAll(store), (QList<QByteArray>{"third\r\n", "second\r\n"}));
}

// On a file system that is really full, no copy is kept, none of 0 bytes is
// listed, and the player is asked; with room again, copies go in. The store
// here is on a file system of its own, apart from the file's.
void TestBackupStore::aFullDiskKeepsNoCopyAndAsks()
{
    Folders folders;
    const bindsmith::testing::SmallDisk disk(256 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    BackupStore store(QDir(disk.path()).filePath(QStringLiteral("store")));
    const QString path = folders.file(QStringLiteral("a.cfg"));
    writeFile(path, QByteArray(20 * 1024, 'a'));
    QCOMPARE(store.keep(path), std::nullopt);

    QVERIFY(disk.fill());
    writeFile(path, QByteArray(20 * 1024, 'b'));
    const std::optional<QString> reason = store.keep(path);
    QVERIFY(reason.has_value());
    QCOMPARE(*reason, QStringLiteral("not all of it could be written; the disk may be full"));
    QCOMPARE(bytesOfAll(store), QList<QByteArray>{QByteArray(20 * 1024, 'a')});
    QCOMPARE(filesEnding(store, QStringLiteral(".partial")), QStringList());
    int asked = 0;
    QVERIFY(!keepCopyOrAsk(store, path, [&asked](const QString&, const QString&) {
        ++asked;
        return false;
    }));
    QCOMPARE(asked, 1);

    disk.empty();
    QCOMPARE(store.keep(path), std::nullopt);
    QCOMPARE(bytesOfAll(store).front(), QByteArray(20 * 1024, 'b'));
}

void TestBackupStore::theStartOfALargeCopy()
{
    Folders folders;
    BackupStore store(folders.storeFolder());
    const QString path = folders.file(QStringLiteral("a.cfg"));
    writeFile(path, "0123456789");
    QCOMPARE(store.keep(path), std::nullopt);
    const BackupCopy copy = store.copies().front();
    const CopyStart cut = store.startOf(copy, 4);
    QCOMPARE(cut.bytes, QByteArray("0123"));
    QVERIFY(cut.cut);
    QCOMPARE(cut.failure, std::nullopt);
    const CopyStart whole = store.startOf(copy, 10);
    QCOMPARE(whole.bytes, QByteArray("0123456789"));
    QVERIFY(!whole.cut);
    QVERIFY(QFile::remove(QDir(store.folder()).filePath(copy.id + QStringLiteral(".copy"))));
    QCOMPARE(store.startOf(copy, 4).failure, std::optional(FileFailure::CannotOpen));
}

void TestBackupStore::listenersHearOfEachCopyKept()
{
    Folders folders;
    BackupStore store(folders.storeFolder());
    int told = 0;
    const int listener = store.addListener([&told] { ++told; });
    const QString path = folders.keptThenChanged(store, "one", "two");
    QCOMPARE(told, 1);
    QCOMPARE(store.keep(path), std::nullopt);
    QCOMPARE(store.keep(path), std::nullopt); // the same bytes: no copy
    QCOMPARE(told, 2);
    store.removeListener(listener);
    writeFile(path, "three");
    QCOMPARE(store.keep(path), std::nullopt);
    QCOMPARE(told, 2);
}

// A copy kept on a thread of its own while the file's new bytes are written:
// when the write waits for it, the copy is in place, whole, as the next run
// of the program would find it; the listeners hear of it on the thread that
// waited; the oldest copies go after that.
void TestBackupStore::aCopyKeptAsideIsOnTheDiskBeforeTheFileIsReplaced()
{
    Folders folders;
    constexpr int kCopies = 2;
    BackupStore store(folders.storeFolder(), kCopies);
    const QString path = folders.file(QStringLiteral("a.cfg"));
    QList<QThread*> toldOn;
    store.addListener([&toldOn] { toldOn.append(QThread::currentThread()); });
    for (int round = 0; round < kCopies + 2; ++round) {
        const QByteArray old = "round " + QByteArray::number(round) + "\r\n";
        writeFile(path, old);
        PendingCopy copy = store.keepAside(path);
        QByteArray newestAtTheReplace;
        const auto copyKept = [&] {
            if (copy.wait())
                return false;
            const BackupStore later(folders.storeFolder(), kCopies);
            newestAtTheReplace = later.bytesOf(later.copies().front()).bytes;
            return true;
        };
        QCOMPARE(writeConfigFile(path, "replaced\r\n", writeBytes, copyKept), std::nullopt);
        QCOMPARE(newestAtTheReplace, old);
        QCOMPARE(readAll(path), QByteArray("replaced\r\n"));
    }
    QCOMPARE(toldOn, QList<QThread*>(kCopies + 2, QThread::currentThread()));
    QCOMPARE(bytesOfAll(store), (QList<QByteArray>{"round 3\r\n", "round 2\r\n"}));

    // No copy: the gate says why, and the file stays.
    writeFile(store.folder() + QStringLiteral("/../store-file"), "");
    BackupStore nowhere(folders.file(QStringLiteral("store-file")));
    PendingCopy none = nowhere.keepAside(path);
    QVERIFY(none.wait().has_value());
    QCOMPARE(writeConfigFile(path, "again\r\n", writeBytes, [&none] { return !none.wait(); }),
             std::optional(FileFailure::CannotCreate));
    QCOMPARE(readAll(path), QByteArray("replaced\r\n"));
}

void TestBackupStore::aCopyKeptAsideNeverChangesWithTheFile_data()
{
    QTest::addColumn<bool>("replaced");  // whether the file is replaced after its copy
    QTest::addColumn<bool>("otherName"); // whether the file has a second name beside
    QTest::newRow("replaced") << true << false;
    QTest::newRow("not replaced after all") << false << false;
    QTest::newRow("of two names, replaced") << true << true;
    QTest::newRow("of two names, not replaced") << false << true;
}

// A copy kept while the file is replaced holds the bytes the file held then,
// whatever is later written into the file, or into the old file through
// another of its names, in place, as the game writes its config.cfg: whether
// the replace went ahead or not.
void TestBackupStore::aCopyKeptAsideNeverChangesWithTheFile()
{
    QFETCH(bool, replaced);
    QFETCH(bool, otherName);
    Folders folders;
    BackupStore store(folders.storeFolder());
    const QString path = folders.file(QStringLiteral("a.cfg"));
    const QString other = folders.file(QStringLiteral("other name.cfg"));
    writeFile(path, "old\r\n");
    if (otherName) {
        std::error_code refused;
        std::filesystem::create_hard_link(path.toStdWString(), other.toStdWString(), refused);
        if (refused)
            QSKIP("this file system gives a file no second name");
    }
#ifdef Q_OS_UNIX
    struct stat old {};
    QCOMPARE(::stat(QFile::encodeName(path).constData(), &old), 0);
#endif
    {
        PendingCopy copy = store.keepAside(path);
        const auto copyKept = [&] { return !copy.wait() && replaced; };
        QCOMPARE(writeConfigFile(path, "new\r\n", writeBytes, copyKept),
                 replaced ? std::nullopt : std::optional(FileFailure::CannotCreate));
    }
    QCOMPARE(readAll(path), replaced ? QByteArray("new\r\n") : QByteArray("old\r\n"));
#ifdef Q_OS_LINUX
    if (replaced && !otherName) {
        // Nothing written twice: the copy is the old file itself.
        struct stat copy {};
        const QString copyPath
            = QDir(store.folder()).filePath(store.copies().front().id + QStringLiteral(".copy"));
        QCOMPARE(::stat(QFile::encodeName(copyPath).constData(), &copy), 0);
        QCOMPARE(copy.st_ino, old.st_ino);
    }
#endif
    writeFile(path, "written into\r\n");
    if (otherName)
        writeFile(other, "written through the other name\r\n");
    QCOMPARE(bytesOfAll(store), QList<QByteArray>{"old\r\n"});
    QCOMPARE(filesEnding(store, QStringLiteral(".partial")), QStringList());
}

// A store on another disk than the file's gets the copy's bytes written, and
// says so when they do not fit; the file is then replaced only if the
// player goes on.
void TestBackupStore::aCopyKeptAsideOnAnotherDiskIsWritten()
{
    Folders folders;
    const bindsmith::testing::SmallDisk disk(256 * 1024);
    if (!disk.isMounted())
        QSKIP(qPrintable(disk.skipReason()));
    BackupStore store(QDir(disk.path()).filePath(QStringLiteral("store")));
    const QString path = folders.file(QStringLiteral("a.cfg"));
    const QByteArray first(20 * 1024, 'a');
    writeFile(path, first);
    {
        PendingCopy copy = store.keepAside(path);
        QCOMPARE(writeConfigFile(path, "b\r\n", writeBytes, [&copy] { return !copy.wait(); }),
                 std::nullopt);
    }
    writeFile(path, "written into\r\n");
    QCOMPARE(bytesOfAll(store), QList<QByteArray>{first});

    QVERIFY(disk.fill());
    writeFile(path, QByteArray(20 * 1024, 'c'));
    std::optional<QString> reason;
    {
        PendingCopy copy = store.keepAside(path);
        const auto copyKept = [&] {
            reason = copy.wait();
            return !reason;
        };
        QCOMPARE(writeConfigFile(path, "d\r\n", writeBytes, copyKept),
                 std::optional(FileFailure::CannotCreate));
    }
    QCOMPARE(reason,
             std::optional(QStringLiteral("not all of it could be written; the disk may be full")));
    QCOMPARE(readAll(path), QByteArray(20 * 1024, 'c'));
    QCOMPARE(bytesOfAll(store), QList<QByteArray>{first});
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
