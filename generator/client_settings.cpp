// The fixed client settings and the footer. The trailing blanks inside the
// settings are part of the lines and are written as they stand.
//
// Each setting of the block is also a game setting the player may give a
// value of their own (game_settings.h): the table below holds the block's
// lines in order, with the group the Game settings window shows each in and
// what kind of value the game expects, then the settings the block does not
// carry, which the script adds after `+jlook` once the player gives them a
// value.
#include "game_settings.h"
#include "sections.h"

#include <algorithm>
#include <array>

namespace bindsmith {
namespace {

using enum GameSettingGroup;
using enum GameValueKind;

// Makes a row from the line alone, so name and value cannot drift from what is written. In
// `fps_max "72.0"` the first blank is at 7, so the name is the first seven characters; the value
// comes from settingLineParts. The line is kept whole, with its trailing blanks. It must start
// with the name, followed by a blank: without a blank, the whole line would become the name. Rows
// that give no kind are numbers.
constexpr GameSetting inBlock(std::string_view line, GameSettingGroup group,
                              GameValueKind kind = Number)
{
    return {line.substr(0, line.find(' ')), group, kind, line, settingLineParts(line).value};
}

// A setting the block does not carry has neither a line nor a starting value, so both stay empty
// and the name has to be given.
constexpr GameSetting added(std::string_view name, GameSettingGroup group,
                            GameValueKind kind = Number)
{
    return {name, group, kind, {}, {}};
}

constexpr GameSetting settings[] = {
    inBlock(R"(fps_max "72.0")", FrameRate),
    inBlock(R"(fps_modem "0.0")", FrameRate),
    inBlock(R"(crosshair "1.000000")", Crosshair),
    inBlock(R"(gamma "2.500000")", Display),
    inBlock(R"(brightness "2.000000")", Display),
    inBlock(R"(net_graphwidth "192")", Network),
    inBlock(R"(net_scale "5")", Network),
    inBlock(R"(cl_bob 0)", Display),
    inBlock(R"(cl_bobup 0)", Display),
    inBlock(R"(cl_bobcycle 0.8)", Display),
    inBlock(R"(gl_max_size 256 )", Display),
    inBlock(R"(net_graphpos "1"     )", Network),
    inBlock(R"(net_graphsolid "1"      )", Network),
    inBlock(R"(hpk_maxsize "0"            )", Other),
    inBlock(R"(viewsize "120.000000"         )", Display),
    inBlock(R"(r_bmodelhighfrac "5.0"           )", Display),
    inBlock(R"(mp_decals "320"                     )", Display),
    inBlock(R"(gl_dither "1")", Display),
    inBlock(R"(gl_polyoffset "-0.001")", Display),
    inBlock(R"(gl_overbright "1"        )", Display),
    inBlock(R"(gl_flipmatrix "0"           )", Display),
    inBlock(R"(gl_monolights "0"              )", Display),
    inBlock(R"(s_rolloff "1.0"                   )", Sound),
    inBlock(R"(s_doppler "0.0"                      )", Sound),
    inBlock(R"(s_distance "60"                         )", Sound),
    inBlock(R"(s_automin_distance "2.0")", Sound),
    inBlock(R"(s_automax_distance "30.0"  )", Sound),
    inBlock(R"(s_min_distance "8.0"          )", Sound),
    inBlock(R"(s_max_distance "1000.0"          )", Sound),
    inBlock(R"(s_leafnum "0"                       )", Sound),
    inBlock(R"(s_refgain "0.4"                        )", Sound),
    inBlock(R"(s_refdelay "4"                            )", Sound),
    inBlock(R"(s_polykeep "1000000000")", Sound),
    inBlock(R"(s_polysize "10000000"     )", Sound),
    inBlock(R"(s_numpolys "200"             )", Sound),
    inBlock(R"(s_bloat "2.0"                   )", Sound),
    inBlock(R"(s_verbwet "0.25"                   )", Sound),
    inBlock(R"(s_a3d "0.000000"                      )", Sound),
    inBlock(R"(s_eax "0.000000"                         )", Sound),
    inBlock(R"(volume "0.800000" )", Sound),
    inBlock(R"(suitvolume "0.250000")", Sound),
    inBlock(R"(hisound "1.000000"      )", Sound),
    inBlock(R"(bgmvolume "1.000000"       )", Sound),
    inBlock(R"(_snd_mixahead "0.1"           )", Sound),
    inBlock(R"(model "gordon"                   )", PlayerModel, Word),
    inBlock(R"(topcolor "30"                       )", PlayerModel),
    inBlock(R"(bottomcolor "6"                        )", PlayerModel),
    inBlock(R"(rate "3500"   )", Network),
    inBlock(R"(cl_updaterate "20")", Network),
    inBlock(R"(cl_lw "1"            )", Network),
    inBlock(R"(cl_lc "1"               )", Network),
    inBlock(R"(tracker "0"                )", Other),
    inBlock(R"(cl_dlmax "128"                )", Network),
    inBlock(R"(cl_himodels "0.000000"           )", Display),
    inBlock(R"(cl_idealpitchscale "0.8"            )", Other),
    inBlock(R"(cl_timeout "35"                        )", Network),
    inBlock(R"(cl_cmdbackup "2"                          )", Network),
    inBlock(R"(cl_download_ingame "1")", Network),
    inBlock(R"(cl_allowdownload "1"     )", Network),
    inBlock(R"(cl_allowupload "1"          )", Network),
    inBlock(R"(cl_cmdrate "30"                )", Network),
    inBlock(R"(lookstrafe "0.000000"             )", Mouse),
    inBlock(R"(lookspring "0.000000"                )", Mouse),
    inBlock(R"(cl_forwardspeed "400"                   )", Other),
    inBlock(R"(cl_backspeed "400" )", Other),
    inBlock(R"(cl_vsmoothing "0.05"  )", Mouse),
    inBlock(R"(m_pitch "0.022"          )", Mouse),
    inBlock(R"(m_yaw "0.022"               )", Mouse),
    inBlock(R"(m_forward "1"                  )", Mouse),
    inBlock(R"(m_side "0.8"                      )", Mouse),
    inBlock(R"(joystick "0.000000"                  )", Mouse),
    inBlock(R"(hud_takesshots "0")", Other),
    inBlock(R"(fastsprites "0"      )", Display),
    inBlock(R"(hud_capturemouse "1"    )", Other),
    inBlock(R"(hud_classautokill "1"      )", Other),
    added("cl_crosshair_color", Crosshair, Colour),
    added("cl_crosshair_size", Crosshair, Word),
    added("cl_crosshair_translucent", Crosshair),
    added("cl_dynamiccrosshair", Crosshair),
    added("ex_interp", Network),
    added("m_rawinput", Mouse),
    added("fps_override", FrameRate),
    added("_cl_autowepswitch", Other),
    added("cl_radartype", Other),
    added("cl_minmodels", PlayerModel),
    added("voice_scale", Sound),
    added("voice_enable", Sound),
    added("gl_vsync", FrameRate),
    // The User page's box writes 1 or 0; another value a script gives (2,
    // which also switches on a wheel's turn) is kept here, beside the box.
    added("hud_fastswitch", Other),
    added("cl_filterstuffcmd", Network),
};

// Mouse look and joystick look close the block; they are no settings.
constexpr ScriptLine blockEnd[] = {
    fixedLine(R"(+mlook                        )"),
    fixedLine(R"(+jlook)"),
};

// Each wait puts off the rest of the commands by a frame, so `speak hello` comes about six frames
// after the two echo lines.
constexpr ScriptLine footer[] = {
    framedLine("echo ** ==", "Edit1", "== config loaded **"),
    fixedLine(R"(echo ** GOOD LUCK **)"),
    fixedLine(R"(wait;wait;wait;wait;wait;wait)"),
    fixedLine(R"(speak hello)"),
};

// Serves both kinds of setting: for an added one the fixed line passed on is empty.
constexpr ScriptLine lineOf(const GameSetting& setting)
{
    return gameSettingLine(setting.name, setting.fixedLine);
}

// The block's settings, the block's end, the added settings, the footer.
constexpr auto lines = [] {
    // Room for every setting once, the two lines of the block's end and the four of the footer. A
    // setting passes exactly one of the two loops below, so the array is filled without a gap. As
    // this runs at compile time, writing past the end would be a compile error and not a fault at
    // run time.
    std::array<ScriptLine, std::size(settings) + std::size(blockEnd) + std::size(footer)> all{};
    auto at = all.begin();
    // First pass: the settings of the block, in table order.
    for (const GameSetting& setting : settings) {
        if (setting.inBlock())
            *at++ = lineOf(setting);
    }
    // copy returns the place after the last line it wrote, where the added settings go on.
    at = std::ranges::copy(blockEnd, at).out;
    // Second pass over the same table, now for the added settings, so they come after `+jlook`.
    for (const GameSetting& setting : settings) {
        if (!setting.inBlock())
            *at++ = lineOf(setting);
    }
    // Exactly four places are left here, one for each footer line.
    std::ranges::copy(footer, at);
    return all;
}();

// The block's settings all come before the added ones.
static_assert(std::ranges::is_partitioned(settings, &GameSetting::inBlock));

} // namespace

// The qualified name defines the section from outside its namespace, which needs the declaration
// there to come first.
const ScriptSection sections::clientSettings = lines;

// The table is static, so the span and the indexes into it hold for the whole run of the program.
std::span<const GameSetting> gameSettings() { return settings; }

} // namespace bindsmith
