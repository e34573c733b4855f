#pragma once

#include "key_faces.h"

#include <QAccessible>
#include <QFont>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <string_view>
#include <vector>

namespace bindsmith::keymap {

// A text at the size it fits its room, on one line or on two.
struct FittedText {
    QFont font;
    QString text;
    bool wrapped = false;
};

// The keyboard and the mouse, painted to fill the widget whatever its size:
// each key in the colour of its state with its cap and a word for its command.
// Hovering a key shows its whole binding; a click on a key, or Enter or Space
// on the current key, asks what to put on it. Arrow keys and Tab move the
// current key. Under the legend a line tells the player so. Screen readers see each key as a button
// of its own.
class KeyMapView final : public QWidget {
    Q_OBJECT

public:
    explicit KeyMapView(QWidget* parent);

    void setFaces(std::vector<KeyFace> faces);

    // What painting draws, for whoever needs to ask: the keys in the order of
    // mapKeys(), each with its face and its rectangle in this widget.
    int keyCount() const;
    int indexOf(std::string_view gameName) const; // -1 for a key the map lacks
    const KeyFace& faceAt(int index) const;
    QRectF keyRect(int index) const;
    // The rectangle the key's word for its command is drawn into.
    QRectF actionRect(int index) const;
    // The pixel size its word is drawn at, after shrinking to fit, and what
    // is drawn: the word, its short form, or a mark that the tooltip tells
    // the word; empty for a key without a command.
    int actionPixelSize(int index) const;
    QString actionText(int index) const;
    // The same of the cap, and the room it is drawn in.
    int capPixelSize(int index) const;
    QString capText(int index) const;
    QRectF capRect(int index) const;
    // No text is drawn smaller than this: the smallest size that reads well,
    // or the texts' own size when the whole map is drawn smaller than that.
    double smallestTextPixels() const;

    // The line under the legend, and where it is drawn.
    static QString clickHint();
    QRectF clickHintRect() const;

    int currentKey() const { return m_current; }
    void setCurrentKey(int index);
    // As a click on the key: asks what to put on it, if the game can bind it.
    void activate(int index);

Q_SIGNALS:
    void keyActivated(int index);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    double unit() const; // the width of one key, in pixels
    QPointF origin() const;
    QRectF toWidget(const QRectF& place) const;
    static double capDrop(int index); // in key widths
    void updateKey(int index);        // paints the key again, and only it
    int keyAt(const QPointF& point) const;
    int neighbour(int from, int dx, int dy) const;
    QFont fontOfSize(double pixels, bool bold = false) const;
    // Tells an active screen reader about the current key.
    void tellScreenReaders(QAccessible::Event what);

    // The cap's and the word's fitting, kept until the size, the face or the
    // word changes: measuring every key's text again on each change of one
    // key would cost the typing more than the rest of the update.
    const FittedText& capFit(int index) const;
    const FittedText& actionFit(int index) const;
    void forgetFits();

    void paintMouseBody(QPainter& painter) const;
    void paintKey(QPainter& painter, int index) const;
    void paintLegend(QPainter& painter) const;
    void paintClickHint(QPainter& painter) const;

    std::vector<KeyFace> m_faces;
    mutable std::vector<std::optional<FittedText>> m_capFits;
    mutable std::vector<std::optional<FittedText>> m_actionFits;
    int m_current = 0;
    int m_pressed = -1;
};

} // namespace bindsmith::keymap
