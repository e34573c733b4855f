#include "form1.h"

#include "config_document.h"
#include "console_text_box.h"
#include "editor_line_cut.h"
#include "editor_line_sink.h"
#include "editor_text_mirror.h"
#include "form1_layout.h"
#include "form_builder.h"
#include "generator.h"
#include "next_start_folder.h"
#include "script_editor.h"
#include "script_order.h"
#include "standard_values.h"
#include "startup_config.h"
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
#include <QRect>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>

#include <map>
#include <set>

namespace bindsmith {
namespace {

constexpr int kClassicMenuBarHeight = 19;
// The page the notebook shows at start-up.
constexpr char kStartPage[] = "tab3"; // the User page

// Labels whose colours differ from the window's.
struct LabelColours {
    const char* label;
    QColor background;
    QColor text;
};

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
    void (TForm1::*handler)();
    bool checkable = false;
};

const MenuItem menuItems[] = {
    {"N2", QT_TRANSLATE_NOOP("Form1", "&File"), "N3", QT_TRANSLATE_NOOP("Form1", "Open config"),
     QKeyCombination(Qt::CTRL, Qt::Key_O), &TForm1::N3Click},
    {"N2", QT_TRANSLATE_NOOP("Form1", "&File"), "N4", QT_TRANSLATE_NOOP("Form1", "Save config"),
     QKeyCombination(Qt::CTRL, Qt::Key_S), &TForm1::N4Click},
    {"N2", QT_TRANSLATE_NOOP("Form1", "&File"), "ChooseGameFolder1",
     QT_TRANSLATE_NOOP("Form1", "Choose &game folder…"), QKeyCombination(),
     &TForm1::ChooseGameFolder1Click},
    {"N2", QT_TRANSLATE_NOOP("Form1", "&File"), "RunAtStart1",
     QT_TRANSLATE_NOOP("Form1", "&Run at every game start"), QKeyCombination(),
     &TForm1::RunAtStart1Click, true},
    {"N2", QT_TRANSLATE_NOOP("Form1", "&File"), "Restore1",
     QT_TRANSLATE_NOOP("Form1", "Restore from a &backup…"), QKeyCombination(),
     &TForm1::Restore1Click},
    {"N2", QT_TRANSLATE_NOOP("Form1", "&File"), "Exit1", QT_TRANSLATE_NOOP("Form1", "Exit"),
     QKeyCombination(Qt::ALT, Qt::Key_F4), &TForm1::Exit1Click},
    {"Options1", QT_TRANSLATE_NOOP("Form1", "&Options"), "Standart1",
     QT_TRANSLATE_NOOP("Form1", "Standart"), QKeyCombination(), &TForm1::Standart1Click},
    {"Options1", QT_TRANSLATE_NOOP("Form1", "&Options"), "ReadChoices1",
     QT_TRANSLATE_NOOP("Form1", "&Read choices from script"), QKeyCombination(Qt::CTRL, Qt::Key_R),
     &TForm1::ReadChoices1Click},
    {"Options1", QT_TRANSLATE_NOOP("Form1", "&Options"), "GameSettings1",
     QT_TRANSLATE_NOOP("Form1", "&Game settings…"), QKeyCombination(Qt::CTRL, Qt::Key_G),
     &TForm1::GameSettings1Click},
    {"Options1", QT_TRANSLATE_NOOP("Form1", "&Options"), "CheckScript1",
     QT_TRANSLATE_NOOP("Form1", "&Check script"), QKeyCombination(), &TForm1::CheckScript1Click},
    {"Options1", QT_TRANSLATE_NOOP("Form1", "&Options"), "NextStart1",
     QT_TRANSLATE_NOOP("Form1", "&Next game start"), QKeyCombination(), &TForm1::NextStart1Click},
    {"Help1", QT_TRANSLATE_NOOP("Form1", "&Help"), "About1", QT_TRANSLATE_NOOP("Form1", "About"),
     QKeyCombination(), &TForm1::About1Click},
    {"Help1", QT_TRANSLATE_NOOP("Form1", "&Help"), "KeyboardMap1",
     QT_TRANSLATE_NOOP("Form1", "Keyboard map"), QKeyCombination(Qt::CTRL, Qt::Key_K),
     &TForm1::KeyboardMap1Click},
};

// The handler each control's signal starts: a button's click, an edit's
// change of text.
struct Handler {
    const char* control;
    void (TForm1::*handler)();
};

const Handler clickHandlers[] = {
    {"Button2", &TForm1::Button2Click}, // Help, Weapons page
    {"Button3", &TForm1::Button3Click}, // About
    {"Button4", &TForm1::Button4Click}, // Acess for VIP
    {"Button6", &TForm1::Button6Click}, // Whrite config
    {"Button7", &TForm1::Button7Click}, // Save
    {"Button8", &TForm1::Button8Click}, // Clear
};

const Handler textHandlers[] = {
    {"Edit1", &TForm1::Edit1Change},         // the player's name
    {"MaskEdit1", &TForm1::MaskEdit1Change}, // the VIP code box
    {"Edit6", &TForm1::Edit6Change},         // the config name
};

// Whether the script carries a control's text: a bind's key, a value, a
// framed text.
bool writesItsTextIntoTheScript(std::string_view control)
{
    static const std::set<std::string_view> controls = [] {
        std::set<std::string_view> writing;
        for (const ScriptSection* section : scriptSections()) {
            for (const ScriptLine& row : *section) {
                using Form = ScriptLine::Form;
                if (row.form == Form::Bind || row.form == Form::Value || row.form == Form::Framed)
                    writing.insert(row.control);
            }
        }
        return writing;
    }();
    return controls.contains(control);
}

QString nameOf(const char* text) { return QString::fromLatin1(text); }
QString menuTextOf(const char* text) { return QCoreApplication::translate("Form1", text); }

} // namespace

TForm1::TForm1(Form1Setup setup, GameSettingValues& gameSettings, QWidget* parent)
    : QMainWindow(parent)
    , m_prompts(setup.prompts)
    , m_gameFolder(setup.gameFolder)
    , m_document(std::make_unique<ConfigDocument>(std::move(setup.byteWriter)))
    , m_gameSettings(gameSettings)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(applicationTitle());
    setFont(fontFor(FontRole::Default));

    buildMenu();
    buildControls();
    buildGameFolderLine();
    refreshRunAtStart();
    applyMainWindowLook(*this);
    buildHints();

    const QSize client = clientSizeForOuter(form1::kOuterSize, kClassicMenuBarHeight);
    keepEveryControlInSight(client);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    centreOnFirstShow(*this);
}

TForm1::~TForm1() = default;

void TForm1::keepEveryControlInSight(QSize startClient)
{
    // The window stays resizable, but shrunk below the controls outside the
    // notebook's pages it cut off the notebook's edge and the buttons at the
    // foot. Growing it leaves every control, the notebook too, as it is. What
    // the window at its start size leaves out (the author line's end) stays
    // out: the start size holds.
    QRect everyControl;
    for (const form1::FormItem& item : form1::mainWindowItems()) {
        if (std::string_view(item.parent) != "Form1")
            continue;
        if (const auto* widget = qobject_cast<const QWidget*>(m_controls.find(item.name)))
            everyControl |= widget->geometry();
    }
    everyControl |= m_gameFolderLine->geometry();
    const QRect shown = everyControl.intersected(QRect(QPoint(0, 0), startClient));
    centralWidget()->setMinimumSize(shown.right() + 1, shown.bottom() + 1);
}

void TForm1::setCompanions(const CompanionWindows& companions) { m_companions = companions; }

void TForm1::buildMenu()
{
    auto* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    std::map<QString, QMenu*> menus;
    for (const MenuItem& item : menuItems) {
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
        action->setCheckable(item.checkable);
        connect(action, &QAction::triggered, this, item.handler);
        m_controls.add(nameOf(item.name), action);
    }
}

void TForm1::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(client);

    m_builder = std::make_unique<FormBuilder>(
        form1::mainWindowItems(), *client, m_controls,
        [this](std::string_view name, QWidget& widget) { controlMade(name, widget); });
    m_builder->buildFirst(form1::pageOf(kStartPage));
}

void TForm1::controlMade(std::string_view name, QWidget& widget)
{
    for (const LabelColours& colours : colouredLabels) {
        if (name == colours.label) {
            widget.setAutoFillBackground(true);
            setPaletteColour(widget, QPalette::Window, colours.background);
            setPaletteColour(widget, QPalette::WindowText, colours.text);
        }
    }
    for (const Handler& click : clickHandlers) {
        if (name == click.control)
            connect(static_cast<QPushButton*>(&widget), &QPushButton::clicked, this, click.handler);
    }
    for (const Handler& change : textHandlers) {
        if (name == change.control)
            connect(static_cast<QLineEdit*>(&widget), &QLineEdit::textChanged, this,
                    change.handler);
    }
    // Every text box's text goes into a console word of the script; the
    // access code's box is no such box.
    if (auto* box = qobject_cast<QComboBox*>(&widget); box && box->lineEdit())
        makeConsoleTextBox(*box->lineEdit());
    else if (auto* edit = qobject_cast<QLineEdit*>(&widget);
             edit && edit->echoMode() == QLineEdit::Normal)
        makeConsoleTextBox(*edit);
    if (writesItsTextIntoTheScript(name)) {
        // A text that spells a bind in a value line changes the keys as much
        // as a key box does.
        if (auto* box = qobject_cast<QComboBox*>(&widget))
            connect(box, &QComboBox::editTextChanged, this, &TForm1::updateHints);
        else if (auto* edit = qobject_cast<QLineEdit*>(&widget))
            connect(edit, &QLineEdit::textChanged, this, &TForm1::updateHints);
    }

    offerKeyCapture(name, widget);

    if (name == "memo1")
        editorMade(static_cast<ScriptEditor&>(widget));
    if (name == "Button7") // Save: nothing to save yet
        widget.setEnabled(false);
    if (name == "Button4") // Acess for VIP: locked until the access code is typed
        widget.setEnabled(false);
}

void TForm1::editorMade(ScriptEditor& editor)
{
    // Each edit drops the saved bytes it touched; the rest are kept for the
    // next save.
    m_lineCut = new EditorLineCut(editor, [this](int position, int removed, int added) {
        m_document->edited(position, removed, added);
    });
    editor.setLineCut(m_lineCut);
    m_editorText = new EditorTextMirror(*editor.document(), m_lineCut);
    connect(&editor, &QPlainTextEdit::textChanged, this, &TForm1::memo1Change);
}

void TForm1::makeAllPages()
{
    while (m_builder->buildNextPage()) {
    }
}

void TForm1::makeNextPage()
{
    // One page a turn of the event loop: the window answers the player
    // between pages.
    if (m_builder->buildNextPage())
        QTimer::singleShot(0, this, &TForm1::makeNextPage);
}

void TForm1::paintEvent(QPaintEvent* event)
{
    QMainWindow::paintEvent(event);
    if (!m_painted) {
        // The window is on the screen: the pages it does not show are made
        // now, before the player gets to them.
        m_painted = true;
        QTimer::singleShot(0, this, &TForm1::makeNextPage);
        QTimer::singleShot(0, this, &TForm1::reloadNextStart);
    }
}

QPlainTextEdit& TForm1::memo() const { return *m_controls.widget<QPlainTextEdit>("memo1"); }

QPushButton& TForm1::saveButton() const { return *m_controls.widget<QPushButton>("Button7"); }

EditorTextMirror& TForm1::editorText() const
{
    memo(); // the mirror comes with the editor
    return *m_editorText;
}

void TForm1::generate()
{
    EditorLineSink script;
    bindsmith::generate(m_controls, m_gameSettings, script);
    script.commitTo(memo());
}

void TForm1::standartt()
{
    changeManyControls([this] {
        for (const StandardValue& value : standardValues()) {
            if (value.kind == StandardValue::Kind::Tick)
                m_controls.setTicked(value.control, value.ticked);
            else
                m_controls.setText(value.control, value.text);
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
    close();
    Q_EMIT exitRequested();
}

void TForm1::Standart1Click() { standartt(); }

void TForm1::GameSettings1Click()
{
    if (m_companions.gameSettings)
        showWindow(m_companions.gameSettings->window());
}

void TForm1::CheckScript1Click()
{
    if (!m_companions.checkScript)
        return;
    QWidget& window = m_companions.checkScript->window();
    // A window shown already is checked again; one shown now checks as it
    // opens.
    if (window.isVisible())
        Q_EMIT scriptCheckRequested();
    showWindow(window);
}

void TForm1::Button6Click()
{
    generate();
    m_document->startAfresh();
    saveButton().setEnabled(true);
}

void TForm1::Button8Click()
{
    memo().clear();
    m_document->startAfresh();
    saveButton().setEnabled(false);
}

void TForm1::memo1Change() { saveButton().setEnabled(!memo().document()->isEmpty()); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QCoreApplication::quit();
}

} // namespace bindsmith
