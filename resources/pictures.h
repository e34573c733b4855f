#pragma once

#include <QIcon>
#include <QPixmap>

namespace bindsmith {

// The pictures compiled into the program, at their own sizes in the program's
// pixels (with twice the device pixels on a screen of twice the density).
QPixmap bannerPicture(); // the main window's banner, 586 x 48
QPixmap aboutPicture();  // the About box's picture, 315 x 236
QPixmap helpPicture();   // the weapons help window's picture, 315 x 236

// The program icon with all its images (16 and 32 pixels square).
QIcon programIcon();

// Where the icon file lies among the compiled-in resources.
QString programIconPath();

} // namespace bindsmith
