/*
 * Builds the window of game settings and keeps its boxes in step with the values it was given by
 * reference. Typing goes from a box into the values at once; the buttons and outside changes alter
 * the values first and then refill every box through showValues. Both ways end in showWarnings,
 * which works out the warnings afresh and redraws the crosshair preview. A setting is known
 * throughout by its index in gameSettings(), which is also its index in m_boxes.
 */
#include "game_settings_window.h"

#include "console_text_box.h"
#include "crosshair_look.h"
#include "crosshair_preview.h"
#include "game_setting_warnings.h"
#include "setting_groups.h"
#include "warning_mark.h"
#include "window_operations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace bindsmith {
namespace {

constexpr QSize kStartSize{760, 620};
// The column of each GroupPlace indexes an array of this size, so it must be from 0 to one less
// than this.
constexpr int kColumns = 2;

} // namespace

// The values and the prompts are kept as references and must outlive the window. m_boxes gets its
// full size here, so that buildBoxes can fill it in any order.
TGameSettings::TGameSettings(GameSettingValues& values, UserPrompts& prompts, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_values(values)
    , m_prompts(prompts)
    , m_boxes(gameSettings().size())
{
    setObjectName(QStringLiteral("GameSettings"));
    setWindowTitle(tr("Game settings"));
    setAccessibleName(tr("Game settings"));
    setFont(fontFor(FontRole::Default));
    resize(kStartSize);
    centreOnFirstShow(*this);
    closeOnEscape(*this);

    auto* layout = new QVBoxLayout(this);
    m_written = new QCheckBox(tr("Write game settings into the script"), this);
    m_written->setObjectName(QStringLiteral("WriteGameSettings"));
    m_written->setToolTip(tr("Unticked, the script leaves the game's settings as they are and "
                             "changes only the binds and the choices of the pages."));
    layout->addWidget(m_written);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("GameSettingsScroll"));
    scroll->setWidgetResizable(true);
    auto* room = new QWidget(scroll);
    // Filled before setWidget, since a scroll area needs the layout of its widget to be in place
    // by then. It also makes the boxes and the preview, which showValues uses below.
    buildBoxes(*room);
    scroll->setWidget(room);
    layout->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    auto* programValues = new QPushButton(tr("&Program's values"), this);
    programValues->setObjectName(QStringLiteral("ProgramValues"));
    programValues->setToolTip(tr("Sets every box back to the value the program writes."));
    auto* onlineValues = new QPushButton(tr("&Today's online values"), this);
    onlineValues->setObjectName(QStringLiteral("OnlineValues"));
    onlineValues->setToolTip(tr("Sets the network and frame-rate values that suit today's "
                                "servers, after showing them."));
    buttons->addWidget(programValues);
    buttons->addWidget(onlineValues);
    buttons->addStretch();
    layout->addLayout(buttons);

    connect(m_written, &QCheckBox::toggled, this, [this](bool ticked) {
        m_values.setWritten(ticked);
        showWarnings();
    });
    connect(programValues, &QPushButton::clicked, this, &TGameSettings::ProgramValuesClick);
    connect(onlineValues, &QPushButton::clicked, this, &TGameSettings::OnlineValuesClick);

    showValues();
}

// Makes a box for a setting when it reaches the setting's group, so every group in use must be in
// groupPlaces(), and the crosshair's too: showValues and showWarnings use each box and the preview
// without a check for null.
void TGameSettings::buildBoxes(QWidget& room)
{
    auto* columns = new QHBoxLayout(&room);
    std::array<QVBoxLayout*, kColumns> column{};
    for (auto*& each : column) {
        each = new QVBoxLayout;
        columns->addLayout(each, 1);
    }

    const auto settings = gameSettings();
    // Made group by group, box by box: the order of the focus.
    for (const gamesettings::GroupPlace& place : gamesettings::groupPlaces()) {
        auto* group = new QGroupBox(gamesettings::titleOf(place), &room);
        auto* form = new QFormLayout(group);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        if (place.group == GameSettingGroup::Crosshair) {
            m_preview = new gamesettings::CrosshairPreview(group);
            m_preview->setAccessibleName(tr("Crosshair preview"));
            m_preview->setToolTip(
                tr("The crosshair at rest, as the game draws it from these settings. Not shown: "
                   "the gap widening as you move or fire, and the size in the game's pixels "
                   "(\"auto\" is drawn as medium)."));
            form->addRow(m_preview);
        }
        // Goes through all the settings for each group, which keeps "at" the index into m_boxes
        // and the values even where a group's settings do not stand together.
        for (std::size_t at = 0; at < settings.size(); ++at) {
            const GameSetting& setting = settings[at];
            if (setting.group != place.group)
                continue;
            const QString name = QString::fromLatin1(setting.name);
            auto* field = new QWidget(group);
            auto* row = new QHBoxLayout(field);
            row->setContentsMargins(0, 0, 0, 0);
            Box& box = m_boxes[at];
            box.edit = new QLineEdit(field);
            box.edit->setObjectName(name);
            box.edit->setAccessibleName(name);
            makeConsoleTextBox(*box.edit);
            // Seen only while the box is empty.
            if (!setting.inBlock())
                box.edit->setPlaceholderText(tr("not written"));
            box.mark = new gamesettings::WarningMark(field);
            row->addWidget(box.edit, 1);
            row->addWidget(box.mark);
            auto* label = new QLabel(name, group);
            label->setTextFormat(Qt::PlainText);
            // A caption replaces only the visible label; the box keeps the setting's own name as
            // its object name and accessible name.
            if (const gamesettings::SettingCaption* caption
                = gamesettings::captionOf(setting.name)) {
                label->setText(QCoreApplication::translate("GameSettings", caption->caption));
                label->setWordWrap(true);
                label->setToolTip(QCoreApplication::translate("GameSettings", caption->toolTip));
            }
            label->setObjectName(name + QStringLiteral("Label"));
            label->setBuddy(box.edit);
            form->addRow(label, field);
            // textEdited comes only from the user's editing, not from setText, so refilling the
            // boxes does not write back into the values.
            connect(box.edit, &QLineEdit::textEdited, this,
                    [this, at](const QString& text) { boxEdited(at, text); });
        }
        column[static_cast<std::size_t>(place.column)]->addWidget(group);
    }
    // Takes up the spare height, so that the groups of the shorter column stay at the top.
    for (auto* each : column)
        each->addStretch();
}

QLineEdit* TGameSettings::boxOf(std::string_view setting) const
{
    // An unknown name gives null.
    const auto at = gameSettingIndex(setting);
    return at ? m_boxes[*at].edit : nullptr;
}

void TGameSettings::valuesChanged() { showValues(); }

void TGameSettings::boxEdited(std::size_t setting, const QString& text)
{
    // Only the warnings are renewed, not the boxes: setting the text again while the player types
    // would move the cursor.
    m_values.setValue(setting, text.toStdString());
    showWarnings();
}

void TGameSettings::showValues()
{
    for (std::size_t at = 0; at < m_boxes.size(); ++at)
        m_boxes[at].edit->setText(QString::fromStdString(m_values.value(at)));
    // When this changes the tick, toggled writes the same choice back and renews the warnings.
    // When it does not, no signal comes, so showWarnings is called below in any case.
    m_written->setChecked(m_values.isWritten());
    showWarnings();
}

void TGameSettings::showWarnings()
{
    // One text for each setting, empty when nothing is wrong. Two warnings of one setting become
    // two lines of the same tooltip.
    std::vector<QString> reasons(m_boxes.size());
    for (const GameSettingWarning& warning : gameSettingWarnings(m_values)) {
        QString& reason = reasons[warning.setting];
        if (!reason.isEmpty())
            reason += u'\n';
        reason += gamesettings::reasonText(warning);
    }
    for (std::size_t at = 0; at < m_boxes.size(); ++at) {
        // The box's tooltip doubles as the record of the reason last shown, so nothing else should
        // set it. A new box has an empty one and its mark starts hidden, which agree.
        const Box& box = m_boxes[at];
        // Only what changed is touched: a tooltip set anew is announced anew.
        if (box.edit->toolTip() == reasons[at])
            continue;
        box.edit->setToolTip(reasons[at]);
        box.edit->setAccessibleDescription(reasons[at]);
        box.mark->setToolTip(reasons[at]);
        box.mark->setVisible(!reasons[at].isEmpty());
    }
    m_preview->setLook(crosshairLook(m_values));
}

void TGameSettings::ProgramValuesClick()
{
    m_values.setProgramValues();
    showValues();
}

void TGameSettings::OnlineValuesClick()
{
    if (!m_prompts.confirm(gamesettings::onlineValuesQuestion()))
        return;
    // Every setting named in todaysOnlineValues() must be in gameSettings(), as the index is used
    // without a check. Settings not in that list keep their values.
    for (const OnlineValue& value : todaysOnlineValues())
        m_values.setValue(*gameSettingIndex(value.setting), value.value);
    showValues();
}

} // namespace bindsmith
