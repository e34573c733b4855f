#pragma once

#include <QWidget>

#include <functional>
#include <memory>

namespace bindsmith {

// A window of the program that is made, hidden, the first time it is needed:
// the player waits at start-up for none of the windows they may never open.
class WindowOnDemand {
public:
    virtual ~WindowOnDemand() = default;

    // The window, made now if it is not yet.
    virtual QWidget& window() = 0;
    // The window if it has been made, else null.
    virtual QWidget* ifMade() const = 0;
};

template <typename Window>
class MadeOnDemand final : public WindowOnDemand {
public:
    // `make` builds the window and wires it up; it runs once, at the first
    // get().
    explicit MadeOnDemand(std::function<std::unique_ptr<Window>()> make)
        : m_make(std::move(make))
    {
    }

    Window& get()
    {
        if (!m_window)
            m_window = m_make();
        return *m_window;
    }

    QWidget& window() override { return get(); }
    QWidget* ifMade() const override { return m_window.get(); }

private:
    std::function<std::unique_ptr<Window>()> m_make;
    std::unique_ptr<Window> m_window;
};

} // namespace bindsmith
