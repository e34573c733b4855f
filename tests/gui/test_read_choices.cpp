// Options > Read choices from script, through the real main window: the script
// in the editor sets the controls again, a message says what was read, and
// everything else stays as it was.
#include "file_fixtures.h"
#include "gui_fixture.h"
#include "message_box_probe.h"
#include "qt_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;

class TestReadChoices final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void theMenuItemFollowsStandart();
    void aWrittenScriptSetsEveryChoiceAgain();
    void nothingToReadChangesNothing_data();
    void nothingToReadChangesNothing();
    void theReportNamesWhatTheScriptLacks();
    void aFewLackingStayOnTheLine();
    void theReportCanBeCopied();
    void whatNoBoxTakesIsLeftOutAndReported();
    void aLongReportFitsTheScreen_data();
    void aLongReportFitsTheScreen();
    void theGamesOwnConfigReads();
    void aLoneCarriageReturnEndsNoLine();
    void anUnquotedCyrillicNameFillsItsBoxWithANote();
    void ctrlRWorksOnEveryPage();
    void fileDialogsStartInTheSaveFolder_data();
    void fileDialogsStartInTheSaveFolder();

private:
    QString editorText() const { return m_gui.find<QPlainTextEdit>("memo1")->toPlainText(); }
    QString boxText(const char* name) const
    {
        return m_gui.find<QComboBox>(QString::fromLatin1(name))->currentText();
    }
    // Pressing the button replaces the editor's text, so a test that also compares what the editor
    // held before must do that first.
    QByteArray writtenScript()
    {
        m_gui.click(QStringLiteral("Button6"));
        return m_gui.find<QPlainTextEdit>("memo1")->toPlainText().toUtf8();
    }

    // One fixture serves all the tests, so whatever init does not build afresh has to be put back
    // in cleanup.
    GuiFixture m_gui;
};

// A failed check here makes Qt Test skip the test itself. The window must be on the screen before
// a test sends it keys or opens dialogs over it.
void TestReadChoices::init()
{
    m_gui.build();
    m_gui.mainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_gui.mainWindow()));
}

void TestReadChoices::cleanup()
{
    m_gui.reset();
    // Several tests expect exactly one message, so none may be left from the test before.
    m_gui.prompts.messages.clear();
}

void TestReadChoices::theMenuItemFollowsStandart()
{
    QAction* standart = m_gui.menuAction(QStringLiteral("Standart"));
    QAction* read = m_gui.menuAction(QStringLiteral("Read choices from script"));
    QVERIFY(standart && read);
    // The action's parent is taken to be the menu, whose actions() come in the order shown, so
    // neighbouring indexes mean neighbouring items.
    const QList<QAction*> options = qobject_cast<QWidget*>(standart->parent())->actions();
    QCOMPARE(options.indexOf(read), options.indexOf(standart) + 1);
    QCOMPARE(read->text(), QStringLiteral("&Read choices from script"));
    QCOMPARE(read->shortcut(), QKeySequence(QStringLiteral("Ctrl+R")));
}

// Standart, Whrite config, other choices everywhere, then Read: the controls
// write the same script again, and the editor, Save and the page are as the
// player left them.
void TestReadChoices::aWrittenScriptSetsEveryChoiceAgain()
{
    m_gui.trigger(QStringLiteral("Standart"));
    m_gui.find<QLineEdit>("Edit1")->setText(QStringLiteral("Lazy Fox;quit"));
    const QByteArray script = writtenScript();

    // Other choices: a key, a tick, a field, the colour.
    m_gui.find<QComboBox>("ComboBox5")->setEditText(QStringLiteral("j"));
    auto* tick = m_gui.find<QCheckBox>("CheckBox10");
    tick->setChecked(!tick->isChecked());
    m_gui.find<QLineEdit>("Edit4")->setText(QStringLiteral("9"));
    m_gui.find<QComboBox>("ComboBox24")->setEditText(QStringLiteral("red"));
    m_gui.find<QLineEdit>("Edit1")->clear();

    QVERIFY(m_gui.showPage(QStringLiteral("tab4")));
    const bool saveEnabled = m_gui.find<QPushButton>("Button7")->isEnabled();
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));

    QCOMPARE(m_gui.prompts.messages.size(), 1);
    QVERIFY2(m_gui.prompts.messages.constFirst().startsWith(QStringLiteral("Read ")),
             qPrintable(m_gui.prompts.messages.constFirst()));
    QCOMPARE(boxText("ComboBox5"), QStringLiteral("space"));
    QCOMPARE(m_gui.find<QLineEdit>("Edit1")->text(), QStringLiteral("Lazy Fox;quit"));
    QCOMPARE(editorText().toUtf8(), script);
    QCOMPARE(m_gui.shownPage(), QStringLiteral("tab4"));
    QCOMPARE(m_gui.find<QPushButton>("Button7")->isEnabled(), saveEnabled);
    QCOMPARE(writtenScript(), script);
}

// Text with nothing but blanks counts as an empty editor. Valid commands that match no control get
// the same answer as prose.
void TestReadChoices::nothingToReadChangesNothing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString empty
        = QStringLiteral("The editor is empty: there is no script to read choices from.");
    const QString foreign
        = QStringLiteral("The script holds no choices of this program. Nothing was changed.");
    QTest::newRow("empty") << QString() << empty;
    QTest::newRow("blank lines") << QStringLiteral("\n  \n") << empty;
    QTest::newRow("other commands")
        << QStringLiteral("unbindall\nbind \"h\" \"+commandmenu\"") << foreign;
    QTest::newRow("prose") << QStringLiteral("Dear diary, today I jumped.") << foreign;
}

void TestReadChoices::nothingToReadChangesNothing()
{
    QFETCH(QString, text);
    QFETCH(QString, message);
    // Filled controls make the test meaningful: if reading cleared or altered a choice, the second
    // script would differ from the first.
    m_gui.trigger(QStringLiteral("Standart"));
    const QByteArray before = writtenScript();
    m_gui.find<QPlainTextEdit>("memo1")->setPlainText(text);

    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    // Comparing the whole list also proves that there was just one message.
    QCOMPARE(m_gui.prompts.messages, QStringList{message});
    QCOMPARE(editorText(), text);
    QCOMPARE(writtenScript(), before);
}

void TestReadChoices::theReportNamesWhatTheScriptLacks()
{
    // Three lines give the three choices counted in the report. The key is in capitals here, yet
    // the box is expected to show it in small letters.
    m_gui.find<QPlainTextEdit>("memo1")->setPlainText(
        QStringLiteral("bind \"w\" \"+forward\"\nbind \"MOUSE1\" \"+attack\"\nm_filter 1"));
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    QCOMPARE(m_gui.prompts.messages.size(), 1);
    const QString report = m_gui.prompts.messages.constFirst();
    const QString head = QStringLiteral("Read 3 choices from the script.\n\nNot in the script:\n");
    QVERIFY2(report.startsWith(head), qPrintable(report));
    // One control to a line, by its page and its row label or caption; what
    // was read is not among them.
    const QStringList lines = report.mid(head.size()).split(u'\n');
    // HE Grenade stands on two pages, so only the page's name in front tells the two lines apart.
    for (const char* lacking :
         {"Control \u203A Backward", "Control \u203A Next weapon", "Control \u203A Previos weapon",
          "User \u203A Console color", "User \u203A Auto aim", "Weapons \u203A 1-5, 1-6",
          "Weapons \u203A HE Grenade", "Special functions \u203A HE Grenade", "Edit \u203A Date"})
        QVERIFY2(lines.contains(QString::fromUtf8(lacking)), lacking);
    QVERIFY(!lines.contains(QStringLiteral("Control \u203A Forward")));
    // Each names one control: no line twice, none with a label's colon or
    // blank at its end.
    QCOMPARE(QSet<QString>(lines.begin(), lines.end()).size(), lines.size());
    for (const QString& line : lines)
        QVERIFY2(!line.endsWith(u':') && line == line.trimmed(), qPrintable(line));
    QCOMPARE(boxText("ComboBox1"), QStringLiteral("w"));
    QCOMPARE(boxText("ComboBox8"), QStringLiteral("mouse1"));
}

// A written script short of a few choices: their names follow the sentence on
// its line, apart by semicolons, as labels hold commas.
void TestReadChoices::aFewLackingStayOnTheLine()
{
    m_gui.trigger(QStringLiteral("Standart"));
    // Any choice the written script left out would join the two names expected below, so this box
    // is given a key too.
    m_gui.find<QComboBox>("ComboBox28")->setEditText(QStringLiteral("k"));
    QStringList lines = QString::fromUtf8(writtenScript()).split(u'\n');
    const qsizetype before = lines.size();
    // These are the lines for the two controls the report has to name.
    lines.removeIf([](const QString& line) {
        return line.contains(QStringLiteral("+forward")) || line.contains(QStringLiteral("1-51-6"));
    });
    // Guards against a filter that matches nothing, which would leave the script complete.
    QVERIFY(lines.size() < before);
    m_gui.find<QPlainTextEdit>("memo1")->setPlainText(lines.join(u'\n'));
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    QCOMPARE(m_gui.prompts.messages.size(), 1);
    const QString report = m_gui.prompts.messages.constFirst();
    // The match begins at the list's opening words and runs to the full stop, so it fixes the
    // names, their order and the separator, and leaves no room for a third name.
    QVERIFY2(report.endsWith(QStringLiteral(
                 " Not in the script: Control \u203A Forward; Weapons \u203A 1-5, 1-6.")),
             qPrintable(report));
    // A long list puts one control on a line, as theReportNamesWhatTheScriptLacks expects; a short
    // one must not.
    QVERIFY(!report.contains(u'\n'));
}

// The real box lets the player select its text and copy it.
void TestReadChoices::theReportCanBeCopied()
{
    QtPrompts prompts;
    prompts.setWindow(&m_gui.mainWindow());
    const QString text = QStringLiteral("Not in the script:\nControl \u203A Backward");
    bool seen = false;
    // showMessage does not return until the box is closed, so the check is queued first and runs
    // inside the box's own event loop.
    QTimer::singleShot(0, this, [&seen, &text] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->text(), text);
        QVERIFY(box->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));
        seen = true;
        // Closes the box, which lets showMessage return.
        box->accept();
    });
    prompts.showMessage(text);
    // Shows that the queued check ran through to its end, not merely that the box went away.
    QVERIFY(seen);
}

// Double quotes and control characters a script's values hold are left out
// of the boxes, as typing leaves them out, and the report says where.
void TestReadChoices::whatNoBoxTakesIsLeftOutAndReported()
{
    m_gui.find<QPlainTextEdit>("memo1")->setPlainText(
        QStringLiteral("name \"Bob\tSmith\"\nbind \"w\" \"+forward\"\nfps_max \"10\x01\x30\""));
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    QCOMPARE(m_gui.find<QLineEdit>("Edit1")->text(), QStringLiteral("BobSmith"));
    QCOMPARE(boxText("ComboBox1"), QStringLiteral("w"));
    QCOMPARE(m_gui.prompts.messages.size(), 1);
    const QString report = m_gui.prompts.messages.constFirst();
    const QString leftOut = QStringLiteral(
        "Left out of these texts what the game would not take inside a word (double quotes, "
        "line ends, control characters): User \u203A Enter your name; fps_max");
    QVERIFY2(report.contains(QStringLiteral("\n\n") + leftOut + QStringLiteral("\n\nNot in")),
             qPrintable(report));

    // Read again, nothing is left out and the report says nothing of it.
    m_gui.prompts.messages.clear();
    m_gui.find<QPlainTextEdit>("memo1")->setPlainText(QStringLiteral("name \"Bob Smith\""));
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    QVERIFY2(!m_gui.prompts.messages.constFirst().contains(QStringLiteral("Left out")),
             qPrintable(m_gui.prompts.messages.constFirst()));
}

void TestReadChoices::aLongReportFitsTheScreen_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("whole"); // the box shows the text whole, without details
    QTest::newRow("a few lines") << 5 << true;
    QTest::newRow("more lines than the screen holds") << 400 << false;
}

// A report of hundreds of lines shows its first lines and the whole under
// the details, in a box that stays on the screen, its OK button too; a
// short one is the box it always was.
void TestReadChoices::aLongReportFitsTheScreen()
{
    QFETCH(int, lines);
    QFETCH(bool, whole);
    QStringList names;
    for (int line = 0; line < lines; ++line)
        names.append(QStringLiteral("Control \u203A Name number %1").arg(line));
    const QString text = QStringLiteral("Not in the script:\n") + names.join(u'\n');
    const testing::ShownMessage shown = testing::showThroughQtPrompts(m_gui.mainWindow(), text);
    QVERIFY(shown.seen);
    QCOMPARE(shown.text == text, whole);
    QCOMPARE(shown.details, whole ? QString() : text);
    QVERIFY2(shown.height <= shown.screen.height(), qPrintable(QString::number(shown.height)));
    QVERIFY(shown.screen.contains(shown.okButton));
    if (!whole)
        QVERIFY2(text.startsWith(shown.text.chopped(1)), qPrintable(shown.text));
}

// The game's own config.cfg, opened through File > Open config.
void TestReadChoices::theGamesOwnConfigReads()
{
    // Queued as the answer to the file dialog that Open config would otherwise show.
    m_gui.prompts.filesToOpen.push_back(QStringLiteral(BINDSMITH_TEST_DATA "/game_config.cfg"));
    QVERIFY(m_gui.trigger(QStringLiteral("Open config")));
    QVERIFY(m_gui.prompts.errors.isEmpty());
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    // The game writes its binds in key order, the arrows after the letters:
    // of the keys that still move forward at the end, the one bound last.
    QCOMPARE(boxText("ComboBox1"), QStringLiteral("uparrow"));
    QCOMPARE(boxText("ComboBox5"), QStringLiteral("space"));
    QCOMPARE(boxText("ComboBox29"), QStringLiteral("tab"));
    QCOMPARE(boxText("ComboBox14"), QStringLiteral("mwheeldown"));
    // The number is kept as text, with its trailing zeros, not shortened to 2.5.
    QCOMPARE(m_gui.find<QLineEdit>("Edit4")->text(), QStringLiteral("2.500000"));
}

void TestReadChoices::ctrlRWorksOnEveryPage()
{
    auto* notebook = m_gui.find<QTabWidget>("tab");
    for (int page = 0; page < notebook->count(); ++page) {
        notebook->setCurrentIndex(page);
        // The count below is for this page alone, so the last page's message has to go.
        m_gui.prompts.messages.clear();
        m_gui.find<QPlainTextEdit>("memo1")->setPlainText(QStringLiteral("bind \"k\" \"+jump\""));
        // The key goes to the main window, not to a control, so the shortcut has to work whatever
        // page is in front.
        QTest::keyClick(&m_gui.mainWindow(), Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(m_gui.prompts.messages.size(), 1);
        QCOMPARE(boxText("ComboBox5"), QStringLiteral("k"));
        // Emptied so that the "k" on the next page can only come from a new reading.
        m_gui.find<QComboBox>("ComboBox5")->setEditText(QString());
        QCOMPARE(notebook->currentIndex(), page);
    }
}

void TestReadChoices::fileDialogsStartInTheSaveFolder_data()
{
    QTest::addColumn<bool>("folderExists");
    QTest::newRow("save folder there") << true;
    QTest::newRow("no save folder") << false;
}

// The first time, each real file dialog opens in the save folder when there
// is one; the player's answer is cancelled here.
void TestReadChoices::fileDialogsStartInTheSaveFolder()
{
    QFETCH(bool, folderExists);
    // The second name is never created, which makes the case without a save folder.
    const QString folder
        = m_gui.path(folderExists ? QStringLiteral("cstrike") : QStringLiteral("not-there"));
    if (folderExists)
        QVERIFY(QDir().mkpath(folder));
    QtPrompts prompts;
    prompts.setWindow(&m_gui.mainWindow());
    // The folder is handed over with a slash at its end, while the comparisons below use absolute
    // paths without one.
    prompts.setStartFolder(folder + u'/');
    // Both dialogs come from the same QtPrompts, so this also checks that cancelling the first
    // does not change where the second starts.
    for (const bool opening : {true, false}) {
        QString shownFolder;
        // The dialog blocks until it is answered, so its folder is read from a queued call, before
        // reject closes it.
        QTimer::singleShot(0, this, [&shownFolder] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            shownFolder = dialog->directory().absolutePath();
            dialog->reject();
        });
        const std::optional<QString> chosen
            = opening ? prompts.chooseFileToOpen() : prompts.chooseFileToSave();
        // A cancelled dialog gives no value rather than an empty path.
        QVERIFY(!chosen);
        // Without the folder, the test does not fix where the dialog starts, only that it is not
        // the absent one.
        if (folderExists)
            QCOMPARE(shownFolder, QDir(folder).absolutePath());
        else
            QVERIFY(shownFolder != QDir(folder).absolutePath());
    }
}

QTEST_MAIN(TestReadChoices)

// Read choices reads the bytes Save writes, as the game does: a lone CR,
// which the editor shows as a line end, is a blank inside one command, so
// the second bind is no bind of its own.
void TestReadChoices::aLoneCarriageReturnEndsNoLine()
{
    m_gui.trigger(QStringLiteral("Standart"));
    const QString reloadBefore = boxText("ComboBox10");
    QVERIFY(reloadBefore != QStringLiteral("k"));
    const QString path = m_gui.path(QStringLiteral("lone_cr.cfg"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("bind \"j\" \"+duck\"\rbind \"k\" \"+reload\"\r\nbind \"m\" \"+jump\"\r\n")
            > 0);
    file.close();
    m_gui.mainWindow().openStartingConfig(path);
    QCOMPARE(m_gui.find<QPlainTextEdit>("memo1")->blockCount(), 4);

    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    QCOMPARE(boxText("ComboBox5"), QStringLiteral("m"));
    QCOMPARE(boxText("ComboBox10"), reloadBefore);
}

// An old script's name the game skipped (letters outside ASCII, unquoted)
// fills the box all the same, and the report says the game did not take it;
// written again, the name stands in double quotes.
void TestReadChoices::anUnquotedCyrillicNameFillsItsBoxWithANote()
{
    m_gui.trigger(QStringLiteral("Standart"));
    m_gui.find<QPlainTextEdit>("memo1")->setPlainText(QStringLiteral("name Вася"));
    QVERIFY(m_gui.trigger(QStringLiteral("Read choices from script")));
    QCOMPARE(m_gui.find<QLineEdit>("Edit1")->text(), QStringLiteral("Вася"));
    QCOMPARE(m_gui.prompts.messages.size(), 1);
    QVERIFY2(m_gui.prompts.messages.constFirst().contains(QStringLiteral("did not take")),
             qPrintable(m_gui.prompts.messages.constFirst()));
    QVERIFY(writtenScript().contains("name \"Вася\""));
}

#include "test_read_choices.moc"
