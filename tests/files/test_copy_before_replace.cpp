// This program stands in for the C library's open() (see below); the checked
// form of open() that the C library's headers would otherwise define inline in
// its place is left out.
#undef _FORTIFY_SOURCE

// A copy of a file kept on a thread of its own while the file is replaced, as
// Save and the game-start file do it: whether the new bytes go through a
// temporary file or, in a folder that takes no new file, into the file itself,
// the copy holds the old bytes whole by the time they go; a copy that cannot
// be kept leaves the file as it was; another program's change meanwhile is
// seen; and the one who waits for the copy (and may ask the player) is asked
// once at most.
#include "backup_store.h"
#include "file_failure.h"
#include "file_fixtures.h"
#include "file_replace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <optional>

#ifdef Q_OS_UNIX
#include <atomic>
#include <condition_variable>
#include <cstdarg>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>
#endif

using namespace bindsmith;
using bindsmith::testing::readAll;

Q_DECLARE_METATYPE(std::optional<bindsmith::FileFailure>)

namespace {

// The argument that makes this program run one replace and report it, for a
// case that needs an ordinary user's permissions when the tests run as root.
constexpr char kReplaceAsChild[] = "--replace-as-child";

const QByteArray kOld("bind \"w\" \"+forward\"\r\n");
const QByteArray kNew("bind \"w\" \"+forward\"\r\nbind \"s\" \"+back\"\r\n");
const QByteArray kOtherProgramsBytes("// changed by another program\r\n");

// What the replace is told of the file as it was read.
enum class Look {
    Nothing,          // nothing: the file is replaced whatever it holds
    AsRead,           // the old bytes, which it still holds
    ChangedMeanwhile, // the old bytes; another program writes others meanwhile
};

// One case: the folder, the file, the store of copies and the other program.
struct Scenario {
    bool folderTakesNewFiles = true;
    bool fileExists = true;
    bool fileWritable = true;
    bool storeWorks = true; // false: the store's folder cannot be made
    Look look = Look::Nothing;
};

// What the replace came to, as the process that ran it saw it.
struct Report {
    std::optional<FileFailure> failure;
    int askedForTheCopy = 0; // calls of the replace's beforeReplacing
    // The copy read the file at the gate below: held until it was asked for,
    // or until the replace ended.
    bool copyWasHeld = false;
};

QString gameFolderIn(const QString& base) { return base + QStringLiteral("/cstrike"); }
QString fileIn(const QString& base) { return gameFolderIn(base) + QStringLiteral("/config.cfg"); }
QString storeIn(const QString& base) { return base + QStringLiteral("/backups"); }

#ifdef Q_OS_UNIX
// The user an ordinary process runs as when the tests run as root.
constexpr uid_t kNobody = 65534;
constexpr gid_t kNoGroup = 65534;
// The exit status of a child that could not become that user.
constexpr int kCannotDropRoot = 99;

// Holds another thread's opening of one file for reading until the test
// lets it go: the copy kept aside reads the file as late as it may, when the
// replace waits for it, as a busy machine may schedule it. Any earlier read
// would hide a replace that cuts the file before the copy is made.
std::atomic<bool> g_gateArmed{false};
struct ReadGate {
    std::mutex mutex;
    std::condition_variable letGo;
    std::string path;
    std::thread::id owner;
    bool open = false;
    bool reached = false;
};
ReadGate& readGate()
{
    static ReadGate gate;
    return gate;
}

void armReadGate(const QString& path)
{
    ReadGate& gate = readGate();
    const std::lock_guard lock(gate.mutex);
    gate.path = QFile::encodeName(path).toStdString();
    gate.owner = std::this_thread::get_id();
    gate.open = false;
    gate.reached = false;
    g_gateArmed = true;
}

void openReadGate()
{
    ReadGate& gate = readGate();
    {
        const std::lock_guard lock(gate.mutex);
        gate.open = true;
    }
    gate.letGo.notify_all();
}

// Whether another thread came to read the file since the gate was armed;
// the gate is taken away.
bool disarmReadGate()
{
    g_gateArmed = false;
    ReadGate& gate = readGate();
    const std::lock_guard lock(gate.mutex);
    return gate.reached;
}

void waitAtReadGate(const char* path)
{
    ReadGate& gate = readGate();
    std::unique_lock lock(gate.mutex);
    if (gate.owner == std::this_thread::get_id() || gate.path != path)
        return;
    gate.reached = true;
    gate.letGo.wait(lock, [&gate] { return gate.open; });
}
#else
void armReadGate(const QString&) {}
void openReadGate() {}
bool disarmReadGate() { return false; }
#endif

bool writeBytesTo(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Makes the case's folder and file in `base`, as the user who runs this,
// keeps a copy of the file aside and replaces it the way Save does: nothing
// when the case could not be made, else what the replace came to.
std::optional<Report> replaceWithACopyKeptAside(const QString& base, const Scenario& scenario,
                                                QString& whyNot)
{
    const QString folder = gameFolderIn(base);
    const QString path = fileIn(base);
    if (!QDir().mkdir(folder)) {
        whyNot = QStringLiteral("cannot make ") + folder;
        return std::nullopt;
    }
    if (scenario.fileExists && !writeBytesTo(path, kOld)) {
        whyNot = QStringLiteral("cannot write ") + path;
        return std::nullopt;
    }
    const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    if (scenario.fileExists && !scenario.fileWritable && !QFile::setPermissions(path, readable)) {
        whyNot = QStringLiteral("cannot make the file read-only");
        return std::nullopt;
    }
    if (!scenario.folderTakesNewFiles
        && !QFile::setPermissions(folder,
                                  readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther)) {
        whyNot = QStringLiteral("cannot make the folder read-only");
        return std::nullopt;
    }
    // A file where the store's folder should be: no copy can be kept.
    if (!scenario.storeWorks && !writeBytesTo(storeIn(base), "not a folder")) {
        whyNot = QStringLiteral("cannot write ") + storeIn(base);
        return std::nullopt;
    }

    Report report;
    BackupStore store(storeIn(base));
    armReadGate(path);
    // Kept as the callers keep it: with the bytes they read when they
    // replace only a file as read.
    PendingCopy copy
        = scenario.look == Look::Nothing ? store.keepAside(path) : store.keepAside(path, kOld);
    const auto copyKept = [&] {
        ++report.askedForTheCopy;
        openReadGate();
        const bool kept = !copy.wait();
        if (scenario.look == Look::ChangedMeanwhile)
            writeBytesTo(path, kOtherProgramsBytes);
        return kept;
    };
    const FileAsRead asRead{scenario.fileExists, kOld};
    report.failure = scenario.look == Look::Nothing
                         ? replaceFile(path, kNew, writeBytes, copyKept)
                         : replaceFile(path, kNew, writeBytes, asRead, copyKept);
    // Not asked for (nothing could be written), the copy is made now.
    openReadGate();
    copy.wait();
    report.copyWasHeld = disarmReadGate();
    return report;
}

// The case as the arguments after kReplaceAsChild give it, and back.
#ifdef Q_OS_UNIX
QStringList argumentsOf(const QString& base, const Scenario& scenario)
{
    const auto flag = [](bool on) { return QString::number(on ? 1 : 0); };
    return {QString::fromLatin1(kReplaceAsChild),
            base,
            flag(scenario.folderTakesNewFiles),
            flag(scenario.fileExists),
            flag(scenario.fileWritable),
            flag(scenario.storeWorks),
            QString::number(static_cast<int>(scenario.look))};
}

#endif

Scenario scenarioOf(const QStringList& arguments)
{
    const auto flag = [&arguments](int at) { return arguments.at(at) == QLatin1String("1"); };
    return {flag(3), flag(4), flag(5), flag(6), static_cast<Look>(arguments.at(7).toInt())};
}

// The report as one line of the child's output, and back.
QByteArray lineOf(const Report& report)
{
    return QByteArray::number(report.failure ? static_cast<int>(*report.failure) : -1) + ' '
           + QByteArray::number(report.askedForTheCopy) + ' '
           + QByteArray::number(report.copyWasHeld ? 1 : 0) + '\n';
}

#ifdef Q_OS_UNIX
std::optional<Report> reportOf(const QByteArray& line)
{
    const QList<QByteArray> fields = line.trimmed().split(' ');
    if (fields.size() != 3)
        return std::nullopt;
    Report report;
    if (const int failure = fields.at(0).toInt(); failure >= 0)
        report.failure = static_cast<FileFailure>(failure);
    report.askedForTheCopy = fields.at(1).toInt();
    report.copyWasHeld = fields.at(2) == "1";
    return report;
}
#endif

} // namespace

Q_DECLARE_METATYPE(Look)

#ifdef Q_OS_UNIX
// Stands in for the C library's open() in this program, to hold the copy's
// reading of the file at the gate above; the system's open still runs.
extern "C" int open(const char* path, int flags, ...)
{
    mode_t mode = 0;
    if ((flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE) {
        va_list arguments;
        va_start(arguments, flags);
        mode = va_arg(arguments, mode_t);
        va_end(arguments);
    }
    if (g_gateArmed && (flags & O_ACCMODE) == O_RDONLY)
        waitAtReadGate(path);
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}
#endif

class TestCopyBeforeReplace final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void theCopyHoldsTheOldBytesBeforeTheyGo_data();
    void theCopyHoldsTheOldBytesBeforeTheyGo();
};

void TestCopyBeforeReplace::theCopyHoldsTheOldBytesBeforeTheyGo_data()
{
    QTest::addColumn<bool>("folderTakesNewFiles");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("fileWritable");
    QTest::addColumn<bool>("storeWorks");
    QTest::addColumn<Look>("look");
    QTest::addColumn<std::optional<FileFailure>>("failure");
    QTest::addColumn<int>("askedForTheCopy");
    QTest::addColumn<QByteArray>("fileAfter");

    const std::optional<FileFailure> none;
    const std::optional cannotCreate(FileFailure::CannotCreate);
    const std::optional changedMeanwhile(FileFailure::ChangedMeanwhile);
    const Look nothing = Look::Nothing;
    const Look asRead = Look::AsRead;
    const Look changed = Look::ChangedMeanwhile;
    for (const bool folderTakesNewFiles : {true, false}) {
        const char* const way = folderTakesNewFiles ? "through a temporary file" : "in place";
        const auto row = [way](const char* what) -> QTestData& {
            return QTest::newRow(
                qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(way), QLatin1String(what))));
        };
        row("copy kept") << folderTakesNewFiles << true << true << true << nothing << none << 1
                         << kNew;
        row("no copy") << folderTakesNewFiles << true << true << false << nothing << cannotCreate
                       << 1 << kOld;
        row("as read") << folderTakesNewFiles << true << true << true << asRead << none << 1
                       << kNew;
        row("changed meanwhile") << folderTakesNewFiles << true << true << true << changed
                                 << changedMeanwhile << 1 << kOtherProgramsBytes;
    }
    QTest::newRow("new file through a temporary file")
        << true << false << true << true << nothing << none << 1 << kNew;
    // Nothing can be written there: nobody is asked about a copy.
    QTest::newRow("new file in a folder that takes none")
        << false << false << true << true << nothing << cannotCreate << 0 << QByteArray();
    QTest::newRow("read-only file in a folder that takes none")
        << false << true << false << true << nothing << cannotCreate << 0 << kOld;
}

void TestCopyBeforeReplace::theCopyHoldsTheOldBytesBeforeTheyGo()
{
    QFETCH(bool, folderTakesNewFiles);
    QFETCH(bool, fileExists);
    QFETCH(bool, fileWritable);
    QFETCH(bool, storeWorks);
    QFETCH(Look, look);
    QFETCH(std::optional<FileFailure>, failure);
    QFETCH(int, askedForTheCopy);
    QFETCH(QByteArray, fileAfter);
    const Scenario scenario{folderTakesNewFiles, fileExists, fileWritable, storeWorks, look};

    QTemporaryDir base;
    QVERIFY(base.isValid());
    std::optional<Report> report;
#ifdef Q_OS_UNIX
    if (::geteuid() == 0) {
        // Root is refused by no folder: the case runs in a child of this
        // program as an ordinary user, in a folder of that user's, from a copy
        // of this program there (the build may lie where only root enters).
        QVERIFY(::chown(QFile::encodeName(base.path()).constData(), kNobody, kNoGroup) == 0);
        const QString program = base.filePath(QStringLiteral("replacer"));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                   | QFile::ExeOther));
        QProcess child;
        child.setWorkingDirectory(base.path());
        child.setChildProcessModifier([] {
            if (::setgroups(0, nullptr) != 0 || ::setresgid(kNoGroup, kNoGroup, kNoGroup) != 0
                || ::setresuid(kNobody, kNobody, kNobody) != 0)
                ::_exit(kCannotDropRoot);
        });
        child.start(program, argumentsOf(base.path(), scenario));
        QVERIFY2(child.waitForFinished(30'000), qPrintable(child.errorString()));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        if (child.exitCode() == kCannotDropRoot)
            QSKIP("this system lets root become no ordinary user");
        QVERIFY2(child.exitCode() == 0, child.readAllStandardError().constData());
        report = reportOf(child.readAllStandardOutput());
        QVERIFY2(report, "the child reported nothing");
    }
#else
    if (!folderTakesNewFiles)
        QSKIP("the toolkit writes a file in place only on Unix");
#endif
    if (!report) {
        QString whyNot;
        report = replaceWithACopyKeptAside(base.path(), scenario, whyNot);
        QVERIFY2(report, qPrintable(whyNot));
    }
    const QString folder = gameFolderIn(base.path());
    // For the clean-up.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QCOMPARE(report->failure, failure);
    QCOMPARE(report->askedForTheCopy, askedForTheCopy);
#ifdef Q_OS_UNIX
    // Else the copy may have read the file before the replace touched it,
    // and what follows would show nothing.
    QCOMPARE(report->copyWasHeld, fileExists);
#endif
    const QString path = fileIn(base.path());
    if (fileExists || !failure)
        QCOMPARE(readAll(path), fileAfter);
    else
        QVERIFY(!QFileInfo::exists(path));
    // No temporary file is left beside it.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             fileExists || !failure ? QStringList{QFileInfo(path).fileName()} : QStringList());

    // The one copy kept holds the old bytes, whatever the replace came to.
    if (storeWorks) {
        const BackupStore store(storeIn(base.path()));
        const std::vector<BackupCopy> copies = store.copies();
        QCOMPARE(copies.size(), std::size_t{fileExists ? 1U : 0U});
        if (fileExists)
            QCOMPARE(store.bytesOf(copies.front()).bytes, kOld);
    }
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 8 && arguments.at(1) == QLatin1String(kReplaceAsChild)) {
        QString whyNot;
        const std::optional<Report> report
            = replaceWithACopyKeptAside(arguments.at(2), scenarioOf(arguments), whyNot);
        if (!report) {
            std::fputs(qPrintable(whyNot + u'\n'), stderr);
            return 1;
        }
        std::fputs(lineOf(*report).constData(), stdout);
        return 0;
    }
    TestCopyBeforeReplace test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_copy_before_replace.moc"
