// File > Choose game folder… and the line that names the game folder in
// use: a game outside Steam taken by its top folder, kept for the next
// start; folders refused; a kept folder gone by the next start.
#include "file_failure.h"
#include "file_fixtures.h"
#include "gui_fixture.h"
#include "qt_prompts.h"
#include "save_folder.h"
#include "startup_lines.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;
using bindsmith::testing::readAll;
using bindsmith::testing::writeFile;

namespace {

const QString kChoose = QStringLiteral("Choose game folder…");
const QString kRunAtStart = QStringLiteral("Run at every game start");
const QString kNoGame = QStringLiteral("No game folder found: File > Choose game folder…");

// Whether the game folder's userconfig.cfg runs the script at every start.
bool runsAtStart(const QString& modFolder, const char* scriptFile)
{
    return readAll(modFolder + QStringLiteral("/userconfig.cfg"))
        .contains(QByteArray::fromStdString(startupExecLine(scriptFile)));
}

QString lineFor(const QString& folder)
{
    return QStringLiteral("Game folder: ") + QDir::toNativeSeparators(QDir::cleanPath(folder));
}

// The program with a home folder that holds no Steam at all, looking for
// the game there as it always does.
struct NoSteam : GuiFixture {
    NoSteam()
    {
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("home")));
        findGame = [home = path(QStringLiteral("home"))] { return gameSaveFolderIn(home); };
        start();
    }

    // A start of the program, with the settings of the runs before.
    void start()
    {
        reset();
        prompts.messages.clear();
        prompts.errors.clear();
        build();
        QTRY_VERIFY(windows->gameFolder.isSettled());
    }

    // A game installed by hand: a top folder with its cstrike and valve.
    QString installGame(const QString& top)
    {
        for (const char* mod : {"cstrike", "valve"}) {
            const QString modFolder = path(top) + u'/' + QString::fromLatin1(mod);
            if (!QDir().mkpath(modFolder))
                return {};
            writeFile(modFolder + QStringLiteral("/liblist.gam"), "game \"Counter-Strike\"\n");
        }
        return path(top);
    }

    QString line() const { return find<QLabel>(QStringLiteral("GameFolderLine"))->toolTip(); }

    void choose(const QString& chosen)
    {
        prompts.gameFolders.emplace_back(QDir::toNativeSeparators(chosen));
        QVERIFY(trigger(kChoose));
    }

    // Writes the standard script and saves it as name.cfg where Save writes.
    void saveScript(const QString& name)
    {
        mainWindow().standartt();
        find<QLineEdit>(QStringLiteral("Edit6"))->setText(name);
        QVERIFY(click(QStringLiteral("Button6")));
        QVERIFY(click(QStringLiteral("Button7")));
    }

    bool ticked() const { return menuAction(kRunAtStart)->isChecked(); }
};

} // namespace

class TestGameFolderChoice final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void gameOutsideSteamIsChosenAndKept();
    void emptyFolderIsRefusedAndGetsNothing();
    void unreadableFolderIsRefused();
    void awkwardFoldersAreTaken_data();
    void awkwardFoldersAreTaken();
    void readOnlyFolderIsTakenAndSaveSaysSo();
    void goneKeptFolderIsSaidOnceWithoutABox_data();
    void goneKeptFolderIsSaidOnceWithoutABox();
    void lineLeavesEveryControlInPlace();
    void realDialogChoosesAFolder();
};

// A player without Steam takes a game installed elsewhere by its top
// folder: Save and Run at every game start work in its cstrike, the window
// names it, and all of it holds after a restart.
void TestGameFolderChoice::gameOutsideSteamIsChosenAndKept()
{
    NoSteam program;
    QCOMPARE(program.line(), kNoGame);
    QVERIFY(!program.menuAction(kRunAtStart)->isChecked());

    const QString top = program.installGame(QStringLiteral("Games/Counter-Strike 1.6"));
    QVERIFY(!top.isEmpty());
    const QString cstrike = top + QStringLiteral("/cstrike");
    program.choose(top);
    QVERIFY2(program.prompts.errors.isEmpty(), qPrintable(program.prompts.errors.join(u'\n')));
    QCOMPARE(program.line(), lineFor(cstrike));

    program.saveScript(QStringLiteral("mine"));
    QVERIFY(program.prompts.errors.isEmpty());
    const QByteArray script = program.mainWindow().scriptBytes();
    QCOMPARE(readAll(cstrike + QStringLiteral("/mine.cfg")), script);
    QVERIFY(program.trigger(kRunAtStart));
    QVERIFY(program.ticked());
    QVERIFY(runsAtStart(cstrike, "mine.cfg"));
    // Nothing went into the top folder or the home folder.
    QVERIFY(!QFileInfo::exists(top + QStringLiteral("/mine.cfg")));
    QCOMPARE(QDir(program.path(QStringLiteral("home")))
                 .entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList());

    program.start();
    QCOMPARE(program.line(), lineFor(cstrike));
    program.find<QLineEdit>(QStringLiteral("Edit6"))->setText(QStringLiteral("mine"));
    QVERIFY(program.ticked());
    QCOMPARE(program.prompts.messages.size(), 0);
    program.saveScript(QStringLiteral("again"));
    QCOMPARE(readAll(cstrike + QStringLiteral("/again.cfg")), script);
}

void TestGameFolderChoice::emptyFolderIsRefusedAndGetsNothing()
{
    NoSteam program;
    const QString top = program.installGame(QStringLiteral("Half-Life"));
    program.choose(top);
    const QString inUse = program.line();
    const QString empty = program.path(QStringLiteral("Empty folder"));
    QVERIFY(QDir().mkpath(empty));

    program.choose(empty);
    QCOMPARE(program.prompts.errors.size(), 1);
    const QString error = program.prompts.errors.constFirst();
    QVERIFY2(error.contains(QDir::toNativeSeparators(empty)), qPrintable(error));
    QVERIFY2(error.contains(QStringLiteral("liblist.gam")), qPrintable(error));
    QCOMPARE(program.line(), inUse);

    program.saveScript(QStringLiteral("mine"));
    QVERIFY(QDir(empty).isEmpty());
    QVERIFY(QFileInfo(top + QStringLiteral("/cstrike/mine.cfg")).isFile());
    // Refused, so not kept either.
    program.start();
    QCOMPARE(program.line(), inUse);
}

void TestGameFolderChoice::unreadableFolderIsRefused()
{
    NoSteam program;
    const QString top = program.installGame(QStringLiteral("Half-Life"));
    QVERIFY(QFile::setPermissions(top, QFileDevice::WriteOwner));
    const bool readable = QFileInfo(top + QStringLiteral("/cstrike")).isDir();
    program.choose(top);
    QVERIFY(QFile::setPermissions(top, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                           | QFileDevice::ExeOwner));
    if (readable)
        QSKIP("this user reads every folder, whatever its permissions say");
    QCOMPARE(program.prompts.errors.size(), 1);
    QVERIFY(program.prompts.errors.constFirst().contains(QDir::toNativeSeparators(top)));
    QCOMPARE(program.line(), kNoGame);
}

void TestGameFolderChoice::awkwardFoldersAreTaken_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<bool>("gameRuns");
    QTest::newRow("blanks and Cyrillic") << "Мои игры/Counter Strike 1.6" << false << false;
    QTest::newRow("symbolic link to the game") << "real/Half-Life" << true << false;
    QTest::newRow("while the game runs") << "Half-Life" << false << true;
}

void TestGameFolderChoice::awkwardFoldersAreTaken()
{
    QFETCH(QString, top);
    QFETCH(bool, throughLink);
    QFETCH(bool, gameRuns);
    NoSteam program;
    program.gameRuns = gameRuns;
    QString chosen = program.installGame(top);
    if (throughLink) {
#ifdef Q_OS_WIN
        QSKIP("QFile::link makes a shortcut on Windows, no symbolic link");
#endif
        const QString link = program.path(QStringLiteral("Link to the game"));
        if (!QFile::link(chosen, link))
            QSKIP("this system makes no symbolic links here");
        chosen = link;
    }
    program.choose(chosen);
    QVERIFY(program.prompts.errors.isEmpty());
    const QString cstrike = chosen + QStringLiteral("/cstrike");
    QCOMPARE(program.line(), lineFor(cstrike));

    program.saveScript(QStringLiteral("mine"));
    QVERIFY(program.prompts.errors.isEmpty());
    QVERIFY(program.trigger(kRunAtStart));
    QVERIFY(program.ticked());
    QVERIFY(program.prompts.errors.isEmpty());
    QVERIFY(runsAtStart(cstrike, "mine.cfg"));

    program.start();
    QCOMPARE(program.line(), lineFor(cstrike));
}

// A folder the player may read but not write into is the game's all the
// same; Save says it cannot create the file, as for any such folder.
void TestGameFolderChoice::readOnlyFolderIsTakenAndSaveSaysSo()
{
    NoSteam program;
    const QString top = program.installGame(QStringLiteral("Half-Life"));
    const QString cstrike = top + QStringLiteral("/cstrike");
    program.choose(top);
    QVERIFY(QFile::setPermissions(cstrike, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // Whether the folder really refuses a new file, which permissions alone
    // do not say for every user and system.
    QFile probe(cstrike + QStringLiteral("/probe"));
    const bool writable = probe.open(QIODevice::WriteOnly);
    if (writable)
        probe.remove();
    if (!writable) {
        program.saveScript(QStringLiteral("mine"));
    }
    QVERIFY(QFile::setPermissions(cstrike, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                               | QFileDevice::ExeOwner));
    if (writable)
        QSKIP("this user writes into every folder, whatever its permissions say");
    QCOMPARE(program.line(), lineFor(cstrike));
    QCOMPARE(
        program.prompts.errors,
        QStringList(failureText(FileFailure::CannotCreate, program.windows->gameFolder.saveFolder()
                                                               + QStringLiteral("mine.cfg"))));
    QVERIFY(!QFileInfo::exists(cstrike + QStringLiteral("/mine.cfg")));
}

void TestGameFolderChoice::goneKeptFolderIsSaidOnceWithoutABox_data()
{
    QTest::addColumn<bool>("nowAFile");
    QTest::newRow("drive removed") << false;
    QTest::newRow("path names a file now") << true;
}

void TestGameFolderChoice::goneKeptFolderIsSaidOnceWithoutABox()
{
    QFETCH(bool, nowAFile);
    NoSteam program;
    const QString top = program.installGame(QStringLiteral("USB stick/Half-Life"));
    const QString cstrike = top + QStringLiteral("/cstrike");
    program.choose(top);
    QVERIFY(QDir(top).removeRecursively());
    if (nowAFile) {
        QVERIFY(QDir().mkpath(top));
        writeFile(cstrike, "not a folder");
    }

    program.start();
    // The search as before, which finds nothing in a home without Steam.
    const QString gone = QDir::toNativeSeparators(cstrike);
    QCOMPARE(program.line(),
             gone + QStringLiteral(", the game folder chosen before, is not there now. ")
                 + kNoGame);
    QVERIFY(program.prompts.messages.isEmpty());
    QVERIFY(program.prompts.errors.isEmpty());

    // Save writes where the search would have the game, not into the file.
    program.saveScript(QStringLiteral("mine"));
    QCOMPARE(program.prompts.errors.size(), 1);
    if (nowAFile)
        QCOMPARE(readAll(cstrike), QByteArray("not a folder"));

    // Said once: a folder chosen now takes its place.
    const QString other = program.installGame(QStringLiteral("Half-Life"));
    program.choose(other);
    QCOMPARE(program.line(), lineFor(other + QStringLiteral("/cstrike")));
}

void TestGameFolderChoice::lineLeavesEveryControlInPlace()
{
    NoSteam program;
    const auto* line = program.find<QLabel>(QStringLiteral("GameFolderLine"));
    const QWidget& client = *program.mainWindow().centralWidget();
    QCOMPARE(line->parentWidget(), &client);
    // In the room under the notebook, inside the window as it opens.
    const QRect notebook = program.find<QWidget>(QStringLiteral("tab"))->geometry();
    QVERIFY(line->geometry().top() > notebook.bottom());
    QVERIFY(client.rect().contains(line->geometry()));
    // A long path is cut to the line's width, whole in its tooltip and for
    // screen readers.
    const QString top = program.installGame(QStringLiteral("a very long folder name/").repeated(8)
                                            + QStringLiteral("Half-Life"));
    program.choose(top);
    QCOMPARE(program.line(), lineFor(top + QStringLiteral("/cstrike")));
    QCOMPARE(line->accessibleName(), program.line());
    QVERIFY(line->fontMetrics().horizontalAdvance(line->text()) <= line->width());
    QVERIFY(line->text().contains(QStringLiteral("cstrike")));
}

// The real dialog: the toolkit's own, titled, for folders only, opening in
// the folder in use; what it gives is taken.
void TestGameFolderChoice::realDialogChoosesAFolder()
{
    // The toolkit's own dialog, which the test answers as a player would; the
    // system's own (on Windows) takes no accept() from a program.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const auto systemDialogs
        = qScopeGuard([] { QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, false); });
    NoSteam program;
    const QString first = program.installGame(QStringLiteral("Half-Life"));
    program.choose(first);
    const QString second = program.installGame(QStringLiteral("Другая игра"));
    QtPrompts prompts;
    prompts.setWindow(&program.mainWindow());
    QString shownTitle;
    QString shownFolder;
    bool foldersOnly = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        shownTitle = dialog->windowTitle();
        shownFolder = dialog->directory().absolutePath();
        foldersOnly = dialog->fileMode() == QFileDialog::Directory
                      && dialog->testOption(QFileDialog::ShowDirsOnly);
        dialog->setDirectory(second);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const std::optional<QString> chosen
        = prompts.chooseGameFolder(program.windows->gameFolder.saveFolder());
    QCOMPARE(shownTitle, QStringLiteral("Choose game folder"));
    QCOMPARE(shownFolder, QDir(first + QStringLiteral("/cstrike")).absolutePath());
    QVERIFY(foldersOnly);
    QVERIFY(chosen);
    QCOMPARE(QDir::fromNativeSeparators(*chosen), second);
}

QTEST_MAIN(TestGameFolderChoice)
#include "test_game_folder_choice.moc"
