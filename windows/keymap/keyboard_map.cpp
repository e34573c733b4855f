/*
 * Joins the key map view to the data and the key boxes, which it reaches only through the
 * functions given to setSource() and setActions(). A change marks the faces stale; they are read
 * at once when the window is visible, otherwise in showEvent(). A key activated in the view comes
 * back as an index, for which a new menu is filled and opened.
 */
#include "keyboard_map.h"

#include "key_map_view.h"
#include "keyboard_layout.h"
#include "window_operations.h"

#include <QMenu>
#include <QVBoxLayout>

namespace bindsmith {
namespace {

// Room for keys about 34 pixels wide and their words at a legible size.
constexpr QSize kStartSize{1000, 300};
constexpr QSize kSmallestSize{420, 140};

} // namespace

TKeyboardMap::TKeyboardMap(QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_view(new keymap::KeyMapView(this))
{
    setObjectName(QStringLiteral("KeyboardMap"));
    setWindowTitle(tr("Keyboard map"));
    setFont(fontFor(FontRole::Default));
    setAccessibleName(tr("Keyboard map"));
    setMinimumSize(kSmallestSize);
    resize(kStartSize);
    centreOnFirstShow(*this);
    closeOnEscape(*this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);

    connect(m_view, &keymap::KeyMapView::keyActivated, this, &TKeyboardMap::showKeyMenu);
}

void TKeyboardMap::setActions(std::function<std::vector<KeyActionGroup>()> actions,
                              keymap::KeyPutter put)
{
    m_actions = std::move(actions);
    m_put = std::move(put);
}

void TKeyboardMap::showKeyMenu(int index)
{
    // Without both functions there is nothing to offer or nowhere to put a choice, and the index
    // must be in range before it reaches mapKeys().
    if (!m_actions || !m_put || index < 0 || index >= m_view->keyCount())
        return;
    // Null if the last menu has closed and deleted itself, since QPointer clears itself; deleting
    // null does nothing.
    delete m_menu; // one menu at a time
    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("KeyMenu"));
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    keymap::fillKeyMenu(*m_menu, keymap::mapKeys()[static_cast<std::size_t>(index)], m_actions(),
                        m_put);
    // Under the key, where the eye already is, for a click and a key alike.
    const QRect key = m_view->keyRect(index).toAlignedRect();
    // popup() returns at once, so the menu has to live on the heap and outlast this call.
    m_menu->popup(m_view->mapToGlobal(key.bottomLeft()));
}

void TKeyboardMap::setSource(std::function<const ScriptKeys&()> keys, keymap::ControlNamer nameOf)
{
    m_keys = std::move(keys);
    m_nameOf = std::move(nameOf);
    keysChanged();
}

void TKeyboardMap::keysChanged()
{
    m_stale = true;
    // Hidden, the map costs the typing nothing.
    if (isVisible())
        readKeys();
}

void TKeyboardMap::readKeys()
{
    if (!m_keys || !m_nameOf)
        return;
    m_view->setFaces(keymap::keyFaces(m_keys(), m_nameOf));
    // Cleared only after a real read: without a source the early return leaves the mark, and the
    // next show tries again.
    m_stale = false;
}

void TKeyboardMap::showEvent(QShowEvent* event)
{
    if (m_stale)
        readKeys();
    QWidget::showEvent(event);
}

} // namespace bindsmith
