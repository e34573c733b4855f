#include "form1.h"

#include "form1_layout.h"
#include "generator.h"
#include "standard_values.h"
#include "window_operations.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <map>

namespace bindsmith {
namespace {

using form1::FormItem;
using form1::Kind;

constexpr QSize kOuterSize{909, 581};
constexpr int kClassicMenuBarHeight = 19;
constexpr int kStartPage = 1; // the User page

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

// The menu bar: each item with its shortcut, in menu order.
struct MenuItem {
    const char* menuName;
    const char* menuTitle;
    const char* name;
    const char* text;
    QKeyCombination shortcut;
};

const MenuItem menuItems[] = {
    {"N2", "&File", "N3", "Open config", QKeyCombination(Qt::CTRL, Qt::Key_O)},
    {"N2", "&File", "N4", "Save config", QKeyCombination(Qt::CTRL, Qt::Key_S)},
    {"N2", "&File", "Exit1", "Exit", QKeyCombination(Qt::ALT, Qt::Key_F4)},
    {"Options1", "&Options", "Standart1", "Standart", QKeyCombination()},
    {"Help1", "&Help", "About1", "About", QKeyCombination()},
};

QString nameOf(const char* text) { return QString::fromLatin1(text); }
QString textOf(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

void setTextColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    if (!colour.isValid())
        return;
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

// Shrinks a caption's font until its text fits the room it has, so a
// stand-in face wider than the original never runs into the next control.
void fitFont(QWidget& widget, const QString& text, int room)
{
    QFont font = widget.font();
    int width = QFontMetrics(font).horizontalAdvance(text);
    if (room <= 0 || width <= room)
        return;
    // Text width grows about in step with the size: start from the size that
    // should fit, then step down while it does not (each size loads a face).
    font.setPixelSize(std::max(7, font.pixelSize() * room / width));
    while (font.pixelSize() > 7 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    widget.setFont(font);
}

// One model per list, shared by every key box that carries it: the lists
// never change, and building ninety items for each of fifty-nine boxes would
// cost more than the rest of the window together.
class ListModels final {
public:
    explicit ListModels(QObject* owner)
        : m_owner(owner)
    {
    }

    QAbstractItemModel* modelFor(ItemList list)
    {
        QStringListModel*& model = m_models[list];
        if (!model)
            model = new QStringListModel(itemsOf(list), m_owner);
        return model;
    }

private:
    QObject* m_owner;
    std::map<ItemList, QStringListModel*> m_models;
};

QComboBox* makeKeyBox(QWidget* parent, QAbstractItemModel* items, const QFont& font)
{
    auto* box = new QComboBox(parent);
    // The font comes before the items: a box lays out its whole list again
    // on every change of font.
    box->setFont(font);
    box->setEditable(true);
    // The box keeps exactly what the player typed: no completion from the
    // list (it would change case or finish a name), and no typed text is ever
    // added to the list.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setDuplicatesEnabled(true);
    box->setMaxVisibleItems(8);
    box->setModel(items);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

QPlainTextEdit* makeEditor(QWidget* parent)
{
    auto* editor = new QPlainTextEdit(parent);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setTabChangesFocus(true);
    return editor;
}

QLineEdit* makeMaskedEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // '*'
    return edit;
}

QWidget* makeControl(const FormItem& item, QWidget* parent, ListModels& lists)
{
    switch (item.kind) {
    case Kind::GroupBox:
        return new QGroupBox(textOf(item.caption), parent);
    case Kind::KeyBox:
        return makeKeyBox(parent, lists.modelFor(item.list), fontFor(item.font));
    case Kind::CheckBox:
        return new QCheckBox(textOf(item.caption), parent);
    case Kind::Edit:
        return new QLineEdit(parent);
    case Kind::MaskedEdit:
        return makeMaskedEdit(parent);
    case Kind::Button:
        return new QPushButton(textOf(item.caption), parent);
    case Kind::Editor:
        return makeEditor(parent);
    case Kind::Label:
        return new QLabel(textOf(item.caption), parent);
    case Kind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setAlignment(Qt::AlignLeft | Qt::AlignTop); // own size, clipped by the frame
        return picture;
    }
    case Kind::Notebook:
        return new QTabWidget(parent);
    case Kind::Page:
        break;
    }
    return new QWidget(parent);
}

void place(QWidget& widget, const FormItem& item)
{
    QRect geometry = item.geometry;
    if (item.kind == Kind::CheckBox) {
        // Fits its caption, and its caption fits inside the group's frame:
        // the caption gets the room the box and its spacing leave.
        const int room = widget.parentWidget()->width() - geometry.left() - 2;
        const QString caption = static_cast<QCheckBox&>(widget).text();
        const int box
            = widget.sizeHint().width() - QFontMetrics(widget.font()).horizontalAdvance(caption);
        fitFont(widget, caption, room - box);
        geometry.setWidth(std::min(widget.sizeHint().width(), room));
    }
    if (item.kind == Kind::Label && geometry.width() == 0) {
        widget.adjustSize();
        geometry.setSize(widget.size());
    }
    widget.setGeometry(geometry);
}

// Builds the label that stands beside a control and names it for the
// keyboard and for screen readers.
void addLabel(const FormItem& item, QWidget& control, QWidget* parent)
{
    auto* label = new QLabel(textOf(item.caption), parent);
    label->setObjectName(form1::labelNameOf(item));
    label->setFont(fontFor(item.labelFont));
    label->setBuddy(&control);
    const int room = item.labelPos.x() < item.geometry.left()
                         ? item.geometry.left() - item.labelPos.x() - 2
                         : 0;
    fitFont(*label, label->text(), room);
    label->adjustSize();
    label->move(item.labelPos);
    label->lower(); // behind the control, should the two ever touch
}

} // namespace

TForm1::TForm1(Form1Setup setup, QWidget* parent)
    : QMainWindow(parent)
    , m_prompts(setup.prompts)
    , m_saveFolder(std::move(setup.saveFolder))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(applicationTitle());
    setFont(fontFor(FontRole::Default));

    buildMenu();
    buildControls();
    applyMainWindowLook(*this);
    connectHandlers();

    const QSize client = clientSizeForOuter(kOuterSize, kClassicMenuBarHeight);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    centreOnFirstShow(*this);
}

void TForm1::setCompanions(const CompanionWindows& companions) { m_companions = companions; }

template <typename Widget>
Widget* TForm1::control(const char* name) const
{
    auto* widget = findChild<Widget*>(nameOf(name));
    Q_ASSERT_X(widget, "TForm1", name);
    return widget;
}

void TForm1::buildMenu()
{
    auto* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));
    std::map<QString, QMenu*> menus;
    for (const MenuItem& item : menuItems) {
        QMenu*& menu = menus[nameOf(item.menuName)];
        if (!menu) {
            menu = bar->addMenu(textOf(item.menuTitle));
            menu->setObjectName(nameOf(item.menuName));
            menu->menuAction()->setObjectName(nameOf(item.menuName));
        }
        auto* action = menu->addAction(textOf(item.text));
        action->setObjectName(nameOf(item.name));
        if (item.shortcut.key() != Qt::Key_unknown)
            action->setShortcut(QKeySequence(item.shortcut));
        // Window-wide, whichever page the notebook shows.
        action->setShortcutContext(Qt::WindowShortcut);
    }
}

void TForm1::buildControls()
{
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("Form1Client"));
    setCentralWidget(client);

    std::map<QString, QWidget*> parents{{QStringLiteral("Form1"), client}};
    ListModels lists(this);
    QTabWidget* notebook = nullptr;

    for (const FormItem& item : form1::mainWindowItems()) {
        QWidget* parent = parents.at(nameOf(item.parent));
        QWidget* widget = nullptr;
        if (item.kind == Kind::Page) {
            widget = new QWidget(notebook);
            notebook->addTab(widget, textOf(item.caption));
        } else {
            widget = makeControl(item, parent, lists);
            if (item.kind != Kind::KeyBox)
                widget->setFont(fontFor(item.font));
            setTextColour(*widget, QPalette::ButtonText, textColourFor(item.font));
            setTextColour(*widget, QPalette::WindowText, textColourFor(item.font));
            setTextColour(*widget, QPalette::Text, textColourFor(item.font));
            if (item.kind == Kind::Label || item.kind == Kind::GroupBox)
                fitFont(*widget, textOf(item.caption), item.geometry.width());
            place(*widget, item);
            if (item.labelPos.x() >= 0)
                addLabel(item, *widget, parent);
        }
        widget->setObjectName(nameOf(item.name));
        parents.emplace(nameOf(item.name), widget);
        m_controls.add(nameOf(item.name), widget);

        if (item.kind == Kind::Notebook) {
            notebook = static_cast<QTabWidget*>(widget);
            notebook->tabBar()->setFont(fontFor(FontRole::NotebookTabs));
        }
    }

    for (const LabelColours& colours : colouredLabels) {
        auto* label = control<QLabel>(colours.label);
        label->setAutoFillBackground(true);
        setTextColour(*label, QPalette::Window, colours.background);
        setTextColour(*label, QPalette::WindowText, colours.text);
    }

    notebook->setCurrentIndex(kStartPage);
    m_memo = control<QPlainTextEdit>("memo1");
    m_saveButton = control<QPushButton>("Button7");
    m_saveButton->setEnabled(false);
    auto* vipButton = control<QPushButton>("Button4");
    vipButton->setEnabled(false);
    vipButton->hide();
    control<QLineEdit>("MaskEdit1")->hide();
}

void TForm1::connectHandlers()
{
    connect(control<QPushButton>("Button2"), &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(control<QPushButton>("Button3"), &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(control<QPushButton>("Button6"), &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(control<QPushButton>("Button8"), &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(m_memo, &QPlainTextEdit::textChanged, this, &TForm1::memo1Change);
    connect(control<QAction>("Exit1"), &QAction::triggered, this, &TForm1::Exit1Click);
    connect(control<QAction>("Standart1"), &QAction::triggered, this, &TForm1::Standart1Click);
    connect(control<QAction>("About1"), &QAction::triggered, this, &TForm1::About1Click);
    connect(m_saveButton, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(control<QAction>("N3"), &QAction::triggered, this, &TForm1::N3Click);
    connect(control<QAction>("N4"), &QAction::triggered, this, &TForm1::N4Click);
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] { m_unchangedFileBytes.reset(); });
    connect(control<QLineEdit>("Edit1"), &QLineEdit::textChanged, this, &TForm1::Edit1Change);
    connect(control<QLineEdit>("MaskEdit1"), &QLineEdit::textChanged, this,
            &TForm1::MaskEdit1Change);
    connect(control<QPushButton>("Button4"), &QPushButton::clicked, this, &TForm1::Button4Click);
}

void TForm1::generate()
{
    EditorLineSink script;
    bindsmith::generate(m_controls, script);
    script.commitTo(*m_memo);
}

void TForm1::standartt()
{
    for (const StandardValue& value : standardValues()) {
        if (value.kind == StandardValue::Kind::Tick)
            m_controls.setTickedOf(value.control, value.ticked);
        else
            m_controls.setTextOf(value.control, textOf(value.text));
    }
}

void TForm1::Button2Click()
{
    if (m_companions.help)
        showWindow(*m_companions.help);
}

void TForm1::Button3Click()
{
    if (m_companions.about)
        showWindow(*m_companions.about);
}

void TForm1::About1Click() { Button3Click(); }

void TForm1::Exit1Click()
{
    close();
    for (QWidget* window : {m_companions.help, m_companions.vipPasswordChanger, m_companions.vip}) {
        if (window)
            window->close();
    }
}

void TForm1::Standart1Click() { standartt(); }

void TForm1::Button6Click()
{
    generate();
    m_documentEncoding = TextEncoding::Utf8;
    m_saveButton->setEnabled(true);
}

void TForm1::Button8Click()
{
    m_memo->clear();
    m_documentEncoding = TextEncoding::Utf8;
    m_saveButton->setEnabled(false);
}

void TForm1::memo1Change() { m_saveButton->setEnabled(!m_memo->document()->isEmpty()); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QCoreApplication::quit();
}

} // namespace bindsmith
