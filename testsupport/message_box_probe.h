#pragma once

#include "qt_prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

namespace bindsmith::testing {

// What a real message box showed of a text: measured while it stood on the
// screen, then closed, so that a failing test leaves no box waiting.
struct ShownMessage {
    bool seen = false;
    QRect screen;   // the room the screen has for windows
    QRect okButton; // where the OK button stood on the screen
    int height = 0;
    QString text;
    QString details;
};

// Shows the text as the program shows a message, over the window.
inline ShownMessage showThroughQtPrompts(QWidget& window, const QString& text)
{
    QtPrompts prompts;
    prompts.setWindow(&window);
    ShownMessage shown;
    QTimer::singleShot(0, &window, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        shown.screen = box->screen()->availableGeometry();
        const QAbstractButton* ok = box->button(QMessageBox::Ok);
        shown.okButton = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
        shown.height = box->height();
        shown.text = box->text();
        shown.details = box->detailedText();
        shown.seen = true;
        box->accept();
    });
    prompts.showMessage(text);
    return shown;
}

} // namespace bindsmith::testing
