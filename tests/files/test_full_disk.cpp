// Every writer of the file layer on a full disk: the old file stays whole and
// the failure says the disk is full. Once on a real full file system (a small
// tmpfs, where the test may mount one) and once through the writer that fails
// as writing onto one does.
#include "access_code_fixtures.h"
#include "backup_store.h"
#include "config_file.h"
#include "file_fixtures.h"
#include "file_replace.h"
#include "small_disk.h"
#include "startup_config.h"
#include "startup_lines.h"
#include "vip_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

using namespace bindsmith;
using bindsmith::testing::readAll;
using bindsmith::testing::SmallDisk;
using bindsmith::testing::writeFile;

namespace {

using Outcome = StartupConfig::Change::Outcome;

const QByteArray kScript = QByteArrayLiteral("bindsmith.cfg");
// Larger than the toolkit's write buffer, so that also a write that fails at
// once (not only at the flush) is met.
const QByteArray kLargeScript(100'000, 'x');
const QByteArray kSmallScript = QByteArrayLiteral("bind \"w\" \"+forward\"\r\n");

std::string_view viewOf(const QByteArray& bytes)
{
    return {bytes.constData(), std::size_t(bytes.size())};
}

// A writer and the folder it writes into: the full disk's folder and the
// file system's own writer, or any folder and the writer that fails as a
// full disk does.
struct Disk {
    QString folder;
    ByteWriter writer;
};

// What one writer of the program does with the file at the path: the bytes
// it means to write, and how it answers.
using Writing = std::function<std::optional<FileFailure>(const QString& path, const Disk& disk)>;

std::optional<FileFailure> tickOrUntick(const QString& path, const Disk& disk, bool tick)
{
    // The copies live outside the full disk: only the file itself fails.
    static QTemporaryDir copies;
    BackupStore backups(copies.filePath(QStringLiteral("backups")));
    StartupConfig config(QFileInfo(path).absolutePath() + u'/', backups, disk.writer);
    const auto yes = [](const QString&, const QString&) { return true; };
    const StartupConfig::Change change
        = tick ? config.tick(kScript, yes) : config.untick(kScript, yes);
    return change.outcome == Outcome::Failed ? change.failure
                                             : std::optional<FileFailure>(FileFailure::CannotOpen);
}

} // namespace

class TestFullDisk final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writersKeepTheOldFile_data();
    void writersKeepTheOldFile();
    void vipSettingsKeepTheOldFile_data();
    void vipSettingsKeepTheOldFile();
};

void TestFullDisk::writersKeepTheOldFile_data()
{
    QTest::addColumn<bool>("realDisk");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("oldBytes");
    QTest::addColumn<Writing>("writing");

    const Writing replace = [](const QString& path, const Disk& disk) {
        return replaceFile(path, kSmallScript, disk.writer);
    };
    const Writing replaceLarge = [](const QString& path, const Disk& disk) {
        return replaceFile(path, kLargeScript, disk.writer);
    };
    const Writing save = [](const QString& path, const Disk& disk) {
        return writeConfigFile(path, kSmallScript, disk.writer);
    };
    const Writing tick
        = [](const QString& path, const Disk& disk) { return tickOrUntick(path, disk, true); };
    const Writing untick
        = [](const QString& path, const Disk& disk) { return tickOrUntick(path, disk, false); };
    const Writing restore = [](const QString& path, const Disk& disk) {
        static QTemporaryDir copies;
        BackupStore store(copies.filePath(QStringLiteral("restore")));
        // A copy of other bytes, to be put back over the file.
        if (store.keep(path, QByteArray(kSmallScript + kSmallScript)))
            return std::optional<FileFailure>(FileFailure::CannotOpen);
        const std::vector<BackupCopy> kept = store.copies();
        if (kept.empty())
            return std::optional<FileFailure>(FileFailure::CannotOpen);
        const auto yes = [](const QString&, const QString&) { return true; };
        return restoreCopy(store, kept.front(), yes, disk.writer).failure;
    };

    const QByteArray ticked = QByteArray("exec old.cfg\r\n")
                              + QByteArray::fromStdString(
                                  startupLinesToAdd("exec old.cfg\r\n", viewOf(kScript), false));
    for (const bool realDisk : {true, false}) {
        const char* const where = realDisk ? "real disk" : "simulated";
        const auto row = [&](const char* name, const char* file, const QByteArray& old,
                             const Writing& writing) {
            QTest::addRow("%s: %s", where, name) << realDisk << file << old << writing;
        };
        row("replace", "old.cfg", "the old script\r\n", replace);
        row("replace, more than the buffer", "old.cfg", "the old script\r\n", replaceLarge);
        row("save", "old.cfg", "the old script\r\n", save);
        row("tick", "userconfig.cfg", "exec old.cfg\r\n", tick);
        row("untick", "userconfig.cfg", ticked, untick);
        row("restore", "old.cfg", "the old script\r\n", restore);
    }
}

void TestFullDisk::writersKeepTheOldFile()
{
    QFETCH(bool, realDisk);
    QFETCH(QString, fileName);
    QFETCH(QByteArray, oldBytes);
    QFETCH(Writing, writing);

    SmallDisk small;
    QTemporaryDir ordinary;
    Disk disk;
    if (realDisk) {
        if (!small.isMounted())
            QSKIP(qPrintable(small.skipReason()));
        disk = {small.path(), writeBytes};
    } else {
        disk = {ordinary.path(), testing::writeOntoFullDisk};
    }
    const QString path = QDir(disk.folder).filePath(fileName);
    writeFile(path, oldBytes);
    if (realDisk)
        QVERIFY(small.fill());

    const std::optional<FileFailure> failure = writing(path, disk);

    QCOMPARE(readAll(path), oldBytes);
    const FileFailure expected = realDisk || testing::simulatedFullDiskSaysSo()
                                     ? FileFailure::NoSpace
                                     : FileFailure::WriteError;
    QCOMPARE(failure, expected);
    // Nothing of the attempt is left beside the file.
    QStringList left = QDir(disk.folder).entryList(QDir::Files | QDir::Hidden);
    left.removeAll(QStringLiteral(".filler"));
    QCOMPARE(left, QStringList{fileName});
    if (expected == FileFailure::NoSpace)
        QVERIFY(failureText(*failure, path).startsWith(u"There is no space left on the disk: "));
}

void TestFullDisk::vipSettingsKeepTheOldFile_data()
{
    QTest::addColumn<QByteArray>("oldBytes");
    QTest::newRow("a reveal word") << QByteArray("[vip]\nrevealWord=open\n");
    QTest::newRow("empty") << QByteArray();
}

void TestFullDisk::vipSettingsKeepTheOldFile()
{
    QFETCH(QByteArray, oldBytes);
    SmallDisk small;
    if (!small.isMounted())
        QSKIP(qPrintable(small.skipReason()));
    const QString path = small.filePath(QStringLiteral("vip.ini"));
    writeFile(path, oldBytes);
    QVERIFY(small.fill());

    VipSettings settings(path, testing::leastCostScheme());
    const VipSettings::ChangeResult result
        = settings.changeRequest(QStringLiteral("quintor"), QStringLiteral("new code")).run();

    QCOMPARE(result.change, VipSettings::Change::NotStored);
    QCOMPARE(result.failure, FileFailure::NoSpace);
    QCOMPARE(readAll(path), oldBytes);
}

QTEST_GUILESS_MAIN(TestFullDisk)
#include "test_full_disk.moc"
