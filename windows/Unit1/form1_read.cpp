// Options > Read choices from script: the script in the editor sets the
// controls it speaks about, and a message box says what was read.
#include "form1.h"

#include "config_codec.h"
#include "console_text_box.h"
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

// Sets the controls as the script gives them, each text kept as a console
// box keeps what is typed into it; notes the controls whose texts lost
// something.
class KeptTextWriter final : public ControlWriter {
public:
    explicit KeptTextWriter(ControlWriter& controls)
        : m_controls(controls)
    {
    }

    void setText(std::string_view control, std::string_view text) override
    {
        const ConsoleText kept = keptConsoleText(QString::fromUtf8(text));
        if (!kept.changed()) {
            m_controls.setText(control, text);
            return;
        }
        if (const QString name = form1::shownNameOf(control); !m_leftOut.contains(name))
            m_leftOut.append(name);
        m_controls.setText(control, kept.text.toStdString());
    }
    void setTicked(std::string_view checkBox, bool ticked) override
    {
        m_controls.setTicked(checkBox, ticked);
    }

    QStringList& leftOut() { return m_leftOut; }

private:
    ControlWriter& m_controls;
    QStringList m_leftOut; // the names the player knows them by
};

// Keeps each game setting's value as the Game settings boxes keep what is
// typed into them; says which settings lost something.
QStringList keepGameSettingTexts(GameSettingValues& values)
{
    QStringList leftOut;
    const auto settings = gameSettings();
    for (std::size_t at = 0; at < settings.size(); ++at) {
        const std::string& value = values.value(at);
        const ConsoleText kept
            = keptConsoleText(QString::fromUtf8(value.data(), qsizetype(value.size())));
        if (!kept.changed())
            continue;
        values.setValue(at, kept.text.toStdString());
        leftOut.append(
            QString::fromLatin1(settings[at].name.data(), qsizetype(settings[at].name.size())));
    }
    return leftOut;
}

// The sentence on the texts that lost characters, if any.
QString leftOutReport(const QStringList& names)
{
    if (names.isEmpty())
        return {};
    const QString list = names.size() <= qsizetype(kNamesOnOneLine)
                             ? names.join(QStringLiteral("; "))
                             : u'\n' + names.join(u'\n');
    return TForm1::tr("Left out of these texts what the game would not take inside a word "
                      "(double quotes, line ends, control characters): %1")
        .arg(list);
}

// The sentence on the texts the game skipped, if any: the boxes show what
// the script meant, and the script written again quotes them.
QString notTakenReport(const std::vector<std::string_view>& controls)
{
    if (controls.empty())
        return {};
    const QStringList names = shownNamesOf(controls);
    const QString list = names.size() <= qsizetype(kNamesOnOneLine)
                             ? names.join(QStringLiteral("; "))
                             : u'\n' + names.join(u'\n');
    return TForm1::tr("The game did not take these texts: the script gives them without double "
                      "quotes, and the game skips letters outside ASCII where such a text "
                      "starts. Written again, they stand in double quotes: %1")
        .arg(list);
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
QString reportOf(const ScriptReading& reading, std::size_t settingsRead, const QString& leftOut)
{
    // Whole sentences for one and for more, so that a language whose words
    // change with the number translates each as it needs.
    const auto count = static_cast<int>(reading.set.size());
    QString report = count == 1 ? TForm1::tr("Read %n choice from the script.", nullptr, count)
                                : TForm1::tr("Read %n choices from the script.", nullptr, count);
    if (settingsRead > 0)
        report += u' ' + gameSettingsReport(settingsRead);
    if (!leftOut.isEmpty())
        report += QStringLiteral("\n\n") + leftOut;
    if (reading.unmentioned.empty())
        return report;
    const bool aList = reading.unmentioned.size() > kNamesOnOneLine || !leftOut.isEmpty();
    return report + (aList ? QStringLiteral("\n\n") : QStringLiteral(" "))
           + unmentionedOf(reading.unmentioned);
}

} // namespace

void TForm1::ReadChoices1Click()
{
    if (editorText().text().trimmed().isEmpty()) {
        m_prompts.showMessage(tr("The editor is empty: there is no script to read choices from."));
        return;
    }
    // The bytes Save writes, as Check script reads them, so that a lone CR
    // the editor shows as a line end stays a blank, as the game reads it.
    const std::string script = utf8WithFileLineEnds(scriptBytes()).toStdString();
    ScriptReading reading;
    GameSettingsReading settings;
    KeptTextWriter controls(m_controls);
    changeManyControls([&] { reading = readScript(script, controls, settings); });
    const std::size_t settingsRead = settings.finish(m_gameSettings);
    controls.leftOut().append(keepGameSettingTexts(m_gameSettings));
    QString leftOut = leftOutReport(controls.leftOut());
    if (const QString notTaken = notTakenReport(reading.notTakenByGame); !notTaken.isEmpty())
        leftOut = leftOut.isEmpty() ? notTaken : leftOut + QStringLiteral("\n\n") + notTaken;
    if (settingsRead > 0)
        Q_EMIT gameSettingsRead();
    if (reading.nothingRead() && settingsRead == 0) {
        m_prompts.showMessage(
            tr("The script holds no choices of this program. Nothing was changed."));
        return;
    }
    if (reading.nothingRead()) {
        const QString report = gameSettingsReport(settingsRead);
        m_prompts.showMessage(leftOut.isEmpty() ? report
                                                : report + QStringLiteral("\n\n") + leftOut);
        return;
    }
    m_prompts.showMessage(reportOf(reading, settingsRead, leftOut));
}

} // namespace bindsmith
