// What a save leaves on the disk when the machine or the program stops right
// after it or in the middle of it: the folder is flushed once the new file is
// in place, and a save killed at any moment leaves the old file or the new
// one, whole.
#include "config_file.h"
#include "file_fixtures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

using namespace bindsmith;
using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;

namespace {

// The argument that makes this program save over a file again and again
// until it is killed.
constexpr char kKeepSaving[] = "--keep-saving";

// Two scripts of the editor's full size, each line telling which one it is,
// and of different lengths, so that any mix of the two shows.
QByteArray fullScript(char which)
{
    const qint64 size = kEditorCapacity - (which == 'a' ? 0 : 4096);
    const QByteArray line
        = "bind \"" + QByteArray(1, which) + "\" \"say " + QByteArray(50, which) + "\"\r\n";
    QByteArray script;
    script.reserve(size);
    while (script.size() + line.size() <= size)
        script += line;
    return script;
}

#ifdef Q_OS_UNIX
// Every folder flushed through fsync while a test watches, and whether the
// watched file held the expected bytes at that moment.
struct FolderSync {
    dev_t device;
    ino_t inode;
    bool fileInPlace;
};
std::mutex g_syncMutex;
std::vector<FolderSync> g_folderSyncs;
QString g_watchedFile;
QByteArray g_watchedBytes;
#endif

} // namespace

#ifdef Q_OS_UNIX
// Stands in for the C library's fsync in this program, to see which folders
// a save flushes; the file system's own fsync still runs.
extern "C" int fsync(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        const std::lock_guard lock(g_syncMutex);
        const bool inPlace = !g_watchedFile.isEmpty() && readAll(g_watchedFile) == g_watchedBytes;
        g_folderSyncs.push_back({status.st_dev, status.st_ino, inPlace});
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}
#endif

class TestSaveDurability final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void flushesTheFolderOnceTheFileIsInPlace_data();
    void flushesTheFolderOnceTheFileIsInPlace();
    void killedSavesLeaveOneWholeFile();
};

void TestSaveDurability::flushesTheFolderOnceTheFileIsInPlace_data()
{
    QTest::addColumn<bool>("existing");
    QTest::addColumn<bool>("throughLink");
    QTest::newRow("new file") << false << false;
    QTest::newRow("over an existing file") << true << false;
    QTest::newRow("through a link into another folder") << true << true;
}

void TestSaveDurability::flushesTheFolderOnceTheFileIsInPlace()
{
#ifdef Q_OS_UNIX
    QFETCH(bool, existing);
    QFETCH(bool, throughLink);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cstrike")));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("scripts")));
    const QString folder
        = dir.filePath(throughLink ? QStringLiteral("scripts") : QStringLiteral("cstrike"));
    const QString file = folder + QStringLiteral("/my.cfg");
    if (existing)
        writeFile(file, "old\r\n");
    const QString path = dir.filePath(QStringLiteral("cstrike/my.cfg"));
    if (throughLink)
        QVERIFY(QFile::link(file, path));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(folder).constData(), &status), 0);

    const QByteArray bytes("bind \"space\" \"+jump\"\r\n");
    {
        const std::lock_guard lock(g_syncMutex);
        g_folderSyncs.clear();
        g_watchedFile = file;
        g_watchedBytes = bytes;
    }
    const std::optional<FileFailure> failure = writeConfigFile(path, bytes);
    const std::lock_guard lock(g_syncMutex);
    g_watchedFile.clear();
    QCOMPARE(failure, std::nullopt);
    const auto synced = std::find_if(
        g_folderSyncs.cbegin(), g_folderSyncs.cend(), [&status](const FolderSync& sync) {
            return sync.device == status.st_dev && sync.inode == status.st_ino;
        });
    QVERIFY2(synced != g_folderSyncs.cend(), "the file's folder was never flushed");
    QVERIFY2(synced->fileInPlace, "the folder was flushed before the new file was in it");
#else
    QSKIP("folders are flushed through POSIX only");
#endif
}

void TestSaveDurability::killedSavesLeaveOneWholeFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("my.cfg"));
    const QByteArray first = fullScript('a');
    const QByteArray second = fullScript('b');
    writeFile(path, first);

    // A few dozen kills at random moments of the saving, within a bound on
    // the time the whole test takes.
    constexpr int kKills = 36;
    constexpr qint64 kTimeBudgetMs = 30'000;
    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    QElapsedTimer elapsed;
    elapsed.start();
    int kills = 0;
    qsizetype saves = 0;
    while (kills < kKills && elapsed.elapsed() < kTimeBudgetMs) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {QString::fromLatin1(kKeepSaving), path});
        QVERIFY2(child.waitForStarted(10'000), qPrintable(child.errorString()));
        // The child says when it starts saving; from then on every moment is
        // somewhere inside a save, as it saves without a pause.
        while (!child.canReadLine() && child.waitForReadyRead(10'000)) {
        }
        QCOMPARE(child.readLine(), QByteArray("saving\n"));
        QThread::usleep(random.bounded(100'000u));
        child.kill();
        QVERIFY(child.waitForFinished(10'000));
        saves += child.readAll().count("saved\n");
        ++kills;

        const QByteArray now = readAll(path);
        QVERIFY2(now == first || now == second,
                 qPrintable(QStringLiteral("after kill %1 (seed %2) the file holds %3 bytes "
                                           "of neither script")
                                .arg(kills)
                                .arg(seed)
                                .arg(now.size())));
    }
    QVERIFY2(kills >= 10, "too few kills within the time");
    QVERIFY2(saves > 0, "no save ever finished: the kills never met a file being replaced");
}

// The child: saves the two scripts over the file by turns until killed.
int keepSaving(const QString& path)
{
    const QByteArray scripts[] = {fullScript('b'), fullScript('a')};
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int turn = 0;; turn ^= 1) {
        if (writeConfigFile(path, scripts[turn]))
            return 1;
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QLatin1String(kKeepSaving))
        return keepSaving(arguments.at(2));
    TestSaveDurability test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_save_durability.moc"
