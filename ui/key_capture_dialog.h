#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace bindsmith {

// The small window "Press a key": the next key, mouse button or turn of the
// wheel in it is the game's key for a box. Keys are taken by their place on
// the keyboard (the system's code for it, not the character the layout
// gives), so a Russian or German layout gives the US key at that place. A
// key the game cannot bind is refused and the window waits for another; Esc
// closes it and leaves the box alone, Backspace chooses the empty key.
// A click on the window's own Cancel button is not a mouse button for the game.
class KeyCaptureDialog final : public QDialog {
    Q_OBJECT

public:
    // `caption` names the box the key is for, as the page shows it.
    KeyCaptureDialog(const QString& caption, QWidget* parent);

    // The game's name of a mouse button; empty for one the game has none for.
    static QString gameNameOfButton(Qt::MouseButton button);
    // The game's name of the key at a native scan code of this system (a key
    // event's nativeScanCode()); empty for a key the game cannot bind.
    static QString gameNameOfScanCode(quint32 code);

Q_SIGNALS:
    // The key chosen, in the key boxes' spelling; empty for Backspace.
    void keyChosen(const QString& key);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void keyPressed(const QKeyEvent& event);
    void choose(const QString& key);
    void refuse();
    // A name of the game's: chosen; none: refused.
    void chooseOrRefuse(const QString& key);

    QLabel* m_prompt;
    QLabel* m_refusal;
};

} // namespace bindsmith
