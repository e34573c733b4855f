/*
 * Keeps the window's controls by name and gives the generator and the script reader their texts
 * and ticks. A name can be entered before its control exists: finding or setting it then has the
 * control made, while reading it does not. EditorLineSink gathers generated lines and puts them
 * into the editor together.
 */
#include "form_controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace bindsmith {

// Taking the name out of m_later keeps find from calling the maker for it again. A name entered
// twice refers to the newer control. A label needs its buddy before it is added, or labelOf will
// not know it.
void FormControls::add(const QString& name, QObject* control)
{
    std::string key = name.toStdString();
    m_later.erase(key);
    m_controls.insert_or_assign(std::move(key), control);
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->buddy())
        m_labels.insert_or_assign(label->buddy(), label);
}

void FormControls::addLater(const QString& name) { m_later.insert(name.toStdString()); }

QObject* FormControls::find(std::string_view name) const
{
    if (QObject* control = ifMade(name))
        return control;
    if (m_maker && m_later.contains(name))
        m_maker(name);
    // Looked up afresh, as the maker may have added the control meanwhile; if there is still none,
    // a debug build stops here and a release build returns null.
    const auto found = m_controls.find(name);
    Q_ASSERT_X(found != m_controls.end(), "FormControls", "no control of that name");
    return found == m_controls.end() ? nullptr : found->second;
}

QObject* FormControls::ifMade(std::string_view name) const
{
    const auto found = m_controls.find(name);
    if (found != m_controls.end())
        return found->second;
    Q_ASSERT_X(m_later.contains(name), "FormControls", "no control of that name");
    return nullptr;
}

const QLabel* FormControls::labelOf(const QWidget* control) const
{
    const auto found = m_labels.find(control);
    return found == m_labels.end() ? nullptr : found->second;
}

QString FormControls::textOf(std::string_view name) const
{
    // A control not made yet reads as empty and stays unmade; isTicked reports it as unticked in
    // the same way.
    QObject* control = ifMade(name);
    if (const auto* box = qobject_cast<QComboBox*>(control))
        return box->currentText();
    if (const auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return {};
}

void FormControls::setTextOf(std::string_view name, const QString& text) const
{
    // Unlike textOf, this has a control made if it is still to come, so the text has somewhere to
    // go.
    QObject* control = find(name);
    if (auto* box = qobject_cast<QComboBox*>(control))
        box->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
}

void FormControls::setTickedOf(std::string_view name, bool ticked) const
{
    if (auto* box = qobject_cast<QCheckBox*>(find(name)))
        box->setChecked(ticked);
}

std::string FormControls::text(std::string_view control) const
{
    return textOf(control).toStdString();
}

bool FormControls::isTicked(std::string_view checkBox) const
{
    const auto* box = qobject_cast<QCheckBox*>(ifMade(checkBox));
    return box && box->isChecked();
}

void FormControls::setText(std::string_view control, std::string_view text)
{
    setTextOf(control, QString::fromUtf8(text.data(), qsizetype(text.size())));
}

void FormControls::setTicked(std::string_view checkBox, bool ticked)
{
    setTickedOf(checkBox, ticked);
}

void EditorLineSink::clear() { m_text.clear(); }

void EditorLineSink::appendLine(std::string_view line)
{
    // Lines "a" and "b" give "a\nb\n", so the editor's text ends with an empty line.
    m_text += line;
    m_text += '\n';
}

void EditorLineSink::commitTo(QPlainTextEdit& editor) const
{
    editor.setPlainText(QString::fromStdString(m_text));
}

} // namespace bindsmith
