// What a control of the main window starts with comes from its table, and is
// the same whether it is read before its page is made or from the control
// once it is: what the window writes never depends on which pages the player
// has opened.
#include "form1.h"
#include "form1_layout.h"
#include "form_builder.h"
#include "gui_fixture.h"
#include "key_lists.h"
#include "look.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;
using form1::FormItem;
using form1::Kind;

namespace {

// A control's value as the window reads it: its text, or for a check box
// whether it is ticked.
struct Value {
    std::string text;
    bool ticked = false;
    bool operator==(const Value&) const = default;
};

// How QCOMPARE shows a value that differs.
char* toString(const Value& value)
{
    return qstrdup(value.ticked ? "ticked" : ('"' + value.text + '"').c_str());
}

bool holdsAValue(Kind kind)
{
    return kind == Kind::KeyBox || kind == Kind::Edit || kind == Kind::MaskedEdit
           || kind == Kind::CheckBox;
}

Value startOf(const FormItem& item)
{
    return {item.kind == Kind::CheckBox ? std::string() : item.start.text, item.start.ticked};
}

// The value through the reader the generator uses, made or not.
Value readThrough(const FormControls& controls, const FormItem& item)
{
    if (item.kind == Kind::CheckBox)
        return {{}, controls.isTicked(item.name)};
    return {controls.text(item.name), false};
}

// The value the made control itself holds.
Value heldBy(const QWidget& client, const FormItem& item)
{
    const QString name = QString::fromLatin1(item.name);
    if (const auto* box = client.findChild<QComboBox*>(name))
        return {box->currentText().toStdString(), false};
    if (const auto* edit = client.findChild<QLineEdit*>(name))
        return {edit->text().toStdString(), false};
    if (const auto* check = client.findChild<QCheckBox*>(name))
        return {{}, check->isChecked()};
    qWarning("no control %s", item.name);
    return {"<not made>", false};
}

int pageCountOf(std::span<const FormItem> items)
{
    return static_cast<int>(std::count_if(
        items.begin(), items.end(), [](const FormItem& item) { return item.kind == Kind::Page; }));
}

// Builds `items` with page `firstPage` first, then each other page; checks
// that every control reads as its start before it is made, and holds the same
// once made.
void checkStartsAgree(std::span<const FormItem> items, int firstPage)
{
    QWidget client;
    FormControls controls;
    FormBuilder builder(items, client, controls, {});
    builder.buildFirst(firstPage);
    const std::map<std::string_view, int> pages = form1::pagesOf(items);
    std::vector<std::pair<const FormItem*, Value>> readEarly;
    for (const FormItem& item : items) {
        if (!holdsAValue(item.kind))
            continue;
        const auto page = pages.find(item.name);
        if (page != pages.end() && page->second != firstPage && controls.ifMade(item.name))
            QFAIL(qPrintable(QStringLiteral("%1 was made early").arg(item.name)));
        readEarly.emplace_back(&item, readThrough(controls, item));
        QCOMPARE(readEarly.back().second, startOf(item));
    }
    while (builder.buildNextPage()) {
    }
    for (const auto& [item, early] : readEarly) {
        QCOMPARE(heldBy(client, *item), early);
        QCOMPARE(readThrough(controls, *item), early);
    }
}

} // namespace

class TestStartValues final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mainWindowControlsReadAsTheyStart_data();
    void mainWindowControlsReadAsTheyStart();
    void aTableStartsItsControlsWithItsValues();
    void freshScriptIsTheScriptWithEveryPageMade();
};

void TestStartValues::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    applyApplicationLook();
}

void TestStartValues::mainWindowControlsReadAsTheyStart_data()
{
    QTest::addColumn<int>("firstPage");
    for (int page = 0; page < pageCountOf(form1::mainWindowItems()); ++page)
        QTest::addRow("page %d first", page) << page;
}

void TestStartValues::mainWindowControlsReadAsTheyStart()
{
    QFETCH(int, firstPage);
    checkStartsAgree(form1::mainWindowItems(), firstPage);
}

// A table of its own, since the main window's controls all start empty: a
// text, a key chosen from the list, a text the list does not hold, a tick.
void TestStartValues::aTableStartsItsControlsWithItsValues()
{
    const auto withStart = [](FormItem item, StartValue start) {
        item.start = start;
        return item;
    };
    const FormItem items[] = {
        {"tab", Kind::Notebook, "Form1", nullptr, {0, 0, 400, 300}},
        {"first", Kind::Page, "tab", "First", {}},
        {"plain", Kind::Edit, "first", nullptr, {8, 8, 97, 21}},
        {"second", Kind::Page, "tab", "Second", {}},
        withStart({"named", Kind::Edit, "second", nullptr, {8, 8, 97, 21}}, {"config"}),
        withStart({"chosen",
                   Kind::KeyBox,
                   "second",
                   nullptr,
                   {8, 40, 97, 21},
                   {-1, -1},
                   ItemList::KeysAndMouse},
                  {"mouse1"}),
        withStart(
            {"typed", Kind::KeyBox, "second", nullptr, {8, 72, 97, 21}, {-1, -1}, ItemList::Keys},
            {"not a key"}),
        withStart({"ticked", Kind::CheckBox, "second", "Ticked", {8, 104, 97, 16}}, {"", true}),
    };
    checkStartsAgree(items, 0);
    checkStartsAgree(items, 1);

    // The key chosen from the list is the list's own item, not a typed text.
    QWidget client;
    FormControls controls;
    FormBuilder builder(items, client, controls, {});
    builder.buildFirst(1);
    const auto* chosen = client.findChild<QComboBox*>(QStringLiteral("chosen"));
    QVERIFY(chosen);
    QCOMPARE(chosen->currentIndex(), itemsOf(ItemList::KeysAndMouse).indexOf("mouse1"));
}

void TestStartValues::freshScriptIsTheScriptWithEveryPageMade()
{
    GuiFixture gui;
    gui.makeAllPages = false;
    gui.build();
    auto& window = gui.mainWindow();
    window.generate();
    const QString fresh = gui.find<QPlainTextEdit>(QStringLiteral("memo1"))->toPlainText();
    window.makeAllPages();
    window.generate();
    QCOMPARE(gui.find<QPlainTextEdit>(QStringLiteral("memo1"))->toPlainText(), fresh);
}

QTEST_MAIN(TestStartValues)
#include "test_start_values.moc"
