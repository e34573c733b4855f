/*
 * Gives tickable menu items a visible check box on top of the base style's drawing. Measuring and
 * drawing both widen the check column on a copy of the item's option, by the same rule, so the
 * text starts where the measured size left room for it. A tickable item is drawn by the base
 * without its tick, then the box is painted where tickBoxRect puts it. Other elements go to the
 * base unchanged.
 */
#include "menu_tick_style.h"

#include <QStyleOptionButton>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace bindsmith {
namespace {

// The room left around the box in its column, on each side.
constexpr int kColumnMargin = 2;

// Null for separators, submenus, exclusive (radio) items and items with an icon: these keep the
// base style's drawing.
const QStyleOptionMenuItem* tickableItem(const QStyleOption* option)
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (!item || item->menuItemType != QStyleOptionMenuItem::Normal
        || item->checkType != QStyleOptionMenuItem::NonExclusive || !item->icon.isNull())
        return nullptr;
    return item;
}

} // namespace

MenuTickStyle::MenuTickStyle(QStyle* base)
    : QProxyStyle(base)
{
}

// A menu's items share one check column; in a menu that holds a tickable
// item it is as wide as a check box.
QSize MenuTickStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                      const QSize& size, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuItem || !item || !item->menuHasCheckableItems)
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    QStyleOptionMenuItem widened(*item);
    // An indicator 13 pixels wide gives 13 + 2 * 2 = 17; a wider icon column stays as it is.
    const int column = pixelMetric(PM_IndicatorWidth, option, widget) + 2 * kColumnMargin;
    widened.maxIconWidth = std::max(widened.maxIconWidth, column);
    QSize wanted = QProxyStyle::sizeFromContents(type, &widened, size, widget);
    // A row lower than the box with its margins would cut it: with a 13-pixel indicator, 15 grows
    // to 17 and 20 stays.
    wanted.setHeight(std::max(wanted.height(),
                              pixelMetric(PM_IndicatorHeight, option, widget) + 2 * kColumnMargin));
    return wanted;
}

void MenuTickStyle::drawControl(ControlElement element, const QStyleOption* option,
                                QPainter* painter, const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuItem || !item || !item->menuHasCheckableItems) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    QStyleOptionMenuItem widened(*item);
    const int column = pixelMetric(PM_IndicatorWidth, option, widget) + 2 * kColumnMargin;
    widened.maxIconWidth = std::max(widened.maxIconWidth, column);
    // Items without a box still get the widened column, so their texts line up with the tickable
    // ones.
    if (!tickableItem(option)) {
        QProxyStyle::drawControl(element, &widened, painter, widget);
        return;
    }
    // The item without its own tick, then the box in the check column.
    widened.checkType = QStyleOptionMenuItem::NotCheckable;
    widened.checked = false;
    QProxyStyle::drawControl(element, &widened, painter, widget);

    QStyleOptionButton box;
    box.QStyleOption::operator=(*option);
    // The tick comes from the untouched item, as the copy's was cleared above; of the item's state
    // only the enabled flag is carried over.
    box.state = (option->state & State_Enabled) | (item->checked ? State_On : State_Off);
    box.rect = tickBoxRect(option, widget);
    drawPrimitive(PE_IndicatorCheckBox, &box, painter, widget);
}

QRect MenuTickStyle::tickBoxRect(const QStyleOption* option, const QWidget* widget) const
{
    const QStyleOptionMenuItem* item = tickableItem(option);
    if (!item)
        return {};
    const QSize side(pixelMetric(PM_IndicatorWidth, option, widget),
                     pixelMetric(PM_IndicatorHeight, option, widget));
    // The caller passes the original option, so the widening is repeated here to find the same
    // column.
    const int column = std::max(item->maxIconWidth, side.width() + 2 * kColumnMargin);
    const QRect columnRect(item->rect.x(), item->rect.y(), column, item->rect.height());
    // In a right-to-left layout visualRect moves the column to the item's right side.
    return alignedRect(option->direction, Qt::AlignCenter, side,
                       visualRect(option->direction, item->rect, columnRect));
}

} // namespace bindsmith
