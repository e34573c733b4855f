#pragma once

#include "key_actions.h"
#include "key_faces.h"
#include "key_menu.h"
#include "script_keys.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace bindsmith {

namespace keymap {
class KeyMapView;
}

// The keyboard map window: the whole keyboard and the mouse with what the
// script written from the main window's choices will make each key do. It
// follows the choices while it is shown, and a click on a key (or Enter or
// Space on it) opens a menu of the key boxes to put the key into.
class TKeyboardMap final : public QWidget {
    Q_OBJECT

public:
    explicit TKeyboardMap(QWidget* parent = nullptr);

    // Where the map reads the keys (the main window's, kept up to date) and
    // how it names a control for the player.
    void setSource(std::function<const ScriptKeys&()> keys, keymap::ControlNamer nameOf);

    // What the key menu offers (the key boxes by the pages' groups, read when
    // the menu opens) and how a choice reaches its box.
    void setActions(std::function<std::vector<KeyActionGroup>()> actions, keymap::KeyPutter put);

    // Opens the menu of a key of the map, as a click on it does; the menu
    // stays open until a choice or Esc, and is then deleted.
    void showKeyMenu(int index);
    // The key menu while it is open, else null.
    QMenu* keyMenu() const { return m_menu; }

    // The keys may have changed: read them again, now if the map is shown,
    // else when it is shown next.
    void keysChanged();

    keymap::KeyMapView& view() const { return *m_view; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readKeys();

    keymap::KeyMapView* m_view;
    std::function<const ScriptKeys&()> m_keys;
    keymap::ControlNamer m_nameOf;
    std::function<std::vector<KeyActionGroup>()> m_actions;
    keymap::KeyPutter m_put;
    QPointer<QMenu> m_menu;
    bool m_stale = true;
};

} // namespace bindsmith
