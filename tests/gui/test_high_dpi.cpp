// The program on a screen of twice the usual density (QT_SCALE_FACTOR=2): the
// pictures come with twice the pixels and show what the bitmaps show, the
// fixed-pixel layout still gives every caption the room it needs, and the
// keyboard map is the drawing of the usual density, only sharper, its words
// as readable in English and in Russian.
#include "about_box_checks.h"
#include "caption_fit.h"
#include "gui_fixture.h"
#include "key_map_view.h"
#include "key_words_check.h"
#include "look.h"
#include "map_colours.h"
#include "message_box_probe.h"
#include "pictures.h"
#include "translation.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace bindsmith;
using bindsmith::keymap::KeyState;

namespace {

using PictureOf = QPixmap (*)();
using WindowOf = QWidget& (*)(WindowSet&);

constexpr qreal kScale = 2;

// The compiled-in bitmap, read as it is, whatever the screen.
QImage bitmap(const QString& file)
{
    return QImage(QFileInfo(programIconPath()).absolutePath() + '/' + file);
}

// How far apart two pictures of one size are: the mean difference of their
// colour channels, 0 to 255.
double meanDifference(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_RGB32);
    const QImage b = second.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q))
                   + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

QString plainText(const QString& caption)
{
    QString text = caption;
    return text.remove(QLatin1Char('&'));
}

// The width a control needs to show its caption whole, or -1 for a control
// without one.
int widthNeeded(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->pixmap().isNull() ? label->sizeHint().width() : -1;
    if (const auto* box = qobject_cast<const QCheckBox*>(&control))
        return box->sizeHint().width();
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return group->minimumSizeHint().width(); // the title and its gap in the frame
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        return button->fontMetrics().horizontalAdvance(plainText(button->text())) + icon
               + 2 * margin;
    }
    return -1;
}

// The windows, and whether each shows a picture (Image1).
struct ShownWindow {
    const char* name;
    WindowOf window;
    bool hasPicture;
};
const ShownWindow kWindows[] = {
    {"main window", [](WindowSet& w) -> QWidget& { return w.form1; }, true},
    {"help window", [](WindowSet& w) -> QWidget& { return w.form2(); }, true},
    {"About box", [](WindowSet& w) -> QWidget& { return w.aboutBox(); }, true},
    {"VIP window", [](WindowSet& w) -> QWidget& { return w.form4(); }, false},
    {"password changer", [](WindowSet& w) -> QWidget& { return w.form5(); }, false},
};

void addWindowRows(bool withPictureOnly)
{
    QTest::addColumn<WindowOf>("window");
    for (const ShownWindow& each : kWindows) {
        if (each.hasPicture || !withPictureOnly)
            QTest::newRow(each.name) << each.window;
    }
}

// How far right a label's text is drawn, in the label's own pixels: the last
// column of its picture that holds anything but the label's background.
qreal drawnRightOf(QLabel& label)
{
    const QImage picture = label.grab().toImage();
    const QRgb background = picture.pixel(picture.width() - 1, 0);
    for (int x = picture.width() - 1; x >= 0; --x) {
        for (int y = 0; y < picture.height(); ++y) {
            if (picture.pixel(x, y) != background)
                return (x + 1) / picture.devicePixelRatio();
        }
    }
    return 0;
}

} // namespace

Q_DECLARE_METATYPE(PictureOf)
Q_DECLARE_METATYPE(WindowOf)

class TestHighDpi final : public QObject {
    Q_OBJECT

public:
    // Before the application object reads it.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void picturesHaveTwiceThePixels_data();
    void picturesHaveTwiceThePixels();
    void windowsShowTheSharpPictures_data();
    void windowsShowTheSharpPictures();
    void captionsFitTheirControls_data();
    void captionsFitTheirControls();
    void textsReadInEachLanguage_data();
    void textsReadInEachLanguage();
    void keyboardMapDrawnWithTwiceThePixels();
    void mainWindowTextsStandClear();
    void theReadChoicesReportFitsTheScreen_data();
    void theReadChoicesReportFitsTheScreen();

private:
    keymap::KeyMapView& mapView() const { return m_set.windows->keyboardMap().view(); }

    bindsmith::testing::GuiFixture m_set;
};

void TestHighDpi::initTestCase()
{
    QCOMPARE(qApp->devicePixelRatio(), kScale);
    QVERIFY(m_set.folder.isValid());
    applyApplicationLook();
}

void TestHighDpi::init() { m_set.build(); }

void TestHighDpi::cleanup() { m_set.reset(); }

void TestHighDpi::picturesHaveTwiceThePixels_data()
{
    QTest::addColumn<PictureOf>("picture");
    QTest::addColumn<QString>("bitmapFile");
    QTest::newRow("banner") << PictureOf(bannerPicture) << "banner.bmp";
    QTest::newRow("About picture") << PictureOf(aboutPicture) << "about.bmp";
    QTest::newRow("help picture") << PictureOf(helpPicture) << "help.bmp";
}

void TestHighDpi::picturesHaveTwiceThePixels()
{
    QFETCH(PictureOf, picture);
    QFETCH(QString, bitmapFile);
    const QPixmap sharp = picture();
    const QImage plain = bitmap(bitmapFile);
    QVERIFY(!plain.isNull());

    QCOMPARE(sharp.devicePixelRatio(), kScale);
    QCOMPARE(sharp.size(), plain.size() * kScale);
    QCOMPARE(sharp.deviceIndependentSize().toSize(), plain.size()); // the same room on screen

    // Brought down to the bitmap's size it is the same picture: a stale or
    // wrong larger drawing differs by far more than smoothing does.
    const QImage reduced
        = sharp.toImage().scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(reduced, plain);
    QVERIFY2(difference < 6, qPrintable(QString::number(difference)));
}

void TestHighDpi::windowsShowTheSharpPictures_data() { addWindowRows(true); }

void TestHighDpi::windowsShowTheSharpPictures()
{
    QFETCH(WindowOf, window);
    const auto* frame = window(*m_set.windows).findChild<QLabel*>(QStringLiteral("Image1"));
    QVERIFY(frame);
    QCOMPARE(frame->pixmap().devicePixelRatio(), kScale);
}

void TestHighDpi::captionsFitTheirControls_data() { addWindowRows(false); }

void TestHighDpi::captionsFitTheirControls()
{
    QFETCH(WindowOf, window);
    QWidget& shown = window(*m_set.windows);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    int captions = 0;
    for (const QWidget* control : shown.findChildren<QWidget*>()) {
        const int needed = widthNeeded(*control);
        if (needed < 0)
            continue;
        ++captions;
        QVERIFY2(control->width() >= needed,
                 qPrintable(QStringLiteral("%1 is %2 wide, its caption needs %3")
                                .arg(control->objectName())
                                .arg(control->width())
                                .arg(needed)));
    }
    QVERIFY(captions > 0);
}

// Drawn at twice the pixels, where the face's letters come out wider than at
// once: a caption ends before the box it names, as far from it as at once,
// and the author line before the window's right side.
void TestHighDpi::mainWindowTextsStandClear()
{
    // A caption's room ends two pixels before its box; its letters, which end
    // inside their advance, keep at least a pixel more.
    constexpr int kClearance = 3;
    TForm1& window = m_set.windows->form1;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    int labels = 0;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        const QWidget* box = label->buddy();
        if (!box || box->x() <= label->x() || box->parentWidget() != label->parentWidget())
            continue;
        ++labels;
        const qreal end = label->x() + drawnRightOf(*label);
        QVERIFY2(end <= box->x() - kClearance,
                 qPrintable(QStringLiteral("%1 ends at %2, its box starts at %3")
                                .arg(label->text())
                                .arg(end)
                                .arg(box->x())));
    }
    QVERIFY(labels > 0);
    auto* author = m_set.find<QLabel>(QStringLiteral("Label9"));
    const int client = window.centralWidget()->width();
    QVERIFY2(author->x() + drawnRightOf(*author) < client,
             qPrintable(QString::number(author->x() + drawnRightOf(*author))));
}

void TestHighDpi::keyboardMapDrawnWithTwiceThePixels()
{
    QVERIFY(m_set.showMainWindow());
    QVERIFY(m_set.trigger(QStringLiteral("Standart")));
    m_set.find<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("e"));
    QVERIFY(m_set.trigger(QStringLiteral("Keyboard map")));
    TKeyboardMap& map = m_set.windows->keyboardMap();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    map.resize(1000, 300);
    QApplication::processEvents();

    const QImage picture = mapView().grab().toImage();
    QCOMPARE(picture.devicePixelRatio(), kScale);
    QCOMPARE(picture.size(), mapView().size() * kScale);

    // The key's inside, in the picture's own pixels, is the warning colour.
    const QRectF key = mapView().keyRect(mapView().indexOf("e"));
    const QRect inside = QRectF(key.topLeft() * kScale, key.size() * kScale)
                             .toAlignedRect()
                             .adjusted(6, 6, -6, -6);
    const QColor warning = keymap::fillOf(KeyState::Warning, mapView().palette());
    int same = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            same += QColor(picture.pixel(x, y)).rgb() == warning.rgb() ? 1 : 0;
    }
    QVERIFY2(same > inside.width() * inside.height() / 2, qPrintable(QString::number(same)));

    // Brought down to the usual density it is the drawing of the usual
    // density: the same keys in the same places with the same words, not a
    // drawing laid out for other pixels.
    QImage plain(mapView().size(), QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    mapView().render(&plain);
    const QImage reduced
        = picture.scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(plain, reduced);
    QVERIFY2(difference < 6, qPrintable(QString::number(difference)));
}

void TestHighDpi::textsReadInEachLanguage_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("English") << QStringList{QStringLiteral("en")};
    QTest::newRow("Russian") << QStringList{QStringLiteral("ru-RU"), QStringLiteral("ru")};
}

// The About box's author line fits inside the box and its contact line reads
// on its grey; the keyboard map's words are as at the usual density: none
// smaller than the smallest caption, each whole, the word or its short form
// on every key.
void TestHighDpi::textsReadInEachLanguage()
{
    QFETCH(QStringList, languages);
    m_set.reset();
    const Translation translation(languages);
    m_set.build();
    testing::checkAboutBoxLines(m_set.windows->aboutBox());

    QVERIFY(m_set.showMainWindow());
    QVERIFY(m_set.trigger(QCoreApplication::translate("Form1", "Keyboard map")));
    QVERIFY(QTest::qWaitForWindowExposed(&m_set.windows->keyboardMap()));
    QApplication::processEvents();
    QVERIFY(mapView().smallestTextPixels() >= kSmallestCaptionPixelSize);
    testing::checkKeyTexts(mapView(), true);
    m_set.reset(); // before the translation goes
}

void TestHighDpi::theReadChoicesReportFitsTheScreen_data() { textsReadInEachLanguage_data(); }

// A script of one bind leaves some sixty choices unread: the report names
// each, one to a line, and its box, OK button included, stays on the screen.
void TestHighDpi::theReadChoicesReportFitsTheScreen()
{
    QFETCH(QStringList, languages);
    m_set.reset();
    const Translation translation(languages);
    m_set.build();
    m_set.mainWindow().show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_set.mainWindow()));
    m_set.find<QPlainTextEdit>(QStringLiteral("memo1"))
        ->setPlainText(QStringLiteral("bind \"w\" \"+forward\""));
    m_set.prompts.messages.clear();
    QVERIFY(m_set.trigger(
        QCoreApplication::translate("Form1", "&Read choices from script").remove(u'&')));
    QCOMPARE(m_set.prompts.messages.size(), 1);
    const QString report = m_set.prompts.messages.constFirst();
    QVERIFY(report.count(u'\n') > 40);

    const testing::ShownMessage shown = testing::showThroughQtPrompts(m_set.mainWindow(), report);
    QVERIFY(shown.seen);
    QVERIFY2(shown.screen.contains(shown.okButton),
             qPrintable(QStringLiteral("OK at %1 on a screen %2 high")
                            .arg(shown.okButton.bottom())
                            .arg(shown.screen.height())));
    QCOMPARE(shown.details, report);
}

QTEST_MAIN(TestHighDpi)
#include "test_high_dpi.moc"
