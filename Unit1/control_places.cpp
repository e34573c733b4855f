/*
 * Finds which notebook page a control is on and what the user sees it called, and joins the two
 * into one text for display.
 */
#include "control_places.h"

#include "form_controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QTabWidget>

namespace bindsmith {

ControlPlaces::ControlPlaces(const FormControls& controls, const QTabWidget& notebook)
    : m_controls(controls)
    , m_notebook(notebook)
{
    // The labels are gathered once; one that joins the notebook or gets its buddy later is not
    // used.
    for (const QLabel* label : notebook.findChildren<QLabel*>()) {
        if (label->buddy())
            m_labels.emplace(label->buddy(), label);
    }
}

int ControlPlaces::pageOf(std::string_view control) const
{
    const auto* widget = qobject_cast<const QWidget*>(m_controls.find(control));
    for (int page = 0; widget && page < m_notebook.count(); ++page) {
        if (m_notebook.widget(page)->isAncestorOf(widget))
            return page;
    }
    // Also the answer for a control that is no widget, such as a menu action, as the loop then
    // never starts.
    return -1;
}

QString ControlPlaces::labelOf(std::string_view control) const
{
    const auto* widget = qobject_cast<const QWidget*>(m_controls.find(control));
    QString text;
    if (const auto label = m_labels.find(widget); label != m_labels.end())
        text = label->second->text();
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        text = button->text();
    else
        text = QString::fromUtf8(control.data(), static_cast<qsizetype>(control.size()));
    // Trimming comes before the colon test, so "&Jump: " gives "Jump"; at most one colon is cut.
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
    // Both values go in through one arg call, so a "%2" inside a label is left as it stands.
    return QCoreApplication::translate("KeyHints", "%1 (%2 page)")
        .arg(labelOf(control), QString(m_notebook.tabText(page)).remove(u'&'));
}

} // namespace bindsmith
