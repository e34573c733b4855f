#pragma once

#include "control_io.h"

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <set>
#include <string>

class QLabel;
class QWidget;

namespace bindsmith {

// The main window's controls and menu items by name, and the one way the
// window finds them; the generator reads the text of a key box, edit or
// masked edit, and the tick of a check box, through it.
//
// A control may be made later than the window: the controls of a page the
// player has not seen yet are made the first time one of them is asked for.
// To whoever asks, every control is there. Reading never makes one: a control
// not made yet reads as it is made, empty and unticked.
class FormControls final : public ControlReader, public ControlWriter {
public:
    // Makes the control of that name, which was announced by addLater().
    using Maker = std::function<void(std::string_view name)>;

    void add(const QString& name, QObject* control);
    // A control that `maker` makes when it is first asked for.
    void addLater(const QString& name);
    void setMaker(Maker maker) { m_maker = std::move(maker); }

    // The control of that name, which the window's table guarantees to be
    // there and of that type; made now if it was not yet.
    template <typename Widget>
    Widget* widget(std::string_view name) const
    {
        auto* widget = qobject_cast<Widget*>(find(name));
        Q_ASSERT_X(widget, "FormControls", "no control of that name and type");
        return widget;
    }

    QObject* find(std::string_view name) const;
    // The control of that name, or null while it is not made yet.
    QObject* ifMade(std::string_view name) const;
    // The label that names the control for the keyboard and screen readers,
    // if it has one.
    const QLabel* labelOf(const QWidget* control) const;

    std::string text(std::string_view control) const override;
    bool isTicked(std::string_view checkBox) const override;

    void setText(std::string_view control, std::string_view text) override;
    void setTicked(std::string_view checkBox, bool ticked) override;

private:
    std::map<std::string, QObject*, std::less<>> m_controls;
    std::set<std::string, std::less<>> m_later;       // announced, not made yet
    std::map<const QWidget*, const QLabel*> m_labels; // by the control they name
    Maker m_maker;
};

} // namespace bindsmith
