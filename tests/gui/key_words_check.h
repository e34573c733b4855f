#pragma once

// What the keyboard map draws on its keys, checked for every word a key can
// carry on every key: no text smaller than the map's smallest readable size,
// every text whole and inside its room. Shared by the map's tests at the
// usual density and at twice it.
#include "command_words.h"
#include "key_map_view.h"
#include "keyboard_layout.h"

#include <QFontMetricsF>
#include <QTest>

#include <vector>

namespace bindsmith::testing {

// Whether `text` in `font` stays inside `room`: on one line, or else wrapped
// as the map wraps a word too wide for one.
inline bool drawnInside(const QString& text, const QFont& font, const QRectF& room)
{
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= room.width())
        return metrics.height() <= room.height();
    const QRectF needed = metrics.boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
    return room.contains(needed);
}

inline QFont ofPixels(QFont font, int pixels, bool bold)
{
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Every cap, in the language the map is shown in, at its size, whole; every word of every command
// on every key, or its short form where the word does not fit, at no less than the smallest
// readable size. `everyWordShows` says whether every word must show as a word (short
// or not) rather than as the mark that sends the reader to the tooltip.
inline void checkKeyTexts(keymap::KeyMapView& view, bool everyWordShows)
{
    const double smallest = view.smallestTextPixels();
    for (int key = 0; key < view.keyCount(); ++key) {
        const QString cap = keymap::shownCap(keymap::mapKeys()[std::size_t(key)]);
        QVERIFY2(view.capPixelSize(key) >= smallest - 0.5,
                 qPrintable(cap + QStringLiteral(": ") + QString::number(view.capPixelSize(key))));
        QCOMPARE(view.capText(key), cap);
        QVERIFY2(drawnInside(cap, ofPixels(view.font(), view.capPixelSize(key), false),
                             view.capRect(key)),
                 qPrintable(cap));
    }

    for (const std::string_view command : keymap::commandsWithWords()) {
        const keymap::CommandCaption caption = keymap::commandCaption(command);
        keymap::KeyFace face;
        face.state = keymap::KeyState::Chosen;
        face.action = caption.word;
        face.shortAction = caption.shortWord;
        view.setFaces(std::vector<keymap::KeyFace>(std::size_t(view.keyCount()), face));
        for (int key = 0; key < view.keyCount(); ++key) {
            const QString where = QString::fromUtf8(keymap::mapKeys()[std::size_t(key)].cap)
                                  + QStringLiteral(": ") + caption.word + QStringLiteral(" as ")
                                  + view.actionText(key) + QStringLiteral(" at ")
                                  + QString::number(view.actionPixelSize(key));
            const QString shown = view.actionText(key);
            QVERIFY2(view.actionPixelSize(key) >= smallest - 0.5, qPrintable(where));
            const bool aWord = shown == caption.word
                               || (!caption.shortWord.isEmpty() && shown == caption.shortWord);
            QVERIFY2(aWord || (!everyWordShows && shown.size() == 1), qPrintable(where));
            QVERIFY2(drawnInside(shown, ofPixels(view.font(), view.actionPixelSize(key), true),
                                 view.actionRect(key)),
                     qPrintable(where));
        }
    }
}

} // namespace bindsmith::testing
