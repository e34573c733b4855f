// Draws the program's pictures and icon into the folder given as the one
// argument (the project's resources/ folder); the results are committed.
//
//   banner.bmp, about.bmp, help.bmp    the pictures, as 24-bit bitmaps
//   banner@2x.png, ...                 the same at twice the pixels, for
//                                      screens of twice the density
//   bindsmith.ico                      the program icon of a Windows build
//   icons/hicolor/...                  the icon for the desktop's icon theme:
//                                      PNG at each usual size, and the SVG
#include "artwork.h"
#include "icon_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <functional>

using namespace bindsmith::tools;

namespace {

struct Picture {
    const char* name;
    std::function<QImage(qreal)> draw;
};

const Picture pictures[] = {
    {"banner", drawBanner},
    {"about", drawAboutPicture},
    {"help", drawHelpPicture},
};

// The sizes of the theme's fixed-size icon folders.
constexpr int kThemeIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
constexpr char kAppId[] = "net.bindsmith.Bindsmith";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool saveImage(const QImage& image, const QString& path, const char* format)
{
    if (QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path, format))
        return true;
    std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
    return false;
}

QString themeIconPath(const QDir& folder, const QString& sizeFolder, const char* suffix)
{
    return folder.filePath(QStringLiteral("icons/hicolor/") + sizeFolder + QStringLiteral("/apps/")
                           + QLatin1String(kAppId) + QLatin1String(suffix));
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv); // fonts for the banner's text
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_pictures FOLDER\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));

    for (const Picture& picture : pictures) {
        // A 32-bit image is written as an uncompressed 24-bit bitmap; Qt reads
        // the scale of the larger one from its "@2x".
        const QString name = QString::fromLatin1(picture.name);
        if (!saveImage(picture.draw(1), folder.filePath(name + QStringLiteral(".bmp")), "BMP")
            || !saveImage(picture.draw(2), folder.filePath(name + QStringLiteral("@2x.png")),
                          "PNG"))
            return 1;
    }

    for (const int size : kThemeIconSizes) {
        const QString sizeFolder = QStringLiteral("%1x%1").arg(size);
        if (!saveImage(drawIcon(size, true), themeIconPath(folder, sizeFolder, ".png"), "PNG"))
            return 1;
    }
    const QString svgPath = themeIconPath(folder, QStringLiteral("scalable"), ".svg");
    if (!QDir().mkpath(QFileInfo(svgPath).absolutePath()) || !writeFile(svgPath, iconSvg())) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(svgPath));
        return 1;
    }

    // The four pictures Windows has always shown, then true-colour ones for
    // today's screens and Explorer's large views.
    const std::array<IconImage, 7> icons{{{drawIcon(16, false), 4},
                                          {drawIcon(16, true), 8},
                                          {drawIcon(32, false), 4},
                                          {drawIcon(32, true), 8},
                                          {drawIcon(48, true), 32},
                                          {drawIcon(64, true), 32},
                                          {drawIcon(256, true), 32}}};
    const QString iconPath = folder.filePath(QStringLiteral("bindsmith.ico"));
    if (!writeFile(iconPath, iconFile(icons))) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(iconPath));
        return 1;
    }
    return 0;
}
