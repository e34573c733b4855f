// The Check script window, offscreen: opened from the Options menu by its
// text, made only then; its rows name the editor's lines and say why, one row
// for all empty key boxes; Enter or a double-click on a row puts the editor's
// cursor on its line, a long line cut for display counted as one; an empty
// list says so; it reads the editor's text as it is, edits included.
#include "check_script_window.h"
#include "editor_line_cut.h"
#include "file_fixtures.h"
#include "gui_fixture.h"
#include "script_check.h"
#include "script_order.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTreeView>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;

namespace {

const QString kMenuItem = QStringLiteral("Check script");

} // namespace

class TestCheckScript final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void opensFromTheOptionsMenuAndIsMadeOnlyThen();
    void rowsNameTheLinesAndSayWhy();
    void whriteConfigListsOnlyTheEmptyKeyBoxes();
    void anEmptyListSaysSo();
    void activatingARowPutsTheCursorOnItsLine();
    void aLongLineCutForDisplayCountsAsOne();
    void checksTheEditorsTextAsItIsNow();
    void escapeClosesIt();
    void aLargeScriptIsCheckedWhileTheWindowAnswers();

private:
    QPlainTextEdit& editor() const { return *m_gui.find<QPlainTextEdit>(QStringLiteral("memo1")); }
    TCheckScript& window() const { return m_gui.windows->checkScript(); }
    QTreeView& list() const { return window().list(); }
    int rows() const { return list().model()->rowCount(); }
    QString text(int row, int column) const
    {
        return list().model()->index(row, column).data().toString();
    }
    // Puts a script into the editor as the player types or pastes it.
    void setScript(const QString& text) const { editor().setPlainText(text); }
    bool open() const
    {
        if (!m_gui.trigger(kMenuItem))
            return false;
        return QTest::qWaitForWindowExposed(&window());
    }
    int cursorLine() const { return editor().textCursor().blockNumber() + 1; }

    mutable GuiFixture m_gui;
};

void TestCheckScript::init() { m_gui.build(); }

void TestCheckScript::cleanup() { m_gui.reset(); }

void TestCheckScript::opensFromTheOptionsMenuAndIsMadeOnlyThen()
{
    // Start-up makes no such window.
    for (const QWidget* top : QApplication::topLevelWidgets())
        QVERIFY(top->objectName() != QLatin1String("CheckScript"));
    QVERIFY(open());
    QVERIFY(window().isVisible());
    QCOMPARE(window().windowTitle(), kMenuItem);
    QVERIFY(!window().accessibleName().isEmpty());
    QVERIFY(!list().accessibleName().isEmpty());
    QCOMPARE(window().summary().buddy(), &list());
    // Chosen again, the same window.
    TCheckScript* first = &window();
    QVERIFY(open());
    QCOMPARE(&window(), first);
}

void TestCheckScript::rowsNameTheLinesAndSayWhy()
{
    setScript(QStringLiteral("unbindall\n// old; bind x \"+jump\"\nname John Smith\n"
                             "bind foo \"+duck\"\nexec ../evil.cfg"));
    QVERIFY(open());
    QCOMPARE(rows(), 4);
    const QStringList lines{"2", "3", "4", "5"};
    for (int row = 0; row < rows(); ++row) {
        QCOMPARE(text(row, 0), lines[row]);
        QVERIFY2(text(row, 1).endsWith(u'.'), qPrintable(text(row, 1)));
        QCOMPARE(list().model()->index(row, 1).data(Qt::ToolTipRole).toString(), text(row, 1));
    }
    QVERIFY(text(0, 1).contains(QLatin1String("bind x \"+jump\"")));
    QVERIFY(text(1, 1).contains(QLatin1String("John")));
    QVERIFY(text(2, 1).contains(QLatin1String("foo")));
    QVERIFY(text(3, 1).contains(QLatin1String("../evil.cfg")));
    QVERIFY(window().summary().text().contains(QLatin1String(": 4.")));
}

void TestCheckScript::whriteConfigListsOnlyTheEmptyKeyBoxes()
{
    m_gui.mainWindow().standartt();
    m_gui.mainWindow().Button6Click();
    const QByteArray script = m_gui.mainWindow().scriptBytes();
    const auto empty = static_cast<int>(script.count("bind \"\" "));
    QVERIFY(empty > 0);
    QVERIFY(open());
    QCOMPARE(rows(), 1);
    // Named as the player knows them, in the script's order.
    QStringList boxes;
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (row.form != ScriptLine::Form::Bind)
                continue;
            auto* control = m_gui.find<QWidget>(QString::fromLatin1(row.control));
            const auto* box = qobject_cast<QComboBox*>(control);
            const QString key
                = box ? box->currentText() : qobject_cast<QLineEdit*>(control)->text();
            if (key.isEmpty())
                boxes.append(m_gui.mainWindow().shownPlaceOf(row.control));
        }
    }
    QCOMPARE(boxes.size(), empty);
    QVERIFY(boxes.contains(QStringLiteral("Control \u203A Next weapon")));
    QCOMPARE(text(0, 1), QStringLiteral("%1 key boxes are empty: the game prints an error for "
                                        "each and binds nothing. The empty boxes: %2.")
                             .arg(empty)
                             .arg(boxes.join(QStringLiteral(", "))));
    // At the first of them.
    const int first = static_cast<int>(script.left(script.indexOf("bind \"\" ")).count('\n')) + 1;
    QCOMPARE(text(0, 0), QString::number(first));
    // A script edited since, with binds of no key other than the boxes', is
    // not said to be about them.
    setScript(QStringLiteral("bind \"\" \"+jump\"\n"));
    window().check();
    QCOMPARE(text(0, 1), QStringLiteral("1 key boxes are empty: the game prints an error for "
                                        "each and binds nothing"));
}

void TestCheckScript::anEmptyListSaysSo()
{
    setScript(QStringLiteral("bind w \"+forward\"\nname \"John Smith\"\n"));
    QVERIFY(open());
    QCOMPARE(rows(), 0);
    QCOMPARE(window().summary().text(),
             QStringLiteral("Nothing to list: the game will do what the script's text says."));
    QVERIFY(window().summary().isVisible());
}

void TestCheckScript::activatingARowPutsTheCursorOnItsLine()
{
    setScript(QStringLiteral("unbindall\nbind w \"+forward\"\nbind foo x\nbind d x\nbind bar x\n"));
    QVERIFY(open());
    QCOMPARE(rows(), 2);
    const QModelIndex second = list().model()->index(1, 1);
    // Enter on the current row, the main window on another page.
    QVERIFY(m_gui.showPage(QStringLiteral("tab1")));
    list().setCurrentIndex(second);
    list().setFocus();
    QTest::keyClick(&list(), Qt::Key_Return);
    QCOMPARE(m_gui.shownPage(), QStringLiteral("TabSheet1"));
    QCOMPARE(cursorLine(), 5);
    QCOMPARE(editor().textCursor().positionInBlock(), 0);
    // A double-click, as the system delivers one: a click, then the second
    // press as a double-click.
    editor().moveCursor(QTextCursor::Start);
    QVERIFY(m_gui.showPage(QStringLiteral("tab1")));
    const QPoint place = list().visualRect(second).center();
    QTest::mouseClick(list().viewport(), Qt::LeftButton, {}, place);
    QTest::mouseDClick(list().viewport(), Qt::LeftButton, {}, place);
    QCOMPARE(m_gui.shownPage(), QStringLiteral("TabSheet1"));
    QCOMPARE(cursorLine(), 5);
}

void TestCheckScript::aLongLineCutForDisplayCountsAsOne()
{
    // A line opened from a file, shown in display lines of its own.
    QByteArray longLine;
    while (longLine.size() <= EditorLineCut::kLongestWholeLine * 2)
        longLine += "wait;";
    const QString file = m_gui.path(QStringLiteral("long.cfg"));
    bindsmith::testing::writeFile(file, longLine + "bind bar x\r\nbind foo x\r\n");
    m_gui.mainWindow().openStartingConfig(file);
    QVERIFY(editor().document()->blockCount() > 3);
    QVERIFY(open());
    QCOMPARE(rows(), 2);
    QCOMPARE(text(0, 0), QStringLiteral("1"));
    QCOMPARE(text(1, 0), QStringLiteral("2"));
    Q_EMIT list().activated(list().model()->index(1, 1));
    QCOMPARE(editor().textCursor().block().text(), QStringLiteral("bind foo x"));
}

void TestCheckScript::checksTheEditorsTextAsItIsNow()
{
    setScript(QStringLiteral("bind w x\n"));
    QVERIFY(open());
    QCOMPARE(rows(), 0);
    // Typed into the editor while the window is open, then checked again
    // from the menu: the text as it stands, not as it was saved.
    editor().moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor(), QStringLiteral("exec notes.txt"));
    QVERIFY(m_gui.trigger(kMenuItem));
    QCOMPARE(rows(), 1);
    QCOMPARE(text(0, 0), QStringLiteral("2"));
    // And by the window's own button.
    setScript(QString());
    QTest::mouseClick(window().findChild<QPushButton*>(QStringLiteral("CheckAgain")),
                      Qt::LeftButton);
    QCOMPARE(rows(), 0);
}

// A script over what is checked at once is checked on a thread of its own:
// check() returns at once, saying so, and the rows follow; a newer check
// replaces one still running.
void TestCheckScript::aLargeScriptIsCheckedWhileTheWindowAnswers()
{
    const QString line = QStringLiteral("bind w \"+forward\"\n");
    const auto lines = TCheckScript::kCheckedAtOnce / line.size() + 1;
    setScript(line.repeated(lines) + QStringLiteral("exec notes.txt\n"));
    QVERIFY(open());
    QSignalSpy done(&window(), &TCheckScript::checkDone);
    window().check();
    QCOMPARE(window().summary().text(), QStringLiteral("Checking the script…"));
    QVERIFY(done.wait());
    QCOMPARE(rows(), 1);
    QCOMPARE(text(0, 0), QString::number(lines + 1));

    window().check();
    editor().moveCursor(QTextCursor::End);
    QTest::keyClicks(&editor(), QStringLiteral("exec b.txt"));
    done.clear();
    window().check();
    QVERIFY(done.wait());
    // Only the newer check's rows, once.
    QTest::qWait(50);
    QCOMPARE(done.size(), 1);
    QCOMPARE(rows(), 2);
}

void TestCheckScript::escapeClosesIt()
{
    QVERIFY(open());
    QTest::keyClick(&window(), Qt::Key_Escape);
    QVERIFY(!window().isVisible());
}

QTEST_MAIN(TestCheckScript)
#include "test_check_script.moc"
