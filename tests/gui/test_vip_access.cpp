// The VIP area's access code through the windows: the code box's check runs
// off the window's thread and only its newest answer counts, Change reports
// what the settings file really holds and upgrades the older hash, and a pipe
// where the settings or Steam's library list should be does not hold the
// start of the program.
#include "file_fixtures.h"
#include "gui_fixture.h"
#include "program.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#ifdef Q_OS_UNIX
#include "pipe_rescue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace bindsmith;
using bindsmith::testing::GuiFixture;

namespace {

const QString kChanged = QStringLiteral("The VIP access password has been changed.");

// The settings of older versions for the built-in code "quintor": a salt and
// SHA-256 over the salt and the code, in hex.
const QByteArray kOlderSettings
    = "[vip]\n"
      "accessCodeSalt=a8e54994f7af42e295cab0d6eb6f3867\n"
      "accessCodeHash=eec2dea1dd5dbd794ea21f01c8026c6ccf0a5b8b694ac0dc91"
      "813ef91302040c\n";

} // namespace

class TestVipAccess final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void unlocksWithTheNewestAnswer_data();
    void unlocksWithTheNewestAnswer();
    void closesWhileACheckRuns();
    void olderSettingsWorkAndChangeUpgradesThem();
    void changeReportsWhatTheFileHolds_data();
    void changeReportsWhatTheFileHolds();
    void startsWithPipesForSettingsAndLibraryLists();

private:
    // Builds the windows and types the reveal word, so the code box shows.
    static void buildRevealed(GuiFixture& fixture);
    // Types the old and new code into the password changer and presses
    // Change.
    static void change(GuiFixture& fixture, const QString& oldCode, const QString& newCode);
};

void TestVipAccess::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void TestVipAccess::buildRevealed(GuiFixture& fixture)
{
    fixture.build();
    QTest::keyClicks(fixture.find<QLineEdit>(QStringLiteral("Edit1")), QStringLiteral("pyxle"));
    QVERIFY(!fixture.find<QLineEdit>(QStringLiteral("MaskEdit1"))->isHidden());
}

void TestVipAccess::change(GuiFixture& fixture, const QString& oldCode, const QString& newCode)
{
    const TForm5& changer = fixture.windows->form5();
    QTest::keyClicks(GuiFixture::findIn<QLineEdit>(changer, QStringLiteral("MaskEdit9")), oldCode);
    QTest::keyClicks(GuiFixture::findIn<QLineEdit>(changer, QStringLiteral("MaskEdit10")), newCode);
    QTest::mouseClick(GuiFixture::findIn<QPushButton>(changer, QStringLiteral("Button1")),
                      Qt::LeftButton);
    QTRY_VERIFY(!changer.isChanging());
}

void TestVipAccess::unlocksWithTheNewestAnswer_data()
{
    // The code box's text is first pasted in one change, which starts a
    // check at once; then more is typed before any answer can come.
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("unlocked");

    QTest::newRow("the code pasted") << "quintor"
                                     << "" << true;
    QTest::newRow("the code typed") << ""
                                    << "quintor" << true;
    QTest::newRow("a wrong code") << ""
                                  << "quintox" << false;
    QTest::newRow("the code typed over before its answer") << "quintor"
                                                           << "x" << false;
    QTest::newRow("a wrong code mended before its answer") << "quintorx"
                                                           << "\b" << true;
    QTest::newRow("the code in capitals") << "QUINTOR"
                                          << "" << false;
}

void TestVipAccess::unlocksWithTheNewestAnswer()
{
    QFETCH(QString, pasted);
    QFETCH(QString, typed);
    QFETCH(bool, unlocked);
    GuiFixture fixture;
    buildRevealed(fixture);
    auto* code = fixture.find<QLineEdit>(QStringLiteral("MaskEdit1"));
    auto* button = fixture.find<QPushButton>(QStringLiteral("Button4"));

    if (!pasted.isEmpty())
        code->setText(pasted);
    QTest::keyClicks(code, typed);
    // Nothing is decided while typing: the answer comes through the event
    // loop, and the window tells when it has.
    QVERIFY(fixture.mainWindow().isCheckingVipCode());
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY(!fixture.mainWindow().isCheckingVipCode());

    QCOMPARE(button->isEnabled(), unlocked);
    QCOMPARE(code->isHidden(), unlocked);
    QCOMPARE(code->text(),
             pasted.left(pasted.size() - typed.count(u'\b')) + QString(typed).remove(u'\b'));
}

void TestVipAccess::closesWhileACheckRuns()
{
    // The window goes while the check of its code box runs: the check ends
    // with it, and its answer never reaches a window that is gone (the
    // sanitizers catch any use of one).
    GuiFixture fixture;
    buildRevealed(fixture);
    fixture.find<QLineEdit>(QStringLiteral("MaskEdit1"))->setText(QStringLiteral("quintor"));
    QVERIFY(fixture.mainWindow().isCheckingVipCode());
    fixture.reset();
    QTest::qWait(200);
    QVERIFY(!fixture.windows);
}

void TestVipAccess::olderSettingsWorkAndChangeUpgradesThem()
{
    GuiFixture fixture;
    const QString settings = fixture.path(QStringLiteral("vip.ini"));
    testing::writeFile(settings, kOlderSettings);
    buildRevealed(fixture);
    QTest::keyClicks(fixture.find<QLineEdit>(QStringLiteral("MaskEdit1")),
                     QStringLiteral("quintor"));
    QTRY_VERIFY(fixture.find<QPushButton>(QStringLiteral("Button4"))->isEnabled());

    change(fixture, QStringLiteral("quintor"), QStringLiteral("hunter2"));
    QCOMPARE(fixture.prompts.messages, QStringList{kChanged});
    const QByteArray stored = testing::readAll(settings);
    QVERIFY(stored.contains("accessCodeArgon2id=\"$argon2id$"));
    QVERIFY(!stored.contains("accessCodeSalt"));
    QVERIFY(!stored.contains("accessCodeHash"));
    const VipSettings nextRun(settings, fixture.accessCodeScheme);
    QVERIFY(nextRun.isAccessCode(QStringLiteral("hunter2")));
    QVERIFY(!nextRun.isAccessCode(QStringLiteral("quintor")));
}

void TestVipAccess::changeReportsWhatTheFileHolds_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<bool>("changed");

    // A line QSettings cannot parse marks every later read of the file with
    // a format error; the change still goes in, and says so.
    QTest::newRow("a line the settings reader cannot parse") << QByteArray("just text\n") << true;
    // The code's key again in a section the settings reader also takes as
    // [vip]: rewriting the plain line alone would leave the old code in force
    // for the next start.
    const QByteArray code
        = "accessCodeArgon2id=\"" + GuiFixture().accessCodeScheme.builtIn.argon2id() + "\"\n";
    QTest::newRow("an escaped section after [vip]")
        << "[vip]\n" + code + "[%76ip]\n" + code << false;
}

void TestVipAccess::changeReportsWhatTheFileHolds()
{
    QFETCH(QByteArray, before);
    QFETCH(bool, changed);
    GuiFixture fixture;
    const QString settings = fixture.path(QStringLiteral("vip.ini"));
    testing::writeFile(settings, before);
    fixture.build();

    change(fixture, QStringLiteral("quintor"), QStringLiteral("hunter2"));
    const QString refused = QStringLiteral("The settings file %1 holds lines this program cannot "
                                           "rewrite safely. The VIP access password has not been "
                                           "changed.")
                                .arg(settings);
    QCOMPARE(fixture.prompts.messages, QStringList{changed ? kChanged : refused});
    const QString inForce = changed ? QStringLiteral("hunter2") : QStringLiteral("quintor");
    QVERIFY(fixture.vipSettings->isAccessCode(inForce));
    QVERIFY(VipSettings(settings, fixture.accessCodeScheme).isAccessCode(inForce));
    if (changed)
        QVERIFY(testing::readAll(settings).startsWith(before));
    else
        QCOMPARE(testing::readAll(settings), before);
}

void TestVipAccess::startsWithPipesForSettingsAndLibraryLists()
{
#ifdef Q_OS_UNIX
    // The program as it starts, in a home folder whose settings file and
    // Steam library list are pipes that nothing writes into.
    GuiFixture fixture;
    const QByteArray oldHome = qgetenv("HOME");
    const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(fixture.path(QStringLiteral("home"))));
    qunsetenv("XDG_CONFIG_HOME");
    const QStringList pipes = {
        VipSettings::defaultFilePath(),
        fixture.path(QStringLiteral("home/.steam/steam/steamapps/libraryfolders.vdf")),
    };
    for (const QString& pipe : pipes) {
        QVERIFY(QDir().mkpath(QFileInfo(pipe).path()));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    }

    bool exposed = false;
    bool writerCame = false;
    {
        // Should start-up block on the pipes after all, writers come and go
        // on each of them, again and again, so the test fails instead of
        // hanging.
        testing::PipeRescue writer(
            [&pipes] {
                for (const QString& pipe : pipes)
                    testing::PipeRescue::writerComesAndGoes(pipe)();
            },
            testing::PipeRescue::Runs::Repeatedly);
        Program program;
        program.showMainWindow();
        exposed = QTest::qWaitForWindowExposed(&program.mainWindow());
        writerCame = writer.finish();
    }
    qputenv("HOME", oldHome);
    if (!oldConfig.isEmpty())
        qputenv("XDG_CONFIG_HOME", oldConfig);
    QVERIFY2(!writerCame, "start-up waited for a program to write into a pipe");
    QVERIFY(exposed);
#else
    QSKIP("pipes in the file system are a Unix thing");
#endif
}

QTEST_MAIN(TestVipAccess)
#include "test_vip_access.moc"
