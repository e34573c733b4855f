// The keyboard map on a screen of twice the usual density (QT_SCALE_FACTOR=2):
// drawn with twice the pixels, the warning colour where a key clashes, and
// the same drawing as at the usual density, only sharper, its words as
// readable in English and in Russian.
#include "caption_fit.h"
#include "gui_fixture.h"
#include "key_map_view.h"
#include "key_words_check.h"
#include "map_colours.h"
#include "translation.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QTest>

#include <cstdlib>
#include <memory>

using namespace bindsmith;
using bindsmith::keymap::KeyState;

class TestKeyboardMapHighDpi final : public QObject {
    Q_OBJECT

public:
    // Before the application object reads it.
    static void initMain() { qputenv("QT_SCALE_FACTOR", "2"); }

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void drawnWithTwiceThePixels();
    void wordsStayReadable_data();
    void wordsStayReadable();

private:
    keymap::KeyMapView& view() const { return m_gui.windows->keyboardMap().view(); }

    testing::GuiFixture m_gui;
    std::unique_ptr<Translation> m_translation;
};

void TestKeyboardMapHighDpi::initTestCase() { QCOMPARE(qApp->devicePixelRatio(), 2.0); }

void TestKeyboardMapHighDpi::init()
{
    m_gui.build();
    QVERIFY(m_gui.showMainWindow());
    QVERIFY(m_gui.trigger(QStringLiteral("Standart")));
}

void TestKeyboardMapHighDpi::cleanup()
{
    m_gui.reset();
    m_translation.reset();
}

void TestKeyboardMapHighDpi::drawnWithTwiceThePixels()
{
    m_gui.find<QComboBox>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("e"));
    QVERIFY(m_gui.trigger(QStringLiteral("Keyboard map")));
    TKeyboardMap& map = m_gui.windows->keyboardMap();
    QVERIFY(QTest::qWaitForWindowExposed(&map));
    map.resize(1000, 300);
    QApplication::processEvents();

    const QImage picture = view().grab().toImage();
    QCOMPARE(picture.devicePixelRatio(), 2.0);
    QCOMPARE(picture.size(), view().size() * 2);

    // The key's inside, in the picture's own pixels, is the warning colour.
    const QRectF key = view().keyRect(view().indexOf("e"));
    const QRect inside
        = QRectF(key.topLeft() * 2, key.size() * 2).toAlignedRect().adjusted(6, 6, -6, -6);
    const QColor warning = keymap::fillOf(KeyState::Warning, view().palette());
    int same = 0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x)
            same += QColor(picture.pixel(x, y)).rgb() == warning.rgb() ? 1 : 0;
    }
    QVERIFY2(same > inside.width() * inside.height() / 2, qPrintable(QString::number(same)));

    // Brought down to the usual density it is the drawing of the usual
    // density: the same keys in the same places with the same words, not a
    // drawing laid out for other pixels.
    QImage plain(view().size(), QImage::Format_RGB32);
    plain.setDevicePixelRatio(1);
    view().render(&plain);
    const QImage reduced
        = picture.convertToFormat(QImage::Format_RGB32)
              .scaled(plain.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double difference = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const QRgb a = plain.pixel(x, y);
            const QRgb b = reduced.pixel(x, y);
            difference += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
                          + std::abs(qBlue(a) - qBlue(b));
        }
    }
    difference /= 3.0 * plain.width() * plain.height();
    QVERIFY2(difference < 6, qPrintable(QString::number(difference)));
}

void TestKeyboardMapHighDpi::wordsStayReadable_data()
{
    QTest::addColumn<QStringList>("languages");
    QTest::newRow("English") << QStringList{QStringLiteral("en")};
    QTest::newRow("Russian") << QStringList{QStringLiteral("ru-RU"), QStringLiteral("ru")};
}

// As at the usual density: no word smaller than the smallest caption, each
// whole, the word or its short form on every key.
void TestKeyboardMapHighDpi::wordsStayReadable()
{
    QFETCH(QStringList, languages);
    m_gui.reset();
    m_translation = std::make_unique<Translation>(languages);
    m_gui.build();
    QVERIFY(m_gui.showMainWindow());
    QVERIFY(m_gui.trigger(QCoreApplication::translate("Form1", "Keyboard map")));
    QVERIFY(QTest::qWaitForWindowExposed(&m_gui.windows->keyboardMap()));
    QApplication::processEvents();
    QVERIFY(view().smallestTextPixels() >= kSmallestCaptionPixelSize);
    testing::checkKeyTexts(view(), true);
}

QTEST_MAIN(TestKeyboardMapHighDpi)
#include "test_keyboard_map_high_dpi.moc"
