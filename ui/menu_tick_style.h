#pragma once

#include <QProxyStyle>

namespace bindsmith {

// The classic style, but a menu item that can be ticked shows its check box
// ticked or empty, so that it reads as a setting to turn on and off; the
// classic style alone shows nothing beside it while it is unticked. The
// menus that hold such an item get a check column wide enough for the box.
class MenuTickStyle final : public QProxyStyle {
    Q_OBJECT

public:
    explicit MenuTickStyle(QStyle* base);

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

private:
    // Where the check box of a tickable menu item stands, in the item's
    // rectangle; empty for an item that shows none.
    QRect tickBoxRect(const QStyleOption* option, const QWidget* widget) const;
};

} // namespace bindsmith
