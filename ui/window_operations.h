#pragma once

#include "look.h"

#include <QPoint>
#include <QSize>
#include <QString>

class QWidget;

namespace bindsmith {

// The program's title: the main window's caption and the title of every
// message box.
QString applicationTitle();

// Marks a window to be centred on the screen the first time it is shown;
// from then on it keeps the place and size the player gives it.
void centreOnFirstShow(QWidget& window);

// Makes a window visible and brings it to the front; one that is already
// visible is only brought to the front. Never a second instance.
void showWindow(QWidget& window);

// Makes Esc close the window, as it closes a dialog: an Esc that none of its
// controls takes for itself (an open list, a menu, a key being captured)
// reaches the window and closes it. One mechanism for every companion window.
void closeOnEscape(QWidget& window);

// The client size of a window whose outer frame, title bar included, has the
// given size on a classic desktop. Frames differ between desktops; sizing the
// client keeps every control inside it whatever the frame.
QSize clientSizeForOuter(QSize outer, int menuBarHeight = 0);

// How a small window of the program opens: its object name, title, face, the
// outer size of its frame on a classic desktop and where it first stands.
struct WindowOpening {
    const char* name;
    QString title;
    QSize outerSize;
    QPoint place;
    FontRole font = FontRole::Default;
};

// Gives a window its name, title, face, client size and place.
void openAs(QWidget& window, const WindowOpening& opening);

} // namespace bindsmith
