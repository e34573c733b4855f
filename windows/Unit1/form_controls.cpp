/*
 * Keeps the window's controls in a map by name and hands them out to readers and writers. Writers
 * go through find(), which may call the maker and so have a whole page built first; readers go
 * through ifMade(), which never does. A name leaves the announced set when add() enters its
 * control, so the maker has to reach add() before it returns.
 */
#include "form_controls.h"

#include "key_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace bindsmith {

void FormControls::add(const QString& name, QObject* control)
{
    std::string key = name.toStdString();
    // Must come before the next line, which moves `key` away.
    m_later.erase(key);
    m_controls.insert_or_assign(std::move(key), control);
    // A label is recorded only if its buddy is already set, so setBuddy() has to come before
    // add().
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
    // Looked up afresh: the maker returns nothing and delivers the control through add().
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

std::string FormControls::text(std::string_view control) const
{
    QObject* made = ifMade(control);
    // A KeyBox is also a QComboBox, so it is tested first; otherwise its shown text would be read
    // instead of value().
    if (const auto* key = qobject_cast<KeyBox*>(made))
        return key->value().toStdString();
    if (const auto* box = qobject_cast<QComboBox*>(made))
        return box->currentText().toStdString();
    if (const auto* edit = qobject_cast<QLineEdit*>(made))
        return edit->text().toStdString();
    return {};
}

bool FormControls::isTicked(std::string_view checkBox) const
{
    const auto* box = qobject_cast<QCheckBox*>(ifMade(checkBox));
    return box && box->isChecked();
}

void FormControls::setText(std::string_view control, std::string_view text)
{
    const QString value = QString::fromUtf8(text);
    QObject* made = find(control);
    if (auto* key = qobject_cast<KeyBox*>(made))
        key->setValue(value);
    else if (auto* box = qobject_cast<QComboBox*>(made))
        box->setEditText(value);
    else if (auto* edit = qobject_cast<QLineEdit*>(made))
        edit->setText(value);
}

void FormControls::setTicked(std::string_view checkBox, bool ticked)
{
    if (auto* box = qobject_cast<QCheckBox*>(find(checkBox)))
        box->setChecked(ticked);
}

} // namespace bindsmith
