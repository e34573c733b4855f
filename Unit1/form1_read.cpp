// Options > Read choices from script: the script in the editor sets the
// controls it speaks about, and a message box says what was read.
#include "form1.h"

#include "editor_text_mirror.h"
#include "form1_layout.h"
#include "game_settings_reader.h"
#include "script_reader.h"

#include <QStringList>

#include <algorithm>

namespace bindsmith {
namespace {

// The name the player knows a control by: its row label or its caption.
QString shownNameOf(std::string_view control)
{
    const auto items = form1::mainWindowItems();
    const auto item = std::ranges::find_if(
        items, [control](const form1::FormItem& each) { return control == each.name; });
    if (item == items.end() || !item->caption)
        return QString::fromUtf8(control.data(), qsizetype(control.size()));
    return form1::captionOf(*item).remove(u'&');
}

QString namesOf(const std::vector<std::string_view>& controls)
{
    QStringList names;
    for (const std::string_view control : controls)
        names.append(shownNameOf(control));
    return names.join(QStringLiteral(", "));
}

// Whole sentences for one and for more, as the choices' own.
QString gameSettingsReport(std::size_t read)
{
    const auto count = static_cast<int>(read);
    return count == 1 ? TForm1::tr("Read %n game setting.", nullptr, count)
                      : TForm1::tr("Read %n game settings.", nullptr, count);
}

QString reportOf(const ScriptReading& reading)
{
    // Whole sentences for one and for more, so that a language whose words
    // change with the number translates each as it needs.
    const auto count = static_cast<int>(reading.set.size());
    QString report = count == 1 ? TForm1::tr("Read %n choice from the script.", nullptr, count)
                                : TForm1::tr("Read %n choices from the script.", nullptr, count);
    if (!reading.unmentioned.empty())
        report += u' ' + TForm1::tr("Not in the script: %1.").arg(namesOf(reading.unmentioned));
    return report;
}

} // namespace

void TForm1::ReadChoices1Click()
{
    // The editor keeps each line end as a paragraph separator; the console's
    // reading wants them as line feeds.
    const QString text = editorText().text();
    if (text.trimmed().isEmpty()) {
        m_prompts.showMessage(tr("The editor is empty: there is no script to read choices from."));
        return;
    }
    const std::string script
        = QString(text).replace(QChar::ParagraphSeparator, u'\n').toStdString();
    ScriptReading reading;
    changeManyControls([&] { reading = readScript(script, m_controls); });
    const std::size_t settingsRead = readGameSettings(script, m_gameSettings);
    if (settingsRead > 0)
        Q_EMIT gameSettingsRead();
    if (reading.nothingRead() && settingsRead == 0) {
        m_prompts.showMessage(
            tr("The script holds no choices of this program. Nothing was changed."));
        return;
    }
    if (reading.nothingRead()) {
        m_prompts.showMessage(gameSettingsReport(settingsRead));
        return;
    }
    QString report = reportOf(reading);
    if (settingsRead > 0)
        report += u' ' + gameSettingsReport(settingsRead);
    m_prompts.showMessage(report);
}

} // namespace bindsmith
