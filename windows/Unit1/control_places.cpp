/*
 * Turns a control's internal name into the words the player sees. Texts are read from the widgets
 * at each call, so they follow the current captions.
 */
#include "control_places.h"

#include "form1_layout.h"
#include "form_controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>

namespace bindsmith {

// Both are kept by reference and must outlive this object.
ControlPlaces::ControlPlaces(const FormControls& controls, const QTabWidget& notebook)
    : m_controls(controls)
    , m_notebook(notebook)
{
}

// The window's pages are made from the table, in its order: its pages are the
// notebook's, whether made yet or not.
int ControlPlaces::pageOf(std::string_view control) const { return form1::pageOf(control); }

QString ControlPlaces::labelOf(std::string_view control) const
{
    const auto* widget = qobject_cast<const QWidget*>(m_controls.find(control));
    QString text;
    if (const QLabel* label = m_controls.labelOf(widget))
        text = label->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else
        text = QString::fromUtf8(control);
    // Blanks go first, so that a colon before them is found: "&Forward: " becomes "Forward".
    text = text.remove(u'&').trimmed();
    if (text.endsWith(u':'))
        text.chop(1);
    return text;
}

QString ControlPlaces::shownPlaceOf(std::string_view control) const
{
    const int page = pageOf(control);
    if (page < 0)
        return labelOf(control);
    // Both texts go in with one arg call, so a "%2" inside a label is not taken for the page's
    // place.
    return QCoreApplication::translate("KeyHints", "%1 (%2 page)")
        .arg(labelOf(control), QString(m_notebook.tabText(page)).remove(u'&'));
}

} // namespace bindsmith
