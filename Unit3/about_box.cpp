/*
 * Builds a dialog whose window hints ask for just a title bar and close button, with a fixed size,
 * centred when first shown.
 */
#include "about_box.h"

#include "look.h"
#include "window_operations.h"

namespace bindsmith {

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("About"));
    setFont(fontFor(FontRole::Default));
    setFixedSize(298, 233);
    centreOnFirstShow(*this);
}

} // namespace bindsmith
