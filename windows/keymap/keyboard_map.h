#pragma once

#include "key_faces.h"
#include "script_keys.h"

#include <QWidget>

#include <functional>

namespace bindsmith {

namespace keymap {
class KeyMapView;
}

// The keyboard map window: the whole keyboard and the mouse with what the
// script written from the main window's choices will make each key do. It
// follows the choices while it is shown, and a click on a key chosen on the
// pages asks for that key's box.
class TKeyboardMap final : public QWidget {
    Q_OBJECT

public:
    explicit TKeyboardMap(QWidget* parent = nullptr);

    // Where the map reads the keys (the main window's, kept up to date) and
    // how it names a control for the player.
    void setSource(std::function<const ScriptKeys&()> keys, keymap::ControlNamer nameOf);

    // The keys may have changed: read them again, now if the map is shown,
    // else when it is shown next.
    void keysChanged();

    keymap::KeyMapView& view() const { return *m_view; }

Q_SIGNALS:
    // A key was clicked, or Enter pressed on it, that a control set.
    void controlChosen(const QString& control);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readKeys();

    keymap::KeyMapView* m_view;
    std::function<const ScriptKeys&()> m_keys;
    keymap::ControlNamer m_nameOf;
    bool m_stale = true;
};

} // namespace bindsmith
