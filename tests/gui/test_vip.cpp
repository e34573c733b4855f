// The hidden VIP area: the main window's reveal and unlock, the VIP settings
// file, and the password changer.
#include "fake_prompts.h"
#include "form1.h"
#include "form5.h"
#include "vip_settings.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace bindsmith;
using bindsmith::testing::FakePrompts;

namespace {

// What the player does in a row of the VIP table.
struct VipStep {
    enum Kind {
        TypeName,  // types into the name box, letter by letter
        PasteName, // replaces the name box's text in one change
        TypeCode,  // types into the code box, letter by letter
        ClickVip,  // clicks the VIP button
        Standard,  // Options > Standart
    };
    Kind kind = TypeName;
    QString text;
};

using VipSteps = QList<VipStep>;

VipStep typeName(const char* text) { return {VipStep::TypeName, QString::fromUtf8(text)}; }
VipStep pasteName(const char* text) { return {VipStep::PasteName, QString::fromUtf8(text)}; }
VipStep typeCode(const char* text) { return {VipStep::TypeCode, QString::fromUtf8(text)}; }
const VipStep clickVip{VipStep::ClickVip, {}};
const VipStep standard{VipStep::Standard, {}};

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

Q_DECLARE_METATYPE(VipSteps)

class TestVip final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void stateTable_data();
    void stateTable();
    void mainWindowUsesTheStoredKeys();
    void withoutSettingsNothingIsRevealed();

    void changerOutcomes_data();
    void changerOutcomes();
    void changerReportsAFileItCannotWrite();

private:
    QString settingsPath() const { return m_folder.filePath(QStringLiteral("vip.ini")); }
    void writeSettings(std::initializer_list<std::pair<const char*, const char*>> values) const;
    QLineEdit* edit(const char* name) const;
    QPushButton* vipButton() const;

    FakePrompts m_prompts;
    QTemporaryDir m_folder;
    std::unique_ptr<VipSettings> m_settings;
    std::unique_ptr<QWidget> m_vipWindow;
    std::unique_ptr<TForm1> m_window;
};

void TestVip::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_folder.isValid());
}

void TestVip::init()
{
    QFile::remove(settingsPath());
    m_prompts.messages.clear();
    m_settings = std::make_unique<VipSettings>(settingsPath());
    m_vipWindow = std::make_unique<QWidget>();
    m_window = std::make_unique<TForm1>(Form1Setup{m_prompts, m_folder.path() + '/'});
    m_window->setCompanions({nullptr, nullptr, m_vipWindow.get(), nullptr});
    m_window->setVipSettings(*m_settings);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
}

void TestVip::cleanup()
{
    m_window.reset();
    m_vipWindow.reset();
    m_settings.reset();
}

void TestVip::writeSettings(std::initializer_list<std::pair<const char*, const char*>> values) const
{
    QSettings settings(settingsPath(), QSettings::IniFormat);
    for (const auto& [key, value] : values)
        settings.setValue(QLatin1String(key), QString::fromUtf8(value));
}

QLineEdit* TestVip::edit(const char* name) const
{
    return m_window->findChild<QLineEdit*>(QLatin1String(name));
}

QPushButton* TestVip::vipButton() const
{
    return m_window->findChild<QPushButton*>(QStringLiteral("Button4"));
}

void TestVip::stateTable_data()
{
    QTest::addColumn<VipSteps>("steps");
    QTest::addColumn<bool>("codeBoxShown");
    QTest::addColumn<bool>("buttonShown");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("vipWindowShown");

    const QString none;
    QTest::newRow("start") << VipSteps{} << false << false << false << none << none << false;
    QTest::newRow("word typed letter by letter")
        << VipSteps{typeName("pyxle")} << true << true << false << none << none << false;
    QTest::newRow("word in capitals")
        << VipSteps{typeName("PYXLE")} << false << false << false << "PYXLE" << none << false;
    QTest::newRow("word with a capital")
        << VipSteps{typeName("Pyxle")} << false << false << false << "Pyxle" << none << false;
    QTest::newRow("blank before the word")
        << VipSteps{pasteName(" pyxle")} << false << false << false << " pyxle" << none << false;
    QTest::newRow("blank after the word")
        << VipSteps{pasteName("pyxle ")} << false << false << false << "pyxle " << none << false;
    QTest::newRow("word inside a longer name")
        << VipSteps{typeName("mypyxle2")} << false << false << false << "mypyxle2" << none << false;
    QTest::newRow("word at the start of a pasted name")
        << VipSteps{pasteName("pyxlefan")} << false << false << false << "pyxlefan" << none
        << false;
    QTest::newRow("standard values")
        << VipSteps{standard} << false << false << false << "unnamed" << none << false;
    QTest::newRow("a name typed after the reveal stays")
        << VipSteps{typeName("pyxle"), typeName("bob")} << true << true << false << "bob" << none
        << false;
    QTest::newRow("wrong code") << VipSteps{typeName("pyxle"), typeCode("quintox")} << true << true
                                << false << none << "quintox" << false;
    QTest::newRow("code in capitals") << VipSteps{typeName("pyxle"), typeCode("QUINTOR")} << true
                                      << true << false << none << "QUINTOR" << false;
    QTest::newRow("access code unlocks") << VipSteps{typeName("pyxle"), typeCode("quintor")}
                                         << false << true << true << none << "quintor" << false;
    QTest::newRow("VIP button opens the VIP window")
        << VipSteps{typeName("pyxle"), typeCode("quintor"), clickVip} << false << false << true
        << none << "quintor" << true;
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
    for (const VipStep& step : steps) {
        switch (step.kind) {
        case VipStep::TypeName:
            QTest::keyClicks(edit("Edit1"), step.text);
            break;
        case VipStep::PasteName:
            edit("Edit1")->setText(step.text);
            break;
        case VipStep::TypeCode:
            QTest::keyClicks(edit("MaskEdit1"), step.text);
            break;
        case VipStep::ClickVip:
            QTest::mouseClick(vipButton(), Qt::LeftButton);
            break;
        case VipStep::Standard:
            m_window->standartt();
            break;
        }
    }

    QTEST(!edit("MaskEdit1")->isHidden(), "codeBoxShown");
    QTEST(!vipButton()->isHidden(), "buttonShown");
    QTEST(vipButton()->isEnabled(), "buttonEnabled");
    QTEST(edit("Edit1")->text(), "name");
    QTEST(edit("MaskEdit1")->text(), "code");
    QTEST(m_vipWindow->isVisible(), "vipWindowShown");
}

void TestVip::mainWindowUsesTheStoredKeys()
{
    writeSettings({{"vip/revealWord", "open sesame"}});
    VipSettings stored(settingsPath());
    QCOMPARE(stored.changeAccessCode(QStringLiteral("quintor"), QStringLiteral("s3cret")),
             VipSettings::Change::Changed);
    m_window->setVipSettings(stored);

    QTest::keyClicks(edit("Edit1"), QStringLiteral("pyxle"));
    QVERIFY(vipButton()->isHidden());
    edit("Edit1")->clear();
    QTest::keyClicks(edit("Edit1"), QStringLiteral("open sesame"));
    QVERIFY(!vipButton()->isHidden());

    QTest::keyClicks(edit("MaskEdit1"), QStringLiteral("quintor"));
    QVERIFY(!vipButton()->isEnabled());
    edit("MaskEdit1")->clear();
    QTest::keyClicks(edit("MaskEdit1"), QStringLiteral("s3cret"));
    QVERIFY(vipButton()->isEnabled());
}

void TestVip::withoutSettingsNothingIsRevealed()
{
    TForm1 window(Form1Setup{m_prompts, m_folder.path() + '/'});
    auto* name = window.findChild<QLineEdit*>(QStringLiteral("Edit1"));
    QTest::keyClicks(name, QStringLiteral("pyxle"));
    QCOMPARE(name->text(), QStringLiteral("pyxle"));
    QVERIFY(window.findChild<QPushButton*>(QStringLiteral("Button4"))->isHidden());
}

void TestVip::changerOutcomes_data()
{
    QTest::addColumn<QString>("oldCode");
    QTest::addColumn<QString>("newCode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("codeInForce");

    const QString changed = QStringLiteral("The VIP access password has been changed.");
    const QString wrong = QStringLiteral(
        "The old password is wrong. The VIP access password has not been changed.");
    const QString empty = QStringLiteral(
        "The new password is empty. The VIP access password has not been changed.");
    QTest::newRow("changed") << "quintor"
                             << "hunter2" << changed << "hunter2";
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
    QTest::newRow("wrong old and empty new") << "nope"
                                             << "" << wrong << "quintor";
}

void TestVip::changerOutcomes()
{
    QFETCH(QString, oldCode);
    QFETCH(QString, newCode);
    QFETCH(QString, codeInForce);

    TForm5 changer(*m_settings, m_prompts);
    auto* oldBox = changer.findChild<QLineEdit*>(QStringLiteral("MaskEdit9"));
    auto* newBox = changer.findChild<QLineEdit*>(QStringLiteral("MaskEdit10"));
    QCOMPARE(oldBox->echoMode(), QLineEdit::Password);
    QCOMPARE(newBox->echoMode(), QLineEdit::Password);
    QTest::keyClicks(oldBox, oldCode);
    QTest::keyClicks(newBox, newCode);
    QTest::mouseClick(changer.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);

    QCOMPARE(m_prompts.messages.size(), 1);
    QTEST(m_prompts.messages.constFirst(), "message");
    QVERIFY(m_settings->isAccessCode(codeInForce));
    QVERIFY(VipSettings(settingsPath()).isAccessCode(codeInForce));
    const bool changed = codeInForce != QLatin1String("quintor");
    QCOMPARE(m_settings->isAccessCode(QStringLiteral("quintor")), !changed);
    // A refused change leaves the typing for the player to correct.
    QCOMPARE(oldBox->text(), changed ? QString() : oldCode);
    QCOMPARE(newBox->text(), changed ? QString() : newCode);
}

void TestVip::changerReportsAFileItCannotWrite()
{
    // The settings file's folder would have to be where a file already is.
    const QString blocker = m_folder.filePath(QStringLiteral("blocker"));
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    VipSettings settings(blocker + QStringLiteral("/vip.ini"));
    TForm5 changer(settings, m_prompts);
    QTest::keyClicks(changer.findChild<QLineEdit*>(QStringLiteral("MaskEdit9")),
                     QStringLiteral("quintor"));
    QTest::keyClicks(changer.findChild<QLineEdit*>(QStringLiteral("MaskEdit10")),
                     QStringLiteral("hunter2"));
    changer.Button1Click();

    QCOMPARE(m_prompts.messages.size(), 1);
    QVERIFY2(m_prompts.messages.constFirst().startsWith(
                 QStringLiteral("The new password cannot be saved in ")),
             qPrintable(m_prompts.messages.constFirst()));
    QVERIFY(settings.isAccessCode(QStringLiteral("quintor")));
    QVERIFY(!settings.isAccessCode(QStringLiteral("hunter2")));
}

QTEST_MAIN(TestVip)
#include "test_vip.moc"
