// The compiled-in pictures and icon, read at the level of their file headers:
// the formats a Windows build and every image reader expect.
#include "pictures.h"

#include <QDataStream>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QTest>

#include <set>
#include <tuple>

using namespace bindsmith;

namespace {

// The size field must hold this number, and readInfoHeader moves the stream by as much: 24 bytes
// of fields and 16 skipped.
constexpr quint32 kInfoHeaderSize = 40;

QByteArray resourceBytes(const QString& file)
{
    // The pictures are looked up in the icon's own folder. A file that does not open gives an
    // empty array, which the callers check for before parsing.
    QFile resource(QFileInfo(programIconPath()).absolutePath() + '/' + file);
    return resource.open(QIODevice::ReadOnly) ? resource.readAll() : QByteArray();
}

// Rows of a bitmap are padded to a multiple of four bytes. The banner's 586 pixels at 24 bits are
// 14064 bits or 1758 bytes: (14064 + 31) / 32 is 440 whole words, so 1760 bytes.
int rowBytes(int width, int bitsPerPixel) { return (width * bitsPerPixel + 31) / 32 * 4; }

// The header every device-independent bitmap starts with.
struct InfoHeader {
    // Each field's type sets how many bytes the stream operator takes, so widths and reading order
    // must both match the file.
    quint32 size = 0;
    qint32 width = 0;
    qint32 height = 0;
    quint16 planes = 0;
    quint16 bitsPerPixel = 0;
    quint32 compression = 0;
    quint32 imageSize = 0;
};

// Expects the stream at the header's first byte. If the data runs out, the fields not reached read
// as zero, and the callers' comparisons fail.
InfoHeader readInfoHeader(QDataStream& in)
{
    InfoHeader header;
    in >> header.size >> header.width >> header.height >> header.planes >> header.bitsPerPixel
        >> header.compression >> header.imageSize;
    in.skipRawData(16); // resolution and palette counts
    return header;
}

// Reads a file's bytes in the order Windows writes them.
class LittleEndianReader final : public QDataStream {
public:
    explicit LittleEndianReader(const QByteArray& bytes)
        : QDataStream(bytes)
    {
        // QDataStream reads big-endian by default, which would turn round the bytes of every
        // number wider than one byte.
        setByteOrder(QDataStream::LittleEndian);
    }
};

} // namespace

// The slots share no state and can run in any order. Two of them take the bytes apart by hand, so
// a wrong field is caught even where a lenient reader would accept it; the third reads the icon
// through Qt, and the last looks at the resource script on disk.
class TestPictures final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void bitmapHeaders_data();
    void bitmapHeaders();
    void iconHoldsItsImages();
    void iconReadsBackAtEverySize();
    void resourceScriptNamesTheIcon();
};

void TestPictures::bitmapHeaders_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("banner") << "banner.bmp" << 586 << 48;
    QTest::newRow("About picture") << "about.bmp" << 315 << 236;
    QTest::newRow("help picture") << "help.bmp" << 315 << 236;
}

void TestPictures::bitmapHeaders()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray bytes = resourceBytes(file);
    QVERIFY2(!bytes.isEmpty(), qPrintable(file));

    LittleEndianReader in(bytes);
    quint16 magic = 0;
    quint32 fileSize = 0;
    quint32 reserved = 0;
    quint32 pixelOffset = 0;
    in >> magic >> fileSize >> reserved >> pixelOffset;
    // The letters B and M in file order make 0x4D42 when read as a little-endian number.
    QCOMPARE(magic, quint16('B' | 'M' << 8));
    QCOMPARE(qsizetype(fileSize), bytes.size());
    QCOMPARE(reserved, 0u);

    const InfoHeader header = readInfoHeader(in);
    QCOMPARE(header.size, kInfoHeaderSize);
    QCOMPARE(header.width, width);
    QCOMPARE(header.height, height); // positive: rows bottom-up
    QCOMPARE(header.planes, quint16(1));
    QCOMPARE(header.bitsPerPixel, quint16(24));
    QCOMPARE(header.compression, 0u); // uncompressed
    // The file header read above is 2 + 4 + 4 + 4 = 14 bytes, so the pixels start at 54, with no
    // palette between.
    QCOMPARE(pixelOffset, 14 + kInfoHeaderSize);
    // Nothing may follow the pixels. For the banner this is 54 + 1760 * 48 = 84534 bytes.
    QCOMPARE(qsizetype(pixelOffset) + rowBytes(width, 24) * height, bytes.size());
}

void TestPictures::iconHoldsItsImages()
{
    const QByteArray bytes = resourceBytes(QStringLiteral("bindsmith.ico"));
    QVERIFY(!bytes.isEmpty());
    LittleEndianReader in(bytes);
    quint16 reserved = 0;
    quint16 type = 0;
    quint16 count = 0;
    in >> reserved >> type >> count;
    QCOMPARE(reserved, quint16(0));
    QCOMPARE(type, quint16(1)); // an icon, not a cursor

    using Image = std::tuple<int, int, int>; // width, height, bits per pixel
    std::multiset<Image> images;
    // Three 16-bit numbers make 6 bytes, and each directory entry takes 16. With the seven images
    // expected below, the first one starts at 118.
    qsizetype end = 6 + 16 * count; // the images follow the directory, one after another
    for (int i = 0; i < count; ++i) {
        quint8 widthByte = 0;
        quint8 heightByte = 0;
        quint8 colours = 0;
        quint8 zero = 0;
        quint16 planes = 0;
        quint16 bits = 0;
        quint32 size = 0;
        quint32 offset = 0;
        in >> widthByte >> heightByte >> colours >> zero >> planes >> bits >> size >> offset;
        // 0 stands for 256 pixels.
        const int width = widthByte == 0 ? 256 : widthByte;
        const int height = heightByte == 0 ? 256 : heightByte;
        images.insert({width, height, bits});
        // The count is a single byte, so 256 colours do not fit and are written as 0, as for true
        // colour.
        QCOMPARE(colours, quint8(bits == 4 ? 16 : 0));
        QCOMPARE(planes, quint16(1));
        QCOMPARE(qsizetype(offset), end);
        // After this step the next entry's offset must equal the new end, which rules out gaps and
        // overlaps. The check below also keeps the slice taken from the bytes within the file.
        end += size;
        QVERIFY(end <= bytes.size());

        const QByteArray stored = bytes.mid(offset, size);
        if (bits == 32) {
            // True colour is stored as PNG, of the directory's size.
            QVERIFY(stored.startsWith("\x89PNG\r\n\x1a\n"));
            const QImage picture = QImage::fromData(stored, "PNG");
            QCOMPARE(picture.size(), QSize(width, height));
            QVERIFY(picture.hasAlphaChannel());
            continue;
        }
        // The bitmap inside: its header, palette, pixels and transparency mask.
        LittleEndianReader image(stored);
        const InfoHeader header = readInfoHeader(image);
        QCOMPARE(header.size, kInfoHeaderSize);
        QCOMPARE(header.width, qint32(width));
        // A 16-pixel picture therefore states a height of 32, though the directory says 16.
        QCOMPARE(header.height, qint32(2 * height)); // picture and mask
        QCOMPARE(header.planes, quint16(1));
        QCOMPARE(header.bitsPerPixel, bits);
        QCOMPARE(header.compression, 0u);
        // Four bytes for each colour: 64 bytes at 4 bits, 1024 at 8 bits.
        const int palette = 4 * (1 << bits);
        const int pixels = rowBytes(width, bits) * height;
        const int mask = rowBytes(width, 1) * height;
        // A 16 by 16 picture at 4 bits has rows of 8 bytes and mask rows of 4, so 40 + 64 + 128 +
        // 64 = 296 bytes.
        QCOMPARE(size, kInfoHeaderSize + palette + pixels + mask);
    }
    QCOMPARE(end, bytes.size());
    // Windows's four classic pictures, 16 and 256 colours at 16 and 32
    // pixels, then true colour for today's screens.
    const std::multiset<Image> expected{{16, 16, 4},  {16, 16, 8},  {32, 32, 4},   {32, 32, 8},
                                        {48, 48, 32}, {64, 64, 32}, {256, 256, 32}};
    // A multiset ignores the order of the images in the file but still notices one that is doubled
    // or absent.
    QVERIFY(images == expected);
}

void TestPictures::iconReadsBackAtEverySize()
{
    QImageReader reader(programIconPath());
    std::multiset<int> widths;
    for (int index = 0; index < reader.imageCount(); ++index) {
        QVERIFY(reader.jumpToImage(index));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        widths.insert(image.width());
    }
    // 16 and 32 come twice because each is stored at two colour depths. The extra parentheses keep
    // the macro from splitting its argument at the commas.
    QVERIFY((widths == std::multiset<int>{16, 16, 32, 32, 48, 64, 256}));
    const QList<QSize> sizes = programIcon().availableSizes();
    QVERIFY(sizes.contains(QSize(16, 16)) && sizes.contains(QSize(32, 32)));
}

void TestPictures::resourceScriptNamesTheIcon()
{
    // Text mode turns a carriage return and line feed into a plain line feed; otherwise the
    // pattern's end-of-line anchor would not match.
    QFile script(QStringLiteral(BINDSMITH_TEST_DATA "/../../resources/bindsmith.rc"));
    QVERIFY(script.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(script.readAll());
    static const QRegularExpression entry(QStringLiteral(R"(^MAINICON\s+ICON\s+"bindsmith\.ico"$)"),
                                          QRegularExpression::MultilineOption);
    QVERIFY(entry.match(text).hasMatch());
}

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
