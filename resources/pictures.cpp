#include "pictures.h"

#include <QGuiApplication>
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

// The picture drawn at twice its pixels where a screen shows more than one
// device pixel to each of the program's (Qt reads the scale from the file
// name's "@2x"); elsewhere the bitmap at its own size.
QPixmap picture(const char* bitmap, const char* sharp)
{
    if (qGuiApp->devicePixelRatio() > 1) {
        QPixmap twice(resourcePath(sharp));
        if (!twice.isNull())
            return twice;
    }
    return QPixmap(resourcePath(bitmap));
}

} // namespace

QPixmap bannerPicture() { return picture("banner.bmp", "banner@2x.png"); }
QPixmap aboutPicture() { return picture("about.bmp", "about@2x.png"); }
QPixmap helpPicture() { return picture("help.bmp", "help@2x.png"); }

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
