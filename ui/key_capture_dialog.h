#pragma once

#include <QDialog>
#include <QSet>
#include <QString>

#include <optional>

class QLabel;

namespace bindsmith {

// The small window "Press a key": the next key, mouse button or turn of the
// wheel in it is the game's key for a box. Keys are taken by their place on
// the keyboard (the system's code for it, not the character the layout
// gives), so a Russian or German layout gives the US key at that place. A
// key the game cannot bind is refused and the window waits for another; Esc
// closes it and leaves the box alone, Backspace chooses the empty key.
// A click on the window's own Cancel button is not a mouse button for the game.
// Only the first key counts, and the window closes once every key pressed in
// it is up again: a key pressed or held after the first (the W of Shift+W,
// the Z of Ctrl+Z) and a key's repeats never reach the box behind it.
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
    void keyReleased(const QKeyEvent& event);
    // Ends with the answer taken, now or, while keys are held, once the last
    // is up.
    void answerWhenReleased();
    void choose(const QString& key);
    void refuse();

    QLabel* m_prompt;
    QLabel* m_refusal;
    // The keys pressed in the window and not yet released, by their place.
    QSet<quint32> m_held;
    // The answer taken, given when no key is held: the key chosen (empty for
    // Backspace), or nothing for Esc.
    struct Answer {
        bool cancelled = false;
        QString key;
    };
    std::optional<Answer> m_answer;
};

} // namespace bindsmith
