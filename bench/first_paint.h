#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Runs the event loop until `window` has been painted for the first time: a
// window is painted, all of it, and put on the screen while the event that
// showed it is handled, so the loop stops just after the window first shows
// and before anything the program leaves for later.
inline void waitForFirstPaint(QWidget& window)
{
    class PaintWatch final : public QObject {
    public:
        bool painted = false;

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            painted |= event->type() == QEvent::Paint;
            return QObject::eventFilter(watched, event);
        }
    } watch;
    window.installEventFilter(&watch);
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.removeEventFilter(&watch);
}
