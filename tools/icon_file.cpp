#include "icon_file.h"

#include <QBuffer>
#include <QDataStream>
#include <QList>

namespace bindsmith::tools {
namespace {

constexpr int kInfoHeaderSize = 40;
constexpr int kDirectoryHeaderSize = 6;
constexpr int kDirectoryEntrySize = 16;

// The sixteen colours every Windows display has, in their usual order.
QList<QRgb> sixteenColours()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// A 6 x 6 x 6 colour cube and forty greys: close to any colour of a small
// drawing without choosing a palette per picture.
QList<QRgb> twoHundredFiftySixColours()
{
    QList<QRgb> colours;
    for (int red = 0; red < 6; ++red)
        for (int green = 0; green < 6; ++green)
            for (int blue = 0; blue < 6; ++blue)
                colours.append(qRgb(red * 51, green * 51, blue * 51));
    for (int grey = 0; colours.size() < 256; ++grey)
        colours.append(qRgb(grey * 255 / 39, grey * 255 / 39, grey * 255 / 39));
    return colours;
}

int rowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

bool isTransparent(const QImage& picture, int x, int y)
{
    return qAlpha(picture.pixel(x, y)) < 128;
}

// The picture as a device-independent bitmap inside an icon: info header with
// the doubled height of picture and mask, palette, pixel rows bottom-up, then
// the AND mask (1 = transparent), also bottom-up.
QByteArray iconBitmap(const IconImage& image)
{
    const QImage& picture = image.picture;
    const int width = picture.width();
    const int height = picture.height();
    const int bits = image.bitsPerPixel;
    const QList<QRgb> palette = bits == 4 ? sixteenColours() : twoHundredFiftySixColours();
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    // Nearest colour, no dithering: dither noise spoils a 16-pixel picture.
    const QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, palette,
                                                  Qt::ThresholdDither | Qt::AvoidDither);
    const int pixelRow = rowBytes(width, bits);
    const int maskRow = rowBytes(width, 1);

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint32(kInfoHeaderSize) << qint32(width) << qint32(2 * height) << quint16(1)
        << quint16(bits) << quint32(0) << quint32((pixelRow + maskRow) * height) << qint32(0)
        << qint32(0) << quint32(palette.size()) << quint32(0);
    for (QRgb colour : palette)
        out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);

    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(pixelRow, '\0');
        for (int x = 0; x < width; ++x) {
            const int index = isTransparent(picture, x, y) ? 0 : indexed.pixelIndex(x, y);
            if (bits == 8)
                row[x] = char(index);
            else
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
        }
        out.writeRawData(row.constData(), int(row.size()));
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < width; ++x)
            if (isTransparent(picture, x, y))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.writeRawData(row.constData(), int(row.size()));
    }
    return bytes;
}

// A true-colour picture is stored as PNG, which Windows reads in icons since
// Vista and which keeps a 256-pixel one small.
QByteArray pngOf(const QImage& picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG");
    return png;
}

} // namespace

QByteArray iconFile(std::span<const IconImage> images)
{
    QList<QByteArray> bitmaps;
    for (const IconImage& image : images)
        bitmaps.append(image.bitsPerPixel == 32 ? pngOf(image.picture) : iconBitmap(image));

    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size()); // reserved, type icon, count
    quint32 offset = kDirectoryHeaderSize + kDirectoryEntrySize * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage& image = images[i];
        const int colours = image.bitsPerPixel == 4 ? 16 : 0; // 0 stands for 256 or more
        // 0 stands for 256 pixels.
        out << quint8(image.picture.width() & 0xFF) << quint8(image.picture.height() & 0xFF)
            << quint8(colours) << quint8(0) << quint16(1) << quint16(image.bitsPerPixel)
            << quint32(bitmaps[qsizetype(i)].size()) << offset;
        offset += quint32(bitmaps[qsizetype(i)].size());
    }
    for (const QByteArray& bitmap : bitmaps)
        out.writeRawData(bitmap.constData(), int(bitmap.size()));
    return bytes;
}

} // namespace bindsmith::tools
