// The boxes whose texts the script writes into a console word, typed and
// pasted into as the player does: what cannot stand inside such a word is
// left out, a pasted text keeps its first line, and a short notice at the box
// says why; the script then carries exactly what the box holds.
#include "console_text.h"
#include "console_text_box.h"
#include "game_settings_window.h"
#include "gui_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;

namespace {

enum class Entry { Typed, Pasted };

} // namespace

Q_DECLARE_METATYPE(Entry)

class TestConsoleTextBoxes final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void keptAsTheRuleSays_data();
    void keptAsTheRuleSays();
    void boxesLeaveOutWhatTheScriptCannotHold_data();
    void boxesLeaveOutWhatTheScriptCannotHold();
    void gameSettingsBoxesToo();
    void plainTextsAreTakenWhole_data();
    void plainTextsAreTakenWhole();

private:
    // The field of the named control of the main window, on its page shown.
    QLineEdit* fieldOf(const QString& name) const
    {
        auto* notebook = m_gui.find<QTabWidget>(QStringLiteral("tab"));
        auto* control = m_gui.find<QWidget>(name);
        for (int tab = 0; tab < notebook->count(); ++tab) {
            if (notebook->widget(tab)->isAncestorOf(control))
                notebook->setCurrentIndex(tab);
        }
        auto* box = qobject_cast<QComboBox*>(control);
        return box ? box->lineEdit() : qobject_cast<QLineEdit*>(control);
    }

    static void enter(QLineEdit& field, Entry entry, const QString& text)
    {
        field.setFocus();
        field.clear();
        QToolTip::hideText();
        if (entry == Entry::Typed) {
            for (const QChar character : text)
                QTest::keyClicks(&field, QString(character));
            return;
        }
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    }

    GuiFixture m_gui;
};

void TestConsoleTextBoxes::init()
{
    m_gui.build();
    QVERIFY(m_gui.showMainWindow());
}

void TestConsoleTextBoxes::cleanup() { m_gui.reset(); }

void TestConsoleTextBoxes::keptAsTheRuleSays_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");
    QTest::addColumn<bool>("lines");      // later lines left out
    QTest::addColumn<bool>("characters"); // characters left out
    QTest::newRow("plain") << "name Bob" << 8 << "name Bob" << 8 << false << false;
    QTest::newRow("a quote typed") << "ab\"c" << 3 << "abc" << 2 << false << true;
    QTest::newRow("NUL, DEL, and NEL, which ends a line")
        << QString::fromUtf16(u"a\0b\x7F\u0085c", 6) << 6 << "ab" << 2 << true << true;
    QTest::newRow("two lines pasted in the middle")
        << "Bo\nconnect 10.9.8.7b" << 19 << "Bob" << 2 << true << false;
    QTest::newRow("CR LF, the first line empty") << "x\r\ny" << 4 << "x" << 1 << true << false;
    QTest::newRow("lines and quotes") << "\"a\"\nb\"" << 6 << "a" << 1 << true << true;
    QTest::newRow("a line end after the cursor") << "a\nb" << 0 << "ab" << 0 << false << true;
    QTest::newRow("Cyrillic, U+2028 ends a line")
        << QStringLiteral("Вася\u2028quit") << 9 << QStringLiteral("Вася") << 4 << true << false;
}

void TestConsoleTextBoxes::keptAsTheRuleSays()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    QFETCH(bool, lines);
    QFETCH(bool, characters);
    const ConsoleText result = keptConsoleText(text, cursor);
    QCOMPARE(result.text, kept);
    QCOMPARE(result.cursor, keptCursor);
    QCOMPARE(result.laterLinesLeftOut, lines);
    QCOMPARE(result.charactersLeftOut, characters);
    for (const QChar character : result.text)
        QVERIFY(fitsConsoleWord(character));
    QCOMPARE(consoleTextNotice(result).isEmpty(), !result.changed());
}

void TestConsoleTextBoxes::boxesLeaveOutWhatTheScriptCannotHold_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    for (const char* box : {"Edit1", "Edit3", "Edit4", "Edit8", "ComboBox1", "ComboBox24"}) {
        QTest::addRow("%s, a key box's quotes typed", box) << box << Entry::Typed << "w\";quit;\""
                                                           << "w;quit;";
        QTest::addRow("%s, two lines pasted", box)
            << box << Entry::Pasted << "Bob\nconnect 10.9.8.7"
            << "Bob";
        QTest::addRow("%s, a tab and a NUL pasted", box)
            << box << Entry::Pasted << QString::fromUtf16(u"a\tb\0c", 5) << "abc";
    }
}

void TestConsoleTextBoxes::boxesLeaveOutWhatTheScriptCannotHold()
{
    QFETCH(QString, box);
    QFETCH(Entry, entry);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    QLineEdit* field = fieldOf(box);
    QVERIFY(field);
    enter(*field, entry, text);
    QCOMPARE(field->text(), kept);
    // The notice stands at the box, and no box waits to be closed.
    QVERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), consoleTextNotice(keptConsoleText(text)));
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(m_gui.prompts.messages, QStringList());

    // Typed on, the box takes what it may, and says nothing.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QTest::keyClicks(field, QStringLiteral("z"));
    QCOMPARE(field->text(), kept + u'z');
    QVERIFY(!QToolTip::isVisible());
}

void TestConsoleTextBoxes::gameSettingsBoxesToo()
{
    TGameSettings& window = m_gui.windows->gameSettings();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLineEdit* rate = window.boxOf("rate");
    QVERIFY(rate);
    enter(*rate, Entry::Pasted, QStringLiteral("25000\n;quit"));
    QCOMPARE(rate->text(), QStringLiteral("25000"));
    QVERIFY(QToolTip::isVisible());
    enter(*rate, Entry::Typed, QStringLiteral("2\"5"));
    QCOMPARE(rate->text(), QStringLiteral("25"));
    QCOMPARE(m_gui.windows->gameSettingValues.value(*gameSettingIndex("rate")), std::string("25"));
}

// A text without those characters is taken as it is, however long: the
// boxes' own limit of 32,767 characters is lifted. One longer than the game
// takes of a word is kept whole, and the notice at the box says so.
void TestConsoleTextBoxes::plainTextsAreTakenWhole_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("tooLong");
    const auto longest = qsizetype(kLongestCarriedText);
    QTest::newRow("as long as the game takes") << QString(longest, u'k') << false;
    QTest::newRow("a byte more") << QString(longest + 1, u'k') << true;
    // Two bytes each in UTF-8.
    QTest::newRow("Cyrillic, as long as the game takes")
        << QString(longest / 2, QChar(0x0416)) << false;
    QTest::newRow("Cyrillic, a letter more") << QString(longest / 2 + 1, QChar(0x0416)) << true;
    QTest::newRow("far longer") << QStringLiteral("Lazy; {Fox} // x ") + QString(40000, u'k')
                                << true;
}

void TestConsoleTextBoxes::plainTextsAreTakenWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, tooLong);
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    QLineEdit* name = fieldOf(QStringLiteral("Edit1"));
    QGuiApplication::clipboard()->setText(text);
    name->setFocus();
    name->clear();
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), text);
    QCOMPARE(QToolTip::isVisible(), tooLong);
    if (tooLong) {
        QVERIFY2(QToolTip::text().startsWith(QStringLiteral("The game takes no more than %1 bytes "
                                                            "of a text")
                                                 .arg(kLongestCarriedText)),
                 qPrintable(QToolTip::text()));
        // Typed on, the notice stands on.
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
        QTest::keyClicks(name, QStringLiteral("z"));
        QVERIFY(QToolTip::isVisible());
    }
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestConsoleTextBoxes)
#include "test_console_text_boxes.moc"
