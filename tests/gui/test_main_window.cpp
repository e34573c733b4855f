// The main window, offscreen: its controls, lists, tab order, standard values
// and the script it writes.
#include "form1_layout.h"
#include "generator.h"
#include "golden.h"
#include "gui_fixture.h"
#include "key_lists.h"
#include "script_fixtures.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

using namespace bindsmith;
using bindsmith::testing::MapReader;

namespace {

// The number is the one in the object name, counted from 1: 8 gives "ComboBox8".
QString comboName(int number) { return QStringLiteral("ComboBox%1").arg(number); }

// The key boxes, ComboBox1 onwards, as the window's table lists them.
int keyBoxCount()
{
    // keyBoxesCarryTheirLists() uses this count as the highest box number, so the key boxes must
    // be numbered from 1 without a gap. A box added to the table is then covered there with no
    // change to the loop.
    return static_cast<int>(
        std::ranges::count(form1::mainWindowItems(), form1::Kind::KeyBox, &form1::FormItem::kind));
}

// The editor's text as a saved file holds it.
QByteArray editorBytes(const QPlainTextEdit& editor)
{
    // toPlainText() parts the lines with a bare line feed, while the golden files are compared
    // byte for byte with CR LF ends: "a\nb" becomes "a\r\nb". Nothing is added after the last
    // line, so a missing final line break still shows up as a difference.
    return editor.toPlainText().toUtf8().replace("\n", "\r\n");
}

// Where each named widget of the window's inside stands within its parent,
// and its size.
std::map<QString, QRect> placesOf(const QMainWindow& window)
{
    // Keyed by object name, so two maps can be compared whole: a control that moved, changed size,
    // appeared or went away makes them differ.
    std::map<QString, QRect> places;
    // The search goes through all depths, but each geometry is relative to the widget's own
    // parent. A group that moves therefore shows under its own name and not under those of the
    // controls inside it.
    for (const QWidget* widget : window.centralWidget()->findChildren<QWidget*>()) {
        // Unnamed widgets and those named "qt_..." are parts Qt makes inside its own controls,
        // such as a scroll area's viewport. Qt places them itself, so they say nothing about the
        // window's layout.
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            places[widget->objectName()] = widget->geometry();
    }
    return places;
}

} // namespace

// Each test works on a window of its own: init() builds and shows it before every test function
// and every data row, and cleanup() drops it, so a test may leave the controls in any state. A
// slot ending in _data supplies the rows for the slot of the same name, which fetches them by
// column name. Some tests go through the menu and the buttons with trigger() and click(); others
// call the window's handlers directly when only their effect matters.
class TestMainWindow final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startsEmptyOnTheUserPage();
    void everyControlTheProgramReadsExists();
    void rowLabelsAreBuddies();
    void keyBoxesCarryTheirLists();
    void listEntriesArePickedAsTheyStand_data();
    void listEntriesArePickedAsTheyStand();
    void typedTextIsKeptExactly_data();
    void typedTextIsKeptExactly();
    void theListOpensAtTheKey_data();
    void theListOpensAtTheKey();
    void tabOrderFollowsTheGroups_data();
    void tabOrderFollowsTheGroups();
    void controlsOfAGroupNeitherOverlapNorStickOut();
    void resizingKeepsEveryControlInPlaceAndInSight();
    void menuHasItsShortcuts();
    void standardThenWhriteConfigGivesTheStandardScript();
    void startUpStateGivesTheEmptyScript();
    void standardLeavesTheRestAlone();
    void standardOverwritesThePlayersChoices();
    void whriteConfigReplacesHandEdits();
    void clearEmptiesTheEditorAndDisablesSave();
    void exitClosesEveryWindow();
    void tabWalksTheControlPageInOrder();
    void shortcutsWorkOnEveryPage_data();
    void shortcutsWorkOnEveryPage();
    void accessKeysOpenTheMenus_data();
    void accessKeysOpenTheMenus();

private:
    // Asked of the fixture on each call, because the windows are built anew for every test. Don't
    // keep the reference in a member.
    TForm1& window() const { return m_set.mainWindow(); }

    // One fixture serves the whole run; only what build() makes is replaced between tests. Its
    // folder must be usable before the first build(), which initTestCase() checks.
    testing::GuiFixture m_set;
};

void TestMainWindow::initTestCase()
{
    // Fixed before any window is built, so that dates and numbers formatted with the default
    // locale don't depend on the machine running the test.
    QLocale::setDefault(QLocale::c());
    // Sends QStandardPaths to test locations, so that settings and data written during the run
    // stay apart from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_set.folder.isValid());
}

void TestMainWindow::init()
{
    m_set.build();
    // A failure here makes Qt Test skip the test function, so the tests can take a shown main
    // window for granted.
    QVERIFY(m_set.showMainWindow());
}

void TestMainWindow::cleanup() { m_set.reset(); }

void TestMainWindow::startsEmptyOnTheUserPage()
{
    QCOMPARE(window().windowTitle(), QStringLiteral("Bindsmith by Quonk!"));
    auto* notebook = m_set.find<QTabWidget>(QStringLiteral("tab"));
    QVERIFY(notebook);
    QCOMPARE(notebook->count(), 5);
    const QStringList pages = {"Control", "User", "Weapons", "Special functions", "Edit"};
    for (int i = 0; i < pages.size(); ++i)
        QCOMPARE(notebook->tabText(i), pages[i]);
    QCOMPARE(notebook->currentWidget()->objectName(), QStringLiteral("tab3"));

    for (QComboBox* box : window().findChildren<QComboBox*>())
        QVERIFY2(box->currentText().isEmpty(), qPrintable(box->objectName()));
    for (QCheckBox* box : window().findChildren<QCheckBox*>())
        QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
    for (QLineEdit* edit : window().findChildren<QLineEdit*>())
        QVERIFY2(edit->text().isEmpty(), qPrintable(edit->objectName()));
    QVERIFY(m_set.find<QPlainTextEdit>(QStringLiteral("memo1"))->document()->isEmpty());

    // There is no script to save yet. Button7 is enabled once Button6 has written one, and
    // disabled again when Button8 clears the editor; later tests check both steps.
    QVERIFY(!m_set.find<QPushButton>(QStringLiteral("Button7"))->isEnabled());
    QVERIFY(m_set.find<QPushButton>(QStringLiteral("Button6"))->isEnabled());
    auto* vipButton = m_set.find<QPushButton>(QStringLiteral("Button4"));
    QVERIFY(!vipButton->isVisible());
    QVERIFY(!vipButton->isEnabled());
    QVERIFY(!m_set.find<QLineEdit>(QStringLiteral("MaskEdit1"))->isVisible());
}

void TestMainWindow::everyControlTheProgramReadsExists()
{
    // What the generator reads, asked of the generator itself.
    MapReader reader;
    // generate() runs only for the names it asks the reader for. The collected lines are needed to
    // satisfy the call and are not looked at.
    testing::LineCollector script;
    generate(reader, script);
    // With nothing recorded the loop below would pass without checking a single control.
    QVERIFY(!reader.textsRead.empty());
    for (const std::string& name : reader.textsRead) {
        // A text may come from a key box or from a plain edit, so the control is found as a
        // QWidget and then tested for both. qobject_cast gives null for null, so a missing control
        // fails the same check as one of the wrong type.
        QWidget* control = m_set.find<QWidget>(QString::fromStdString(name));
        QVERIFY2(qobject_cast<QComboBox*>(control) || qobject_cast<QLineEdit*>(control),
                 name.c_str());
    }
    for (const std::string& name : reader.ticksRead)
        QVERIFY2(m_set.find<QCheckBox>(QString::fromStdString(name)), name.c_str());

    // What saving and the VIP area read.
    for (const char* name : {"Edit1", "Edit6", "Edit8", "MaskEdit1"})
        QVERIFY2(m_set.find<QLineEdit>(QString::fromLatin1(name)), name);
    for (const char* name : {"Button3", "Button4", "Button6", "Button7", "Button8", "Button2"})
        QVERIFY2(m_set.find<QPushButton>(QString::fromLatin1(name)), name);
    QVERIFY(m_set.find<QPlainTextEdit>(QStringLiteral("memo1")));
    QCOMPARE(m_set.find<QLineEdit>(QStringLiteral("MaskEdit1"))->echoMode(), QLineEdit::Password);
    QVERIFY(m_set.find<QCheckBox>(QStringLiteral("CheckBox4")));
    QVERIFY(m_set.find<QCheckBox>(QStringLiteral("CheckBox18")));
    QVERIFY(m_set.find<QComboBox>(QStringLiteral("ComboBox12")));
}

void TestMainWindow::rowLabelsAreBuddies()
{
    // Pairs of a control's object name and its label's exact text. Trailing blanks and unusual
    // spellings count, and "on\\off" in the source is a single backslash on screen.
    const QList<std::pair<QString, QString>> expected = {
        {"ComboBox1", "Forward"},
        {"ComboBox16", "Drop"},
        {"ComboBox15", "Previos weapon"},
        {"Edit1", "Enter your name: "},
        {"Edit6", "Enter your config name: "},
        {"Edit3", "Console on\\off"},
        {"ComboBox24", "Console color"},
        {"ComboBox28", "1-5, 1-6"},
        {"ComboBox55", "HE Grenade "},
        {"Edit8", "Date:"},
    };
    for (const auto& [control, caption] : expected) {
        bool found = false;
        for (QLabel* label : window().findChildren<QLabel*>()) {
            if (label->buddy() && label->buddy()->objectName() == control) {
                QCOMPARE(label->text(), caption);
                found = true;
            }
        }
        QVERIFY2(found, qPrintable(control));
    }
    // Every key box and edit on the pages is named by a label.
    int named = 0;
    for (QWidget* control : window().findChildren<QWidget*>()) {
        if (!qobject_cast<QComboBox*>(control) && !qobject_cast<QLineEdit*>(control))
            continue;
        // MaskEdit1 is the one named field allowed to have no label. The unnamed ones are the line
        // edits Qt puts inside the editable key boxes, which are already counted through their
        // box.
        if (control->objectName() == QLatin1String("MaskEdit1") || control->objectName().isEmpty())
            continue;
        const auto labels = window().findChildren<QLabel*>();
        const bool hasLabel = std::any_of(labels.begin(), labels.end(),
                                          [&](QLabel* label) { return label->buddy() == control; });
        QVERIFY2(hasLabel, qPrintable(control->objectName()));
        ++named;
    }
    // Every key box and edit the table gives a label.
    const auto labelled = static_cast<int>(
        std::ranges::count_if(form1::mainWindowItems(), [](const form1::FormItem& item) {
            return item.kind == form1::Kind::KeyBox || item.kind == form1::Kind::Edit;
        }));
    // The loop sees only controls that exist, so on its own it would miss a table entry that got
    // no widget. Equal counts rule that out.
    QCOMPARE(named, labelled);
}

void TestMainWindow::keyBoxesCarryTheirLists()
{
    QCOMPARE(keyNames().size(), 90);
    QCOMPARE(keyAndMouseNames().size(), 93);
    QCOMPARE(colourNames().size(), 9);
    // The mouse buttons are added after the keys: rows 0 to 89 are the same in both lists and rows
    // 90 to 92 are the buttons, which makes 93.
    QCOMPARE(keyAndMouseNames().mid(0, 90), keyNames());
    QCOMPARE(keyAndMouseNames().mid(90), QStringList({"mouse1", "mouse2", "mouse3"}));

    for (int number = 1; number <= keyBoxCount(); ++number) {
        auto* box = m_set.find<QComboBox>(comboName(number));
        QVERIFY(box);
        // Only ComboBox8 and ComboBox9 offer the mouse buttons as well, and ComboBox24 offers
        // colours. The lists are compared entry by entry, so their order matters too.
        const QStringList& expected = number == 8 || number == 9 ? keyAndMouseNames()
                                      : number == 24             ? colourNames()
                                                                 : keyNames();
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items.append(box->itemText(i));
        QVERIFY2(items == expected, qPrintable(box->objectName()));
        QVERIFY(box->isEditable());
        QCOMPARE(box->maxVisibleItems(), 8);
    }
}

void TestMainWindow::listEntriesArePickedAsTheyStand_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("position"); // counted from 1
    QTest::addColumn<QString>("text");
    QTest::newRow("tilde") << 1 << 1 << "~";
    QTest::newRow("grave accent") << 2 << 2 << "`";
    QTest::newRow("backslash") << 3 << 48 << "\\";
    QTest::newRow("single quote") << 4 << 50 << "'";
    QTest::newRow("function key") << 5 << 63 << "F1";
    QTest::newRow("star among keypad") << 6 << 89 << "*";
    QTest::newRow("last key") << 7 << 90 << "kp_slash";
    QTest::newRow("mouse button") << 8 << 93 << "mouse3";
    QTest::newRow("purple") << 24 << 8 << "purple";
}

void TestMainWindow::listEntriesArePickedAsTheyStand()
{
    QFETCH(int, box);
    QFETCH(int, position);
    QFETCH(QString, text);
    auto* combo = m_set.find<QComboBox>(comboName(box));
    // The data counts from 1 and Qt from 0: position 93 becomes index 92, the last entry of the
    // list with the mouse buttons. That is why the "mouse3" row has to use box 8 and could not use
    // a box with only 90 keys.
    combo->setCurrentIndex(position - 1);
    QCOMPARE(combo->currentText(), text);
}

void TestMainWindow::typedTextIsKeptExactly_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    // The rows are texts that completion or matching against the list might alter: "Yellow"
    // differs from an entry only in case, "F" begins "F1", and box 17 has the list without mouse
    // buttons.
    QTest::newRow("colour in capitals") << 24 << "Yellow";
    QTest::newRow("prefix of a list name") << 1 << "F";
    QTest::newRow("key in capitals") << 2 << "SPACE";
    QTest::newRow("mouse button in a key box") << 17 << "mouse1";
    QTest::newRow("blanks around") << 5 << " space ";
    QTest::newRow("not a key") << 9 << "hello";
}

void TestMainWindow::typedTextIsKeptExactly()
{
    QFETCH(int, box);
    QFETCH(QString, typed);
    auto* combo = m_set.find<QComboBox>(comboName(box));
    const int count = combo->count();
    combo->setFocus();
    // Real key presses are needed, since completion reacts to typing and not to setEditText().
    QTest::keyClicks(combo, typed);
    // In an editable combo box Return may add the typed text to the list, depending on the insert
    // policy. The count taken before is compared afterwards to show that it doesn't.
    QTest::keyClick(combo, Qt::Key_Return);
    QCOMPARE(combo->currentText(), typed);
    QCOMPARE(combo->count(), count); // nothing added to the list

    // Emptied again, the box holds the empty text.
    combo->lineEdit()->selectAll();
    QTest::keyClick(combo, Qt::Key_Delete);
    QCOMPARE(combo->currentText(), QString());
}

void TestMainWindow::theListOpensAtTheKey_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<int>("picked"); // the row picked from the list before; -1 for none
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("inTheList");
    QTest::newRow("a key far down the list") << 1 << -1 << "w" << true;
    QTest::newRow("in capitals") << 2 << -1 << "SPACE" << true;
    // Row 3 is picked first and other text typed over it, so the list must follow the text and not
    // the earlier pick.
    QTest::newRow("after a pick from the list") << 9 << 3 << "mouse2" << true;
    QTest::newRow("a colour") << 24 << -1 << "blue" << true;
    QTest::newRow("not a key") << 5 << 3 << "hello" << false;
}

// The drop-down list opens at the key the box holds, shown among the rows
// and highlighted, and the box keeps its text exactly as it stands.
void TestMainWindow::theListOpensAtTheKey()
{
    QFETCH(int, box);
    QFETCH(int, picked);
    QFETCH(QString, typed);
    QFETCH(bool, inTheList);
    auto* combo = m_set.find<QComboBox>(comboName(box));
    // With -1 the box stays as built, with no row chosen.
    if (picked >= 0)
        combo->setCurrentIndex(picked);
    combo->setFocus();
    // The typed text has to replace the picked entry. Without the selection it would be joined to
    // the entry's text.
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo, typed);
    QCOMPARE(combo->currentText(), typed);

    combo->showPopup();
    QAbstractItemView* list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex current = list->currentIndex();
    if (inTheList) {
        QVERIFY(current.isValid());
        // Compared without regard to case, because "SPACE" has to find the entry written in small
        // letters while the box itself keeps its capitals.
        QCOMPARE(current.data().toString().toLower(), typed.toLower());
        // The whole row must lie within the visible part of the list. The box shows 8 rows at a
        // time, so a key far down is in sight only if the list has been scrolled to it.
        QVERIFY(list->viewport()->rect().contains(list->visualRect(current)));
        QVERIFY(list->selectionModel()->isSelected(current));
    } else {
        // Text that matches no entry must not lead to some other row: either there is no current
        // row, or it is still the one picked before, row 3 for "hello".
        QVERIFY(!current.isValid() || current.row() == picked);
    }
    combo->hidePopup();
    // Opening and closing the list must not put the highlighted entry into the box, even where it
    // differs from the text only in case.
    QCOMPARE(combo->currentText(), typed);
}

void TestMainWindow::tabOrderFollowsTheGroups_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("next");
    QTest::newRow("Drop comes last in the Weapon group")
        << "ComboBox10" << QStringList{"ComboBox13", "ComboBox14", "ComboBox15", "ComboBox16"};
    QTest::newRow("sub-machine guns run rows 1, 4, 3, 2")
        << "ComboBox40" << QStringList{"ComboBox41", "ComboBox42", "ComboBox43", "ComboBox44"};
    QTest::newRow("console key edit after net graph")
        << "ComboBox24" << QStringList{"CheckBox6", "Edit3", "Edit6", "ComboBox29", "ComboBox12"};
    QTest::newRow("Machiengun before the sub-machine guns")
        << "ComboBox31" << QStringList{"ComboBox39", "ComboBox40"};
    QTest::newRow("Edit page") << "Button6"
                               << QStringList{"Button7", "memo1", "Edit8", "Button8", "Button3"};
}

void TestMainWindow::tabOrderFollowsTheGroups()
{
    QFETCH(QString, from);
    QFETCH(QStringList, next);
    QWidget* start = m_set.find<QWidget>(from);
    QVERIFY(start);
    // Only as many names as the row lists are compared, so a row pins down one stretch of the
    // order and not all that follows. A chain that ends too early gives a shorter list and fails.
    QCOMPARE(testing::GuiFixture::focusChainAfter(*start).mid(0, next.size()), next);
}

void TestMainWindow::controlsOfAGroupNeitherOverlapNorStickOut()
{
    for (QGroupBox* group : window().findChildren<QGroupBox*>()) {
        // Direct children only, because a child's geometry is given in its parent's coordinates
        // and can be compared only with this group's size and with its siblings.
        const QList<QWidget*> children = group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* child : children) {
            if (child->objectName() == QLatin1String("CheckBox18"))
                continue; // stands below its group's edge, as designed
            // The group's area in its own coordinates, hence from 0, 0 and not from the group's
            // place in its parent.
            const QRect inside(QPoint(0, 0), group->size());
            QVERIFY2(inside.contains(child->geometry()),
                     qPrintable(group->objectName() + '/' + child->objectName()));
            for (QWidget* other : children) {
                // Each pair comes up twice, once from either side. Passing over group boxes here
                // leaves out pairs of two group boxes; one against a plain control is still
                // compared in that control's turn as child, CheckBox18 aside.
                if (other != child && !qobject_cast<QGroupBox*>(child))
                    QVERIFY2(!child->geometry().intersects(other->geometry()),
                             qPrintable(child->objectName() + " overlaps " + other->objectName()));
            }
        }
    }
}

void TestMainWindow::resizingKeepsEveryControlInPlaceAndInSight()
{
    // placesOf() sees only the widgets that exist when it is called, and its maps are compared
    // whole. A page made between two calls would make them differ without anything having moved.
    window().makeAllPages();
    // What of each control outside the notebook's pages the window shows.
    const auto shownParts = [this] {
        std::map<QString, QRect> parts;
        const QWidget& client = *window().centralWidget();
        for (const QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // Mapped to the window and not to the central widget, so that it shares coordinates
            // with window().rect(). The intersection keeps just the part in sight: a control 150
            // wide at x 800 in a window 901 wide counts as 101 wide.
            const QRect inWindow(control->mapTo(&window(), QPoint(0, 0)), control->size());
            parts[control->objectName()] = inWindow & window().rect();
        }
        return parts;
    };
    // The window opens at 909 x 581 with the frame, which a classic desktop
    // draws 4 pixels wide on each side.
    const QSize started = window().size();
    // size() leaves out the frame, so the expected width is 909 - 8 = 901.
    QCOMPARE(started.width(), 909 - 2 * 4);
    const std::map<QString, QRect> asBuilt = placesOf(window());
    const std::map<QString, QRect> shownAtStart = shownParts();

    window().resize(started + QSize(400, 300));
    QTRY_COMPARE(window().size(), started + QSize(400, 300));
    QVERIFY(placesOf(window()) == asBuilt);

    // At its smallest the window still shows all it showed at the start.
    window().resize(1, 1);
    // The size the window stops at is not known here, so there is none to wait for as in the other
    // two resizes.
    QApplication::processEvents();
    // A window that refused to shrink would pass the comparison below without proving anything.
    QVERIFY2(window().width() < started.width() || window().height() < started.height(),
             "the window no longer shrinks at all");
    for (const auto& [name, part] : shownParts())
        QVERIFY2(part == shownAtStart.at(name), qPrintable(name));
    QVERIFY(placesOf(window()) == asBuilt);

    window().resize(started);
    QTRY_COMPARE(window().size(), started);
    QVERIFY(placesOf(window()) == asBuilt);
}

void TestMainWindow::menuHasItsShortcuts()
{
    const QList<std::tuple<QString, QString, QKeySequence>> items = {
        {"N3", "Open config", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {"N4", "Save config", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"Exit1", "Exit", QKeySequence(Qt::ALT | Qt::Key_F4)},
        {"Standart1", "Standart", QKeySequence()},
        {"About1", "About", QKeySequence()},
    };
    for (const auto& [name, text, shortcut] : items) {
        auto* action = m_set.find<QAction>(name);
        QVERIFY2(action, qPrintable(name));
        QCOMPARE(action->text(), text);
        QVERIFY2(action->shortcut() == shortcut,
                 qPrintable(name + ": " + action->shortcut().toString()));
        // This context lets a shortcut work wherever the focus is in the window, which
        // shortcutsWorkOnEveryPage() relies on.
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        // and it is the item of that text in the menu bar
        QCOMPARE(m_set.menuAction(text), action);
    }
    // The letter after the ampersand is the menu's access key. accessKeysOpenTheMenus() presses
    // Alt with F, O and H, so these titles and its rows must change together.
    QCOMPARE(m_set.find<QMenu>(QStringLiteral("N2"))->title(), QStringLiteral("&File"));
    QCOMPARE(m_set.find<QMenu>(QStringLiteral("Options1"))->title(), QStringLiteral("&Options"));
    QCOMPARE(m_set.find<QMenu>(QStringLiteral("Help1"))->title(), QStringLiteral("&Help"));
}

void TestMainWindow::standardThenWhriteConfigGivesTheStandardScript()
{
    // The order matters: Standart only fills in the controls, and Button6 then writes the script
    // from them.
    QVERIFY(m_set.trigger(QStringLiteral("Standart")));
    QVERIFY(m_set.click(QStringLiteral("Button6")));
    const auto* editor = m_set.find<QPlainTextEdit>(QStringLiteral("memo1"));
    QVERIFY(testing::matchesGolden(editorBytes(*editor), QStringLiteral("standard.cfg")));
    // Every line, and the end after the last.
    QCOMPARE(editor->document()->blockCount(),
             testing::goldenLineCount(QStringLiteral("standard.cfg")) + 1);
    QVERIFY(m_set.find<QPushButton>(QStringLiteral("Button7"))->isEnabled());
}

void TestMainWindow::startUpStateGivesTheEmptyScript()
{
    // No control has been touched since init(), so the script comes from the empty state that
    // startsEmptyOnTheUserPage() checks.
    window().Button6Click();
    QVERIFY(
        testing::matchesGolden(editorBytes(*m_set.find<QPlainTextEdit>(QStringLiteral("memo1"))),
                               QStringLiteral("startup.cfg")));
}

void TestMainWindow::standardLeavesTheRestAlone()
{
    auto* autoAim = m_set.find<QCheckBox>(QStringLiteral("CheckBox18"));
    auto* date = m_set.find<QLineEdit>(QStringLiteral("Edit8"));
    auto* editor = m_set.find<QPlainTextEdit>(QStringLiteral("memo1"));
    auto* save = m_set.find<QPushButton>(QStringLiteral("Button7"));

    // Run with Button7 both disabled and enabled: a single pass could not tell a button left alone
    // from one that Standart sets to that same state.
    for (const bool saveEnabled : {false, true}) {
        autoAim->setChecked(true);
        date->setText(QStringLiteral("16.12.2026"));
        editor->setPlainText(QStringLiteral("my own lines"));
        save->setEnabled(saveEnabled);
        // Standart must not switch pages either, so the page in front is chosen beforehand and
        // compared afterwards.
        QVERIFY(m_set.showPage(QStringLiteral("tab5")));

        window().Standart1Click();

        QVERIFY(autoAim->isChecked());
        QCOMPARE(date->text(), QStringLiteral("16.12.2026"));
        QCOMPARE(editor->toPlainText(), QStringLiteral("my own lines"));
        QCOMPARE(save->isEnabled(), saveEnabled);
        QCOMPARE(m_set.shownPage(), QStringLiteral("tab5"));
        QVERIFY(!m_set.find<QPushButton>(QStringLiteral("Button4"))->isVisible());
        QVERIFY(!m_set.find<QLineEdit>(QStringLiteral("MaskEdit1"))->isVisible());
    }
}

void TestMainWindow::standardOverwritesThePlayersChoices()
{
    m_set.find<QComboBox>(comboName(14))->setEditText(QStringLiteral("x"));
    m_set.find<QComboBox>(comboName(1))->setEditText(QStringLiteral("up"));
    m_set.find<QLineEdit>(QStringLiteral("Edit3"))->setText(QStringLiteral("`"));
    m_set.find<QCheckBox>(QStringLiteral("CheckBox14"))->setChecked(true);
    window().standartt();
    // The standard for this box is no key at all, so the "x" must be wiped out. The same goes for
    // Edit3: an empty standard value is written like any other and not passed over.
    QCOMPARE(m_set.find<QComboBox>(comboName(14))->currentText(), QString());
    QCOMPARE(m_set.find<QComboBox>(comboName(1))->currentText(), QStringLiteral("w"));
    QCOMPARE(m_set.find<QLineEdit>(QStringLiteral("Edit3"))->text(), QString());
    QVERIFY(!m_set.find<QCheckBox>(QStringLiteral("CheckBox14"))->isChecked());
    QCOMPARE(m_set.find<QLineEdit>(QStringLiteral("Edit1"))->text(), QStringLiteral("unnamed"));
    QCOMPARE(m_set.find<QComboBox>(comboName(24))->currentText(), QStringLiteral("yellow"));

    // Every key box and edit of the table but the date has its standard
    // text: none keeps what the player typed.
    const QString typed = QStringLiteral("typed by the player");
    std::vector<QWidget*> fields;
    for (const form1::FormItem& item : form1::mainWindowItems()) {
        // Edit8 is left out because Standart must not touch the date, as
        // standardLeavesTheRestAlone() checks. The string_view makes the comparison one of
        // characters; comparing with the bare literal would compare addresses.
        if ((item.kind != form1::Kind::KeyBox && item.kind != form1::Kind::Edit)
            || std::string_view(item.name) == "Edit8")
            continue;
        QWidget* field = m_set.find<QWidget>(QString::fromLatin1(item.name));
        QVERIFY2(field, item.name);
        // The filter above lets through only key boxes and edits, so a field that is no combo box
        // is treated as a QLineEdit. A further kind in the filter would need its own branch here.
        if (auto* box = qobject_cast<QComboBox*>(field))
            box->setEditText(typed);
        else
            static_cast<QLineEdit*>(field)->setText(typed);
        // Every field is filled before the single call to standartt() below, and only then are
        // they all checked.
        fields.push_back(field);
    }
    window().standartt();
    for (const QWidget* field : fields) {
        const auto* box = qobject_cast<const QComboBox*>(field);
        const QString text
            = box ? box->currentText() : static_cast<const QLineEdit*>(field)->text();
        // Only the player's text is ruled out. An empty field passes, since empty is the standard
        // value of some.
        QVERIFY2(text != typed, qPrintable(field->objectName()));
    }
}

void TestMainWindow::whriteConfigReplacesHandEdits()
{
    window().standartt();
    window().Button6Click();
    auto* editor = m_set.find<QPlainTextEdit>(QStringLiteral("memo1"));
    const QString first = editor->toPlainText();
    // A line of the player's own at the end would still be there if the second run added to the
    // editor's text or left it as it was.
    editor->appendPlainText(QStringLiteral("bind \"x\" \"kill\""));
    window().Button6Click();
    QCOMPARE(editor->toPlainText(), first);
}

void TestMainWindow::clearEmptiesTheEditorAndDisablesSave()
{
    // Writes a script first, since at the start the editor is empty and Button7 disabled, and the
    // checks at the end would hold without any clearing.
    window().Button6Click();
    auto* save = m_set.find<QPushButton>(QStringLiteral("Button7"));
    QVERIFY(save->isEnabled());
    QVERIFY(m_set.click(QStringLiteral("Button8")));
    QVERIFY(m_set.find<QPlainTextEdit>(QStringLiteral("memo1"))->document()->isEmpty());
    QVERIFY(!save->isEnabled());
}

void TestMainWindow::exitClosesEveryWindow()
{
    WindowSet& windows = *m_set.windows;
    // The list is kept by hand: a new companion window has to be added here to be covered.
    QWidget* const companions[]
        = {&windows.form2(),       &windows.aboutBox(),     &windows.form4(),
           &windows.form5(),       &windows.keyboardMap(),  &windows.gameSettings(),
           &windows.checkScript(), &windows.restoreBackup()};
    // All are shown first, because a window that was never opened is not visible anyway and would
    // tell nothing about Exit.
    for (QWidget* companion : companions)
        companion->show();
    QVERIFY(m_set.trigger(QStringLiteral("Exit")));
    QVERIFY(!window().isVisible());
    for (const QWidget* companion : companions)
        QVERIFY2(!companion->isVisible(), qPrintable(companion->objectName()));
}

void TestMainWindow::tabWalksTheControlPageInOrder()
{
    // The Control page's key boxes in the table's order, which lists each
    // page's controls in tab order; then out of the notebook, to About.
    QStringList expected;
    for (const form1::FormItem& item : form1::mainWindowItems()) {
        if (item.kind == form1::Kind::KeyBox && form1::pageOf(item.name) == form1::pageOf("tab1"))
            expected.append(QString::fromLatin1(item.name));
    }
    QVERIFY(!expected.isEmpty());
    expected.append(QStringLiteral("Button3"));

    QVERIFY(m_set.showPage(QStringLiteral("tab1")));
    // A widget has the keyboard focus only while its window is the active one.
    QApplication::setActiveWindow(&window());
    auto* first = m_set.find<QComboBox>(expected.constFirst());
    first->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(first->hasFocus());

    QStringList visited;
    // The name is noted before Tab is pressed, so the starting box comes first. The number of
    // rounds is fixed by the expected list, so the loop ends even if the focus gets stuck, and the
    // comparison then shows where.
    while (visited.size() < expected.size()) {
        // The focus sits in a key box's line edit; name the box.
        QWidget* focused = QApplication::focusWidget();
        while (focused && focused->objectName().isEmpty())
            focused = focused->parentWidget();
        visited.append(focused ? focused->objectName() : QStringLiteral("(none)"));
        // The key goes to the widget that really holds the focus, which in a key box is the inner
        // line edit and not the box whose name was noted.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(visited, expected);
}

void TestMainWindow::shortcutsWorkOnEveryPage_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("save");
    // The five pages of the notebook, by index from 0, as startsEmptyOnTheUserPage() counts them.
    for (int page = 0; page < 5; ++page) {
        QTest::addRow("Ctrl+O on page %d", page) << page << false;
        QTest::addRow("Ctrl+S on page %d", page) << page << true;
    }
}

void TestMainWindow::shortcutsWorkOnEveryPage()
{
    QFETCH(int, page);
    QFETCH(bool, save);
    m_set.find<QTabWidget>(QStringLiteral("tab"))->setCurrentIndex(page);
    QApplication::setActiveWindow(&window());
    // Window shortcuts fire only in the active window, so the key press has to wait for that.
    QTRY_VERIFY(window().isActiveWindow());
    // The counts before the key press are kept, so the test looks only at what the press adds.
    // Both are compared, so a shortcut that opens the wrong dialog, or both, fails.
    const int opened = m_set.prompts.openDialogsShown;
    const int saved = m_set.prompts.saveDialogsShown;
    QTest::keyClick(&window(), save ? Qt::Key_S : Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(m_set.prompts.saveDialogsShown, saved + (save ? 1 : 0));
    QCOMPARE(m_set.prompts.openDialogsShown, opened + (save ? 0 : 1));
}

void TestMainWindow::accessKeysOpenTheMenus_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("menu");
    // The column is declared as int and Qt Test checks the type of each value put in, hence the
    // casts; the test turns the number back into a Qt::Key.
    QTest::newRow("Alt+F") << int(Qt::Key_F) << "N2";
    QTest::newRow("Alt+O") << int(Qt::Key_O) << "Options1";
    QTest::newRow("Alt+H") << int(Qt::Key_H) << "Help1";
}

void TestMainWindow::accessKeysOpenTheMenus()
{
    QFETCH(int, key);
    QFETCH(QString, menu);
    QApplication::setActiveWindow(&window());
    QTRY_VERIFY(window().isActiveWindow());
    auto* popup = m_set.find<QMenu>(menu);
    // Closed to begin with, so that its being open later is owed to the key press.
    QVERIFY(!popup->isVisible());
    QTest::keyClick(&window(), static_cast<Qt::Key>(key), Qt::AltModifier);
    QTRY_VERIFY(popup->isVisible());
    // An open menu takes the keyboard and mouse input for itself, so it is closed before cleanup()
    // takes the window down.
    popup->close();
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
