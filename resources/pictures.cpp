#include "pictures.h"

#include <QImageReader>

#include <map>

// Registers the compiled-in pictures. A static library's resources are only
// linked in when something refers to them, which this does; outside any
// namespace, as Q_INIT_RESOURCE requires.
static void registerPictures() { Q_INIT_RESOURCE(bindsmith); }

namespace bindsmith {
namespace {

QString resourcePath(const char* file)
{
    static const bool registered = (registerPictures(), true);
    Q_UNUSED(registered)
    return QStringLiteral(":/pictures/") + QLatin1String(file);
}

} // namespace

QPixmap bannerPicture() { return QPixmap(resourcePath("banner.bmp")); }
QPixmap aboutPicture() { return QPixmap(resourcePath("about.bmp")); }
QPixmap helpPicture() { return QPixmap(resourcePath("help.bmp")); }

QString programIconPath() { return resourcePath("bindsmith.ico"); }

QIcon programIcon()
{
    // The file holds each size in 16 and in 256 colours; a window frame on
    // today's screens shows the richer one.
    std::map<int, QImage> richest;
    QImageReader reader(programIconPath());
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        const QImage image = reader.read();
        QImage& kept = richest[image.width()];
        if (!image.isNull() && image.colorCount() >= kept.colorCount())
            kept = image;
    }

    QIcon icon;
    for (const auto& [size, image] : richest)
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

} // namespace bindsmith
