#include "form4.h"

#include "look.h"
#include "window_operations.h"

#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>

namespace bindsmith {
namespace {

constexpr QColor kTitleColour{213, 106, 0};

} // namespace

TForm4::TForm4(QWidget* parent)
    : QWidget(parent, Qt::Window)
{
    openAs(*this, {"Form4", QStringLiteral("Form4"), {696, 480}, {166, 186}});

    auto* title = new QLabel(tr("V.i.p. ACeSs"), this);
    title->setObjectName(QStringLiteral("StaticText1"));
    title->setFont(fontFor(FontRole::VipTitle));
    QPalette palette = title->palette();
    palette.setColor(QPalette::WindowText, kTitleColour);
    title->setPalette(palette);
    title->setGeometry(200, 40, 293, 37);

    // The stock "No" button: the style's own No glyph beside the caption,
    // given when the window is first shown (see showEvent).
    auto* changeButton = new QPushButton(tr("Change VIP-Acess password"), this);
    changeButton->setObjectName(QStringLiteral("BitBtn1"));
    changeButton->setGeometry(240, 184, 217, 33);
    connect(changeButton, &QPushButton::clicked, this, &TForm4::BitBtn1Click);

    // The window's cancel button: Esc presses it.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, changeButton, &QPushButton::click);
}

void TForm4::BitBtn1Click() { Q_EMIT passwordChangerRequested(); }

void TForm4::showEvent(QShowEvent* event)
{
    // Looking the glyph up searches the icon themes, which costs more than
    // building the rest of the window; most runs never show it.
    auto* changeButton = findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    if (changeButton->icon().isNull())
        changeButton->setIcon(style()->standardIcon(QStyle::SP_DialogNoButton));
    QWidget::showEvent(event);
}

} // namespace bindsmith
