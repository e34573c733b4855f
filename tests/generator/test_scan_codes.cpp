// The keys a press in the capture window gives, by the code the system
// reports for the key's place: both platforms' tables, against codes taken
// from the keyboards themselves rather than from the tables.
#include "game_keys.h"
#include "scan_codes.h"

#include <QTest>

#include <algorithm>
#include <map>
#include <set>
#include <string>

using namespace bindsmith;

namespace {

enum class Platform { X11, Windows };

std::span<const ScanCodeKey> tableOf(Platform platform)
{
    return platform == Platform::X11 ? x11KeyCodes() : windowsScanCodes();
}

// A key's place: what it is, the codes the two systems report for it, and
// the game's name of the key there (none for a key the game cannot bind).
struct Place {
    const char* what;
    uint x11;
    uint windows;
    const char* key = nullptr;
};

// One row of each place for each system.
void addRows(std::span<const Place> places)
{
    QTest::addColumn<Platform>("platform");
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("key");
    for (const Place& place : places) {
        QTest::addRow("X11 %s", place.what) << Platform::X11 << place.x11 << place.key;
        QTest::addRow("Windows %s", place.what) << Platform::Windows << place.windows << place.key;
    }
}

} // namespace

Q_DECLARE_METATYPE(Platform)

class TestScanCodes final : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void keyAtCode_data();
    void keyAtCode();
    void refusedCodes_data();
    void refusedCodes();
    void tablesNameGameKeysOnce_data();
    void tablesNameGameKeysOnce();
    void bothPlatformsHoldTheSameKeys();
};

// A row: the platform, the code its keyboard reports, what the key shows
// under the layout the row names, and the game's name of the key.
void TestScanCodes::keyAtCode_data()
{
    // clang-format off
    const Place rows[] = {
        // US layout
        {"US W", 25, 0x11, "w"}, {"US Z", 52, 0x2c, "z"}, {"US Y", 29, 0x15, "y"},
        {"US apostrophe left of Enter", 48, 0x28, "'"}, {"US backquote", 49, 0x29, "`"},
        {"US semicolon", 47, 0x27, ";"}, {"US backslash", 51, 0x2b, "\\"},
        {"Esc", 9, 0x01, "escape"}, {"F1", 67, 0x3b, "F1"}, {"F10", 76, 0x44, "F10"},
        {"F11", 95, 0x57, "F11"}, {"F12", 96, 0x58, "F12"}, {"Pause", 127, 0x45, "pause"},
        {"Backspace", 22, 0x0e, "backspace"}, {"Tab", 23, 0x0f, "tab"},
        {"Caps Lock", 66, 0x3a, "capslock"}, {"Space", 65, 0x39, "space"},
        // Under a Russian layout the keys print Cyrillic letters; their places
        // are the US keys'.
        {"Russian \u0426 (US W)", 25, 0x11, "w"}, {"Russian \u0424 (US A)", 38, 0x1e, "a"},
        {"Russian \u0416 (US ;)", 47, 0x27, ";"}, {"Russian \u042d (US ')", 48, 0x28, "'"},
        {"Russian \u0401 (US `)", 49, 0x29, "`"}, {"Russian \u0411 (US ,)", 59, 0x33, ","},
        {"Russian \u042e (US .)", 60, 0x34, "."}, {"Russian \u0425 (US [)", 34, 0x1a, "["},
        // A German keyboard swaps Y and Z and puts umlauts where US has
        // punctuation.
        {"German Z (US Y)", 29, 0x15, "y"}, {"German Y (US Z)", 52, 0x2c, "z"},
        {"German \u00d6 (US ;)", 47, 0x27, ";"}, {"German \u00c4 (US ')", 48, 0x28, "'"},
        {"German \u00dc (US [)", 34, 0x1a, "["}, {"German \u00df (US -)", 20, 0x0c, "-"},
        {"German ^ (US `)", 49, 0x29, "`"}, {"German # (US \\)", 51, 0x2b, "\\"},
        // Both sides of the modifiers give one name; the right ones are
        // extended on Windows but for the right Shift.
        {"left Shift", 50, 0x2a, "shift"}, {"right Shift", 62, 0x36, "shift"},
        {"left Ctrl", 37, 0x1d, "ctrl"}, {"right Ctrl", 105, 0x11d, "ctrl"},
        {"left Alt", 64, 0x38, "alt"}, {"right Alt (AltGr)", 108, 0x138, "alt"},
        // Enter and the keypad's Enter differ by the extended flag alone.
        {"Enter", 36, 0x1c, "enter"}, {"keypad Enter", 104, 0x11c, "kp_enter"},
        // The block of six and the arrows are extended; the keypad's keys at
        // the same codes without the flag are the keypad's, Num Lock on or
        // off (the code does not change with it, only the character).
        {"Insert", 118, 0x152, "ins"}, {"keypad 0 / Ins", 90, 0x52, "kp_ins"},
        {"Delete", 119, 0x153, "del"}, {"keypad . / Del", 91, 0x53, "kp_del"},
        {"Home", 110, 0x147, "home"}, {"keypad 7 / Home", 79, 0x47, "kp_home"},
        {"End", 115, 0x14f, "end"}, {"keypad 1 / End", 87, 0x4f, "kp_end"},
        {"Page Up", 112, 0x149, "pgup"}, {"keypad 9 / PgUp", 81, 0x49, "kp_pgup"},
        {"Page Down", 117, 0x151, "pgdn"}, {"keypad 3 / PgDn", 89, 0x51, "kp_pgdn"},
        {"Up", 111, 0x148, "uparrow"}, {"keypad 8 / Up", 80, 0x48, "kp_uparrow"},
        {"Down", 116, 0x150, "downarrow"}, {"keypad 2 / Down", 88, 0x50, "kp_downarrow"},
        {"Left", 113, 0x14b, "leftarrow"}, {"keypad 4 / Left", 83, 0x4b, "kp_leftarrow"},
        {"Right", 114, 0x14d, "rightarrow"}, {"keypad 6 / Right", 85, 0x4d, "kp_rightarrow"},
        {"keypad 5", 84, 0x4c, "kp_5"}, {"keypad +", 86, 0x4e, "kp_plus"},
        {"keypad -", 82, 0x4a, "kp_minus"}, {"keypad /", 106, 0x135, "kp_slash"},
        {"main /", 61, 0x35, "/"},
    };
    // clang-format on
    addRows(rows);
}

void TestScanCodes::keyAtCode()
{
    QFETCH(Platform, platform);
    QFETCH(uint, code);
    QFETCH(QString, key);
    const auto found = keyOfScanCode(tableOf(platform), code);
    QVERIFY(found.has_value());
    QCOMPARE(QString::fromUtf8(*found), key);
}

void TestScanCodes::refusedCodes_data()
{
    // clang-format off
    const Place rows[] = {
        {"left Windows key", 133, 0x15b}, {"right Windows key", 134, 0x15c},
        {"Menu key", 135, 0x15d}, {"Print Screen", 107, 0x137}, {"Scroll Lock", 78, 0x46},
        {"Num Lock", 77, 0x145}, {"keypad *", 63, 0x37},
        {"the key beside left Shift on European keyboards", 94, 0x56},
        {"no key", 0, 0}, {"beyond every key", 255, 0x1ff},
    };
    // clang-format on
    addRows(rows);
}

void TestScanCodes::refusedCodes()
{
    QFETCH(Platform, platform);
    QFETCH(uint, code);
    QCOMPARE(keyOfScanCode(tableOf(platform), code), std::nullopt);
}

void TestScanCodes::tablesNameGameKeysOnce_data()
{
    QTest::addColumn<Platform>("platform");
    QTest::newRow("X11") << Platform::X11;
    QTest::newRow("Windows") << Platform::Windows;
}

// Every name is a key the game knows, in the boxes' own spelling, so that a
// captured key reads exactly as one picked from the list; no code twice.
void TestScanCodes::tablesNameGameKeysOnce()
{
    QFETCH(Platform, platform);
    std::set<std::uint32_t> codes;
    for (const ScanCodeKey& key : tableOf(platform)) {
        QVERIFY2(codes.insert(key.code).second, qPrintable(QString::number(key.code, 16)));
        const auto spelling = gameKeyName(key.key);
        QVERIFY2(spelling.has_value(), qPrintable(QString::fromUtf8(key.key)));
        QCOMPARE(QString::fromUtf8(*spelling), QString::fromUtf8(key.key));
    }
}

// One keyboard, two systems: the same keys, each as often (the modifiers twice).
void TestScanCodes::bothPlatformsHoldTheSameKeys()
{
    const auto count = [](std::span<const ScanCodeKey> table) {
        std::map<std::string, int> keys;
        for (const ScanCodeKey& key : table)
            ++keys[std::string(key.key)];
        return keys;
    };
    QCOMPARE(count(x11KeyCodes()), count(windowsScanCodes()));
    QCOMPARE(count(x11KeyCodes()).at("shift"), 2);
}

QTEST_APPLESS_MAIN(TestScanCodes)
#include "test_scan_codes.moc"
