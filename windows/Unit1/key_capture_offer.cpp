#include "key_capture_offer.h"

#include "key_capture_dialog.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

namespace bindsmith {

void putKeyInto(QLineEdit& field, const QString& key)
{
    if (field.text() == key)
        return;
    // Through the field's own editing, not setText(), which would lose Undo.
    field.selectAll();
    if (key.isEmpty())
        field.del();
    else
        field.insert(key);
}

KeyCaptureOffer::KeyCaptureOffer(QWidget& control, QLineEdit& field,
                                 std::function<QString()> caption)
    : QObject(&control)
    , m_control(control)
    , m_field(field)
    , m_caption(std::move(caption))
{
    // The box takes the keys (it hands them on to its field) and the context
    // menu asked for from the keyboard; its field the one asked for by a
    // right click.
    control.installEventFilter(this);
    if (&field != &control)
        field.installEventFilter(this);
}

void KeyCaptureOffer::openCapture()
{
    auto* dialog = new KeyCaptureDialog(m_caption(), m_control.window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &KeyCaptureDialog::keyChosen, &m_field,
            [this](const QString& key) { putKeyInto(m_field, key); });
    dialog->show();
}

bool KeyCaptureOffer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched == &m_control) {
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->key() == Qt::Key_F2 && press->modifiers() == Qt::NoModifier) {
            openCapture();
            return true;
        }
    }
    if (event->type() == QEvent::ContextMenu) {
        showMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void KeyCaptureOffer::showMenu(const QPoint& globalPos)
{
    // The field's own menu (Undo, Cut, Copy, Paste…) with the window first.
    QMenu* menu = m_field.createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("KeyBoxMenu"));
    QAction* first = menu->actions().value(0);
    auto* press = new QAction(tr("Press a key\u2026"), menu);
    press->setObjectName(QStringLiteral("PressAKey"));
    press->setShortcut(QKeySequence(Qt::Key_F2));
    connect(press, &QAction::triggered, this, &KeyCaptureOffer::openCapture);
    menu->insertAction(first, press);
    menu->insertSeparator(first);
    menu->popup(globalPos);
}

} // namespace bindsmith
