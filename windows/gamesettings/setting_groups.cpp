/*
 * Holds the wording and the arrangement of the game settings window: which groups stand in which
 * column, which settings have a caption, and the sentences for warnings and for the question about
 * online values. The tables hold marked English literals, and the functions translate them on each
 * call in the context "GameSettings", which must match the one in the marks.
 */
#include "setting_groups.h"

#include <QCoreApplication>

namespace bindsmith::gamesettings {
namespace {

using enum GameSettingGroup;

// The window makes boxes only for the groups listed here, so a new group needs a row, and just
// one. The Crosshair row is also what makes the window create its preview.
constexpr GroupPlace places[] = {
    {Network, QT_TRANSLATE_NOOP("GameSettings", "Network"), 0},
    {FrameRate, QT_TRANSLATE_NOOP("GameSettings", "Frame rate"), 0},
    {Mouse, QT_TRANSLATE_NOOP("GameSettings", "Mouse"), 0},
    {Display, QT_TRANSLATE_NOOP("GameSettings", "Display"), 0},
    {Sound, QT_TRANSLATE_NOOP("GameSettings", "Sound"), 1},
    {PlayerModel, QT_TRANSLATE_NOOP("GameSettings", "Player model"), 1},
    {Crosshair, QT_TRANSLATE_NOOP("GameSettings", "Crosshair"), 1},
    {Other, QT_TRANSLATE_NOOP("GameSettings", "Other"), 1},
};

constexpr SettingCaption captions[] = {
    {"cl_filterstuffcmd",
     QT_TRANSLATE_NOOP("GameSettings",
                       "Refuse the server's commands that change binds and settings"),
     QT_TRANSLATE_NOOP("GameSettings",
                       "cl_filterstuffcmd 1: the game refuses the commands a server sends that "
                       "bind keys, define aliases, run files or change settings. The game knows "
                       "it since its 2013 updates; older builds ignore it. Since 2019 connect, "
                       "bind and quit from a server are refused whatever it says.")},
};

} // namespace

std::span<const GroupPlace> groupPlaces() { return places; }

const SettingCaption* captionOf(std::string_view setting)
{
    // The match is exact, case included. The pointer returned is into the constant table, so it
    // stays valid and must not be freed.
    for (const SettingCaption& each : captions)
        if (setting == each.setting)
            return &each;
    return nullptr;
}

QString titleOf(const GroupPlace& place)
{
    return QCoreApplication::translate("GameSettings", place.title);
}

QString reasonText(const GameSettingWarning& warning)
{
    using Reason = GameSettingWarning::Reason;
    // The warning carries an index into gameSettings(). The setting itself matters only for the
    // colour and the model texts below.
    const GameSetting& setting = gameSettings()[warning.setting];
    switch (warning.reason) {
    case Reason::CommandsAboveFrames:
        return QCoreApplication::translate(
            "GameSettings",
            "cl_cmdrate is above fps_max: the game sends at most one command a frame, so "
            "it sends no more commands a second than it draws frames.");
    case Reason::UpdatesAboveServers:
        return QCoreApplication::translate(
                   "GameSettings",
                   "cl_updaterate is above %1: servers send no more updates a second than that.")
            .arg(kMostServerUpdates);
    case Reason::FramesCapped:
        // The text holds %1 twice, and a single arg fills both.
        return QCoreApplication::translate(
                   "GameSettings",
                   "fps_max is above %1: the game holds the frame rate at %1 unless fps_override "
                   "is 1.")
            .arg(kFrameRateCap);
    case Reason::NotANumber:
        // A colour is three numbers in one value, so the advice for a plain number would mislead.
        if (setting.kind == GameValueKind::Colour)
            return QCoreApplication::translate(
                "GameSettings",
                "The game expects three numbers here, red, green and blue: 50 250 50.");
        return QCoreApplication::translate("GameSettings", "The game expects a number here.");
    case Reason::NoModel:
        return QCoreApplication::translate(
                   "GameSettings",
                   "The model box is empty: the script writes the program's model, %1.")
            .arg(QString::fromLatin1(setting.startValue));
    case Reason::ReadAs:
        return QCoreApplication::translate("GameSettings", "The game reads this as %1.")
            .arg(QString::fromStdString(warning.gameReads));
    case Reason::TooLarge:
        return QCoreApplication::translate(
            "GameSettings", "The number is too large for the game, which reads it as infinity.");
    }
    return {};
}

QString onlineValuesQuestion()
{
    QString lines;
    // Each entry starts with its own line break and the text has one before %1, so a blank line
    // parts the question from the list.
    for (const OnlineValue& value : todaysOnlineValues())
        lines
            += u'\n' + QString::fromLatin1(value.setting) + u' ' + QString::fromLatin1(value.value);
    return QCoreApplication::translate("GameSettings",
                                       "Set the values that suit today's servers?\n%1")
        .arg(lines);
}

} // namespace bindsmith::gamesettings
