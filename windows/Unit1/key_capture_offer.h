#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace bindsmith {

// Puts a key into a key box's field as the player would by typing it: the
// box's text changes (and with it the hints) and Undo brings the old one back.
void putKeyInto(QLineEdit& field, const QString& key);

// Offers the "Press a key" window on a control that holds a key: F2 on it,
// and the first item of its context menu. `control` is the key box, or the
// field itself for a plain text field; `caption` names the box in the window.
// Lives as the control's child.
class KeyCaptureOffer final : public QObject {
    Q_OBJECT

public:
    KeyCaptureOffer(QWidget& control, QLineEdit& field, std::function<QString()> caption);

    // Opens the window, as F2 does.
    void openCapture();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(const QPoint& globalPos);

    QWidget& m_control;
    QLineEdit& m_field;
    std::function<QString()> m_caption;
};

} // namespace bindsmith
