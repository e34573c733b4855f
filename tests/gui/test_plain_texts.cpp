// Every box and tooltip that shows a name the player typed, a path, or a key
// or command read from a script shows it as it is: a name that looks like
// markup is neither drawn as markup nor made to load a picture.
//
// The picture every such name points at is a pipe in the working folder:
// reading it would block, so a writer comes and goes whenever something
// opens it, and the test sees that it had to.
#include "gui_fixture.h"
#include "pipe_rescue.h"
#include "qt_prompts.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <sys/stat.h>

using namespace bindsmith;
using bindsmith::testing::GuiFixture;
using bindsmith::testing::PipeRescue;

namespace {

// The pipe, in the working folder while the test runs.
const QString kPicture = QStringLiteral("picture");

// What a place showed of a name.
struct Shown {
    QString given; // the text the window asked to show, the name within it
    QString seen;  // the text on the screen
    QString held;  // what the toolkit was handed to show it
};

// What a label puts on the screen: its text, or what remains of it once read
// as markup, as the label itself decides.
QString seenOn(const QLabel& label)
{
    const bool markup
        = label.textFormat() == Qt::RichText
          || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (!markup)
        return label.text();
    QTextDocument document;
    document.setHtml(label.text());
    return document.toPlainText();
}

// Shows `text` in a real message or error box and reads it off the box.
void showInBox(bool error, const QString& text, Shown& shown)
{
    QWidget window;
    QtPrompts prompts;
    prompts.setWindow(&window);
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
            shown.seen = seenOn(*label);
            shown.held = label->text();
        }
        box->done(QMessageBox::Ok);
    });
    closer.start();
    shown.given = text;
    if (error)
        prompts.showError(text);
    else
        prompts.showMessage(text);
}

// The last box the window asked for whose text holds the name, shown for real.
void lastBoxWith(const GuiFixture& gui, const QString& name, Shown& shown)
{
    for (const bool error : {false, true}) {
        const QStringList& texts = error ? gui.prompts.errors : gui.prompts.messages;
        for (auto text = texts.crbegin(); text != texts.crend(); ++text) {
            if (text->contains(name))
                return showInBox(error, *text, shown);
        }
    }
    QFAIL(
        qPrintable(QStringLiteral("no box holds %1; messages: %2; errors: %3")
                       .arg(name, gui.prompts.messages.join(u'|'), gui.prompts.errors.join(u'|'))));
}

// The tooltip the pointer brings up at `point` of the widget.
void hover(QWidget& widget, QPoint point, Shown& shown)
{
    QHelpEvent help(QEvent::ToolTip, point, widget.mapToGlobal(point));
    QApplication::sendEvent(&widget, &help);
    QTRY_VERIFY(QToolTip::isVisible());
    shown.held = QToolTip::text();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QLatin1String("qtooltip_label") && top->isVisible())
            shown.seen = seenOn(*static_cast<QLabel*>(top));
    }
    QToolTip::hideText();
}

void setEditorText(const GuiFixture& gui, const QString& text)
{
    gui.find<QPlainTextEdit>(QStringLiteral("memo1"))->setPlainText(text);
}

// Each place puts the name where the player or a file would and reads what
// the window shows of it.
struct Place {
    const char* name;
    void (*show)(GuiFixture& gui, const QString& name, Shown& shown);
};

const Place kPlaces[] = {
    {"Save with no save folder",
     [](GuiFixture& gui, const QString& name, Shown& shown) {
         gui.build(QStringLiteral("missing"), false);
         setEditorText(gui, QStringLiteral("echo hi"));
         gui.find<QLineEdit>(QStringLiteral("Edit6"))->setText(name);
         QVERIFY(gui.click(QStringLiteral("Button7")));
         lastBoxWith(gui, name, shown);
     }},
    {"Save: the exec reminder",
     [](GuiFixture& gui, const QString& name, Shown& shown) {
         gui.build();
         setEditorText(gui, QStringLiteral("echo hi"));
         gui.find<QLineEdit>(QStringLiteral("Edit6"))->setText(name);
         QVERIFY(gui.click(QStringLiteral("Button7")));
         lastBoxWith(gui, name, shown);
     }},
    {"Open config of a missing file",
     [](GuiFixture& gui, const QString& name, Shown& shown) {
         gui.build();
         gui.prompts.filesToOpen.push_back(gui.path(name));
         QVERIFY(gui.trigger(QStringLiteral("Open config")));
         lastBoxWith(gui, name, shown);
     }},
    {"Save config into a missing folder",
     [](GuiFixture& gui, const QString& name, Shown& shown) {
         gui.build();
         setEditorText(gui, QStringLiteral("echo hi"));
         gui.prompts.filesToSave.push_back(gui.path(QStringLiteral("missing/") + name));
         QVERIFY(gui.trigger(QStringLiteral("Save config")));
         lastBoxWith(gui, name, shown);
     }},
    {"the VIP password that cannot be saved",
     [](GuiFixture& gui, const QString& name, Shown& shown) {
         // The settings file's folder is a file, so the new code has nowhere
         // to go, and the box names the settings file.
         gui.vipSettingsFile = name + QStringLiteral("/vip.ini");
         const QFileInfo folder(QFileInfo(gui.path(gui.vipSettingsFile)).path());
         QVERIFY(QDir().mkpath(folder.path()));
         QFile blocker(folder.filePath());
         QVERIFY(blocker.open(QIODevice::WriteOnly));
         blocker.close();
         gui.build();
         TForm5& changer = gui.windows->form5();
         GuiFixture::findIn<QLineEdit>(changer, QStringLiteral("MaskEdit9"))
             ->setText(QStringLiteral("quintor"));
         GuiFixture::findIn<QLineEdit>(changer, QStringLiteral("MaskEdit10"))
             ->setText(QStringLiteral("hunter2"));
         QTest::mouseClick(GuiFixture::findIn<QPushButton>(changer, QStringLiteral("Button1")),
                           Qt::LeftButton);
         QTRY_VERIFY(!gui.prompts.messages.isEmpty());
         lastBoxWith(gui, name, shown);
     }},
    {"the hint on a key box of a key read from a script",
     [](GuiFixture& gui, const QString& name, Shown& shown) {
         gui.build();
         setEditorText(gui, QStringLiteral("bind \"%1\" \"+forward\"\n").arg(name));
         QVERIFY(gui.trigger(QStringLiteral("Read choices from script")));
         auto* forward = gui.find<QComboBox>(QStringLiteral("ComboBox1"));
         QCOMPARE(forward->currentText(), name);
         QVERIFY(gui.showMainWindow());
         shown.given = forward->accessibleDescription();
         hover(*forward, forward->rect().center(), shown);
     }},
};

} // namespace

class TestPlainTexts final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void namesAreShownAsTheyAre_data();
    void namesAreShownAsTheyAre();

private:
    QTemporaryDir m_workingFolder;
    QString m_formerWorkingFolder;
};

void TestPlainTexts::initTestCase()
{
    QVERIFY(m_workingFolder.isValid());
    m_formerWorkingFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_workingFolder.path()));
    QCOMPARE(::mkfifo(QFile::encodeName(kPicture).constData(), 0600), 0);
}

void TestPlainTexts::cleanupTestCase() { QDir::setCurrent(m_formerWorkingFolder); }

void TestPlainTexts::namesAreShownAsTheyAre_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ordinary"); // the toolkit shows it as it is anyway

    struct Name {
        const char* what;
        QString text;
        bool ordinary;
    };
    const Name names[] = {
        {"an ordinary name", QStringLiteral("Ann & Bob's 2nd"), true},
        {"tags", QStringLiteral("<b>BOLD</b><i>it</i>"), false},
        {"a picture", QStringLiteral("<img src=%1>").arg(kPicture), false},
    };
    for (int place = 0; place < int(std::size(kPlaces)); ++place) {
        for (const Name& name : names)
            QTest::addRow("%s, %s", kPlaces[place].name, name.what)
                << place << name.text << name.ordinary;
    }
}

void TestPlainTexts::namesAreShownAsTheyAre()
{
    QFETCH(int, place);
    QFETCH(QString, name);
    QFETCH(bool, ordinary);

    GuiFixture gui;
    Shown shown;
    PipeRescue writer(PipeRescue::writerComesAndGoes(kPicture), PipeRescue::Runs::Repeatedly);
    kPlaces[place].show(gui, name, shown);
    const bool pictureRead = writer.finish();
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(!pictureRead, "the name's picture was read");
    QVERIFY2(shown.given.contains(name), qPrintable(shown.given));
    QCOMPARE(shown.seen, shown.given);
    // Nothing is added to an ordinary text: it looks as it always did.
    if (ordinary)
        QCOMPARE(shown.held, shown.given);
}

QTEST_MAIN(TestPlainTexts)
#include "test_plain_texts.moc"
