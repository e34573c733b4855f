// The hints on the pages, offscreen: a key box whose choice the script will
// not carry out is marked, with the reason as its tooltip and accessible
// description and a sign on its page's tab; the marks follow typing, Standart
// and Read choices, move nothing and leave the written script as it was.
#include "generator.h"
#include "golden.h"
#include "gui_fixture.h"
#include "script_fixtures.h"
#include "script_order.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;
using bindsmith::testing::LineCollector;
using bindsmith::testing::MapReader;

namespace {

// Every control a bind row reads: the key boxes that can carry a hint.
QStringList keyBoxNames()
{
    QStringList names;
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (row.form == ScriptLine::Form::Bind)
                names << QString::fromUtf8(row.control);
        }
    }
    return names;
}

// The editor's text as a saved file holds it.
QByteArray editorBytes(const QPlainTextEdit& editor)
{
    // The editor keeps \n between lines while the golden file and the generator's file text have
    // \r\n. Without the replacement no script of more than one line would compare equal.
    return editor.toPlainText().toUtf8().replace("\n", "\r\n");
}

} // namespace

class TestKeyHints final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void typingMarksBothBoxesOfAClash();
    void hintsOfEachKind_data();
    void hintsOfEachKind();
    void standartAndReadChoicesRecomputeTheHints();
    void marksMoveNothing();
    void theSignLeavesTheDropDownArrowFree();
    void whriteConfigIsUnchangedByHints();
    void anyTextIsTakenAsItStands_data();
    void anyTextIsTakenAsItStands();

private:
    QWidget* control(const QString& name) const { return m_gui.find<QWidget>(name); }
    QTabWidget* notebook() const { return m_gui.find<QTabWidget>(QStringLiteral("tab")); }

    // Types into a box or edit on its own page, replacing its text.
    void typeInto(const QString& name, const QString& text) const
    {
        // The page that holds the box is brought to the front first, because a widget on a hidden
        // page cannot take the focus. isAncestorOf() finds the page however deep in it the box
        // lies.
        QWidget* target = control(name);
        for (int tab = 0; tab < notebook()->count(); ++tab) {
            if (notebook()->widget(tab)->isAncestorOf(target))
                notebook()->setCurrentIndex(tab);
        }
        auto* box = qobject_cast<QComboBox*>(target);
        // A combo box is typed into through the line edit inside it, while controls such as Edit3
        // are line edits themselves. A control of another kind would give null here, so the name
        // must belong to one of these two.
        QLineEdit* edit = box ? box->lineEdit() : qobject_cast<QLineEdit*>(target);
        edit->setFocus();
        edit->selectAll();
        // With all text selected, the first letter typed replaces it. An empty text has no first
        // letter, so the old one must be deleted by a key of its own.
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        // A key press with its text, as a keyboard of the script's letters gives.
        for (const QChar letter : text)
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter),
                                Qt::NoModifier);
    }

    QString textOf(const QString& name) const
    {
        if (auto* box = qobject_cast<QComboBox*>(control(name)))
            return box->currentText();
        return qobject_cast<QLineEdit*>(control(name))->text();
    }

    bool isMarked(const QString& name) const
    {
        // A box may have no mark at all or one that is hidden, and both mean unmarked. isHidden()
        // is asked because the box may lie on a page that is not in front, where isVisible() would
        // be false even for a mark that is set.
        const auto* mark = control(name)->findChild<QWidget*>(QStringLiteral("hintMark"));
        return mark && !mark->isHidden();
    }

    QStringList markedBoxes() const
    {
        QStringList marked;
        for (const QString& name : keyBoxNames()) {
            if (isMarked(name))
                marked << name;
        }
        return marked;
    }

    // The pages whose tab carries the warning sign, by tab text: a sign shown
    // over the tab.
    QStringList signedTabs() const
    {
        QStringList pages;
        const QTabBar* tabs = notebook()->tabBar();
        for (int page = 0; page < notebook()->count(); ++page) {
            // The signs are children of the tab bar, so their geometry is in the same coordinates
            // as tabRect() and the two can be compared directly. A sign has to lie wholly within a
            // tab to count for it; one that reached over the edge would count for neither tab.
            const auto signs = tabs->findChildren<QWidget*>(QStringLiteral("hintMark"));
            const bool signed_ = std::ranges::any_of(signs, [&](const QWidget* sign) {
                return !sign->isHidden() && tabs->tabRect(page).contains(sign->geometry());
            });
            if (signed_)
                pages << notebook()->tabText(page);
        }
        return pages;
    }

    QByteArray writtenScript() const
    {
        m_gui.click(QStringLiteral("Button6"));
        return editorBytes(*m_gui.find<QPlainTextEdit>(QStringLiteral("memo1")));
    }

    GuiFixture m_gui;
};

void TestKeyHints::init()
{
    // The order counts: the window must be built before it is shown, and shown before typeInto()
    // can give a box the focus. Standart then brings the boxes to keys the tests know, such as "w"
    // for ComboBox1 and "e" for ComboBox17.
    m_gui.build();
    QVERIFY(m_gui.showMainWindow());
    QVERIFY(m_gui.trigger(QStringLiteral("Standart")));
}

void TestKeyHints::cleanup() { m_gui.reset(); }

void TestKeyHints::typingMarksBothBoxesOfAClash()
{
    QCOMPARE(markedBoxes(), QStringList());
    QCOMPARE(signedTabs(), QStringList());

    typeInto(QStringLiteral("ComboBox1"), QStringLiteral("e"));
    QCOMPARE(markedBoxes(), QStringList({"ComboBox1", "ComboBox17"}));
    QWidget* forward = control(QStringLiteral("ComboBox1"));
    QWidget* use = control(QStringLiteral("ComboBox17"));
    QVERIFY2(forward->toolTip().contains(QStringLiteral("Control \u203A Use")),
             qPrintable(forward->toolTip()));
    QVERIFY2(use->toolTip().contains(QStringLiteral("Control \u203A Forward")),
             qPrintable(use->toolTip()));
    QCOMPARE(forward->accessibleDescription(), forward->toolTip());
    QCOMPARE(use->accessibleDescription(), use->toolTip());

    QCOMPARE(signedTabs(), QStringList{"Control"});
    QCOMPARE(notebook()->tabToolTip(0), QStringLiteral("2 key boxes on this page need a look."));
    // A screen reader hears the tab's sign as well as sees it.
    QAccessibleInterface* tabs = QAccessible::queryAccessibleInterface(notebook()->tabBar());
    QVERIFY(tabs);
    QAccessibleInterface* control = nullptr;
    for (int child = 0; child < tabs->childCount() && !control; ++child) {
        if (tabs->child(child)->role() == QAccessible::PageTab)
            control = tabs->child(child);
    }
    QVERIFY(control);
    QCOMPARE(control->text(QAccessible::Name).left(7), QStringLiteral("Control"));
    const QString heard
        = control->text(QAccessible::Name) + u' ' + control->text(QAccessible::Description);
    QVERIFY2(heard.contains(QStringLiteral("need a look")), qPrintable(heard));

    typeInto(QStringLiteral("ComboBox1"), QStringLiteral("w"));
    QCOMPARE(markedBoxes(), QStringList());
    QCOMPARE(signedTabs(), QStringList());
    QCOMPARE(forward->toolTip(), QString());
    QCOMPARE(use->accessibleDescription(), QString());
    QCOMPARE(control->text(QAccessible::Name), QStringLiteral("Control"));
}

void TestKeyHints::hintsOfEachKind_data()
{
    QTest::addColumn<QString>("typedInto");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("marked");
    QTest::addColumn<QString>("reason"); // part of the first marked box's tooltip

    QTest::newRow("a buying key on a slot key")
        << "ComboBox23"
        << "1" << QStringList{"ComboBox23"} << "binds key \"1\" to \"slot1\"";
    QTest::newRow("the console key on a move key")
        << "Edit3"
        << "w" << QStringList{"ComboBox1", "Edit3"} << "User \u203A Console on\\off";
    QTest::newRow("a clash across pages")
        << "ComboBox58"
        << "w" << QStringList{"ComboBox1", "ComboBox58"} << "Special functions \u203A Terrorist";
    QTest::newRow("letter case") << "ComboBox55"
                                 << "E" << QStringList{"ComboBox17", "ComboBox55"}
                                 << "Special functions \u203A HE Grenade";
    QTest::newRow("a blank inside")
        << "ComboBox8"
        << "mouse 4" << QStringList{"ComboBox8"} << "no key \"mouse 4\"";
    QTest::newRow("a blank after") << "ComboBox5"
                                   << "space " << QStringList{"ComboBox5"} << "no key \"space \"";
    QTest::newRow("no such function key") << "ComboBox29"
                                          << "F13" << QStringList{"ComboBox29"} << "no key \"F13\"";
    // The sensitivity is its line's value, quoted: the bind in it runs nowhere.
    QTest::newRow("a bind in the sensitivity") << "Edit4"
                                               << "4;bind w kill" << QStringList() << "";
    // Its line keeps the commands inside the key's quotes: the game knows no
    // such key, prints an error and binds nothing.
    QTest::newRow("commands as a key")
        << "ComboBox1"
        << "w;quit;" << QStringList{"ComboBox1"} << "no key \"w;quit;\"";
    QTest::newRow("a box that writes no line") << "ComboBox12"
                                               << "w" << QStringList() << "";
    QTest::newRow("a key the lists do not offer") << "ComboBox14"
                                                  << "mwheeldown" << QStringList() << "";
}

void TestKeyHints::hintsOfEachKind()
{
    QFETCH(QString, typedInto);
    QFETCH(QString, text);
    QFETCH(QStringList, marked);
    QFETCH(QString, reason);

    typeInto(typedInto, text);
    // Checked first, so that the marks below are known to belong to this very text, with its
    // letter case and its blanks, and not to one the box has completed or trimmed.
    QCOMPARE(textOf(typedInto), text);
    QCOMPARE(markedBoxes(), marked);
    for (const QString& name : marked) {
        QWidget* box = control(name);
        QVERIFY2(!box->toolTip().isEmpty(), qPrintable(name));
        QCOMPARE(box->accessibleDescription(), box->toolTip());
    }
    // Rows that expect no mark have no first box to ask, and first() must not be called on an
    // empty list.
    if (!marked.isEmpty()) {
        const QString tip = control(marked.first())->toolTip();
        QVERIFY2(tip.contains(reason), qPrintable(tip));
    }
    // Exactly the pages that hold a marked box carry the sign.
    QStringList pages;
    // The pages are worked out from the boxes' places rather than listed in the data. For the row
    // that types "w" into Edit3 this gives both Control and User, as ComboBox1 and Edit3 lie on
    // different pages.
    for (int tab = 0; tab < notebook()->count(); ++tab) {
        const bool holdsOne = std::ranges::any_of(marked, [&](const QString& name) {
            return notebook()->widget(tab)->isAncestorOf(control(name));
        });
        if (holdsOne)
            pages << notebook()->tabText(tab);
    }
    QCOMPARE(signedTabs(), pages);
}

void TestKeyHints::standartAndReadChoicesRecomputeTheHints()
{
    typeInto(QStringLiteral("ComboBox1"), QStringLiteral("e"));
    typeInto(QStringLiteral("ComboBox23"), QStringLiteral("2"));
    QCOMPARE(signedTabs(), QStringList({"Control", "Weapons"}));
    QVERIFY(m_gui.trigger(QStringLiteral("Standart")));
    QCOMPARE(markedBoxes(), QStringList());
    QCOMPARE(signedTabs(), QStringList());

    // A clash typed, then a script read that binds Backward's command to
    // Forward's key: the game keeps the key's last bind, so Forward is left
    // without a key and nothing clashes any more.
    typeInto(QStringLiteral("ComboBox1"), QStringLiteral("e"));
    QCOMPARE(signedTabs(), QStringList{"Control"});
    m_gui.click(QStringLiteral("Button6"));
    auto* editor = m_gui.find<QPlainTextEdit>(QStringLiteral("memo1"));
    editor->setPlainText(editor->toPlainText()
                             .replace(QStringLiteral("bind \"e\" \"+forward\""),
                                      QStringLiteral("bind \"w\" \"+forward\""))
                             .replace(QStringLiteral("bind \"s\" \"+back\""),
                                      QStringLiteral("bind \"w\" \"+back\"")));
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    QCOMPARE(m_gui.find<QComboBox>(QStringLiteral("ComboBox2"))->currentText(),
             QStringLiteral("w"));
    QCOMPARE(m_gui.find<QComboBox>(QStringLiteral("ComboBox1"))->currentText(), QString());
    QCOMPARE(markedBoxes(), QStringList());
    QCOMPARE(signedTabs(), QStringList());
}

// Every control of the window stays where it stood and keeps its size, and
// every tab keeps its place, whatever the marks.
void TestKeyHints::marksMoveNothing()
{
    // Places are taken relative to the main window, so a box that moves along with its parent is
    // noticed as well. Left out are widgets without a name, Qt's own inner ones and the marks,
    // which are meant to appear.
    const auto placesNow = [this] {
        QMap<QString, QRect> places;
        for (QWidget* widget : m_gui.mainWindow().findChildren<QWidget*>()) {
            const QString name = widget->objectName();
            if (name.isEmpty() || name.startsWith(QLatin1String("qt_"))
                || name == QLatin1String("hintMark"))
                continue;
            places.insert(name,
                          QRect(widget->mapTo(&m_gui.mainWindow(), QPoint(0, 0)), widget->size()));
        }
        return places;
    };
    // Each page once on show, so that each has had its place and size.
    for (int page = notebook()->count() - 1; page >= 0; --page)
        notebook()->setCurrentIndex(page);
    // Measured after the round through the pages, which counts down and so ends on the first one.
    // A page that had not yet been shown could get its layout later, and that would look like a
    // move caused by the marks.
    const QMap<QString, QRect> before = placesNow();
    const auto tabsNow = [this] {
        // The bar's own place comes first, then each tab's. A sign that made its tab wider would
        // push the tabs after it along, and this list would show it.
        QList<QRect> tabs{notebook()->tabBar()->geometry()};
        for (int page = 0; page < notebook()->count(); ++page)
            tabs << notebook()->tabBar()->tabRect(page);
        return tabs;
    };
    const QList<QRect> tabs = tabsNow();

    // One box is marked on each of the four pages named below, by a clash, by keys that do not
    // exist and by a slot key, so the layout is tested with signs on several tabs at once.
    typeInto(QStringLiteral("ComboBox1"), QStringLiteral("e"));
    typeInto(QStringLiteral("ComboBox29"), QStringLiteral("F13"));
    typeInto(QStringLiteral("ComboBox23"), QStringLiteral("1"));
    typeInto(QStringLiteral("ComboBox57"), QStringLiteral("z z"));
    QCOMPARE(signedTabs(), QStringList({"Control", "User", "Weapons", "Special functions"}));
    // Layout changes can wait in the event queue. They are let through before the second
    // measurement, or a move still to come would be missed.
    QApplication::processEvents();

    const QMap<QString, QRect> after = placesNow();
    // The names are compared before the places: the loop below goes through the earlier names and
    // would not notice a widget that had been added.
    QCOMPARE(after.keys(), before.keys());
    for (auto place = before.cbegin(); place != before.cend(); ++place)
        QVERIFY2(after.value(place.key()) == place.value(), qPrintable(place.key()));
    QCOMPARE(tabsNow(), tabs);
}

// Whrite config writes what the generator writes from the same choices,
// with hints shown and the map open, and the standard script after Standart.
// The sign stands in the field beside the drop-down arrow: the arrow, inside
// the warning frame, looks as it does unmarked, and the field shows the sign.
void TestKeyHints::theSignLeavesTheDropDownArrowFree()
{
    auto* box = qobject_cast<QComboBox*>(control(QStringLiteral("ComboBox1")));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow
        = box->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, box);
    QVERIFY(arrow.isValid());
    constexpr int kFrame = 2; // the warning frame's width
    const QRect insideArrow
        = arrow.intersected(box->rect().adjusted(kFrame, kFrame, -kFrame, -kFrame));
    const QRect fieldCorner(arrow.left() - 10, kFrame, 9, 9 - kFrame);

    typeInto(QStringLiteral("ComboBox1"), QStringLiteral("e"));
    QVERIFY(isMarked(QStringLiteral("ComboBox1")));
    box->clearFocus(); // no text cursor in the pictures
    const QImage marked = box->grab().toImage();
    typeInto(QStringLiteral("ComboBox1"), QStringLiteral("w"));
    QVERIFY(!isMarked(QStringLiteral("ComboBox1")));
    box->clearFocus();
    const QImage plain = box->grab().toImage();

    QCOMPARE(marked.copy(insideArrow), plain.copy(insideArrow));
    QVERIFY(marked.copy(fieldCorner) != plain.copy(fieldCorner));
}

// Whrite config writes what the generator writes from the same choices,
// with hints shown and the map open, and the standard script after Standart.
void TestKeyHints::whriteConfigIsUnchangedByHints()
{
    QVERIFY(m_gui.trigger(QStringLiteral("Keyboard map")));
    typeInto(QStringLiteral("ComboBox1"), QStringLiteral("e"));
    typeInto(QStringLiteral("ComboBox23"), QStringLiteral("1"));
    // Makes sure that hints are on show, since the comparison below would say nothing about them
    // otherwise.
    QVERIFY(!markedBoxes().isEmpty());

    // The same choices go to the generator by a way without windows: a map of control names to
    // texts. The two entries must match what was typed above, or the scripts differ for a reason
    // that has nothing to do with hints.
    MapReader choices = MapReader::standard();
    choices.texts["ComboBox1"] = "e";
    choices.texts["ComboBox23"] = "1";
    LineCollector expected;
    generate(choices, expected);
    QCOMPARE(writtenScript(), QByteArray::fromStdString(expected.fileText()));

    QVERIFY(m_gui.trigger(QStringLiteral("Standart")));
    // Now both changed boxes are back at their standard keys, so the script must equal the golden
    // file byte for byte.
    QVERIFY(testing::matchesGolden(writtenScript(), QStringLiteral("standard.cfg")));
}

void TestKeyHints::anyTextIsTakenAsItStands_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("typed");   // else set as a paste or a read script would
    QTest::addColumn<QString>("kept"); // what the box holds of it

    QTest::newRow("blanks") << "   " << true << "   ";
    QTest::newRow("a semicolon") << "x;bind w kill" << true << "x;bind w kill";
    QTest::newRow("a comment") << "q // rest" << true << "q // rest";
    QTest::newRow("Cyrillic") << QStringLiteral("клавиша") << true << QStringLiteral("клавиша");
    QTest::newRow("Chinese") << QStringLiteral("按键") << false << QStringLiteral("按键");
    QTest::newRow("right to left") << QStringLiteral("مفتاح") << false << QStringLiteral("مفتاح");
    QTest::newRow("10,000 characters") << QString(10000, u'k') << false << QString(10000, u'k');
    QTest::newRow("40,000 characters") << QString(40000, u'k') << false << QString(40000, u'k');
    // What cannot stand inside the script's quoted word is left out.
    QTest::newRow("double quotes typed") << "\"a\" \"b\"" << true << "a b";
    QTest::newRow("a tab inside") << "a\tb" << false << "ab";
    QTest::newRow("two lines") << "x2\nquit" << false << "x2";
}

// Whatever is in a box, it stays as it is, the box gets a short reason and
// the script is the generator's own; the map, open all along, follows.
void TestKeyHints::anyTextIsTakenAsItStands()
{
    QFETCH(QString, text);
    QFETCH(bool, typed);
    QFETCH(QString, kept);
    QVERIFY(m_gui.trigger(QStringLiteral("Keyboard map")));

    auto* use = m_gui.find<QComboBox>(QStringLiteral("ComboBox17"));
    if (typed)
        typeInto(use->objectName(), text);
    else
        use->setEditText(text);
    QCOMPARE(use->currentText(), kept);
    QCOMPARE(markedBoxes(), QStringList{"ComboBox17"});
    QVERIFY2(use->toolTip().contains(QStringLiteral("knows no key")), qPrintable(use->toolTip()));
    QVERIFY2(use->toolTip().size() < 200, qPrintable(use->toolTip().left(300)));

    MapReader choices = MapReader::standard();
    choices.texts["ComboBox17"] = kept.toStdString();
    LineCollector expected;
    generate(choices, expected);
    QCOMPARE(writtenScript(), QByteArray::fromStdString(expected.fileText()));
}

QTEST_MAIN(TestKeyHints)
#include "test_key_hints.moc"
