#include "form5.h"

#include "look.h"
#include "window_operations.h"

namespace bindsmith {

TForm5::TForm5(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("VIP password changer"));
    setFont(fontFor(FontRole::Default));
    resize(clientSizeForOuter({251, 155}));
    move(374, 335);
}

} // namespace bindsmith
