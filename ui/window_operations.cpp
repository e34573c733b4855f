#include "window_operations.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace bindsmith {
namespace {

constexpr char kCentrePending[] = "bindsmithCentrePending";

// A classic desktop's frame: 4 pixels of border on each side and a 19-pixel
// title bar.
constexpr int kBorder = 4;
constexpr int kTitleBar = 19;

void centre(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    const QSize outer = window.frameGeometry().size();
    window.move(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                area.top() + std::max(0, (area.height() - outer.height()) / 2));
}

// Watches a window's key presses, its own and those its controls leave to it.
class EscapeCloser final : public QObject {
public:
    explicit EscapeCloser(QWidget& window)
        : QObject(&window)
        , m_window(window)
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::KeyPress) {
            const auto* press = static_cast<QKeyEvent*>(event);
            if (press->key() == Qt::Key_Escape && press->modifiers() == Qt::NoModifier) {
                m_window.close();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& m_window;
};

} // namespace

QString applicationTitle() { return QStringLiteral("Bindsmith by Quonk!"); }

void centreOnFirstShow(QWidget& window) { window.setProperty(kCentrePending, true); }

void showWindow(QWidget& window)
{
    const bool centring = window.property(kCentrePending).toBool();
    if (centring) {
        window.setProperty(kCentrePending, false);
        centre(window);
    }
    window.show();
    // Windows gives a window its frame only once it is shown: centred by its
    // inside alone, a box stood half a title bar low.
    if (centring)
        centre(window);
    window.raise();
    window.activateWindow();
}

void closeOnEscape(QWidget& window) { new EscapeCloser(window); }

QSize clientSizeForOuter(QSize outer, int menuBarHeight)
{
    return {outer.width() - 2 * kBorder, outer.height() - 2 * kBorder - kTitleBar - menuBarHeight};
}

void openAs(QWidget& window, const WindowOpening& opening)
{
    window.setObjectName(QString::fromLatin1(opening.name));
    window.setWindowTitle(opening.title);
    window.setFont(fontFor(opening.font));
    window.resize(clientSizeForOuter(opening.outerSize));
    window.move(opening.place);
}

} // namespace bindsmith
