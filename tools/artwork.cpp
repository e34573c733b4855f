/*
 * Paints the program's banner, two rifle pictures and icon with QPainter from fixed coordinates,
 * loading no image. The three pictures share one path: canvas() makes an image whose device pixel
 * ratio carries the scale, a gradient fills it, and text or drawRifle() goes on top, so the layout
 * numbers stay the same at any scale. The icon instead keeps its shapes as constants in 32 x 32
 * units, which drawIcon() paints at a chosen size and iconSvg() writes out as elements. Paint
 * order matters, as later shapes cover earlier ones.
 */
#include "artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace bindsmith::tools {
namespace {

// The rifle is drawn in a 300 x 100 design space, muzzle to the right; each
// picture places and scales it.
constexpr QSizeF kRifleSpace{300, 100};

// Callers fill this by position, so the order of the fields matters: furniture before metal, light
// before dark.
struct RifleColours {
    QColor furnitureLight; // stock, grip and handguard
    QColor furnitureDark;
    QColor metalLight;
    QColor metalDark;
};

// The brightest band lies about a third of the way down, not at the top edge, which makes a flat
// shape look rounded. For a part from 28 to 48 it falls at 28 + 0.35 * 20 = 35.
QLinearGradient vertical(qreal top, qreal bottom, const QColor& light, const QColor& dark)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0, light);
    gradient.setColorAt(0.35, light.lighter(115));
    gradient.setColorAt(1, dark);
    return gradient;
}

// Adding a polygon leaves its path open; closing it gives the outline its last side, so callers
// need not repeat the first point.
QPainterPath polygonPath(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

// The gradient spans the part's own bounding box, so the thin barrel runs through the same range
// from light to dark as the tall stock. The painter keeps this pen and brush afterwards.
void fillPart(QPainter& painter, const QPainterPath& path, const QColor& light, const QColor& dark)
{
    const QRectF box = path.boundingRect();
    painter.setPen(QPen(dark.darker(160), 0.8));
    painter.setBrush(vertical(box.top(), box.bottom(), light, dark));
    painter.drawPath(path);
}

void drawRifle(QPainter& painter, const QRectF& place, const RifleColours& colours)
{
    // The scaling below applies to pen widths too; save() and restore() keep it and the changed
    // pens from the caller.
    painter.save();
    painter.translate(place.topLeft());
    painter.scale(place.width() / kRifleSpace.width(), place.height() / kRifleSpace.height());
    painter.setRenderHint(QPainter::Antialiasing);

    // A soft shadow under the whole weapon gives it ground to lie on.
    QRadialGradient shadow(QPointF(150, 92), 150);
    // The gradient is a circle of radius 150 but the ellipse only reaches 8 up and down, so the
    // shadow fades towards its ends: at mid-length its upper edge still has an alpha of about 110
    // * (1 - 8 / 150) = 104.
    shadow.setColorAt(0, QColor(0, 0, 0, 110));
    shadow.setColorAt(1, QColor(0, 0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shadow);
    painter.drawEllipse(QPointF(150, 92), 150, 8);

    const QPainterPath stock = polygonPath({{2, 30}, {72, 32}, {72, 47}, {10, 68}, {2, 68}});
    const QPainterPath butt = polygonPath({{0, 29}, {5, 29}, {5, 69}, {0, 69}});
    QPainterPath grip;
    grip.moveTo(96, 47);
    grip.lineTo(112, 47);
    // quadTo() takes the control point first, then the end point, so the curve bends towards (110,
    // 66) without touching it.
    grip.quadTo(110, 66, 106, 80);
    grip.lineTo(92, 78);
    grip.quadTo(98, 62, 96, 47);
    grip.closeSubpath();
    QPainterPath magazine;
    magazine.moveTo(140, 47);
    magazine.lineTo(160, 47);
    magazine.quadTo(166, 74, 180, 94);
    magazine.lineTo(163, 99);
    magazine.quadTo(147, 76, 140, 47);
    magazine.closeSubpath();
    QPainterPath guard;
    guard.moveTo(112, 48);
    guard.quadTo(122, 64, 136, 48);
    const QPainterPath receiver = polygonPath({{70, 28}, {168, 28}, {168, 48}, {70, 48}});
    const QPainterPath cover = polygonPath({{74, 24}, {160, 22}, {166, 28}, {72, 28}});
    const QPainterPath upperGuard = polygonPath({{168, 26}, {206, 26}, {206, 33}, {168, 33}});
    const QPainterPath lowerGuard
        = polygonPath({{168, 34}, {214, 34}, {212, 49}, {170, 51}, {168, 48}});
    const QPainterPath gasTube = polygonPath({{206, 27}, {236, 27}, {236, 32}, {206, 32}});
    const QPainterPath barrel = polygonPath({{212, 36}, {286, 36}, {286, 41}, {212, 41}});
    const QPainterPath frontSight = polygonPath({{262, 24}, {266, 24}, {268, 36}, {260, 36}});
    const QPainterPath rearSight = polygonPath({{158, 17}, {166, 17}, {166, 23}, {158, 23}});
    const QPainterPath muzzle = polygonPath({{284, 34}, {298, 34}, {298, 43}, {284, 43}});

    // Metal goes first so that the furniture covers the joints: the stock ends at x = 72, over a
    // receiver that starts at 70.
    for (const QPainterPath& part :
         {butt, magazine, receiver, cover, gasTube, barrel, frontSight, rearSight, muzzle})
        fillPart(painter, part, colours.metalLight, colours.metalDark);
    for (const QPainterPath& part : {stock, grip, upperGuard, lowerGuard})
        fillPart(painter, part, colours.furnitureLight, colours.furnitureDark);

    // The guard is an open curve, and drawPath() would fill it with the brush left by the last
    // part, so only its line is drawn.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(colours.metalDark, 2.2));
    painter.drawPath(guard);

    // Grain on the wood and a highlight along the metal's top edge.
    painter.setPen(QPen(colours.furnitureDark.darker(120), 0.5));
    // The lines start 6 apart and end 3 apart, following the stock as it narrows: the last runs
    // from (22, 58) to (68, 44).
    for (int line = 0; line < 4; ++line)
        painter.drawLine(QPointF(10 + line * 4, 40 + line * 6), QPointF(68, 35 + line * 3));
    painter.setPen(QPen(colours.metalLight.lighter(170), 0.7));
    painter.drawLine(QPointF(72, 29), QPointF(166, 29));
    painter.drawLine(QPointF(214, 37), QPointF(284, 37));
    painter.restore();
}

// A black picture of `size` of its own pixels, `scale` image pixels to each;
// a painter on it draws in the picture's own pixels.
QImage canvas(QSize size, qreal scale)
{
    // A 586 x 48 picture at scale 2 gets 1172 x 96 image pixels; a fractional result is rounded.
    QImage image(size * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    return image;
}

void fillBackground(QPainter& painter, const QRect& area, const QColor& top, const QColor& bottom)
{
    // QRect::bottom() is top + height - 1, so an area 48 high reaches its bottom colour at 47.
    QLinearGradient gradient(0, area.top(), 0, area.bottom());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(area, gradient);
}

// Families are tried in order, so the text's look depends on the fonts installed. A size in pixels
// keeps it independent of the screen's resolution in dots per inch.
QFont face(const QStringList& families, int pixelSize, bool bold)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The icon in a 32 x 32 design space: a key cap seen from above (dark rim,
// lighter top face, a bright top edge) and an orange crosshair over it.
struct IconBlock {
    QRect area;
    QColor colour;
};
// Painted in this order, each over the one before. The face leaves 2 units of rim at the left, top
// and right but 4 at the bottom, which gives the key its height.
const IconBlock kKeyCap[] = {
    {{1, 1, 30, 30}, QColor(64, 64, 64)},
    {{3, 3, 26, 24}, QColor(192, 192, 192)},
    {{3, 3, 26, 2}, QColor(255, 255, 255)},
};
// The centre is (16, 15), where the two cross lines meet and also the middle of the key's top
// face; move them together.
const QRectF kRing(9, 8, 14, 14);
const QColor kRingColour(255, 102, 0);
constexpr int kRingWidth = 3;
const QLine kCross[] = {{16, 5, 16, 25}, {6, 15, 26, 15}};
const QColor kCrossColour(128, 0, 0);
constexpr int kCrossWidth = 2;

} // namespace

QImage drawBanner(qreal scale)
{
    const QRect area(0, 0, 586, 48);
    QImage image = canvas(area.size(), scale);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    fillBackground(painter, area, QColor(178, 172, 140), QColor(142, 136, 106));
    // Fine diagonal hatching, like a printed card.
    painter.setPen(QPen(QColor(255, 255, 255, 28), 1));
    // Starting 48 left of the edge lets the slanted lines cover the top-left corner too: the first
    // one ends at (0, 0).
    for (int x = -48; x < area.width(); x += 6)
        painter.drawLine(x, 48, x + 48, 0);

    const QFont title
        = face({QStringLiteral("Cherry Bomb"), QStringLiteral("DejaVu Sans")}, 30, false);
    const QString text = QStringLiteral("BindSmith fOr CounTer-StriKe");
    painter.setFont(title);
    // The translucent copy goes first, 2 pixels right and down, so the title covers most of it.
    // The points give the text's baseline, not its top.
    painter.setPen(QColor(70, 40, 10, 150));
    painter.drawText(QPoint(78, 38), text); // shadow
    painter.setPen(QColor(204, 85, 0));
    painter.drawText(QPoint(76, 36), text);

    // The version tag in the top-left corner.
    const QRect tag(3, 3, 52, 15);
    painter.fillRect(tag, QColor(0, 0, 255));
    painter.setPen(Qt::white);
    painter.setFont(
        face({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 11, true));
    painter.drawText(tag, Qt::AlignCenter, QStringLiteral("Ver. 1.5"));
    return image;
}

QImage drawAboutPicture(qreal scale)
{
    const QRect area(0, 0, 315, 236);
    QImage image = canvas(area.size(), scale);
    QPainter painter(&image);
    fillBackground(painter, area, QColor(74, 74, 76), QColor(38, 38, 40));
    // 290 x 97 nearly keeps the rifle's 3 to 1 shape, with factors of 0.967 and 0.97.
    drawRifle(painter, QRectF(8, 88, 290, 97),
              {QColor(168, 98, 46), QColor(96, 50, 20), QColor(92, 92, 98), QColor(26, 26, 28)});
    return image;
}

QImage drawHelpPicture(qreal scale)
{
    const QRect area(0, 0, 315, 236);
    QImage image = canvas(area.size(), scale);
    QPainter painter(&image);
    fillBackground(painter, area, QColor(170, 170, 170), QColor(118, 118, 120));
    drawRifle(painter, QRectF(14, 132, 290, 97),
              {QColor(60, 60, 62), QColor(12, 12, 14), QColor(78, 78, 84), QColor(10, 10, 12)});
    return image;
}

QImage drawIcon(int size, bool smooth)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // The divisor must be floating-point: at size 16 the factor is 0.5, where whole-number
    // division would give 0.
    painter.scale(size / 32.0, size / 32.0);

    // The key cap's straight edges are kept on whole pixels.
    painter.setPen(Qt::NoPen);
    for (const IconBlock& block : kKeyCap) {
        painter.setBrush(block.colour);
        painter.drawRect(block.area);
    }

    // Set only after the cap, which is painted without smoothing. The crosshair lies wholly on the
    // opaque cap, so smoothing blends it with the cap's colours and leaves no half-transparent
    // pixels.
    painter.setRenderHint(QPainter::Antialiasing, smooth);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kRingColour, kRingWidth));
    painter.drawEllipse(kRing);
    painter.setPen(QPen(kCrossColour, kCrossWidth));
    for (const QLine& line : kCross)
        painter.drawLine(line);
    return image;
}

QByteArray iconSvg()
{
    QByteArray svg
        = QByteArrayLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                            "viewBox=\"0 0 32 32\">\n");
    // Elements are painted in document order, so cap, ring and cross must follow the sequence of
    // drawIcon(). name() writes a colour as #rrggbb, without alpha, which suffices while these
    // colours are opaque.
    for (const IconBlock& block : kKeyCap)
        svg += QStringLiteral(
                   "  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
                   .arg(block.area.x())
                   .arg(block.area.y())
                   .arg(block.area.width())
                   .arg(block.area.height())
                   .arg(block.colour.name())
                   .toUtf8();
    // A circle has one radius, here 14 / 2 = 7, so kRing has to stay square for both forms of the
    // icon to match.
    const QPointF centre = kRing.center();
    svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"none\" stroke=\"%4\" "
                          "stroke-width=\"%5\"/>\n")
               .arg(centre.x())
               .arg(centre.y())
               .arg(kRing.width() / 2)
               .arg(kRingColour.name())
               .arg(kRingWidth)
               .toUtf8();
    // Qt's pens end in square caps, so the SVG's lines do too.
    for (const QLine& line : kCross)
        svg += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                              "stroke-width=\"%6\" stroke-linecap=\"square\"/>\n")
                   .arg(line.x1())
                   .arg(line.y1())
                   .arg(line.x2())
                   .arg(line.y2())
                   .arg(kCrossColour.name())
                   .arg(kCrossWidth)
                   .toUtf8();
    svg += "</svg>\n";
    return svg;
}

} // namespace bindsmith::tools
