/*
 * Draws a keyboard and a mouse in one widget and turns clicks, key presses and tooltip requests
 * into actions on its keys, one of which is current. Places come from mapKeys() in key widths;
 * unit() and origin() scale them, and painting, hit tests and accessibility share the resulting
 * keyRect(). setFaces() brings in what the keys show. Texts are fitted to their keys on first use
 * and kept in m_capFits and m_actionFits, which must be emptied when the size, the font or the
 * words change. Faces and fits are indexed in the order of mapKeys().
 */
#include "key_map_view.h"

#include "key_map_accessible.h"
#include "keyboard_layout.h"
#include "map_colours.h"
#include "plain_tool_tip.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace bindsmith::keymap {
namespace {

// The drawing's room around the keys and the legend's row under them, in key
// widths.
constexpr double kMargin = 0.3;
constexpr double kLegendGap = 0.45;
constexpr double kLegendHeight = 0.5;
// The line under the legend that says what a click does.
constexpr double kClickHintHeight = 0.45;
constexpr double kKeyGap = 0.05;       // between neighbouring keys
constexpr double kCapPixels = 0.24;    // the cap's text
constexpr double kActionPixels = 0.25; // the word for the command
constexpr double kLegendPixels = 0.3;
// The smallest text the map draws: a word that would need less is replaced by
// its short form, then by a mark that sends the reader to the tooltip. Only a
// map drawn smaller than this altogether draws its texts smaller.
constexpr double kReadablePixels = 7;
constexpr double kMouseCorner = 1.2; // the radius of the mouse's outline
// Stands on a key whose word does not fit even in short; the tooltip has it.
const QString kMoreInTooltip = QStringLiteral("\u2026");

// In key widths. Gap, legend and hint line add 0.45 + 0.5 + 0.45 = 1.4 to the height and the two
// margins 0.6, so the drawing is 2.0 higher and 0.6 wider than the keys.
QSizeF drawingSize()
{
    const QSizeF keys = keysSize();
    return {keys.width() + 2 * kMargin,
            keys.height() + kLegendGap + kLegendHeight + kClickHintHeight + 2 * kMargin};
}

QString capOf(int index) { return shownCap(mapKeys()[static_cast<std::size_t>(index)]); }

// How far a word shrinks on one line before it may take two.
constexpr double kShrinkBeforeWrapping = 0.75;

QFont ofSize(QFont font, double pixels)
{
    // QFont does not take a pixel size of 0 or less, hence the floor of 1 for a tiny map.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

std::optional<FittedText> onOneLine(const QString& text, const QFont& font, double from, double to,
                                    const QSizeF& room)
{
    // The first size that fits is the largest. Sizes are rounded to whole pixels in ofSize(), so
    // some half steps measure the same font twice: 12 and 11.5 both give 12. If `from` is below
    // `to`, nothing is tried and the result is none.
    for (double size = from; size >= to; size -= 0.5) {
        const QFont face = ofSize(font, size);
        const QFontMetricsF metrics(face);
        if (metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height())
            return FittedText{face, text};
    }
    return std::nullopt;
}

std::optional<FittedText> onTwoLines(const QString& text, const QFont& font, double from, double to,
                                     const QSizeF& room)
{
    // Without a space there is no place to wrap, and one line is onOneLine()'s business.
    if (!text.contains(u' '))
        return std::nullopt;
    for (double size = from; size >= to; size -= 0.5) {
        const QFont face = ofSize(font, size);
        const QFontMetricsF metrics(face);
        // Measured with the same flags paintKey() draws a wrapped word with, so that the lines
        // break in the same places.
        const QRectF needed = metrics.boundingRect(QRectF(QPointF(), room),
                                                   Qt::AlignCenter | Qt::TextWordWrap, text);
        // The limit of 2.5 line heights lets two lines pass and turns down three: at a line height
        // of 10 they need about 20 and 30 against 25. The width is tested because a single long
        // word is not broken by word wrap and can stick out of the room.
        if (needed.width() <= room.width() && needed.height() <= room.height()
            && needed.height() <= 2.5 * metrics.height())
            return FittedText{face, text, true};
    }
    return std::nullopt;
}

// A text at the largest size from `pixels` down to `smallest` that fits its
// room: on one line while that costs it at most a quarter of its size, else
// on two lines if the room is tall enough, else on one line down to
// `smallest`; none when even that does not fit.
std::optional<FittedText> fitted(const QString& text, const QFont& font, double pixels,
                                 double smallest, const QSizeF& room, bool mayWrap = false)
{
    // With `pixels` 20 and `smallest` 7 the first pass goes from 20 to 15 and the last from 15 to
    // 7. With `pixels` 8 the bound is 7 and not 6, so no pass goes below `smallest`.
    const double shrunk = std::max(smallest, pixels * kShrinkBeforeWrapping);
    if (auto line = onOneLine(text, font, pixels, shrunk, room))
        return line;
    if (mayWrap) {
        if (auto lines = onTwoLines(text, font, pixels, smallest, room))
            return lines;
    }
    return onOneLine(text, font, shrunk, smallest, room);
}

// As fitted(), but a text that does not fit is cut short at `smallest`.
FittedText fittedOrCut(const QString& text, const QFont& font, double pixels, double smallest,
                       const QSizeF& room)
{
    if (auto fit = fitted(text, font, pixels, smallest, room))
        return *fit;
    // The cut goes by the room's width and ends the text in an ellipsis.
    const QFont face = ofSize(font, smallest);
    return {face, QFontMetricsF(face).elidedText(text, Qt::ElideRight, room.width())};
}

} // namespace

// The three lists get one entry for each key here and keep that length, so the accessors can index
// them without a check.
KeyMapView::KeyMapView(QWidget* parent)
    : QWidget(parent)
    , m_faces(mapKeys().size())
    , m_capFits(mapKeys().size())
    , m_actionFits(mapKeys().size())
{
    // Has to come before Qt is first asked for this map's accessible interface; Qt keeps the one
    // it makes, which without the factory would be a plain widget's, with no keys.
    installKeyMapAccessibility();
    setObjectName(QStringLiteral("keyMapView"));
    setFocusPolicy(Qt::StrongFocus);
    // Promises Qt that paintEvent() covers all it is asked to paint, so the background is not
    // cleared first. The fillRect() there keeps that promise and cannot be dropped.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Keyboard map"));
    setAccessibleDescription(
        tr("Every key and mouse button with what the script makes it do. Arrow keys and Tab "
           "move between keys; Enter or Space opens a menu to choose what the key does."));
}

void KeyMapView::setFaces(std::vector<KeyFace> faces)
{
    // A list that is too short is filled up with unbound faces and one too long is cut, since
    // faceAt() relies on one face for each key.
    faces.resize(mapKeys().size());
    // Only the keys that changed are measured and painted again.
    for (std::size_t at = 0; at < faces.size(); ++at) {
        const KeyFace& was = m_faces[at];
        const KeyFace& is = faces[at];
        if (was.action != is.action || was.shortAction != is.shortAction)
            m_actionFits[at].reset();
        // This only schedules a repaint, which runs after the new faces are in place below.
        if (was.state != is.state || was.action != is.action)
            updateKey(static_cast<int>(at));
    }
    const auto current = static_cast<std::size_t>(m_current);
    // Compared now, because the old details are gone once the new faces are moved in.
    const bool currentChanged = faces[current].details != m_faces[current].details;
    m_faces = std::move(faces);
    // Sent after the move, as a screen reader may ask for the key's text at once.
    if (currentChanged)
        tellScreenReaders(QAccessible::NameChanged);
}

void KeyMapView::tellScreenReaders(QAccessible::Event what)
{
    // A map without focus stays quiet, so a change to its faces does not interrupt what is being
    // read elsewhere.
    if (!QAccessible::isActive() || !hasFocus())
        return;
    QAccessibleEvent event(this, what);
    // The event names the view and a child index; Qt finds the key's own interface through
    // KeyMapAccessible::child().
    event.setChild(m_current);
    QAccessible::updateAccessibility(&event);
}

void KeyMapView::updateKey(int index)
{
    // The border straddles the edge of the key and is smoothed, so two more pixels on each side
    // are repainted to leave no traces of the old one.
    update(keyRect(index).toAlignedRect().adjusted(-2, -2, 2, 2));
}

int KeyMapView::keyCount() const { return static_cast<int>(mapKeys().size()); }

// Compares names exactly, letter case included, and returns -1 when no key has the name. An empty
// name is turned down, or it would match the first key without a name or an alias.
int KeyMapView::indexOf(std::string_view gameName) const
{
    const auto keys = mapKeys();
    const auto found = std::ranges::find_if(keys, [gameName](const MapKey& key) {
        return !gameName.empty() && (key.name == gameName || key.alias == gameName);
    });
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

// The index must be in range. The reference is good until the next setFaces().
const KeyFace& KeyMapView::faceAt(int index) const
{
    return m_faces[static_cast<std::size_t>(index)];
}

// Pixels for one key width. The smaller ratio is taken so that the drawing fits both ways without
// distortion: a drawing of 20 by 8 in a widget of 1000 by 480 gives min(50, 60) = 50.
double KeyMapView::unit() const
{
    const QSizeF drawing = drawingSize();
    return std::min(width() / drawing.width(), height() / drawing.height());
}

// Where the keys' own 0,0 falls in the widget. Spare room is split evenly: in the example of
// unit(), 8 * 50 = 400 of 480 pixels are used, so 40 are left above, and the margin of 0.3 * 50 =
// 15 puts the keys at 55.
QPointF KeyMapView::origin() const
{
    const QSizeF drawing = drawingSize() * unit();
    return {(width() - drawing.width()) / 2 + kMargin * unit(),
            (height() - drawing.height()) / 2 + kMargin * unit()};
}

QRectF KeyMapView::toWidget(const QRectF& place) const
{
    const double u = unit();
    return {origin() + place.topLeft() * u, place.size() * u};
}

QRectF KeyMapView::keyRect(int index) const
{
    // The gap comes off every side, so neighbours stand two gaps apart, 0.1 of a key width, and a
    // point between them belongs to neither.
    const double gap = kKeyGap * unit();
    return toWidget(mapKeys()[static_cast<std::size_t>(index)].place)
        .adjusted(gap, gap, -gap, -gap);
}

QRectF KeyMapView::capRect(int index) const
{
    const QRectF key = keyRect(index);
    const double pad = 0.07 * unit();
    // The sides and the bottom are padded by 0.07 of a key width, the top by half of that, plus
    // the drop under a corner of the mouse.
    return key.adjusted(pad, (capDrop(index) + 0.5 * 0.07) * unit(), -pad, -pad);
}

// A mouse button under a rounded corner of the outline has its cap lowered
// clear of the curve.
double KeyMapView::capDrop(int index)
{
    const MapKey& key = mapKeys()[static_cast<std::size_t>(index)];
    const QRectF body = mouseBody();
    // Only the two upper corners matter. With an outline from 0 to 4, a top button from 0 to 1.4
    // starts within 1.2 of the left edge and is lowered; one from 1.5 to 2.5 is clear of both 1.2
    // and 2.8 and is not.
    const bool underCorner = key.onMouse && key.place.top() < body.top() + kMouseCorner
                             && (key.place.left() < body.left() + kMouseCorner
                                 || key.place.right() > body.right() - kMouseCorner);
    return underCorner ? 0.2 : 0.0;
}

QRectF KeyMapView::actionRect(int index) const
{
    const QRectF key = keyRect(index);
    const double pad = 0.07 * unit();
    // Below the cap's line.
    const double top = key.top() + pad + (capDrop(index) + kCapPixels * 1.3) * unit();
    return QRectF(key.left() + pad, top, key.width() - 2 * pad, key.bottom() - pad - top);
}

int KeyMapView::actionPixelSize(int index) const { return actionFit(index).font.pixelSize(); }

// The text as it is drawn: the word, its short form or the mark. event() compares it with the mark
// to see whether the word is missing from the key.
QString KeyMapView::actionText(int index) const
{
    return faceAt(index).action.isEmpty() ? QString() : actionFit(index).text;
}

int KeyMapView::capPixelSize(int index) const { return capFit(index).font.pixelSize(); }

QString KeyMapView::capText(int index) const { return capFit(index).text; }

double KeyMapView::smallestTextPixels() const
{
    // On a large map this is 7. At a unit of 20 it is 0.24 * 20 = 4.8, so the floor does not rise
    // above the size a fit starts from; if it did, the loops in onOneLine() would try nothing.
    return std::min(kReadablePixels, std::min(kCapPixels, kActionPixels) * unit());
}

const FittedText& KeyMapView::capFit(int index) const
{
    std::optional<FittedText>& fit = m_capFits[static_cast<std::size_t>(index)];
    if (!fit) {
        // The size 0 is a placeholder: the font is wanted for its family and style, and fitting
        // sets the size.
        fit = fittedOrCut(capOf(index), fontOfSize(0), kCapPixels * unit(), smallestTextPixels(),
                          capRect(index).size());
    }
    return *fit;
}

// The word, else its short form, else a mark for the tooltip.
const FittedText& KeyMapView::actionFit(int index) const
{
    std::optional<FittedText>& fit = m_actionFits[static_cast<std::size_t>(index)];
    if (fit)
        return *fit;
    const KeyFace& face = faceAt(index);
    const QFont font = fontOfSize(0, true);
    const double pixels = kActionPixels * unit();
    const double smallest = smallestTextPixels();
    const QSizeF room = actionRect(index).size();
    // The full word may take two lines; the short form below has to fit on one.
    fit = fitted(face.action, font, pixels, smallest, room, true);
    if (!fit && !face.shortAction.isEmpty())
        fit = fitted(face.shortAction, font, pixels, smallest, room);
    // Taken without measuring, so that `fit` holds a value in any case and can be dereferenced
    // below.
    if (!fit)
        fit = FittedText{ofSize(font, smallest), kMoreInTooltip};
    return *fit;
}

// Both kinds of fit depend on unit() and on the font, so a change of either makes them all stale.
// New words alone are dealt with in setFaces(), which drops only the fits of the keys concerned.
void KeyMapView::forgetFits()
{
    for (auto& fit : m_capFits)
        fit.reset();
    for (auto& fit : m_actionFits)
        fit.reset();
}

void KeyMapView::resizeEvent(QResizeEvent* event)
{
    forgetFits();
    QWidget::resizeEvent(event);
}

void KeyMapView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        forgetFits();
    QWidget::changeEvent(event);
}

QFont KeyMapView::fontOfSize(double pixels, bool bold) const
{
    QFont face = font();
    face.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    face.setBold(bold);
    return face;
}

// Takes the first key in mapKeys() order that holds the point; -1 stands for the gaps, the margin
// and the rows below the keys.
int KeyMapView::keyAt(const QPointF& point) const
{
    for (int index = 0; index < keyCount(); ++index) {
        if (keyRect(index).contains(point))
            return index;
    }
    return -1;
}

// The nearest key in a direction: distance along it, with sideways distance
// counting double, so that Down from a key lands on the one below it.
int KeyMapView::neighbour(int from, int dx, int dy) const
{
    const QPointF start = mapKeys()[static_cast<std::size_t>(from)].place.center();
    int best = from;
    double bestScore = std::numeric_limits<double>::max();
    for (int index = 0; index < keyCount(); ++index) {
        const QPointF offset = mapKeys()[static_cast<std::size_t>(index)].place.center() - start;
        const double along = offset.x() * dx + offset.y() * dy;
        // Keys behind the start or level with it are left out, and 0.01 absorbs rounding in the
        // centres. If none remains, `best` is still `from`, so an arrow at the edge stays where it
        // is.
        if (index == from || along <= 0.01)
            continue;
        // Going down, dx is 0 and dy is 1: a key 1 below and 0.25 aside scores 1 + 2 * 0.25 = 1.5,
        // one 0.75 aside scores 2.5, and the first wins. On a tie the lower index stays.
        const double across = std::abs(offset.x() * dy) + std::abs(offset.y() * dx);
        const double score = along + 2 * across;
        if (score < bestScore) {
            bestScore = score;
            best = index;
        }
    }
    return best;
}

void KeyMapView::setCurrentKey(int index)
{
    // Setting the same key again is ignored too, so screen readers do not hear it twice.
    if (index < 0 || index >= keyCount() || index == m_current)
        return;
    // The focus ring leaves one key and appears on another, so both are repainted. The event comes
    // last because tellScreenReaders() reads m_current.
    updateKey(m_current);
    m_current = index;
    updateKey(m_current);
    tellScreenReaders(QAccessible::Focus);
}

void KeyMapView::activate(int index)
{
    if (index < 0 || index >= keyCount())
        return;
    setCurrentKey(index);
    // A key the game has no name for becomes current, so its details can be read, but no signal is
    // sent, as there is nothing to bind.
    if (!mapKeys()[static_cast<std::size_t>(index)].name.empty())
        Q_EMIT keyActivated(index);
}

bool KeyMapView::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const int index = keyAt(help->pos());
    // Off the keys, a tip still standing from the last key is taken down.
    if (index < 0) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // A key too small for its word has the word at the tooltip's head. The
    // details quote commands from the script, shown as they are.
    const KeyFace& face = faceAt(index);
    const QString tip
        = actionText(index) == kMoreInTooltip ? face.action + u'\n' + face.details : face.details;
    // Given the key's rectangle, Qt hides the tip as soon as the pointer leaves the key, so a
    // neighbour does not keep the wrong text.
    QToolTip::showText(help->globalPos(), plainToolTip(tip), this, keyRect(index).toAlignedRect());
    return true;
}

void KeyMapView::mousePressEvent(QMouseEvent* event)
{
    // Another button clears the press, so a right click in the middle of a left one cancels it.
    // The key becomes current on the press already.
    m_pressed = event->button() == Qt::LeftButton ? keyAt(event->position()) : -1;
    if (m_pressed >= 0)
        setCurrentKey(m_pressed);
    QWidget::mousePressEvent(event);
}

void KeyMapView::mouseReleaseEvent(QMouseEvent* event)
{
    // The press is used up by any release. It activates only if the left button comes up over the
    // key it went down on, so dragging off a key cancels the click.
    const int pressed = std::exchange(m_pressed, -1);
    if (event->button() == Qt::LeftButton && pressed >= 0 && keyAt(event->position()) == pressed)
        activate(pressed);
    QWidget::mouseReleaseEvent(event);
}

void KeyMapView::keyPressEvent(QKeyEvent* event)
{
    // The keys handled here return without the base class, so the event stays accepted and does
    // not travel on to the window.
    switch (event->key()) {
    case Qt::Key_Left:
        setCurrentKey(neighbour(m_current, -1, 0));
        return;
    case Qt::Key_Right:
        setCurrentKey(neighbour(m_current, 1, 0));
        return;
    case Qt::Key_Up:
        setCurrentKey(neighbour(m_current, 0, -1));
        return;
    case Qt::Key_Down:
        setCurrentKey(neighbour(m_current, 0, 1));
        return;
    case Qt::Key_Home:
        setCurrentKey(0);
        return;
    case Qt::Key_End:
        setCurrentKey(keyCount() - 1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate(m_current);
        return;
    default:
        QWidget::keyPressEvent(event); // Esc and the rest go to the window
    }
}

// Tab walks the keys in reading order, round and round: they are all the
// window holds.
bool KeyMapView::focusNextPrevChild(bool next)
{
    // Going back adds keyCount() - 1 instead of taking 1 away, so the remainder is not taken of a
    // negative number. With 100 keys, back from 0 gives 99 % 100 = 99, and forward from 99 gives
    // 100 % 100 = 0.
    setCurrentKey((m_current + (next ? 1 : keyCount() - 1)) % keyCount());
    // Tells Qt that the Tab is used up, so that focus does not leave the map.
    return true;
}

void KeyMapView::focusInEvent(QFocusEvent* event)
{
    updateKey(m_current); // its focus ring
    QWidget::focusInEvent(event);
    // Needed because moves of the current key are not announced while the map lacks focus; the
    // reader learns here which key it is on.
    tellScreenReaders(QAccessible::Focus);
}

void KeyMapView::focusOutEvent(QFocusEvent* event)
{
    // By the time this repaint runs hasFocus() is false, and paintKey() leaves the ring out.
    updateKey(m_current);
    QWidget::focusOutEvent(event);
}

void KeyMapView::paintEvent(QPaintEvent* event)
{
    // Mostly a few keys at a time: only what lies in the dirty part is drawn.
    const QRectF dirty = event->rect();
    QPainter painter(this);
    // Wipes the same rectangle that the tests below go by, so whatever is wiped here is drawn
    // again.
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    painter.setRenderHint(QPainter::Antialiasing);
    // Has to come before the keys, as the mouse's buttons are painted on top of its body.
    if (dirty.intersects(toWidget(mouseBody())))
        paintMouseBody(painter);
    for (int index = 0; index < keyCount(); ++index) {
        if (dirty.intersects(keyRect(index)))
            paintKey(painter, index);
    }
    const QSizeF keys = keysSize();
    if (dirty.intersects(
            toWidget(QRectF(0, keys.height(), keys.width(), kLegendGap + kLegendHeight))))
        paintLegend(painter);
    if (dirty.intersects(clickHintRect()))
        paintClickHint(painter);
}

void KeyMapView::paintMouseBody(QPainter& painter) const
{
    const double radius = kMouseCorner * unit();
    painter.setPen(QPen(palette().color(QPalette::Dark), 1));
    painter.setBrush(palette().color(QPalette::Button));
    painter.drawRoundedRect(toWidget(mouseBody()), radius, radius);
}

void KeyMapView::paintKey(QPainter& painter, int index) const
{
    const MapKey& key = mapKeys()[static_cast<std::size_t>(index)];
    const KeyFace& face = faceAt(index);
    const QRectF place = keyRect(index);
    const double u = unit();
    const double radius = 0.12 * u;

    // Pairs with restore() at the end, without which the clip set for a mouse button would also
    // cut the keys drawn after it.
    painter.save();
    if (key.onMouse) {
        // The mouse's buttons follow its rounded outline.
        QPainterPath body;
        body.addRoundedRect(toWidget(mouseBody()), kMouseCorner * u, kMouseCorner * u);
        painter.setClipPath(body);
    }
    QPen border(palette().color(QPalette::Dark), 1);
    if (face.state == KeyState::Unnamed)
        border.setStyle(Qt::DotLine);
    painter.setPen(border);
    painter.setBrush(fillOf(face.state, palette()));
    painter.drawRoundedRect(place, radius, radius);

    // The ink is a fixed black, not the palette's text colour, so the fills that fillOf() gives
    // must stay light enough to read it on.
    const QColor ink
        = face.state == KeyState::Unnamed ? palette().color(QPalette::Dark) : QColor(Qt::black);
    painter.setPen(ink);
    const FittedText& cap = capFit(index);
    painter.setFont(cap.font);
    painter.drawText(capRect(index),
                     int((key.onMouse ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop),
                     cap.text);

    if (!face.action.isEmpty()) {
        const FittedText& action = actionFit(index);
        painter.setFont(action.font);
        // Wrapping is switched on only for a word that was measured on two lines; a one-line fit
        // might otherwise break over a rounding difference.
        painter.drawText(actionRect(index),
                         Qt::AlignCenter | (action.wrapped ? Qt::TextWordWrap : 0), action.text);
    }

    if (index == m_current && hasFocus()) {
        QPen ring(palette().color(QPalette::Highlight), std::max(2.0, 0.06 * u));
        painter.setPen(ring);
        painter.setBrush(Qt::NoBrush);
        // Drawn inside the key, so it stays within the area that updateKey() marks and vanishes
        // fully when the current key changes.
        painter.drawRoundedRect(place.adjusted(2, 2, -2, -2), radius, radius);
    }
    painter.restore();
}

void KeyMapView::paintLegend(QPainter& painter) const
{
    const double u = unit();
    const QSizeF keys = keysSize();
    const QRectF row = toWidget(QRectF(0, keys.height() + kLegendGap, keys.width(), kLegendHeight));
    const double swatch = 0.38 * u;
    const double spacing = 0.15 * u;

    // One font for every entry, as large as lets the whole row fit.
    QString all;
    // The texts are joined so that a single fit measures their whole width.
    for (const LegendEntry& entry : legend())
        all += QCoreApplication::translate("KeyboardMap", entry.text);
    const int entries = static_cast<int>(legend().size());
    // Each entry also takes its swatch, the spacing and the distance to the next, 0.38 + 0.15 +
    // 0.6 = 1.13 key widths; five entries would take 5.65 away from the text.
    const double textRoom = row.width() - entries * (swatch + spacing + 0.6 * u);
    // On a very narrow map the room left would be negative, so at least one pixel is passed on.
    const QSizeF textSize(std::max(1.0, textRoom), row.height());
    const QFont face
        = fittedOrCut(all, fontOfSize(0), kLegendPixels * u, smallestTextPixels(), textSize).font;
    const QFontMetricsF metrics(face);
    painter.setFont(face);

    double x = row.left();
    for (const LegendEntry& entry : legend()) {
        const QRectF box(x, row.center().y() - swatch / 2, swatch, swatch);
        painter.setPen(QPen(palette().color(QPalette::Dark), 1,
                            entry.state == KeyState::Unnamed ? Qt::DotLine : Qt::SolidLine));
        painter.setBrush(fillOf(entry.state, palette()));
        painter.drawRoundedRect(box, 0.08 * u, 0.08 * u);
        const QString text = QCoreApplication::translate("KeyboardMap", entry.text);
        painter.setPen(palette().color(QPalette::WindowText));
        // One pixel to spare, so that rounding of the measured width does not cut the last letter.
        const QRectF label(box.right() + spacing, row.top(), metrics.horizontalAdvance(text) + 1,
                           row.height());
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text);
        x = label.right() + 0.6 * u;
    }
}

QString KeyMapView::clickHint()
{
    return QCoreApplication::translate("KeyboardMap", "Click a key to choose what it does.");
}

// Shared by the dirty test in paintEvent() and by the painting itself, so that the two agree on
// where the line is.
QRectF KeyMapView::clickHintRect() const
{
    const QSizeF keys = keysSize();
    return toWidget(
        QRectF(0, keys.height() + kLegendGap + kLegendHeight, keys.width(), kClickHintHeight));
}

void KeyMapView::paintClickHint(QPainter& painter) const
{
    const QRectF row = clickHintRect();
    // Unlike the legend, this line is drawn as fitted, so on a narrow map it ends in an ellipsis.
    const FittedText fit = fittedOrCut(clickHint(), fontOfSize(0), kLegendPixels * unit(),
                                       smallestTextPixels(), row.size());
    painter.setFont(fit.font);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(row, Qt::AlignLeft | Qt::AlignVCenter, fit.text);
}

} // namespace bindsmith::keymap
