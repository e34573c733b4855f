// The keyboard map, offscreen: opened from the Help menu, once; each key shows
// what the script will make it do in the colour of its state, follows the
// choices while open, tells the whole binding on hover, offers the key boxes
// to put a key into on a click or Enter, and is walked by keyboard.
#include "caption_fit.h"
#include "gui_fixture.h"
#include "key_map_view.h"
#include "key_words_check.h"
#include "keyboard_layout.h"
#include "map_colours.h"
#include "script_fixtures.h"
#include "translation.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

#include <memory>
#include <set>

using namespace bindsmith;
using bindsmith::keymap::KeyState;
using bindsmith::testing::GuiFixture;

Q_DECLARE_METATYPE(bindsmith::keymap::KeyState)

namespace {

// The share of a key's pixels, away from its edges, in a colour.
double shareOfColour(const QImage& picture, const QRectF& key, const QColor& colour)
{
    const qreal scale = picture.devicePixelRatio();
    const QRect inside
        = QRectF(key.topLeft() * scale, key.size() * scale).toAlignedRect().adjusted(4, 4, -4, -4);
    int same = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            same += QColor(picture.pixel(x, y)).rgb() == colour.rgb() ? 1 : 0;
    }
    return double(same) / (inside.width() * inside.height());
}

} // namespace

class TestKeyboardMap final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensFromTheHelpMenuOnce();
    void ctrlKOpensItFromATextField_data();
    void ctrlKOpensItFromATextField();
    void keysShowWhatTheScriptDoes_data();
    void keysShowWhatTheScriptDoes();
    void aClashIsDrawnInTheWarningColour();
    void itFollowsTheChoicesWhileOpen();
    void hoverTellsTheWholeBinding();
    void clickingAKeyOffersEveryBox_data();
    void clickingAKeyOffersEveryBox();
    void theMenuHoldsEveryKeyBox();
    void takingAnActionOff_data();
    void takingAnActionOff();
    void keysWithoutANameOpenNoMenu();
    void aLineUnderTheLegendSaysWhatAClickDoes();
    void theKeyboardWalksTheKeys();
    void escapeClosesIt();
    void exitClosesItWithTheOthers();
    void screenReadersSeeEveryKey();
    void keysFitAnySize_data();
    void keysFitAnySize();
    void wordsStayReadable_data();
    void wordsStayReadable();
    void theWheelShowsPrevAndNext_data();
    void theWheelShowsPrevAndNext();
    void aWordTooLongForItsKeyIsInTheTooltip();

private:
    TKeyboardMap& map() const { return m_gui.windows->keyboardMap(); }
    keymap::KeyMapView& view() const { return map().view(); }
    int keyOf(const char* gameName) const { return view().indexOf(gameName); }
    QComboBox* box(const char* name) const
    {
        return m_gui.find<QComboBox>(QString::fromLatin1(name));
    }
    // The map as the screen shows it: what was painted since it opened, key
    // by key, not a drawing made afresh for the test.
    QImage shownMap() const
    {
        QApplication::processEvents();
        const QPoint place = view().mapTo(&map(), QPoint(0, 0));
        const QImage window = map().screen()->grabWindow(map().winId()).toImage();
        return window.copy(QRect(place, view().size()));
    }
    bool openMap() const
    {
        return m_gui.trigger(QCoreApplication::translate("Form1", "Keyboard map"))
               && QTest::qWaitForWindowExposed(&map());
    }

    // The windows built again with the translation for `languages`.
    void rebuildIn(const QStringList& languages)
    {
        m_gui.reset();
        m_translation = std::make_unique<Translation>(languages);
        m_gui.build();
        QVERIFY(m_gui.showMainWindow());
        QVERIFY(m_gui.trigger(QCoreApplication::translate("Form1", "Standart")));
    }
    QString tooltipOf(int key) const
    {
        const QPoint centre = view().keyRect(key).center().toPoint();
        QHelpEvent hover(QEvent::ToolTip, centre, view().mapToGlobal(centre));
        QApplication::sendEvent(&view(), &hover);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

    GuiFixture m_gui;
    std::unique_ptr<Translation> m_translation;
};

const QStringList kEnglish = {QStringLiteral("en")};
const QStringList kRussian = {QStringLiteral("ru-RU"), QStringLiteral("ru")};

void TestKeyboardMap::init()
{
    m_gui.build();
    QVERIFY(m_gui.showMainWindow());
    QVERIFY(m_gui.trigger(QStringLiteral("Standart")));
}

void TestKeyboardMap::cleanup()
{
    m_gui.reset();
    m_translation.reset();
}

void TestKeyboardMap::opensFromTheHelpMenuOnce()
{
    QAction* item = m_gui.menuAction(QStringLiteral("Keyboard map"));
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    QCOMPARE(item->shortcutContext(), Qt::WindowShortcut);
    const QList<QAction*> help = m_gui.find<QMenu>(QStringLiteral("Help1"))->actions();
    QCOMPARE(help.indexOf(item), help.indexOf(m_gui.menuAction(QStringLiteral("About"))) + 1);

    QVERIFY(!map().isVisible());
    QVERIFY(openMap());
    QCOMPARE(map().windowTitle(), QStringLiteral("Keyboard map"));
    QVERIFY(map().isWindow());
    QVERIFY(!map().accessibleName().isEmpty());
    QVERIFY(!view().accessibleName().isEmpty());
    QVERIFY(!view().accessibleDescription().isEmpty());

    // Asked again, by the menu and by its shortcut: the same one window.
    const QPoint place = map().pos();
    QVERIFY(m_gui.trigger(QStringLiteral("Keyboard map")));
    QApplication::setActiveWindow(&m_gui.mainWindow());
    QTest::keyClick(&m_gui.mainWindow(), Qt::Key_K, Qt::ControlModifier);
    int maps = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        maps += window->objectName() == QLatin1String("KeyboardMap") ? 1 : 0;
    QCOMPARE(maps, 1);
    QVERIFY(map().isVisible());
    QCOMPARE(map().pos(), place);
}

void TestKeyboardMap::ctrlKOpensItFromATextField_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("field");
    QTest::newRow("a key box") << "tab1"
                               << "ComboBox1";
    QTest::newRow("an edit") << "tab3"
                             << "Edit1";
    QTest::newRow("the editor") << "TabSheet1"
                                << "memo1";
}

// Where the focus stands in a text field, Ctrl+K still opens the map, and the
// field keeps its text.
void TestKeyboardMap::ctrlKOpensItFromATextField()
{
    QFETCH(QString, page);
    QFETCH(QString, field);
    m_gui.click(QStringLiteral("Button6"));
    QVERIFY(m_gui.showPage(page));
    QApplication::setActiveWindow(&m_gui.mainWindow());
    QWidget* target = m_gui.find<QWidget>(field);
    if (auto* combo = qobject_cast<QComboBox*>(target))
        target = combo->lineEdit();
    target->setFocus();
    const auto textOf = [target]() -> QString {
        return target->property("text").toString() + target->property("plainText").toString();
    };
    const QString text = textOf();
    QVERIFY(!text.isEmpty());
    QTest::keyClick(target, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_K, Qt::ControlModifier);
    QVERIFY(map().isVisible());
    QCOMPARE(textOf(), text);
}

void TestKeyboardMap::keysShowWhatTheScriptDoes_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("action");
    QTest::addColumn<KeyState>("state");
    QTest::addColumn<QString>("control");

    QTest::newRow("a move key") << "w"
                                << "Forward" << KeyState::Chosen << "ComboBox1";
    QTest::newRow("a mouse button") << "mouse1"
                                    << "Fire" << KeyState::Chosen << "ComboBox8";
    QTest::newRow("a buying key") << "kp_ins"
                                  << "Arsenal" << KeyState::Chosen << "ComboBox36";
    QTest::newRow("a slot key") << "1"
                                << "Slot 1" << KeyState::Fixed << "";
    QTest::newRow("the tenth slot") << "0"
                                    << "Slot 10" << KeyState::Fixed << "";
    QTest::newRow("a key nothing binds")
        << QString::fromStdString(testing::keyNoBoxUses()) << "" << KeyState::Unbound << "";
    QTest::newRow("a box that writes no line") << "F5"
                                               << "" << KeyState::Unbound << "";
    QTest::newRow("the wheel") << "mwheelup"
                               << "" << KeyState::Unbound << "";
    QTest::newRow("by its second name") << "semicolon"
                                        << "" << KeyState::Unbound << "";
}

void TestKeyboardMap::keysShowWhatTheScriptDoes()
{
    QFETCH(QString, key);
    QFETCH(QString, action);
    QFETCH(KeyState, state);
    QFETCH(QString, control);
    QVERIFY(openMap());
    const int index = view().indexOf(key.toStdString());
    QVERIFY2(index >= 0, qPrintable(key));
    const keymap::KeyFace& face = view().faceAt(index);
    QCOMPARE(face.action, action);
    QCOMPARE(face.state, state);
    QCOMPARE(face.control, control);
}

void TestKeyboardMap::aClashIsDrawnInTheWarningColour()
{
    QVERIFY(openMap());
    const QColor chosen = keymap::fillOf(KeyState::Chosen, view().palette());
    const QColor warning = keymap::fillOf(KeyState::Warning, view().palette());
    const int e = keyOf("e");
    QVERIFY(shareOfColour(shownMap(), view().keyRect(e), chosen) > 0.5);

    box("ComboBox1")->setEditText(QStringLiteral("e"));
    QCOMPARE(view().faceAt(e).state, KeyState::Warning);
    QCOMPARE(view().faceAt(e).action, QStringLiteral("Use")); // the later bind wins
    const QImage picture = shownMap();
    QVERIFY(shareOfColour(picture, view().keyRect(e), warning) > 0.5);
    // Forward's own key is free now.
    QVERIFY(shareOfColour(picture, view().keyRect(keyOf("w")), chosen) < 0.1);

    // A slot key taken by a buying key: the slot wins, and the key warns.
    box("ComboBox23")->setEditText(QStringLiteral("1"));
    QCOMPARE(view().faceAt(keyOf("1")).state, KeyState::Warning);
    QCOMPARE(view().faceAt(keyOf("1")).action, QStringLiteral("Slot 1"));
    QVERIFY(shareOfColour(shownMap(), view().keyRect(keyOf("1")), warning) > 0.5);
}

void TestKeyboardMap::itFollowsTheChoicesWhileOpen()
{
    QVERIFY(openMap());
    const std::string free = testing::keyNoBoxUses();
    const int freeKey = keyOf(free.c_str());
    QLineEdit* edit = box("ComboBox1")->lineEdit();
    edit->selectAll();
    // Typed in capitals, as with Caps Lock on.
    QTest::keyClicks(edit, QString::fromStdString(free).toUpper());
    QCOMPARE(view().faceAt(freeKey).action, QStringLiteral("Forward"));
    QCOMPARE(view().faceAt(freeKey).state, KeyState::Chosen);
    QCOMPARE(view().faceAt(keyOf("w")).state, KeyState::Unbound);

    QVERIFY(m_gui.trigger(QStringLiteral("Standart")));
    QCOMPARE(view().faceAt(keyOf("w")).action, QStringLiteral("Forward"));
    QCOMPARE(view().faceAt(freeKey).state, KeyState::Unbound);

    // Closed, it catches up when shown again.
    map().close();
    box("ComboBox2")->setEditText(QString::fromStdString(free));
    QVERIFY(openMap());
    QCOMPARE(view().faceAt(freeKey).action, QStringLiteral("Back"));
}

void TestKeyboardMap::hoverTellsTheWholeBinding()
{
    box("ComboBox1")->setEditText(QStringLiteral("e"));
    QVERIFY(openMap());
    const QPoint centre = view().keyRect(keyOf("e")).center().toPoint();
    QHelpEvent hover(QEvent::ToolTip, centre, view().mapToGlobal(centre));
    QApplication::sendEvent(&view(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    const QString tip = QToolTip::text();
    QVERIFY2(tip.contains(QStringLiteral("E: +use")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("Set by Control \u203A Use")), qPrintable(tip));
    QVERIFY2(tip.contains(QStringLiteral("Also chosen for Control \u203A Forward")),
             qPrintable(tip));
    QCOMPARE(view().faceAt(keyOf("e")).details, tip);
    QToolTip::hideText();
}

// The menu of a key, as a table of key and action: choosing the action puts
// the key into its box, and the map and the hints follow at once.
void TestKeyboardMap::clickingAKeyOffersEveryBox_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("control");
    struct Choice {
        const char* key;
        const char* group;
        const char* action;
        const char* control;
    };
    const Choice choices[] = {
        {"o", "Control: Move", "Forward", "ComboBox1"},
        {"mouse4", "Control: Move", "Jump", "ComboBox5"},
        {"mwheeldown", "Control: Weapon", "Next weapon", "ComboBox14"},
        {"F5", "Control: User", "Spray Logo", "ComboBox18"},
        {"kp_minus", "User", "Show scores", "ComboBox29"},
        {"pause", "User: Console", "Console on\\off", "Edit3"},
        {"kp_enter", "Weapons: Buy", "Armor", "ComboBox37"},
        {"F9", "Weapons: Rifles", "4-5", "ComboBox46"},
        {"mouse5", "Special functions: Grenades Throws", "HE Grenade", "ComboBox55"},
        {";", "Special functions: Fast teamchoose", "Terrorist", "ComboBox58"},
    };
    for (const Choice& choice : choices) {
        QTest::addRow("%s, %s", choice.key, choice.action)
            << choice.key << choice.group << choice.action << choice.control;
    }
}

void TestKeyboardMap::clickingAKeyOffersEveryBox()
{
    QFETCH(QString, key);
    QFETCH(QString, group);
    QFETCH(QString, action);
    QFETCH(QString, control);
    QVERIFY(openMap());
    const int index = keyOf(key.toLatin1().constData());
    QVERIFY(index >= 0);
    QTest::mouseClick(&view(), Qt::LeftButton, {}, view().keyRect(index).center().toPoint());
    QMenu* menu = map().keyMenu();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->title(), QStringLiteral("Put on %1").arg(key));
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Put on %1").arg(key));

    QMenu* submenu = nullptr;
    for (QAction* item : menu->actions()) {
        if (item->menu() && item->text() == group)
            submenu = item->menu();
    }
    QVERIFY2(submenu, qPrintable(group));
    QAction* choice = nullptr;
    for (QAction* item : submenu->actions()) {
        if (item->text() == action)
            choice = item;
    }
    QVERIFY2(choice, qPrintable(action));
    choice->trigger();
    menu->close();

    auto* field = qobject_cast<QLineEdit*>(m_gui.find<QWidget>(control));
    const QString text = field ? field->text() : box(control.toLatin1().constData())->currentText();
    QCOMPARE(text, key);
    // At once: no turn of the event loop between.
    QCOMPARE(view().faceAt(index).control, control);
    const KeyBinding* binding = m_gui.mainWindow().scriptKeys().bindingOf(key.toStdString());
    QVERIFY(binding);
}

// Every key box of the pages is in the menu, once, under its group.
void TestKeyboardMap::theMenuHoldsEveryKeyBox()
{
    QVERIFY(openMap());
    map().showKeyMenu(keyOf("h"));
    QMenu* menu = map().keyMenu();
    QVERIFY(menu);
    int boxes = 0;
    QStringList groups;
    for (QAction* item : menu->actions()) {
        if (!item->menu())
            continue;
        groups.append(item->text());
        boxes += int(item->menu()->actions().size());
    }
    int expected = 0;
    for (const KeyActionGroup& group : m_gui.mainWindow().keyActions())
        expected += int(group.actions.size());
    QCOMPARE(boxes, expected);
    QCOMPARE(groups.first(), QStringLiteral("Control: Move"));
    QCOMPARE(groups.size(), int(m_gui.mainWindow().keyActions().size()));
    QVERIFY(groups.contains(QStringLiteral("Weapons: Handguns")));
    menu->close();
}

// "Take off" for each box that holds the key, and only for those.
void TestKeyboardMap::takingAnActionOff_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("actions");
    QTest::newRow("e, Use alone") << "e" << QStringList{"ComboBox17"} << QStringList{"Use"};
    QTest::newRow("e, Use and Forward")
        << "e" << QStringList{"ComboBox17", "ComboBox1"} << QStringList{"Forward", "Use"};
    QTest::newRow("kp_ins in capitals")
        << "kp_ins" << QStringList{"ComboBox36"} << QStringList{"Arsenal"};
    QTest::newRow("a key no box holds") << "F7" << QStringList{} << QStringList{};
}

void TestKeyboardMap::takingAnActionOff()
{
    QFETCH(QString, key);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, actions);
    for (const QString& name : boxes)
        box(name.toLatin1().constData())
            ->setEditText(key == QLatin1String("kp_ins") ? key.toUpper() : key);
    QVERIFY(openMap());
    map().showKeyMenu(keyOf(key.toLatin1().constData()));
    QMenu* menu = map().keyMenu();
    QVERIFY(menu);
    QStringList takeOff;
    for (QAction* item : menu->actions()) {
        if (item->text().startsWith(QLatin1String("Take off ")))
            takeOff.append(item->text().mid(9));
    }
    QCOMPARE(takeOff, actions);
    if (actions.isEmpty())
        return;
    for (QAction* item : menu->actions()) {
        if (item->text() == QLatin1String("Take off ") + actions.first())
            item->trigger();
    }
    menu->close();
    QStringList left;
    for (const QString& name : boxes) {
        if (!box(name.toLatin1().constData())->currentText().isEmpty())
            left.append(name);
    }
    QCOMPARE(left.size(), boxes.size() - 1);
}

// At the size the map opens at, under every key, drawn in the window's ink.
void TestKeyboardMap::aLineUnderTheLegendSaysWhatAClickDoes()
{
    QVERIFY(openMap());
    QCOMPARE(keymap::KeyMapView::clickHint(),
             QStringLiteral("Click a key to choose what it does."));
    const QRectF line = view().clickHintRect();
    QVERIFY(QRectF(view().rect()).contains(line));
    for (int index = 0; index < view().keyCount(); ++index)
        QVERIFY(view().keyRect(index).bottom() < line.top());
    const QImage shown = shownMap();
    // Its letters, smoothed at their edges: pixels well darker than the
    // window's background.
    const int background = view().palette().color(QPalette::Window).lightness();
    int inked = 0;
    const QRect room = line.toAlignedRect() & shown.rect();
    for (int y = room.top(); y <= room.bottom(); ++y) {
        for (int x = room.left(); x <= room.right(); ++x)
            inked += QColor(shown.pixel(x, y)).lightness() < background - 100 ? 1 : 0;
    }
    QVERIFY2(inked > 50, qPrintable(QString::number(inked)));
}

// Keys the game cannot bind have no menu.
void TestKeyboardMap::keysWithoutANameOpenNoMenu()
{
    QVERIFY(openMap());
    for (int index = 0; index < view().keyCount(); ++index) {
        if (!keymap::mapKeys()[std::size_t(index)].name.empty())
            continue;
        view().activate(index);
        QVERIFY(!map().keyMenu());
    }
}

void TestKeyboardMap::theKeyboardWalksTheKeys()
{
    QVERIFY(openMap());
    QApplication::setActiveWindow(&map());
    view().setFocus();
    QTRY_VERIFY(view().hasFocus());

    // Tab visits every key once, round and round.
    std::set<int> visited;
    for (int step = 0; step < view().keyCount(); ++step) {
        visited.insert(view().currentKey());
        QTest::keyClick(&view(), Qt::Key_Tab);
    }
    QCOMPARE(int(visited.size()), view().keyCount());
    QTest::keyClick(&view(), Qt::Key_Backtab);
    QCOMPARE(view().currentKey(), view().keyCount() - 1);

    // Arrows go to the neighbouring key.
    view().setCurrentKey(keyOf("w"));
    QTest::keyClick(&view(), Qt::Key_Down);
    QCOMPARE(view().currentKey(), keyOf("s"));
    QTest::keyClick(&view(), Qt::Key_Right);
    QCOMPARE(view().currentKey(), keyOf("d"));
    QTest::keyClick(&view(), Qt::Key_Up);
    QCOMPARE(view().currentKey(), keyOf("e"));
    QTest::keyClick(&view(), Qt::Key_Left);
    QCOMPARE(view().currentKey(), keyOf("w"));

    // Enter and Space: the key's menu, which Esc closes.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(&view(), key);
        QMenu* menu = map().keyMenu();
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("Put on w"));
        QTRY_VERIFY(menu->isVisible());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!map().keyMenu());
    }
}

void TestKeyboardMap::escapeClosesIt()
{
    QVERIFY(openMap());
    QApplication::setActiveWindow(&map());
    view().setFocus();
    QTest::keyClick(&view(), Qt::Key_Escape);
    QVERIFY(!map().isVisible());
    QVERIFY(m_gui.mainWindow().isVisible());
}

void TestKeyboardMap::exitClosesItWithTheOthers()
{
    QVERIFY(openMap());
    QVERIFY(m_gui.trigger(QStringLiteral("Exit")));
    QVERIFY(!map().isVisible());
}

// Each key is a button of the map for a screen reader: named by its cap and
// its command, described by its whole binding, and pressed as a click does.
void TestKeyboardMap::screenReadersSeeEveryKey()
{
    QVERIFY(openMap());
    QAccessibleInterface* whole = QAccessible::queryAccessibleInterface(&view());
    QVERIFY(whole);
    QCOMPARE(whole->text(QAccessible::Name), QStringLiteral("Keyboard map"));
    QCOMPARE(whole->childCount(), view().keyCount());

    QAccessibleInterface* w = whole->child(keyOf("w"));
    QVERIFY(w);
    QCOMPARE(w->role(), QAccessible::Button);
    QCOMPARE(w->text(QAccessible::Name), QStringLiteral("W: Forward"));
    QCOMPARE(w->text(QAccessible::Description), view().faceAt(keyOf("w")).details);
    QCOMPARE(whole->indexOfChild(w), keyOf("w"));
    QCOMPARE(w->parent(), whole);
    const QPoint centre = view().mapToGlobal(view().keyRect(keyOf("w")).center().toPoint());
    QCOMPARE(whole->childAt(centre.x(), centre.y()), w);

    QAccessibleActionInterface* press = w->actionInterface();
    QVERIFY(press);
    QVERIFY(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    press->doAction(QAccessibleActionInterface::pressAction());
    QMenu* menu = map().keyMenu();
    QVERIFY(menu);
    QCOMPARE(menu->title(), QStringLiteral("Put on w"));
    QCOMPARE(menu->accessibleName(), menu->title());
    menu->close();

    // Its name follows the choices.
    box("ComboBox1")->setEditText(QString::fromStdString(testing::keyNoBoxUses()));
    QCOMPARE(w->text(QAccessible::Name), QStringLiteral("W"));
}

void TestKeyboardMap::keysFitAnySize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("as it opens") << QSize(1000, 300);
    QTest::newRow("its smallest") << QSize(420, 140);
    QTest::newRow("a whole screen") << QSize(2560, 1400);
    QTest::newRow("tall and narrow") << QSize(500, 900);
    QTest::newRow("wide and low") << QSize(2400, 160);
}

// At any size every key lies inside the window, apart from every other key,
// and its word stands inside it.
void TestKeyboardMap::keysFitAnySize()
{
    QFETCH(QSize, size);
    QVERIFY(openMap());
    map().resize(size);
    QApplication::processEvents();
    const QRectF room = view().rect();
    for (int key = 0; key < view().keyCount(); ++key) {
        const QRectF place = view().keyRect(key);
        const QString name = QString::fromUtf8(keymap::mapKeys()[std::size_t(key)].cap);
        QVERIFY2(room.contains(place), qPrintable(name));
        QVERIFY2(place.contains(view().actionRect(key)), qPrintable(name));
        for (int other = key + 1; other < view().keyCount(); ++other)
            QVERIFY2(!place.intersects(view().keyRect(other)),
                     qPrintable(name + QStringLiteral(" and ")
                                + QString::fromUtf8(keymap::mapKeys()[std::size_t(other)].cap)));
    }
}

void TestKeyboardMap::wordsStayReadable_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::addColumn<bool>("smallest"); // the window at its smallest, else as it opens
    QTest::newRow("English, as it opens") << kEnglish << false;
    QTest::newRow("Russian, as it opens") << kRussian << false;
    QTest::newRow("English, at its smallest") << kEnglish << true;
    QTest::newRow("Russian, at its smallest") << kRussian << true;
}

// No word on a key shrinks below the map's smallest readable size: a word
// that would is shown in short, and only where even that does not fit, as a
// mark. As the map opens every word or its short form shows on every key.
void TestKeyboardMap::wordsStayReadable()
{
    QFETCH(QStringList, languages);
    QFETCH(bool, smallest);
    rebuildIn(languages);
    QVERIFY(openMap());
    if (smallest)
        map().resize(map().minimumSize());
    QApplication::processEvents();
    // As it opens, nothing is smaller than the smallest caption of any window.
    if (!smallest)
        QVERIFY(view().smallestTextPixels() >= kSmallestCaptionPixelSize);
    testing::checkKeyTexts(view(), !smallest);
}

void TestKeyboardMap::theWheelShowsPrevAndNext_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("English") << kEnglish;
    QTest::newRow("Russian") << kRussian;
}

// Next and Previos weapon on the wheel: the words whole, at the size of the
// other keys' words.
void TestKeyboardMap::theWheelShowsPrevAndNext()
{
    QFETCH(QStringList, languages);
    rebuildIn(languages);
    box("ComboBox14")->setEditText(QStringLiteral("mwheeldown"));
    box("ComboBox15")->setEditText(QStringLiteral("mwheelup"));
    QVERIFY(openMap());
    const int up = keyOf("mwheelup");
    const int down = keyOf("mwheeldown");
    QCOMPARE(view().actionText(up), keymap::commandCaption("invprev").word);
    QCOMPARE(view().actionText(down), keymap::commandCaption("invnext").word);
    // As large as any word on the map.
    int largest = 0;
    for (int key = 0; key < view().keyCount(); ++key)
        largest = std::max(largest, view().actionPixelSize(key));
    QCOMPARE(view().actionPixelSize(up), largest);
    QCOMPARE(view().actionPixelSize(down), largest);
}

// Where a key is too small for even the short word, it shows a mark and the
// tooltip starts with the word.
void TestKeyboardMap::aWordTooLongForItsKeyIsInTheTooltip()
{
    QVERIFY(openMap());
    const int e = keyOf("e");
    std::vector<keymap::KeyFace> faces(std::size_t(view().keyCount()));
    keymap::KeyFace& face = faces[std::size_t(e)];
    face.state = keymap::KeyState::Fixed;
    face.action = QStringLiteral("cl_observercrosshair"); // a command without a word
    face.details = QStringLiteral("E: cl_observercrosshair");
    view().setFaces(faces);
    QCOMPARE(view().actionText(e).size(), 1);
    QCOMPARE(tooltipOf(e), face.action + u'\n' + face.details);
    QToolTip::hideText();

    // A word that fits has the tooltip to itself.
    face.action = QStringLiteral("Use");
    view().setFaces(faces);
    QCOMPARE(view().actionText(e), face.action);
    QCOMPARE(tooltipOf(e), face.details);
    QToolTip::hideText();
}

QTEST_MAIN(TestKeyboardMap)
#include "test_keyboard_map.moc"
