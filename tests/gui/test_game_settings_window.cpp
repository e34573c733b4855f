// The Game settings window, offscreen: opened from the Options menu once,
// closed by Esc; its boxes are a view of the main window's values, so Whrite
// config writes them whether or not the window was made; Options > Standart
// leaves them, "Program's values" sets them back, "Today's online values"
// asks first; warnings show as a sign, a tooltip and a description; every box
// is labelled and named, in the order of the groups.
#include "crosshair_preview.h"
#include "game_setting_warnings.h"
#include "game_settings.h"
#include "golden.h"
#include "gui_fixture.h"
#include "setting_groups.h"
#include "warning_mark.h"
#include "window_operations.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;

namespace {

// Latin-1 is enough because the names are plain console words. The result serves both as the
// expected accessible name and as the stem of the label's object name.
QString nameOf(std::size_t setting)
{
    const std::string_view name = gameSettings()[setting].name;
    return QString::fromLatin1(name);
}

// The result is dereferenced without a check, so the name must be one that gameSettingIndex knows.
std::size_t indexOf(const char* name) { return *gameSettingIndex(name); }

} // namespace

// All the test functions share one fixture: init builds the program anew for each function and
// each data row, and cleanup takes it down. The Game settings window is not part of that build. It
// comes into being at the first call of window(), and box() goes through window(), so a test about
// the window not being made has to check that before it touches a box.
class TestGameSettingsWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensFromTheOptionsMenuOnceAndEscClosesIt();
    void ctrlGOpensIt();
    void theScriptIsTheSameWithOrWithoutTheWindow();
    void standartLeavesTheBoxesAndProgramsValuesSetsThemBack();
    void untickedTheScriptLeavesTheSettingsOut();
    void onlineValuesAreShownAndSetOnlyOnYes();
    void warningsShowAsSignTooltipAndDescription();
    void everyBoxIsLabelledAndNamedInTheOrderOfTheGroups();
    void thePreviewFollowsTheCrosshairBoxes();
    void readChoicesFillsTheBoxesAndCountsThem_data();
    void readChoicesFillsTheBoxesAndCountsThem();
    void aGameWrittenConfigIsWrittenBackWithItsSettings();

private:
    TGameSettings& window() const { return m_gui.windows->gameSettings(); }
    // Whether the Game settings window is among the program's windows; asking
    // for window() makes it.
    static bool gameSettingsWindowMade()
    {
        // Top-level widgets include hidden ones, so a window that was made but never shown counts
        // too. The search itself makes nothing, unlike window().
        return std::ranges::any_of(QApplication::topLevelWidgets(), [](const QWidget* shown) {
            return qobject_cast<const TGameSettings*>(shown) != nullptr;
        });
    }
    // Makes the window if there is none yet. The test of the labels checks the pointer for null;
    // the others use it directly, so they must pass the name of a setting that has a box.
    QLineEdit* box(std::string_view name) const { return window().boxOf(name); }
    QStringList script() const
    {
        // The script is made afresh on each call, so the lines show the values of that moment and
        // not what the editor held before. contains() on the list compares whole lines, blanks at
        // the end included.
        m_gui.mainWindow().Button6Click();
        return m_gui.find<QPlainTextEdit>(QStringLiteral("memo1"))->toPlainText().split(u'\n');
    }
    // Types into a box as the player does, over what it held.
    static void type(QLineEdit& edit, const QString& text)
    {
        // The old text goes first, so an empty text leaves the box empty: keyClicks then sends no
        // key at all. Real key events are used because setText would not emit textEdited, which a
        // player's typing does.
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_Delete);
        QTest::keyClicks(&edit, text);
    }

    // Mutable because the const helpers above still work the program through it: they make the
    // window or press a button.
    mutable GuiFixture m_gui;
};

void TestGameSettingsWindow::init() { m_gui.build(); }

void TestGameSettingsWindow::cleanup()
{
    // The fixture outlives the test function, so fresh prompts are needed as well: otherwise
    // messages, counted questions and answers left over would reach the next test.
    m_gui.reset();
    m_gui.prompts = testing::FakePrompts();
}

void TestGameSettingsWindow::opensFromTheOptionsMenuOnceAndEscClosesIt()
{
    // Has to come before any call of window(), which would make the window and defeat the check.
    QVERIFY(!gameSettingsWindowMade());
    QAction* item = m_gui.menuAction(QStringLiteral("Game settings…"));
    QVERIFY(item);
    // Right after Read choices from script, in the Options menu.
    const QList<QAction*> options = m_gui.find<QMenu>(QStringLiteral("Options1"))->actions();
    const auto at = options.indexOf(item);
    // Also rules out the -1 of an item that is not in this menu, and keeps the index at - 1 below
    // within the list.
    QVERIFY(at > 0);
    QCOMPARE(options[at - 1]->objectName(), QStringLiteral("ReadChoices1"));
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));

    item->trigger();
    QVERIFY(gameSettingsWindowMade());
    QVERIFY(window().isVisible());
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    QTest::keyClick(&window(), Qt::Key_Escape);
    QVERIFY(!window().isVisible());
}

void TestGameSettingsWindow::ctrlGOpensIt()
{
    QVERIFY(m_gui.showMainWindow());
    // Qt gives a shortcut only to the active window, so the key press must wait for that.
    QVERIFY(QTest::qWaitForWindowActive(&m_gui.mainWindow()));
    // The focus is put into a text box on purpose: the shortcut must work while the player is
    // typing, without the box swallowing the key.
    auto* name = m_gui.find<QLineEdit>(QStringLiteral("Edit1"));
    name->setFocus();
    QTest::keyClick(name, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(gameSettingsWindowMade());
    QVERIFY(window().isVisible());
}

void TestGameSettingsWindow::theScriptIsTheSameWithOrWithoutTheWindow()
{
    // Without the window: the values are the main window's.
    m_gui.windows->gameSettingValues.setValue(indexOf("rate"), "25000");
    // The value was set in the shared values and not through box("rate"), which would have made
    // the window. The check after this line shows that writing the script does not make it either.
    const QStringList withoutWindow = script();
    QVERIFY(!gameSettingsWindowMade());
    // The three blanks after the value belong to the line, and without them the comparison of
    // whole lines fails.
    QVERIFY(withoutWindow.contains(QStringLiteral(R"(rate "25000"   )")));

    // The window shows them when made, and a value typed into it is written.
    QCOMPARE(box("rate")->text(), QStringLiteral("25000"));
    // box("rate") has just made the window; the same script again shows that filling the boxes
    // changed no value.
    QCOMPARE(script(), withoutWindow);
    type(*box("fps_max"), QStringLiteral("100"));
    QCOMPARE(m_gui.windows->gameSettingValues.value(indexOf("fps_max")), std::string("100"));
    const QStringList typed = script();
    QVERIFY(typed.contains(QStringLiteral(R"(fps_max "100")")));
    // The typed value takes the place of the fixed line. If both were written, the script would
    // set fps_max twice.
    QVERIFY(!typed.contains(QStringLiteral(R"(fps_max "72.0")")));
    // An emptied box writes the fixed line again.
    type(*box("fps_max"), QString());
    QCOMPARE(script(), withoutWindow);
}

void TestGameSettingsWindow::standartLeavesTheBoxesAndProgramsValuesSetsThemBack()
{
    type(*box("volume"), QStringLiteral("0.3"));
    QVERIFY(m_gui.trigger(QStringLiteral("Standart")));
    QCOMPARE(box("volume")->text(), QStringLiteral("0.3"));
    QVERIFY(script().contains(QStringLiteral(R"(volume "0.3" )")));

    // Standart above has set the other pages and this button sets the boxes; only both together
    // give the text of standard.cfg that is compared below.
    QTest::mouseClick(window().findChild<QPushButton*>(QStringLiteral("ProgramValues")),
                      Qt::LeftButton);
    for (std::size_t at = 0; at < gameSettings().size(); ++at)
        QCOMPARE(box(gameSettings()[at].name)->text(),
                 QString::fromLatin1(gameSettings()[at].startValue));
    m_gui.mainWindow().Button6Click();
    const QString text = m_gui.find<QPlainTextEdit>(QStringLiteral("memo1"))->toPlainText();
    // The editor separates lines with a bare \n, so they are turned into \r\n before the
    // comparison with the golden file.
    QVERIFY(testing::matchesGolden(text.toUtf8().replace("\n", "\r\n"),
                                   QStringLiteral("standard.cfg")));
}

void TestGameSettingsWindow::untickedTheScriptLeavesTheSettingsOut()
{
    auto* written = window().findChild<QCheckBox*>(QStringLiteral("WriteGameSettings"));
    QVERIFY(written);
    QVERIFY(written->isChecked());
    // Gives ex_interp a line of its own, which the script does not have while the box is empty;
    // unticking must remove that line as well as the block.
    type(*box("ex_interp"), QStringLiteral("0.01"));
    const QStringList ticked = script();
    QVERIFY(ticked.contains(QStringLiteral(R"(ex_interp "0.01")")));
    written->click();
    QVERIFY(!m_gui.windows->gameSettingValues.isWritten());
    const QStringList lines = script();
    // No fixed line, nor the added one; the User page's `crosshair 1` stays.
    for (const GameSetting& setting : gameSettings()) {
        const QString line = QString::fromLatin1(setting.fixedLine);
        // Settings outside the block are passed over, since another page may write the same line,
        // as the User page does with crosshair.
        QVERIFY2(!setting.inBlock() || !lines.contains(line), qPrintable(line));
    }
    QVERIFY(std::ranges::none_of(
        lines, [](const QString& line) { return line.startsWith(QLatin1String("ex_interp")); }));
    const auto blockSettings = std::ranges::count_if(gameSettings(), &GameSetting::inBlock);
    // The last 1 is the ex_interp line. With 3 settings in the block, for example, the script
    // would have to be 4 lines shorter. The exact count also shows that no other line went missing
    // and that none was left in place of the block.
    QCOMPARE(lines.size(), ticked.size() - blockSettings - 1);
    QVERIFY(lines.contains(QStringLiteral("+jlook")));
    QVERIFY(lines.contains(QStringLiteral("speak hello")));
}

void TestGameSettingsWindow::onlineValuesAreShownAndSetOnlyOnYes()
{
    auto* button = window().findChild<QPushButton*>(QStringLiteral("OnlineValues"));
    QVERIFY(button);
    // The first click is answered with no: the question must be asked, and the boxes must stay as
    // they are.
    m_gui.prompts.answers = {false};
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_gui.prompts.questions.size(), 1);
    for (const OnlineValue& value : todaysOnlineValues()) {
        const auto latin1 = [](std::string_view text) { return QString::fromLatin1(text); };
        const QString line = latin1(value.setting) + u' ' + latin1(value.value);
        QVERIFY2(m_gui.prompts.questions.constFirst().contains(line), qPrintable(line));
        // This can only hold while no setting starts with its online value. A start value changed
        // to match one would fail here although nothing was set.
        QVERIFY(box(value.setting)->text()
                != QString::fromLatin1(value.value.data(), value.value.size()));
    }

    m_gui.prompts.answers = {true};
    QTest::mouseClick(button, Qt::LeftButton);
    // The questions of both clicks are counted, so the second click must have asked again.
    QCOMPARE(m_gui.prompts.questions.size(), 2);
    for (const OnlineValue& value : todaysOnlineValues())
        QCOMPARE(box(value.setting)->text(),
                 QString::fromLatin1(value.value.data(), value.value.size()));
}

void TestGameSettingsWindow::warningsShowAsSignTooltipAndDescription()
{
    QLineEdit* fpsMax = box("fps_max");
    QVERIFY(fpsMax->accessibleDescription().isEmpty());
    type(*fpsMax, QStringLiteral("200"));
    // The expected text comes from the program's own function, so a change of wording does not
    // break the test; what is checked is which reason is shown.
    const QString reason
        = gamesettings::reasonText({indexOf("fps_max"), GameSettingWarning::Reason::FramesCapped});
    QCOMPARE(fpsMax->accessibleDescription(), reason);
    QCOMPARE(fpsMax->toolTip(), reason);
    // The sign beside the box.
    auto* mark = fpsMax->parentWidget()->findChild<gamesettings::WarningMark*>();
    QVERIFY(mark);
    // The window was never shown in this test, so isVisible() would be false for every widget in
    // it. isHidden() tells whether the sign itself was hidden.
    QVERIFY(!mark->isHidden());
    QCOMPARE(mark->toolTip(), reason);

    // Nothing blocks: the value is written.
    QVERIFY(script().contains(QStringLiteral(R"(fps_max "200")")));
    // The warning on fps_max depends on another box too: fps_max stays at 200, yet its sign and
    // texts must go as soon as fps_override is 1.
    type(*box("fps_override"), QStringLiteral("1"));
    QVERIFY(fpsMax->accessibleDescription().isEmpty());
    QVERIFY(fpsMax->toolTip().isEmpty());
    QVERIFY(mark->isHidden());
}

void TestGameSettingsWindow::everyBoxIsLabelledAndNamedInTheOrderOfTheGroups()
{
    // The expected order is that of the group places, and within a group that of the settings
    // table.
    QStringList expected;
    for (const gamesettings::GroupPlace& place : gamesettings::groupPlaces()) {
        for (std::size_t at = 0; at < gameSettings().size(); ++at) {
            if (gameSettings()[at].group == place.group)
                expected.append(nameOf(at));
        }
    }
    // Fails when a group has no place, which would leave its settings out, or has two, which would
    // list them twice.
    QCOMPARE(expected.size(), qsizetype(gameSettings().size()));

    for (const QString& name : expected) {
        QLineEdit* edit = box(name.toStdString());
        QVERIFY2(edit, qPrintable(name));
        QCOMPARE(edit->accessibleName(), name);
        auto* label = window().findChild<QLabel*>(name + QStringLiteral("Label"));
        QVERIFY2(label && label->buddy() == edit, qPrintable(name));
    }

    auto* written = window().findChild<QCheckBox*>(QStringLiteral("WriteGameSettings"));
    QStringList chain = GuiFixture::focusChainAfter(*written);
    // Buttons and other widgets in the tab order are dropped and the order of the rest is kept. A
    // box missing from the chain or standing in the wrong place then shows in the comparison.
    chain.removeIf([&](const QString& name) { return !expected.contains(name); });
    QCOMPARE(chain, expected);
}

void TestGameSettingsWindow::thePreviewFollowsTheCrosshairBoxes()
{
    showWindow(window());
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    // Found as a screen reader finds it, by its name.
    const QList<QWidget*> named = window().findChildren<QWidget*>();
    const auto found
        = std::ranges::find(named, QStringLiteral("Crosshair preview"), &QWidget::accessibleName);
    QVERIFY(found != named.end());
    auto* preview = qobject_cast<gamesettings::CrosshairPreview*>(*found);
    QVERIFY(preview);
    // The game's own look while the boxes are empty.
    QCOMPARE(preview->look().green, CrosshairLook().green);
    QVERIFY(preview->look().translucent);
    type(*box("cl_crosshair_color"), QStringLiteral("255 0 0"));
    type(*box("cl_crosshair_size"), QStringLiteral("large"));
    type(*box("cl_crosshair_translucent"), QStringLiteral("0"));
    QCOMPARE(preview->look().red, 255);
    QCOMPARE(preview->look().green, 0);
    QCOMPARE(preview->look().size, CrosshairLook::Size::Large);
    QVERIFY(!preview->look().translucent);

    // Solid, the lines are drawn in the colour itself: a point on the right
    // line, right of the middle.
    const QImage picture = preview->grab().toImage();
    // Measured on the picture itself, so it fits any screen scale. A picture of 200 by 100 gives
    // the point (150, 50), halfway between the middle and the right edge. A translucent line would
    // mix with the background there and miss the exact colour.
    const QPoint onLine(picture.width() * 3 / 4, picture.height() / 2);
    QCOMPARE(QColor(picture.pixel(onLine)), QColor(255, 0, 0));
}

void TestGameSettingsWindow::readChoicesFillsTheBoxesAndCountsThem_data()
{
    QTest::addColumn<bool>("windowOpen");
    QTest::newRow("window open") << true;
    QTest::newRow("window never made") << false;
}

void TestGameSettingsWindow::readChoicesFillsTheBoxesAndCountsThem()
{
    QFETCH(bool, windowOpen);
    if (windowOpen)
        showWindow(window());
    auto* editor = m_gui.find<QPlainTextEdit>(QStringLiteral("memo1"));
    // The bind is the one choice. fps_max stands there twice but counts as one setting, so with
    // rate there are 2, and its later value, 100, is the one that ends up in the box.
    editor->setPlainText(
        QStringLiteral("bind \"w\" \"+forward\"\nrate 25000\nfps_max 60 // cap\nfps_max 100"));
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    QCOMPARE(m_gui.prompts.messages.size(), 1);
    QVERIFY2(m_gui.prompts.messages.constFirst().startsWith(
                 QStringLiteral("Read 1 choice from the script. Read 2 game settings.")),
             qPrintable(m_gui.prompts.messages.constFirst()));
    // Must stay ahead of the box() calls below, which make the window. In the row without a window
    // it shows that reading filled the values alone, and the boxes made afterwards take them from
    // there.
    QCOMPARE(gameSettingsWindowMade(), windowOpen);
    QCOMPARE(box("rate")->text(), QStringLiteral("25000"));
    QCOMPARE(box("fps_max")->text(), QStringLiteral("100"));

    // Game settings alone are worth reading too.
    m_gui.prompts.messages.clear();
    editor->setPlainText(QStringLiteral("ex_interp 0.01"));
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    // With no choice in the script, the message leaves the choices out, and a single setting is
    // named in the singular.
    QCOMPARE(m_gui.prompts.messages, QStringList{QStringLiteral("Read 1 game setting.")});
    QCOMPARE(box("ex_interp")->text(), QStringLiteral("0.01"));
}

// The game's own config.cfg opened, read and written again: its settings
// stay the player's.
void TestGameSettingsWindow::aGameWrittenConfigIsWrittenBackWithItsSettings()
{
    // Queued as the answer to the file dialog, so it has to be there before Open config is
    // triggered.
    m_gui.prompts.filesToOpen.push_back(QStringLiteral(BINDSMITH_TEST_DATA "/player_config.cfg"));
    QVERIFY(m_gui.trigger(QStringLiteral("Open config")));
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    // Makes the script anew from the values just read, so the lines below come from the program
    // and are not the opened text left in the editor.
    const QStringList lines = script();
    // Whole lines again, with the blanks some of them end in. Numbers keep all their digits:
    // 0.400000 must not come out as 0.4.
    for (const char* line :
         {R"(rate "25000"   )", R"(fps_max "100.0")", R"(volume "0.400000" )", R"(brightness "3")",
          R"(gamma "3")", R"(model "arctic"                   )",
          R"(cl_crosshair_color "0 255 255")"})
        QVERIFY2(lines.contains(QLatin1String(line)), line);
}

QTEST_MAIN(TestGameSettingsWindow)
#include "test_game_settings_window.moc"
