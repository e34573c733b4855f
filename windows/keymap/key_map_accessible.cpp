/*
 * Lets assistive tools read and press the single keys of a map that is one widget and paints its
 * keys itself. The factory answers for a KeyMapView with a KeyMapAccessible, which makes a
 * KeyAccessible for a key when it is first asked for and keeps its id. Neither class copies key
 * data: texts, rectangles and focus are read from the view at each call, and a press goes to
 * KeyMapView::activate().
 */
#include "key_map_accessible.h"

#include "key_map_view.h"
#include "keyboard_layout.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <vector>

namespace bindsmith::keymap {
namespace {

// One key, as a button without an object of its own.
class KeyAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The index is a position in mapKeys() and is not checked here; KeyMapAccessible::child()
    // passes only indexes in range.
    KeyAccessible(KeyMapView* view, int index)
        : m_view(view)
        , m_index(index)
    {
    }

    // The QPointer turns null when the view is destroyed, so an interface a client still holds
    // becomes invalid instead of reaching into a deleted widget.
    bool isValid() const override { return !m_view.isNull(); }
    // With no QObject behind it, a key cannot be looked up by object; it is reached through its
    // registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation) const override
    {
        return {};
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_view.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override
    {
        if (!m_view)
            return {};
        const KeyFace& face = m_view->faceAt(m_index);
        switch (kind) {
        case QAccessible::Name: {
            const QString cap = shownCap(mapKeys()[static_cast<std::size_t>(m_index)]);
            // An unbound key is named by its cap alone, a bound one as in "W: Forward".
            return face.action.isEmpty() ? cap : cap + QStringLiteral(": ") + face.action;
        }
        case QAccessible::Description:
            return face.details;
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!m_view)
            return {};
        // toAlignedRect() rounds outwards, so the whole key is covered. Only the corner is mapped
        // to the screen, as the size stays the same.
        const QRect place = m_view->keyRect(m_index).toAlignedRect();
        return QRect(m_view->mapToGlobal(place.topLeft()), place.size());
    }
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.focusable = true;
        // Keyboard focus belongs to the view; a key counts as focused while it is the current one
        // of a focused map.
        state.focused = m_view && m_view->hasFocus() && m_view->currentKey() == m_index;
        state.invisible = !m_view || !m_view->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The cast is needed because the action base lies at another address in the object than
        // the first base; a bare `this` turned into void* would be misread by Qt.
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (m_view && name == pressAction())
            m_view->activate(m_index);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<KeyMapView> m_view;
    int m_index;
};

// The map, with a child for each key, made when first asked for.
class KeyMapAccessible final : public QAccessibleWidget {
public:
    // Id 0 stands for a child not made yet. The list keeps this size, so the view's key count must
    // not change during its life.
    explicit KeyMapAccessible(KeyMapView* view)
        : QAccessibleWidget(view, QAccessible::Grouping)
        , m_children(static_cast<std::size_t>(view->keyCount()), 0)
    {
    }

    ~KeyMapAccessible() override
    {
        // Qt owns registered interfaces, so they are given up by id and not with a plain delete.
        for (const QAccessible::Id id : m_children) {
            if (id)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return view().keyCount(); }

    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        // A reference, so that the new id lands in the list. The list is mutable because Qt asks
        // for children through a const method.
        QAccessible::Id& id = m_children[static_cast<std::size_t>(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new KeyAccessible(&view(), index));
        return QAccessible::accessibleInterface(id);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Compares with children already made and makes none; a foreign pointer gives -1.
        for (std::size_t at = 0; at < m_children.size(); ++at) {
            if (m_children[at] && QAccessible::accessibleInterface(m_children[at]) == child)
                return static_cast<int>(at);
        }
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        // The point comes in screen coordinates. One that lies between keys or on the legend gives
        // null.
        const QPoint point = view().mapFromGlobal(QPoint(x, y));
        for (int index = 0; index < childCount(); ++index) {
            if (view().keyRect(index).contains(point))
                return child(index);
        }
        return nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        return view().hasFocus() ? child(view().currentKey()) : nullptr;
    }

private:
    // The cast holds because keyMapFactory() makes this class only under KeyMapView's class name.
    KeyMapView& view() const { return *static_cast<KeyMapView*>(widget()); }

    mutable std::vector<QAccessible::Id> m_children;
};

QAccessibleInterface* keyMapFactory(const QString& className, QObject* object)
{
    // Qt also asks with the names of base classes, and null lets it go on to the next name or
    // factory.
    if (className == QLatin1String(KeyMapView::staticMetaObject.className()))
        return new KeyMapAccessible(static_cast<KeyMapView*>(object));
    return nullptr;
}

} // namespace

void installKeyMapAccessibility()
{
    // A static local is initialised once, so further maps do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(keyMapFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace bindsmith::keymap
