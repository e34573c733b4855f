#include "key_menu.h"

#include "game_keys.h"

#include <QCoreApplication>
#include <QMenu>

#include <optional>

namespace bindsmith::keymap {
namespace {

// Captions come from the pages: an access-key mark in one is a character.
QString asMenuText(QString text) { return text.replace(u'&', QStringLiteral("&&")); }

} // namespace

bool holdsKey(const QString& text, const MapKey& key)
{
    const std::optional<std::string_view> named = gameKeyName(text.toStdString());
    if (!named)
        return false;
    const auto same
        = [&](std::string_view name) { return !name.empty() && gameKeyName(name) == named; };
    return same(key.name) || same(key.alias);
}

void fillKeyMenu(QMenu& menu, const MapKey& key, const std::vector<KeyActionGroup>& groups,
                 const KeyPutter& put)
{
    const QString name = QString::fromUtf8(key.name);
    const QString title = QCoreApplication::translate("KeyboardMap", "Put on %1").arg(name);
    menu.setTitle(title);
    menu.setAccessibleName(title);
    // A menu shows no title of its own: its first line says what it is for.
    QAction* heading = menu.addAction(asMenuText(title));
    heading->setEnabled(false);
    menu.addSeparator();

    std::vector<const KeyAction*> onThisKey;
    for (const KeyActionGroup& group : groups) {
        QMenu* submenu = menu.addMenu(asMenuText(group.title));
        submenu->setAccessibleName(group.title);
        for (const KeyAction& action : group.actions) {
            QAction* item = submenu->addAction(asMenuText(action.caption));
            // The box holds this key already: ticked, and choosing it again
            // changes nothing.
            const bool holds = holdsKey(action.key, key);
            item->setCheckable(holds);
            item->setChecked(holds);
            QObject::connect(item, &QAction::triggered, &menu,
                             [put, control = action.control, name] { put(control, name); });
            if (holds)
                onThisKey.push_back(&action);
        }
    }

    if (onThisKey.empty())
        return;
    menu.addSeparator();
    for (const KeyAction* action : onThisKey) {
        QAction* item = menu.addAction(asMenuText(
            QCoreApplication::translate("KeyboardMap", "Take off %1").arg(action->caption)));
        QObject::connect(item, &QAction::triggered, &menu,
                         [put, control = action->control] { put(control, QString()); });
    }
}

} // namespace bindsmith::keymap
