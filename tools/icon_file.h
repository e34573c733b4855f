#pragma once

#include <QByteArray>
#include <QImage>

#include <span>

namespace bindsmith::tools {

// One picture of an icon file and the colour depth it is stored at.
struct IconImage {
    QImage picture;   // ARGB; pixels with alpha below one half are transparent
    int bitsPerPixel; // 4 (16 colours), 8 (256 colours) or 32 (true colour, stored as PNG)
};

// A Windows icon file (.ico) holding the pictures as palette images with an
// AND mask. Qt writes only 32-bit icons, so the headers are written here.
QByteArray iconFile(std::span<const IconImage> images);

} // namespace bindsmith::tools
