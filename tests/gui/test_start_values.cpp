// A control of the main window starts empty and unticked, and reads the
// same whether it is read before its page is made or from the control once
// it is: what the window writes never depends on which pages the player has
// opened.
#include "form1.h"
#include "form1_layout.h"
#include "form_builder.h"
#include "gui_fixture.h"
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
// that every control reads empty before it is made, and holds the same once
// made.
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
        QCOMPARE(readEarly.back().second, Value{});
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
