#include "caption_group_box.h"

#include <QStyleOptionGroupBox>
#include <QStylePainter>

namespace bindsmith {

CaptionGroupBox::CaptionGroupBox(const QString& title, const QFont& captionFont, QWidget* parent)
    : QGroupBox(title, parent)
    , m_captionFont(captionFont)
{
}

void CaptionGroupBox::setCaptionFont(const QFont& font)
{
    m_captionFont = font;
    // The caption's height sets where the frame and the contents begin.
    updateGeometry();
    update();
}

// The style measures the caption, and so places the frame, by the option's
// font metrics.
void CaptionGroupBox::initStyleOption(QStyleOptionGroupBox* option) const
{
    QGroupBox::initStyleOption(option);
    option->fontMetrics = QFontMetrics(m_captionFont, this);
}

// As QGroupBox's own, measured in the caption's face.
QSize CaptionGroupBox::minimumSizeHint() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = option.fontMetrics;
    const QSize caption(metrics.horizontalAdvance(title()) + metrics.horizontalAdvance(u' '),
                        metrics.height());
    // The layout's own hint, as QGroupBox takes it: QGroupBox's would measure
    // the caption again in the box's face.
    return style()
        ->sizeFromContents(QStyle::CT_GroupBox, &option, caption, this)
        .expandedTo(QWidget::minimumSizeHint()); // NOLINT(bugprone-parent-virtual-call)
}

void CaptionGroupBox::paintEvent(QPaintEvent* /*event*/)
{
    QStylePainter painter(this);
    painter.setFont(m_captionFont);
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_GroupBox, option);
}

} // namespace bindsmith
