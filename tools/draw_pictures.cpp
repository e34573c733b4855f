// Draws the program's pictures and icon into the folder given as the one
// argument (the project's resources/ folder); the results are committed.
#include "artwork.h"
#include "icon_file.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <functional>

using namespace bindsmith::tools;

namespace {

struct Picture {
    const char* file;
    std::function<QImage()> draw;
};

const Picture pictures[] = {
    {"banner.bmp", drawBanner},
    {"about.bmp", drawAboutPicture},
    {"help.bmp", drawHelpPicture},
};

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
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
        // A 32-bit image is written as an uncompressed 24-bit bitmap.
        const QString path = folder.filePath(QString::fromLatin1(picture.file));
        if (!picture.draw().save(path, "BMP")) {
            std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }

    const std::array<IconImage, 4> icons{{{drawIcon(16, false), 4},
                                          {drawIcon(16, true), 8},
                                          {drawIcon(32, false), 4},
                                          {drawIcon(32, true), 8}}};
    const QString iconPath = folder.filePath(QStringLiteral("bindsmith.ico"));
    if (!writeFile(iconPath, iconFile(icons))) {
        std::fprintf(stderr, "draw_pictures: cannot write %s\n", qPrintable(iconPath));
        return 1;
    }
    return 0;
}
