#pragma once

// The About box's author line and contact line, as the player reads them:
// the line's letters all inside its label and the label clear of the box's
// right edge, the contact line's ink readable on its background. Shared by
// the tests at the usual density and at twice it.
#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace bindsmith::testing {

// The contrast ratio of two colours as the Web's accessibility guidelines
// define it: 1 for the same colour, 21 for black on white.
inline double contrastRatio(const QColor& first, const QColor& second)
{
    const auto channel = [](double value) {
        return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&channel](const QColor& colour) {
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF())
               + 0.0722 * channel(colour.blueF());
    };
    const double a = luminance(first);
    const double b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

inline void checkAboutBoxLines(const QWidget& about)
{
    const auto* author = about.findChild<QLabel*>(QStringLiteral("Label9"));
    QVERIFY(author);
    // Every letter's ink, ")" included, inside the label.
    const QRect ink = QFontMetrics(author->font()).boundingRect(author->text());
    const QRect text = author->contentsRect();
    QVERIFY2(ink.width() <= text.width(),
             qPrintable(QStringLiteral("%1 for %2").arg(ink.width()).arg(text.width())));
    // The label clear of the box's edge, not running up to it.
    QVERIFY2(
        author->geometry().right() < about.width() - 2,
        qPrintable(
            QStringLiteral("ends at %1 of %2").arg(author->geometry().right()).arg(about.width())));

    const auto* contact = about.findChild<QLabel*>(QStringLiteral("Label1"));
    QVERIFY(contact);
    const double ratio = contrastRatio(contact->palette().color(QPalette::WindowText),
                                       contact->palette().color(QPalette::Window));
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
}

} // namespace bindsmith::testing
