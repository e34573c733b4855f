#include "painted_labels.h"

#include "caption_fit.h"

#include <QCoreApplication>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace bindsmith {
namespace {

constexpr int kGap = 2; // between a label and the next one on its row

QColor resolve(const LabelColour& colour, const QPalette& palette)
{
    if (const auto* role = std::get_if<QPalette::ColorRole>(&colour))
        return palette.color(*role);
    return std::get<QColor>(colour);
}

// Where a label's room ends: at the next label that starts on the same line
// further right, else at the end of its own width or the window's edge.
int roomEnd(const PaintedLabel& item, std::span<const PaintedLabel> labels, int windowWidth)
{
    int end = item.width > 0 ? item.place.x() + item.width : windowWidth;
    for (const PaintedLabel& other : labels)
        if (other.place.y() == item.place.y() && other.place.x() > item.place.x())
            end = std::min(end, other.place.x() - kGap);
    return end;
}

// Shrinks the label's face until the label ends before `end`.
void fitInto(QLabel& label, int end)
{
    if (label.geometry().right() < end)
        return;
    // What the label adds around its text: the text gets the rest.
    const int margins = label.width() - QFontMetrics(label.font()).horizontalAdvance(label.text());
    fitCaption(label, label.text(), end - label.x() - margins);
    label.adjustSize();
}

} // namespace

void addPaintedLabels(QWidget& window, std::span<const PaintedLabel> labels, const char* context)
{
    for (const PaintedLabel& item : labels) {
        // Translated before it is fitted to its room.
        auto* label = new QLabel(QCoreApplication::translate(context, item.text), &window);
        label->setObjectName(QString::fromLatin1(item.name));
        label->setFont(fontFor(item.font));
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, resolve(item.background, window.palette()));
        palette.setColor(QPalette::WindowText, resolve(item.ink, window.palette()));
        label->setPalette(palette);
        label->setAutoFillBackground(true);
        label->move(item.place);
        label->adjustSize();
        fitInto(*label, roomEnd(item, labels, window.width()));
    }
}

QLabel* addPicture(QWidget& window, const char* name, const QRect& frame, const QPixmap& picture)
{
    auto* label = new QLabel(&window);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setPixmap(picture);
    label->setGeometry(frame);
    return label;
}

} // namespace bindsmith
