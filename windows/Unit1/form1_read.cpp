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

// Up to this many names share a line; more stand one to a line.
constexpr std::size_t kNamesOnOneLine = 3;

QStringList shownNamesOf(const std::vector<std::string_view>& controls)
{
    QStringList names;
    for (const std::string_view control : controls)
        names.append(form1::shownNameOf(control));
    return names;
}

// A few names on the sentence's line, apart by semicolons (labels hold
// commas: "1-5, 1-6"); more, one to a line below it.
QString unmentionedOf(const std::vector<std::string_view>& controls)
{
    const QStringList names = shownNamesOf(controls);
    if (controls.size() <= kNamesOnOneLine)
        return TForm1::tr("Not in the script: %1.").arg(names.join(QStringLiteral("; ")));
    return TForm1::tr("Not in the script:") + u'\n' + names.join(u'\n');
}

// Whole sentences for one and for more, as the choices' own.
QString gameSettingsReport(std::size_t read)
{
    const auto count = static_cast<int>(read);
    return count == 1 ? TForm1::tr("Read %n game setting.", nullptr, count)
                      : TForm1::tr("Read %n game settings.", nullptr, count);
}

// What was read comes first, the game settings beside the choices, so that
// a long list of what the script lacks closes the report.
QString reportOf(const ScriptReading& reading, std::size_t settingsRead)
{
    // Whole sentences for one and for more, so that a language whose words
    // change with the number translates each as it needs.
    const auto count = static_cast<int>(reading.set.size());
    QString report = count == 1 ? TForm1::tr("Read %n choice from the script.", nullptr, count)
                                : TForm1::tr("Read %n choices from the script.", nullptr, count);
    if (settingsRead > 0)
        report += u' ' + gameSettingsReport(settingsRead);
    if (reading.unmentioned.empty())
        return report;
    const bool aList = reading.unmentioned.size() > kNamesOnOneLine;
    return report + (aList ? QStringLiteral("\n\n") : QStringLiteral(" "))
           + unmentionedOf(reading.unmentioned);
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
    GameSettingsReading settings;
    changeManyControls([&] { reading = readScript(script, m_controls, settings); });
    const std::size_t settingsRead = settings.finish(m_gameSettings);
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
    m_prompts.showMessage(reportOf(reading, settingsRead));
}

} // namespace bindsmith
