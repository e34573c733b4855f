/*
 * Builds a bare top-level window at a set position, with 696 by 480 as its outer size, frame
 * included.
 */
#include "form4.h"

#include "look.h"
#include "window_operations.h"

namespace bindsmith {

TForm4::TForm4(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Form4"));
    setFont(fontFor(FontRole::Default));
    resize(clientSizeForOuter({696, 480}));
    move(166, 186);
}

} // namespace bindsmith
