// The generator's tables name the main window's controls, and the keyboard
// map has a word for the commands they bind: each table is written once, so
// these are the places they must agree.
#include "command_words.h"
#include "console_script.h"
#include "form1_layout.h"
#include "key_action_rows.h"
#include "script_order.h"
#include "standard_values.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>

using namespace bindsmith;
using form1::Kind;

namespace {

// The kinds of control a script row or a standard value may name.
constexpr Kind kTextKinds[] = {Kind::KeyBox, Kind::Edit, Kind::MaskedEdit};
// A bind reads its key from a key box, or from an edit (the console key).
constexpr Kind kKeyTexts[] = {Kind::KeyBox, Kind::Edit};
constexpr Kind kCheckBoxes[] = {Kind::CheckBox};

std::span<const Kind> kindsFor(ScriptLine::Form form)
{
    switch (form) {
    case ScriptLine::Form::Bind:
        return kKeyTexts;
    case ScriptLine::Form::EitherOr:
        return kCheckBoxes;
    case ScriptLine::Form::Value:
    case ScriptLine::Form::Framed:
    case ScriptLine::Form::ConsoleColour:
        return kTextKinds;
    case ScriptLine::Form::Fixed:
    case ScriptLine::Form::GameSetting: // names a game setting, not a control
        break;
    }
    return {};
}

QString shown(std::string_view text) { return QString::fromUtf8(text); }

} // namespace

class TestTablesAgree final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyNamedControlIsInTheMainWindowOfItsKind();
    void everyBoundCommandHasAKeyboardMapWord();
    void everyKeyBoxHasAStandardChoice();
    void eachKeyActionHasAControlAndACommandOfItsOwn();

private:
    static void checkControl(std::string_view control, std::span<const Kind> kinds);
};

void TestTablesAgree::checkControl(std::string_view control, std::span<const Kind> kinds)
{
    static const std::map<std::string_view, Kind> window = [] {
        std::map<std::string_view, Kind> byName;
        for (const form1::FormItem& item : form1::mainWindowItems())
            byName.emplace(item.name, item.kind);
        return byName;
    }();
    const auto found = window.find(control);
    QVERIFY2(found != window.end(), qPrintable(shown(control) + QStringLiteral(" is no control")));
    QVERIFY2(std::ranges::find(kinds, found->second) != kinds.end(),
             qPrintable(shown(control) + QStringLiteral(" is of the wrong kind")));
}

void TestTablesAgree::everyNamedControlIsInTheMainWindowOfItsKind()
{
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (const std::span<const Kind> kinds = kindsFor(row.form); !kinds.empty())
                checkControl(row.control, kinds);
        }
    }
    for (const StandardValue& value : standardValues()) {
        checkControl(value.control, value.kind == StandardValue::Kind::Tick
                                        ? std::span<const Kind>(kCheckBoxes)
                                        : std::span<const Kind>(kTextKinds));
    }
}

void TestTablesAgree::everyBoundCommandHasAKeyboardMapWord()
{
    const std::vector<std::string_view> worded = keymap::commandsWithWords();
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (row.form != ScriptLine::Form::Bind)
                continue;
            QVERIFY2(std::ranges::any_of(worded,
                                         [&row](std::string_view command) {
                                             return sameConsoleName(command, row.text);
                                         }),
                     qPrintable(shown(row.text) + QStringLiteral(" has no word")));
        }
    }
}

// A key box the window shows but no table sets (a layout row without its key
// action) would keep whatever the player typed through Options > Standart.
void TestTablesAgree::everyKeyBoxHasAStandardChoice()
{
    std::set<std::string_view> chosen;
    for (const StandardValue& value : standardValues())
        QVERIFY2(chosen.insert(value.control).second,
                 qPrintable(shown(value.control) + QStringLiteral(" is set twice")));
    for (const form1::FormItem& item : form1::mainWindowItems()) {
        if (item.kind == Kind::KeyBox)
            QVERIFY2(chosen.contains(item.name),
                     qPrintable(shown(item.name) + QStringLiteral(" has no standard choice")));
    }
}

// The keyboard map names a command by the first row that binds it, and a
// control bound twice would write two lines for one box.
void TestTablesAgree::eachKeyActionHasAControlAndACommandOfItsOwn()
{
    const std::span<const KeyActionRow> rows = keyActionRows();
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        const std::span<const KeyActionRow> before(rows.begin(), row);
        QVERIFY2(std::ranges::find(before, row->control, &KeyActionRow::control) == before.end(),
                 qPrintable(shown(row->control) + QStringLiteral(" has two key actions")));
        QVERIFY2(!row->command.empty()
                     && std::ranges::none_of(before,
                                             [&row](const KeyActionRow& earlier) {
                                                 return sameConsoleName(earlier.command,
                                                                        row->command);
                                             }),
                 qPrintable(shown(row->command) + QStringLiteral(" is bound twice")));
    }
}

QTEST_GUILESS_MAIN(TestTablesAgree)
#include "test_tables_agree.moc"
