// Choosing a box's key without typing its name: the "Press a key" window on
// every key box, and the key boxes as the keyboard map offers them.
#include "form1.h"

#include "form1_layout.h"
#include "key_capture_offer.h"
#include "script_keys.h"
#include "script_order.h"

#include <QComboBox>
#include <QLineEdit>

#include <map>
#include <string>

namespace bindsmith {
namespace {

// The field a key control's text is in: a key box's, or the control itself.
QLineEdit* fieldOf(QObject* control)
{
    if (auto* box = qobject_cast<QComboBox*>(control))
        return box->lineEdit();
    return qobject_cast<QLineEdit*>(control);
}

} // namespace

void TForm1::offerKeyCapture(std::string_view name, QWidget& control)
{
    if (!isKeyControl(name))
        return;
    QLineEdit* field = fieldOf(&control);
    if (!field)
        return;
    // The caption is asked for when the window opens, in the language the
    // program speaks then.
    new KeyCaptureOffer(control, *field,
                        [box = std::string(name)] { return form1::plainCaptionOf(box); });
}

QStringList TForm1::emptyKeyBoxNames() const
{
    QStringList names;
    for (const ScriptSection* section : scriptSections()) {
        for (const ScriptLine& row : *section) {
            if (row.form == ScriptLine::Form::Bind && m_controls.text(row.control).empty())
                names.append(form1::shownNameOf(row.control));
        }
    }
    return names;
}

std::vector<KeyActionGroup> TForm1::keyActions()
{
    // Captions and keys come from the table and the controls' values: no page
    // is made for the menu.
    const auto items = form1::mainWindowItems();
    std::map<std::string_view, const form1::FormItem*> byName;
    for (const form1::FormItem& item : items)
        byName.emplace(item.name, &item);

    std::vector<KeyActionGroup> groups;
    std::string_view currentGroup;
    for (const form1::FormItem& item : items) {
        if (!isKeyControl(item.name))
            continue;
        if (groups.empty() || item.parent != currentGroup) {
            currentGroup = item.parent;
            const form1::FormItem& parent = *byName.at(item.parent);
            QString title = form1::captionOf(parent);
            if (parent.kind == form1::Kind::GroupBox) {
                // A group within a group is named by its own caption.
                const form1::FormItem* page = &parent;
                while (page->kind != form1::Kind::Page)
                    page = byName.at(page->parent);
                title = tr("%1: %2").arg(form1::captionOf(*page), title);
            }
            groups.push_back({title, {}});
        }
        groups.back().actions.push_back({std::string(item.name), form1::plainCaption(item),
                                         QString::fromStdString(m_controls.text(item.name))});
    }
    return groups;
}

void TForm1::putKey(std::string_view control, const QString& key)
{
    if (!isKeyControl(control))
        return;
    if (QLineEdit* field = fieldOf(m_controls.find(control)))
        putKeyInto(*field, key);
}

} // namespace bindsmith
