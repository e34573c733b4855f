// The hidden VIP area: the main window's reveal and unlock with the keys of
// the VIP settings file, and the password changer.
#include "gui_fixture.h"
#include "vip_settings.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;

namespace {

// What the player does in a row of the VIP table.
struct VipStep {
    // Each kind stands for a different way in: typing raises one text change per letter, pasting
    // raises a single one, and the last two kinds need no text.
    enum Kind {
        TypeName,  // types into the name box, letter by letter
        PasteName, // replaces the name box's text in one change
        TypeCode,  // types into the code box, letter by letter
        ClickVip,  // clicks the VIP button
        Standard,  // Options > Standart
    };
    Kind kind = TypeName;
    // Stays empty for ClickVip and Standard, which read nothing from it.
    QString text;
};

using VipSteps = QList<VipStep>;

// These helpers keep a table row readable as a sequence of actions, for example typeName("pyxle"),
// typeCode("quintor"), clickVip.
VipStep typeName(const char* text) { return {VipStep::TypeName, QString::fromUtf8(text)}; }
VipStep pasteName(const char* text) { return {VipStep::PasteName, QString::fromUtf8(text)}; }
VipStep typeCode(const char* text) { return {VipStep::TypeCode, QString::fromUtf8(text)}; }
const VipStep clickVip{VipStep::ClickVip, {}};
const VipStep standard{VipStep::Standard, {}};

// The password changer's control of that name, or null.
template <typename Widget>
Widget* changerControl(WindowSet& windows, const char* name)
{
    // The changer is form5 of the window set, so its "Button1" is looked up there and cannot be
    // mixed up with a control of the same name in the main window.
    return GuiFixture::findIn<Widget>(windows.form5(), QLatin1String(name));
}

} // namespace

// Lets a whole list of steps be stored in a test table column and fetched again with QFETCH. The
// macro has to stand at global scope, which is why it comes after the unnamed namespace.
Q_DECLARE_METATYPE(VipSteps)

class TestVip final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs initTestCase once, before everything else, while init and cleanup surround each
    // test function and, for the table tests, each row.
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once per row.
    void stateTable_data();
    void stateTable();
    void mainWindowUsesTheStoredKeys();
    void withoutSettingsNothingIsRevealed();

    void changerOutcomes_data();
    void changerOutcomes();
    void changerReportsAFileItCannotWrite();

private:
    // Worked out anew on each call, so the tests read and write whatever file the fixture
    // currently names.
    QString settingsPath() const { return m_set.path(m_set.vipSettingsFile); }
    void writeSettings(std::initializer_list<std::pair<const char*, const char*>> values) const;
    QLineEdit* edit(const char* name) const;
    QPushButton* vipButton() const;

    // One fixture serves all the cases. Its windows are rebuilt for each case, but its folder
    // stays, so files written by one case are still there for the next unless init removes them.
    GuiFixture m_set;
};

void TestVip::initTestCase()
{
    // Sends the standard writable locations to test folders, so a run leaves the user's own
    // settings alone.
    QStandardPaths::setTestModeEnabled(true);
    // A failure here makes Qt Test skip all the test functions, since none of them can work
    // without the folder.
    QVERIFY(m_set.folder.isValid());
}

void TestVip::init()
{
    // Every case starts from the built-in keys.
    QFile::remove(settingsPath());
    // The changer tests expect exactly one message, so those of an earlier row must be gone before
    // the next one starts.
    m_set.prompts.messages.clear();
    m_set.build();
    QVERIFY(m_set.showMainWindow());
}

// Also runs after a failed check, so a test that returns early does not leave its windows to the
// next case.
void TestVip::cleanup() { m_set.reset(); }

void TestVip::writeSettings(std::initializer_list<std::pair<const char*, const char*>> values) const
{
    // A local object on purpose: its destructor writes pending values to disk, so the file is
    // complete when this function returns.
    QSettings settings(settingsPath(), QSettings::IniFormat);
    for (const auto& [key, value] : values)
        settings.setValue(QLatin1String(key), QString::fromUtf8(value));
}

QLineEdit* TestVip::edit(const char* name) const
{
    return m_set.find<QLineEdit>(QLatin1String(name));
}

QPushButton* TestVip::vipButton() const
{
    return m_set.find<QPushButton>(QStringLiteral("Button4"));
}

void TestVip::stateTable_data()
{
    // The first column holds the input. The others describe the windows after the last step, not
    // after each one.
    QTest::addColumn<VipSteps>("steps");
    QTest::addColumn<bool>("codeBoxShown");
    QTest::addColumn<bool>("buttonShown");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("vipWindowShown");

    const QString none;
    QTest::newRow("start") << VipSteps{} << false << false << false << none << none << false;
    // The expected name is empty although "pyxle" was typed: the reveal also clears the name box.
    QTest::newRow("word typed letter by letter")
        << VipSteps{typeName("pyxle")} << true << true << false << none << none << false;
    QTest::newRow("word in capitals")
        << VipSteps{typeName("PYXLE")} << false << false << false << "PYXLE" << none << false;
    QTest::newRow("word with a capital")
        << VipSteps{typeName("Pyxle")} << false << false << false << "Pyxle" << none << false;
    QTest::newRow("blank before the word")
        << VipSteps{pasteName(" pyxle")} << false << false << false << " pyxle" << none << false;
    // Pasted rather than typed, because typing would pass through the bare "pyxle" on the way to
    // the blank and reveal the area at the fifth letter. The "pyxlefan" row is pasted for the same
    // reason.
    QTest::newRow("blank after the word")
        << VipSteps{pasteName("pyxle ")} << false << false << false << "pyxle " << none << false;
    QTest::newRow("word inside a longer name")
        << VipSteps{typeName("mypyxle2")} << false << false << false << "mypyxle2" << none << false;
    QTest::newRow("word at the start of a pasted name")
        << VipSteps{pasteName("pyxlefan")} << false << false << false << "pyxlefan" << none
        << false;
    QTest::newRow("standard values")
        << VipSteps{standard} << false << false << false << "unnamed" << none << false;
    // The reveal has emptied the box, so the second typing gives "bob" and not "pyxlebob", and the
    // revealed controls stay.
    QTest::newRow("a name typed after the reveal stays")
        << VipSteps{typeName("pyxle"), typeName("bob")} << true << true << false << "bob" << none
        << false;
    // The wrong code differs from the right one in its last letter only, so a comparison of length
    // or beginning would not pass this row.
    QTest::newRow("wrong code") << VipSteps{typeName("pyxle"), typeCode("quintox")} << true << true
                                << false << none << "quintox" << false;
    QTest::newRow("code in capitals") << VipSteps{typeName("pyxle"), typeCode("QUINTOR")} << true
                                      << true << false << none << "QUINTOR" << false;
    QTest::newRow("access code unlocks") << VipSteps{typeName("pyxle"), typeCode("quintor")}
                                         << false << true << true << none << "quintor" << false;
    // The button ends up hidden but still enabled: the two states are separate, and the next row
    // relies on that.
    QTest::newRow("VIP button opens the VIP window")
        << VipSteps{typeName("pyxle"), typeCode("quintor"), clickVip} << false << false << true
        << none << "quintor" << true;
    // The second reveal needs no code: the button returns enabled, the code box still holds
    // "quintor", and the VIP window stays open.
    QTest::newRow("word alone brings back an enabled button")
        << VipSteps{typeName("pyxle"), typeCode("quintor"), clickVip, typeName("pyxle")} << true
        << true << true << none << "quintor" << true;
    QTest::newRow("standard values after the VIP window hide nothing")
        << VipSteps{typeName("pyxle"), typeCode("quintor"), clickVip, typeName("pyxle"), standard}
        << true << true << true << "unnamed"
        << "quintor" << true;
}

void TestVip::stateTable()
{
    QFETCH(VipSteps, steps);
    // Steps build on each other within a row, as the windows are not reset between them.
    for (const VipStep& step : steps) {
        switch (step.kind) {
        case VipStep::TypeName:
            QTest::keyClicks(edit("Edit1"), step.text);
            break;
        case VipStep::PasteName:
            // setText replaces the old content and reports one change, so no partial name is ever
            // seen.
            edit("Edit1")->setText(step.text);
            break;
        case VipStep::TypeCode:
            QTest::keyClicks(edit("MaskEdit1"), step.text);
            // The code is checked off the window's thread; its answer comes
            // through the event loop.
            QTRY_VERIFY(!m_set.mainWindow().isCheckingVipCode());
            break;
        case VipStep::ClickVip:
            QTest::mouseClick(vipButton(), Qt::LeftButton);
            break;
        case VipStep::Standard:
            m_set.mainWindow().standartt();
            break;
        }
    }

    // isHidden asks about the widget itself, while isVisible would also depend on the widgets
    // around it. QTEST compares with the current row's column of the given name.
    QTEST(!edit("MaskEdit1")->isHidden(), "codeBoxShown");
    QTEST(!vipButton()->isHidden(), "buttonShown");
    QTEST(vipButton()->isEnabled(), "buttonEnabled");
    QTEST(edit("Edit1")->text(), "name");
    QTEST(edit("MaskEdit1")->text(), "code");
    QTEST(m_set.windows->form4().isVisible(), "vipWindowShown");
}

void TestVip::mainWindowUsesTheStoredKeys()
{
    // The keys are in the file before the windows are built, as they are
    // when the program starts.
    m_set.reset();
    writeSettings({{"vip/revealWord", "open sesame"}});
    {
        // The block ends this object's life before the windows are built, so what they know of the
        // new code comes from the file. The old code given is the built-in one, as the file holds
        // only a reveal word so far.
        VipSettings stored(settingsPath(), m_set.accessCodeScheme);
        QCOMPARE(stored.changeAccessCode(QStringLiteral("quintor"), QStringLiteral("s3cret")),
                 VipSettings::Change::Changed);
    }
    m_set.build();
    QVERIFY(m_set.showMainWindow());

    QTest::keyClicks(edit("Edit1"), QStringLiteral("pyxle"));
    QVERIFY(vipButton()->isHidden());
    // Without this the box would read "pyxleopen sesame", which is not the stored word.
    edit("Edit1")->clear();
    QTest::keyClicks(edit("Edit1"), QStringLiteral("open sesame"));
    QVERIFY(!vipButton()->isHidden());

    QTest::keyClicks(edit("MaskEdit1"), QStringLiteral("quintor"));
    QTRY_VERIFY(!m_set.mainWindow().isCheckingVipCode());
    QVERIFY(!vipButton()->isEnabled());
    // Typing adds to what is there, so the rejected code has to go first or the box would hold
    // "quintors3cret".
    edit("MaskEdit1")->clear();
    QTest::keyClicks(edit("MaskEdit1"), QStringLiteral("s3cret"));
    QTRY_VERIFY(!m_set.mainWindow().isCheckingVipCode());
    QVERIFY(vipButton()->isEnabled());
}

void TestVip::withoutSettingsNothingIsRevealed()
{
    // The window set always hands the main window its VIP settings; only a
    // main window on its own, from the same setup, can be without them.
    GameSettingValues gameSettings;
    // Declared before the window, so that both are destroyed after it.
    GameFolder gameFolder(m_set.gameFolderSetup());
    TForm1 window({m_set.prompts, gameFolder}, gameSettings);
    auto* name = GuiFixture::findIn<QLineEdit>(window, QStringLiteral("Edit1"));
    QTest::keyClicks(name, QStringLiteral("pyxle"));
    // A reveal would have emptied the box, so the kept text is itself a sign that none took place.
    QCOMPARE(name->text(), QStringLiteral("pyxle"));
    QVERIFY(GuiFixture::findIn<QPushButton>(window, QStringLiteral("Button4"))->isHidden());
}

void TestVip::changerOutcomes_data()
{
    QTest::addColumn<QString>("oldCode");
    QTest::addColumn<QString>("newCode");
    QTest::addColumn<QString>("message");
    // The code that must be accepted once the attempt is over: the new one after a success,
    // otherwise still "quintor".
    QTest::addColumn<QString>("codeInForce");

    const QString changed = QStringLiteral("The VIP access password has been changed.");
    const QString wrong = QStringLiteral(
        "The old password is wrong. The VIP access password has not been changed.");
    const QString empty = QStringLiteral(
        "The new password is empty. The VIP access password has not been changed.");
    QTest::newRow("changed") << "quintor"
                             << "hunter2" << changed << "hunter2";
    // The blanks count as part of the code: " a b " is in force with both outer blanks, not
    // trimmed to "a b".
    QTest::newRow("new code with blanks kept whole") << "quintor"
                                                     << " a b " << changed << " a b ";
    QTest::newRow("wrong old code") << "quintox"
                                    << "hunter2" << wrong << "quintor";
    QTest::newRow("old code in capitals") << "QUINTOR"
                                          << "hunter2" << wrong << "quintor";
    QTest::newRow("old code empty") << ""
                                    << "hunter2" << wrong << "quintor";
    QTest::newRow("new code empty") << "quintor"
                                    << "" << empty << "quintor";
    // With both entries at fault the old code decides the message, so the answer is the
    // wrong-password one.
    QTest::newRow("wrong old and empty new") << "nope"
                                             << "" << wrong << "quintor";
}

void TestVip::changerOutcomes()
{
    QFETCH(QString, oldCode);
    QFETCH(QString, newCode);
    QFETCH(QString, codeInForce);

    WindowSet& windows = *m_set.windows;
    auto* oldBox = changerControl<QLineEdit>(windows, "MaskEdit9");
    auto* newBox = changerControl<QLineEdit>(windows, "MaskEdit10");
    QCOMPARE(oldBox->echoMode(), QLineEdit::Password);
    QCOMPARE(newBox->echoMode(), QLineEdit::Password);
    QTest::keyClicks(oldBox, oldCode);
    QTest::keyClicks(newBox, newCode);
    auto* changeButton = changerControl<QPushButton>(windows, "Button1");
    QTest::mouseClick(changeButton, Qt::LeftButton);

    // The change runs off the window's thread: until its answer, Change
    // waits and the boxes hold what it is about, and nothing has changed.
    QVERIFY(windows.form5().isChanging());
    // These checks have to come before the wait below, which runs the event loop and so lets the
    // answer arrive.
    QVERIFY(!changeButton->isEnabled());
    QVERIFY(oldBox->isReadOnly());
    QVERIFY(newBox->isReadOnly());
    QVERIFY(m_set.prompts.messages.isEmpty());
    QVERIFY(m_set.vipSettings->isAccessCode(QStringLiteral("quintor")));
    QTRY_VERIFY(!windows.form5().isChanging());
    QVERIFY(changeButton->isEnabled());
    QVERIFY(!oldBox->isReadOnly());
    QVERIFY(!newBox->isReadOnly());

    QCOMPARE(m_set.prompts.messages.size(), 1);
    QTEST(m_set.prompts.messages.constFirst(), "message");
    const VipSettings& settings = *m_set.vipSettings;
    QVERIFY(settings.isAccessCode(codeInForce));
    // A second object on the same file shows that the outcome is on disk and not just in the
    // running program's memory.
    QVERIFY(VipSettings(settingsPath(), m_set.accessCodeScheme).isAccessCode(codeInForce));
    // Derived from the row: "hunter2" or " a b " in force means changed, "quintor" means refused.
    // A row that changes the code to "quintor" itself would be taken for a refusal.
    const bool changed = codeInForce != QLatin1String("quintor");
    QCOMPARE(settings.isAccessCode(QStringLiteral("quintor")), !changed);
    // A refused change leaves the typing for the player to correct.
    QCOMPARE(oldBox->text(), changed ? QString() : oldCode);
    QCOMPARE(newBox->text(), changed ? QString() : newCode);

    // The main window of the same run unlocks with the code in force: both
    // windows hold one set of keys.
    QTest::keyClicks(edit("Edit1"), QStringLiteral("pyxle"));
    // The code box is shown only after the reveal word, hence the order of these two lines.
    QTest::keyClicks(edit("MaskEdit1"), codeInForce);
    QTRY_VERIFY(!m_set.mainWindow().isCheckingVipCode());
    QVERIFY(vipButton()->isEnabled());
}

void TestVip::changerReportsAFileItCannotWrite()
{
    // The settings file's folder would have to be where a file already is.
    // Permissions would not stop a test run as root; this does.
    GuiFixture set;
    QFile blocker(set.path(QStringLiteral("blocker")));
    // Opening for writing creates the empty file. It must exist, or "blocker" could simply be made
    // as a folder and the save would succeed.
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    set.vipSettingsFile = QStringLiteral("blocker/vip.ini");
    set.build();
    WindowSet& windows = *set.windows;
    QTest::keyClicks(changerControl<QLineEdit>(windows, "MaskEdit9"), QStringLiteral("quintor"));
    QTest::keyClicks(changerControl<QLineEdit>(windows, "MaskEdit10"), QStringLiteral("hunter2"));
    set.windows->form5().Button1Click();
    QTRY_VERIFY(!set.windows->form5().isChanging());

    QCOMPARE(set.prompts.messages.size(), 1);
    // Only the beginning is compared; on a failure the whole message is printed.
    QVERIFY2(set.prompts.messages.constFirst().startsWith(
                 QStringLiteral("The new password cannot be saved in ")),
             qPrintable(set.prompts.messages.constFirst()));
    // A failed save must not take effect in memory either: the old code stays valid and the new
    // one is refused.
    QVERIFY(set.vipSettings->isAccessCode(QStringLiteral("quintor")));
    QVERIFY(!set.vipSettings->isAccessCode(QStringLiteral("hunter2")));
}

// Supplies main() with the application object the widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestVip)
#include "test_vip.moc"
