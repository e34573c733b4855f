/*
 * Builds the main window and ties its buttons and menu items to what they do. Menu actions and
 * page controls are entered by name in m_controls, where the handlers, the generator and the
 * standard values find them, so building comes before connecting. A generated script goes from the
 * controls through a line sink into the editor in one replacement. Changes of the editor's text
 * are passed on to m_document, which starts afresh when a script is generated or the editor is
 * cleared.
 */
#include "form1.h"

#include "config_document.h"
#include "editor_text_mirror.h"
#include "form1_layout.h"
#include "form_builder.h"
#include "generator.h"
#include "standard_values.h"
#include "window_operations.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>

#include <map>

namespace bindsmith {
namespace {

constexpr QSize kOuterSize{909, 581};
constexpr int kClassicMenuBarHeight = 19;
constexpr int kStartPage = 1; // the User page

// Labels whose colours differ from the window's.
struct LabelColours {
    const char* label;
    QColor background;
    QColor text;
};

// A default QColor() is an invalid colour: the author line names no text colour of its own.
const LabelColours colouredLabels[] = {
    {"Label9", QColor(255, 255, 0), QColor()},                    // the author line
    {"ComboBox8Label", QColor(255, 0, 0), QColor(255, 255, 255)}, // Attack
};

// The menu bar: each item with its shortcut, in menu order. The titles and
// texts are English, marked for translation in the context "Form1", as the
// window's controls are.
struct MenuItem {
    const char* menuName;
    const char* menuTitle;
    const char* name;
    const char* text;
    QKeyCombination shortcut;
};

// Rows with the same menuName share one menu, which takes its title from the first of them. A
// default QKeyCombination() holds Qt::Key_unknown, which buildMenu reads as no shortcut.
const MenuItem menuItems[] = {
    {"N2", QT_TRANSLATE_NOOP("Form1", "&File"), "N3", QT_TRANSLATE_NOOP("Form1", "Open config"),
     QKeyCombination(Qt::CTRL, Qt::Key_O)},
    {"N2", QT_TRANSLATE_NOOP("Form1", "&File"), "N4", QT_TRANSLATE_NOOP("Form1", "Save config"),
     QKeyCombination(Qt::CTRL, Qt::Key_S)},
    {"N2", QT_TRANSLATE_NOOP("Form1", "&File"), "Exit1", QT_TRANSLATE_NOOP("Form1", "Exit"),
     QKeyCombination(Qt::ALT, Qt::Key_F4)},
    {"Options1", QT_TRANSLATE_NOOP("Form1", "&Options"), "Standart1",
     QT_TRANSLATE_NOOP("Form1", "Standart"), QKeyCombination()},
    {"Options1", QT_TRANSLATE_NOOP("Form1", "&Options"), "ReadChoices1",
     QT_TRANSLATE_NOOP("Form1", "&Read choices from script"), QKeyCombination(Qt::CTRL, Qt::Key_R)},
    {"Help1", QT_TRANSLATE_NOOP("Form1", "&Help"), "About1", QT_TRANSLATE_NOOP("Form1", "About"),
     QKeyCombination()},
    {"Help1", QT_TRANSLATE_NOOP("Form1", "&Help"), "KeyboardMap1",
     QT_TRANSLATE_NOOP("Form1", "Keyboard map"), QKeyCombination(Qt::CTRL, Qt::Key_K)},
};

QString nameOf(const char* text) { return QString::fromLatin1(text); }
// Null becomes an empty string, so a standard value with no text empties its control.
QString textOf(const char* text) { return text ? QString::fromUtf8(text) : QString(); }
QString menuTextOf(const char* text) { return QCoreApplication::translate("Form1", text); }

} // namespace

// The order of the steps matters: connectHandlers looks up actions and controls that buildMenu and
// buildControls have entered, and buildHints needs the notebook to be there.
TForm1::TForm1(Form1Setup setup, QWidget* parent)
    : QMainWindow(parent)
    , m_prompts(setup.prompts)
    , m_saveFolder(std::move(setup.saveFolder))
    , m_document(std::make_unique<ConfigDocument>(std::move(setup.byteWriter)))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(applicationTitle());
    setFont(fontFor(FontRole::Default));

    buildMenu();
    buildControls();
    applyMainWindowLook(*this);
    connectHandlers();
    buildHints();

    // QMainWindow counts the menu bar in its own height, so the height the real bar asks for is
    // added to the client height, which is worked out with a classic bar of 19 pixels.
    const QSize client = clientSizeForOuter(kOuterSize, kClassicMenuBarHeight);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    centreOnFirstShow(*this);
}

// Defined where ConfigDocument is a complete type, which deleting it through the unique_ptr needs.
TForm1::~TForm1() = default;

void TForm1::setCompanions(const CompanionWindows& companions) { m_companions = companions; }

void TForm1::buildMenu()
{
    auto* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    std::map<QString, QMenu*> menus;
    for (const MenuItem& item : menuItems) {
        // A reference into the map, so the assignment below also stores the new menu. "N2" is made
        // at the Open config row and found again for Save config and Exit.
        QMenu*& menu = menus[nameOf(item.menuName)];
        if (!menu) {
            menu = bar->addMenu(menuTextOf(item.menuTitle));
            menu->setObjectName(nameOf(item.menuName));
            menu->menuAction()->setObjectName(nameOf(item.menuName));
        }
        auto* action = menu->addAction(menuTextOf(item.text));
        action->setObjectName(nameOf(item.name));
        if (item.shortcut.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(item.shortcut));
        // Window-wide, whichever page the notebook shows.
        action->setShortcutContext(Qt::WindowShortcut);
        // connectHandlers finds the action by this name; the menu itself is not entered.
        m_controls.add(nameOf(item.name), action);
    }
}

void TForm1::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(client);

    buildForm(form1::mainWindowItems(), *client, m_controls);

    for (const LabelColours& colours : colouredLabels) {
        auto* label = m_controls.widget<QLabel>(colours.label);
        // A label does not fill its background by default; without this the Window colour would
        // not show.
        label->setAutoFillBackground(true);
        setPaletteColour(*label, QPalette::Window, colours.background);
        setPaletteColour(*label, QPalette::WindowText, colours.text);
    }

    m_controls.widget<QTabWidget>("tab")->setCurrentIndex(kStartPage);
    m_memo = m_controls.widget<QPlainTextEdit>("memo1");
    m_editorText = new EditorTextMirror(*m_memo->document());
    m_saveButton = m_controls.widget<QPushButton>("Button7");
    m_saveButton->setEnabled(false);
    // Showing and enabling are separate steps: Edit1Change shows the button and the code box,
    // MaskEdit1Change enables the button and hides the box again.
    auto* vipButton = m_controls.widget<QPushButton>("Button4");
    vipButton->setEnabled(false);
    vipButton->hide();
    m_controls.widget<QLineEdit>("MaskEdit1")->hide();
}

void TForm1::connectHandlers()
{
    connect(m_controls.widget<QPushButton>("Button2"), &QPushButton::clicked, this,
            &TForm1::Button2Click);
    connect(m_controls.widget<QPushButton>("Button3"), &QPushButton::clicked, this,
            &TForm1::Button3Click);
    connect(m_controls.widget<QPushButton>("Button6"), &QPushButton::clicked, this,
            &TForm1::Button6Click);
    connect(m_controls.widget<QPushButton>("Button8"), &QPushButton::clicked, this,
            &TForm1::Button8Click);
    connect(m_memo, &QPlainTextEdit::textChanged, this, &TForm1::memo1Change);
    // Each edit drops the saved bytes it touched; the rest are kept for the
    // next save.
    connect(m_memo->document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) {
                // This also runs when the whole text is replaced or cleared, before setPlainText
                // or clear returns.
                m_document->edited(position, removed, added);
            });
    connect(m_controls.widget<QAction>("Exit1"), &QAction::triggered, this, &TForm1::Exit1Click);
    connect(m_controls.widget<QAction>("Standart1"), &QAction::triggered, this,
            &TForm1::Standart1Click);
    connect(m_controls.widget<QAction>("ReadChoices1"), &QAction::triggered, this,
            &TForm1::ReadChoices1Click);
    connect(m_controls.widget<QAction>("About1"), &QAction::triggered, this, &TForm1::About1Click);
    connect(m_controls.widget<QAction>("KeyboardMap1"), &QAction::triggered, this,
            &TForm1::KeyboardMap1Click);
    connect(m_saveButton, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(m_controls.widget<QAction>("N3"), &QAction::triggered, this, &TForm1::N3Click);
    connect(m_controls.widget<QAction>("N4"), &QAction::triggered, this, &TForm1::N4Click);
    connect(m_controls.widget<QLineEdit>("Edit1"), &QLineEdit::textChanged, this,
            &TForm1::Edit1Change);
    connect(m_controls.widget<QLineEdit>("MaskEdit1"), &QLineEdit::textChanged, this,
            &TForm1::MaskEdit1Change);
    connect(m_controls.widget<QPushButton>("Button4"), &QPushButton::clicked, this,
            &TForm1::Button4Click);
}

void TForm1::generate()
{
    EditorLineSink script;
    // The namespace is needed because the member generate() hides the free function here.
    bindsmith::generate(m_controls, script);
    // Replaces the whole text, and with it the editor's undo history.
    script.commitTo(*m_memo);
}

// Sets each control in the table to its tick or text. changeManyControls holds the hints back
// meanwhile, so however many texts change, the script keys are read again once at the end instead
// of after each one.
void TForm1::standartt()
{
    changeManyControls([this] {
        for (const StandardValue& value : standardValues()) {
            if (value.kind == StandardValue::Kind::Tick)
                m_controls.setTickedOf(value.control, value.ticked);
            else
                m_controls.setTextOf(value.control, textOf(value.text));
        }
    });
}

void TForm1::Button2Click()
{
    if (m_companions.help)
        showWindow(m_companions.help->window());
}

void TForm1::Button3Click()
{
    if (m_companions.about)
        showWindow(m_companions.about->window());
}

void TForm1::About1Click() { Button3Click(); }

void TForm1::Exit1Click()
{
    // closeEvent runs within this call, but quit() only asks the event loop to end, so the loop
    // below still closes the companions.
    close();
    for (const WindowOnDemand* companion : {m_companions.help, m_companions.vipPasswordChanger,
                                            m_companions.vip, m_companions.keyboardMap}) {
        // One never made was never shown.
        if (QWidget* window = companion ? companion->ifMade() : nullptr)
            window->close();
    }
}

void TForm1::Standart1Click() { standartt(); }

void TForm1::Button6Click()
{
    generate();
    // The replacement has reported its edits to the document by now, so the fresh start comes
    // after them.
    m_document->startAfresh();
    m_saveButton->setEnabled(true);
}

void TForm1::Button8Click()
{
    m_memo->clear();
    m_document->startAfresh();
    m_saveButton->setEnabled(false);
}

// Only a document without a single character counts as empty: one space or line end keeps the
// button enabled.
void TForm1::memo1Change() { m_saveButton->setEnabled(!m_memo->document()->isEmpty()); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QCoreApplication::quit();
}

} // namespace bindsmith
