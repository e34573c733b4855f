/*
 * Builds a bare top-level window, turning the 317 by 252 outer size into a client size before
 * resizing.
 */
#include "form2.h"

#include "look.h"
#include "window_operations.h"

namespace bindsmith {

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Weapons"));
    setFont(fontFor(FontRole::Default));
    resize(clientSizeForOuter({317, 252}));
    move(638, 109);
}

} // namespace bindsmith
