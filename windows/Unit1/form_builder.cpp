#include "form_builder.h"

#include "caption_fit.h"
#include "caption_group_box.h"
#include "key_box.h"
#include "look.h"
#include "password_edit.h"
#include "script_editor.h"
#include "window_operations.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringListModel>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <map>

namespace bindsmith {

// One model per list, shared by every key box that carries it: the lists
// never change, and building ninety items for each of fifty-nine boxes would
// cost more than the rest of the window together.
class ListModels final {
public:
    explicit ListModels(QObject* owner)
        : m_owner(owner)
        , m_placeholder(new QCompleter(owner))
    {
    }

    // A combo box given a line edit that has no completer builds one of its
    // own, which the key boxes drop at once (they complete nothing); a line
    // edit that already has one is taken as it is. All key boxes are handed
    // this one, and let it go again.
    QCompleter* placeholderCompleter() const { return m_placeholder; }

    QAbstractItemModel* modelFor(ItemList list)
    {
        QStringListModel*& model = m_models[list];
        if (!model)
            model = new QStringListModel(shownItemsOf(list), m_owner);
        return model;
    }

private:
    QObject* m_owner;
    QCompleter* m_placeholder;
    std::map<ItemList, QStringListModel*> m_models;
};

namespace {

using form1::FormItem;
using form1::Kind;

// The room a label keeps from the window's right side.
constexpr int kLabelMargin = 4;

QString nameOf(const char* text) { return QString::fromLatin1(text); }

// Gives a widget its face unless it has it already from its parent: setting
// a face costs a change event through the widget and all it holds (a combo
// box builds its whole drop-down list for it), and most controls carry the
// face of the group they stand in.
void giveFont(QWidget& widget, const QFont& font)
{
    if (widget.font() != font)
        widget.setFont(font);
}

QComboBox* makeKeyBox(QWidget* parent, ListModels& lists, ItemList list, const QFont& font)
{
    auto* box = new KeyBox(parent);
    // The font comes before the items: a box lays out its whole list again
    // on every change of font.
    giveFont(*box, font);
    auto* edit = new QLineEdit(box);
    edit->setCompleter(lists.placeholderCompleter());
    box->setLineEdit(edit); // editable
    // The box keeps exactly what the player typed: no completion from the
    // list (it would change case or finish a name), and no typed text is ever
    // added to the list.
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setDuplicatesEnabled(true);
    box->setMaxVisibleItems(8);
    box->setModel(lists.modelFor(list));
    if (list == ItemList::Colours)
        box->showColoursTranslated();
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    return box;
}

QPlainTextEdit* makeEditor(QWidget* parent)
{
    auto* editor = new ScriptEditor(parent);
    editor->setLineWrapMode(QPlainTextEdit::NoWrap);
    editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editor->setTabChangesFocus(true);
    return editor;
}

// Every caption is made in the player's language, and only then fitted to its
// room: a translation is often longer than the English it stands for.
QWidget* makeControl(const FormItem& item, QWidget* parent, ListModels& lists)
{
    const QString caption = form1::captionOf(item);
    switch (item.kind) {
    case Kind::GroupBox:
        // The caption shrinks to the group's width, as every caption does.
        return new CaptionGroupBox(
            caption, fittedFont(fontFor(item.font), caption, item.geometry.width()), parent);
    case Kind::KeyBox:
        return makeKeyBox(parent, lists, item.list, fontFor(item.font));
    case Kind::CheckBox:
        return new QCheckBox(caption, parent);
    case Kind::Edit:
        return new QLineEdit(parent);
    case Kind::MaskedEdit:
        return makePasswordEdit(parent);
    case Kind::Button:
        return new QPushButton(caption, parent);
    case Kind::Editor:
        return makeEditor(parent);
    case Kind::Label:
        return new QLabel(caption, parent);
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

// A button keeps its width; its caption gets what the frame and the margins
// leave of it.
void fitButtonCaption(QPushButton& button)
{
    const QString caption = button.text();
    const int margins
        = button.sizeHint().width() - QFontMetrics(button.font()).horizontalAdvance(caption);
    fitCaption(button, caption, button.width() - margins);
}

// Fits the caption of a button that starts hidden when the button first
// shows: until then its face need not be loaded.
class CaptionFitOnFirstShow final : public QObject {
public:
    explicit CaptionFitOnFirstShow(QPushButton& button)
        : QObject(&button)
    {
        button.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            fitButtonCaption(*static_cast<QPushButton*>(watched));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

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
        fitCaption(widget, caption, room - box);
        geometry.setWidth(std::min(widget.sizeHint().width(), room));
    }
    if (item.kind == Kind::Label && geometry.width() == 0) {
        widget.adjustSize();
        geometry.setSize(widget.size());
    }
    widget.setGeometry(geometry);
    if (item.startsHidden)
        widget.hide();
    if (item.kind == Kind::Button) {
        auto& button = static_cast<QPushButton&>(widget);
        if (item.startsHidden)
            new CaptionFitOnFirstShow(button);
        else
            fitButtonCaption(button);
    }
}

// Builds the label that stands beside a control and names it for the
// keyboard and for screen readers.
QLabel* addLabel(const FormItem& item, QWidget& control, QWidget* parent)
{
    auto* label = new QLabel(form1::captionOf(item), parent);
    label->setObjectName(form1::labelNameOf(item));
    giveFont(*label, fontFor(item.labelFont));
    label->setBuddy(&control);
    const int room = item.labelPos.x() < item.geometry.left()
                         ? item.geometry.left() - item.labelPos.x() - 2
                         : 0;
    fitCaption(*label, label->text(), room);
    label->adjustSize();
    label->move(item.labelPos);
    label->lower(); // behind the control, should the two ever touch
    return label;
}

} // namespace

FormBuilder::FormBuilder(std::span<const FormItem> items, QWidget& client, FormControls& controls,
                         Made made)
    : m_items(items)
    , m_controls(controls)
    , m_made(std::move(made))
    , m_lists(std::make_unique<ListModels>(&client))
    , m_pageOf(form1::pagesOf(items))
{
    m_widgets.emplace("Form1", &client);
    m_controls.setMaker([this](std::string_view name) {
        if (const auto page = m_pageOf.find(name); page != m_pageOf.end())
            buildPage(page->second);
    });
}

FormBuilder::~FormBuilder()
{
    // The window's widgets outlive the builder by a little: nothing they do
    // while they go may reach it.
    QObject::disconnect(m_pageShown);
    m_controls.setMaker({});
}

void FormBuilder::buildFirst(int firstPage)
{
    std::vector<const FormItem*> made;
    for (const FormItem& item : m_items) {
        const auto page = m_pageOf.find(item.name);
        if (item.kind == Kind::Page || page == m_pageOf.end() || page->second == firstPage) {
            buildItem(item);
            made.push_back(&item);
            continue;
        }
        m_controls.addLater(nameOf(item.name));
        if (item.labelPos.x() >= 0)
            m_controls.addLater(form1::labelNameOf(item));
    }
    m_pageBuilt.assign(static_cast<std::size_t>(m_notebook ? m_notebook->count() : 0), false);
    if (m_notebook) {
        m_pageBuilt.at(static_cast<std::size_t>(firstPage)) = true;
        m_notebook->setCurrentIndex(firstPage);
        m_pageShown = QObject::connect(m_notebook, &QTabWidget::currentChanged, m_notebook,
                                       [this](int page) { buildPage(page); });
    }
    tellMade(made);
}

void FormBuilder::buildPage(int page)
{
    if (page < 0 || isPageBuilt(page))
        return;
    m_pageBuilt.at(static_cast<std::size_t>(page)) = true;
    std::vector<const FormItem*> made;
    for (const FormItem& item : m_items) {
        const auto itemPage = m_pageOf.find(item.name);
        if (item.kind != Kind::Page && itemPage != m_pageOf.end() && itemPage->second == page) {
            buildItem(item);
            made.push_back(&item);
        }
    }
    // Widgets made inside a page already on the screen wait to be shown.
    if (QWidget* shown = m_notebook->widget(page); shown->isVisible()) {
        for (QWidget* child : shown->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->testAttribute(Qt::WA_WState_ExplicitShowHide))
                child->show();
        }
    }
    followTableInFocusChain();
    tellMade(made);
}

bool FormBuilder::buildNextPage()
{
    for (int page = 0; page < static_cast<int>(m_pageBuilt.size()); ++page) {
        if (!isPageBuilt(page)) {
            buildPage(page);
            return true;
        }
    }
    return false;
}

bool FormBuilder::isPageBuilt(int page) const
{
    return page >= 0 && page < static_cast<int>(m_pageBuilt.size())
           && m_pageBuilt[static_cast<std::size_t>(page)];
}

QWidget* FormBuilder::buildItem(const FormItem& item)
{
    QWidget* parent = m_widgets.at(item.parent);
    QWidget* widget = nullptr;
    if (item.kind == Kind::Page) {
        widget = new QWidget(m_notebook);
        m_notebook->addTab(widget, form1::captionOf(item));
    } else {
        widget = makeControl(item, parent, *m_lists);
        if (item.kind != Kind::KeyBox && item.kind != Kind::GroupBox)
            giveFont(*widget, fontFor(item.font));
        setPaletteColour(*widget, QPalette::ButtonText, textColourFor(item.font));
        setPaletteColour(*widget, QPalette::WindowText, textColourFor(item.font));
        setPaletteColour(*widget, QPalette::Text, textColourFor(item.font));
        if (item.kind == Kind::Label) {
            // Within its own width and within the window: a label that
            // reaches the window's right side keeps a margin there, at
            // every pixel density.
            const int inside = std::string_view(item.parent) == "Form1"
                                   ? clientSizeForOuter(form1::kOuterSize).width()
                                         - item.geometry.left() - kLabelMargin
                                   : 0;
            fitCaption(*widget, form1::captionOf(item),
                       inside > 0 ? std::min(item.geometry.width(), inside)
                                  : item.geometry.width());
        }
        place(*widget, item);
        if (item.labelPos.x() >= 0) {
            QLabel* label = addLabel(item, *widget, parent);
            m_controls.add(label->objectName(), label);
        }
    }
    widget->setObjectName(nameOf(item.name));
    m_widgets.emplace(item.name, widget);
    m_controls.add(nameOf(item.name), widget);

    if (item.kind == Kind::Notebook) {
        m_notebook = static_cast<QTabWidget*>(widget);
        m_notebook->tabBar()->setFont(fontFor(FontRole::NotebookTabs));
    }
    return widget;
}

void FormBuilder::tellMade(const std::vector<const FormItem*>& items)
{
    if (!m_made)
        return;
    for (const FormItem* item : items) {
        QWidget& widget = *m_widgets.at(item->name);
        m_made(item->name, widget);
        if (item->labelPos.x() >= 0) {
            const std::string labelName = form1::labelNameOf(*item).toStdString();
            m_made(labelName, *m_controls.widget<QLabel>(labelName));
        }
    }
}

void FormBuilder::followTableInFocusChain()
{
    // A widget joins the focus chain at its end when it is made: a page made
    // late would come after the buttons at the window's foot. Threading every
    // control made so far in table order puts it back in its place; the
    // notebook stands in the chain as its tab bar, which takes its focus.
    QWidget* previous = nullptr;
    for (const FormItem& item : m_items) {
        const auto made = m_widgets.find(item.name);
        if (made == m_widgets.end())
            continue;
        QWidget* widget = item.kind == Kind::Notebook ? m_notebook->tabBar() : made->second;
        if (widget->focusPolicy() == Qt::NoFocus)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace bindsmith
