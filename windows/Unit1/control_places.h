#pragma once

#include <QString>

#include <string_view>

class QTabWidget;

namespace bindsmith {

class FormControls;

// Where a control of the main window stands for the player, read from the
// window itself, so that it says what the player sees: the label beside the
// control (or its own caption) and the tab of the page that holds it.
class ControlPlaces final {
public:
    ControlPlaces(const FormControls& controls, const QTabWidget& notebook);

    // The page's place among the tabs; -1 outside the notebook.
    int pageOf(std::string_view control) const;
    // The label's text without access-key marks, blanks and a closing colon.
    QString labelOf(std::string_view control) const;
    // "Forward (Control page)": how hints and the keyboard map name a control.
    QString shownPlaceOf(std::string_view control) const;

private:
    const FormControls& m_controls;
    const QTabWidget& m_notebook;
};

} // namespace bindsmith
