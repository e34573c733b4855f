#include "keyboard_map.h"

#include "key_map_view.h"
#include "window_operations.h"

#include <QKeyEvent>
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

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    setFocusProxy(m_view);

    connect(m_view, &keymap::KeyMapView::controlChosen, this, &TKeyboardMap::controlChosen);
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
    m_stale = false;
}

void TKeyboardMap::showEvent(QShowEvent* event)
{
    if (m_stale)
        readKeys();
    QWidget::showEvent(event);
}

void TKeyboardMap::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace bindsmith
