// The hints on the pages and what the keyboard map is drawn from: after every
// change of a text the script is written from, the script is written again in
// memory and its binds played as the game plays them.
#include "form1.h"

#include "hint_marks.h"
#include "script_order.h"
#include "window_operations.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <set>

namespace bindsmith {

void TForm1::buildHints()
{
    m_hintMarks = new HintMarks(m_controls, *m_controls.widget<QTabWidget>("tab"), this);

    // Every control whose text goes into the script: a text that spells a
    // bind in a value line changes the keys as much as a key box does.
    std::set<std::string_view> connected;
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            using Form = ScriptLine::Form;
            const bool writesItsText
                = row.form == Form::Bind || row.form == Form::Value || row.form == Form::Framed;
            if (!writesItsText || !connected.insert(row.control).second)
                continue;
            QObject* control = m_controls.find(row.control);
            if (auto* box = qobject_cast<QComboBox*>(control))
                connect(box, &QComboBox::editTextChanged, this, &TForm1::updateHints);
            else if (auto* edit = qobject_cast<QLineEdit*>(control))
                connect(edit, &QLineEdit::textChanged, this, &TForm1::updateHints);
        }
    }

    updateHints();
}

void TForm1::updateHints()
{
    if (m_hintsHeld > 0) {
        m_hintsPending = true;
        return;
    }
    m_scriptKeys = readScriptKeys(m_controls);
    m_hintMarks->show(m_scriptKeys);
    Q_EMIT scriptKeysChanged();
}

void TForm1::changeManyControls(const std::function<void()>& change)
{
    ++m_hintsHeld;
    change();
    if (--m_hintsHeld == 0 && m_hintsPending) {
        m_hintsPending = false;
        updateHints();
    }
}

QString TForm1::shownPlaceOf(std::string_view control) const
{
    return m_hintMarks->places().shownPlaceOf(control);
}

void TForm1::showControl(std::string_view control)
{
    const int page = m_hintMarks->places().pageOf(control);
    if (page < 0)
        return;
    m_controls.widget<QTabWidget>("tab")->setCurrentIndex(page);
    showWindow(*this);
    m_controls.widget<QWidget>(control)->setFocus(Qt::OtherFocusReason);
}

void TForm1::KeyboardMap1Click()
{
    if (m_companions.keyboardMap)
        showWindow(m_companions.keyboardMap->window());
}

} // namespace bindsmith
