#pragma once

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

// The client size of a window whose outer frame, title bar included, has the
// given size on a classic desktop. Frames differ between desktops; sizing the
// client keeps every control inside it whatever the frame.
QSize clientSizeForOuter(QSize outer, int menuBarHeight = 0);

} // namespace bindsmith
