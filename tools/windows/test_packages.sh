#!/usr/bin/env bash
# Tries the Windows packages as a player would, under Wine and a virtual
# display, in a Wine prefix of its own:
#
#   1. the portable zip, unpacked into a folder whose path holds blanks and
#      Cyrillic letters: its program starts, shows the main window, and
#      Options > Standart, "Whrite config" and Save write
#      C:\Sierra\Half-Life\cstrike\unnamed.cfg, byte for byte the standard
#      script of tests/data/standard.cfg;
#   2. the installer, run silently (/S): the program is installed, has its
#      Start-menu entry and starts; the uninstaller, run silently, leaves
#      nothing of it behind.
#
#   test_packages.sh PACKAGE_FOLDER WORK_FOLDER [SCREENSHOT.png]
#
# With a third argument, a picture of the main window is saved there.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
packages=$(cd "$1" && pwd)
work=$2
screenshot=${3:-}
say() { printf 'test_packages: %s\n' "$*" >&2; }
fail() {
    say "FAIL: $*"
    exit 1
}

zip=$(ls "$packages"/bindsmith-*-windows-x64.zip)
setup=$(ls "$packages"/bindsmith-*-setup.exe)

rm -rf "$work"
mkdir -p "$work"
# Wine takes only a prefix named from the root.
work=$(cd "$work" && pwd)
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
# English, whatever the caller's languages.
export LC_ALL=C.UTF-8 LANGUAGE=
unset QT_QPA_PLATFORM

source "$root/tools/virtual_display.sh"
start_virtual_display 91 1280x1024x24
trap 'wineserver -k 2>/dev/null || true; kill "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=:$display
wineboot -i >/dev/null 2>&1
wineserver -w
drive_c=$WINEPREFIX/drive_c

# A window whose title begins with the given text, waited for up to a minute.
window_named() {
    local id
    for _ in $(seq 120); do
        id=$(xdotool search --onlyvisible --name "^$1" 2>/dev/null | head -n 1 || true)
        [[ -n $id ]] && { printf '%s\n' "$id"; return 0; }
        sleep 0.5
    done
    return 1
}

# Keys into the window that has the focus, a little apart, as typed.
keys() {
    local key
    for key in "$@"; do
        xdotool key --clearmodifiers "$key"
        sleep 0.4
    done
}

# ---- 1. The portable zip -------------------------------------------------
folder="$drive_c/Игры и программы"
mkdir -p "$folder"
unzip -q "$zip" -d "$folder"
program=$(ls -d "$folder"/bindsmith-*-windows-x64)/bindsmith.exe
[[ -f $program ]] || fail "the zip holds no bindsmith-*/bindsmith.exe"
game="$drive_c/Sierra/Half-Life/cstrike"
mkdir -p "$game"

say "starting the zip's program from $(basename "$(dirname "$program")") under 'C:\\Игры и программы'"
wine "$program" >"$work/zip-program.log" 2>&1 &
main=$(window_named "Bindsmith") || fail "the main window did not appear (log: $work/zip-program.log)"
# No window manager runs on the virtual display: the window is given the
# keyboard directly.
xdotool windowfocus --sync "$main"
sleep 2
[[ -n $screenshot ]] && import -window "$main" "$screenshot"

# Options > Standart: the menu opens with its first item chosen.
keys alt+o Return
# The User page is shown first, with the keyboard on the page tabs; three
# pages on is the Edit page, where "Whrite config" comes first and Save next.
keys ctrl+Tab ctrl+Tab ctrl+Tab
keys Tab space
keys Tab space
# "Congratulions!" and the exec reminder.
sleep 1
keys Return Return

for _ in $(seq 20); do
    [[ -f $game/unnamed.cfg ]] && break
    sleep 0.5
done
[[ -f $game/unnamed.cfg ]] || fail "Save wrote no C:\\Sierra\\Half-Life\\cstrike\\unnamed.cfg"
cmp "$game/unnamed.cfg" "$root/tests/data/standard.cfg" \
    || fail "unnamed.cfg differs from tests/data/standard.cfg"
say "ok: the zip's program saved the standard script byte for byte"
wineserver -k || true
wineserver -w || true

# ---- 2. The installer ----------------------------------------------------
say "installing silently"
wine "$setup" /S >"$work/setup.log" 2>&1
wineserver -w
installed="$drive_c/Program Files/Bindsmith"
[[ -f $installed/bindsmith.exe ]] || fail "the installer put no bindsmith.exe into C:\\Program Files\\Bindsmith"
link=$(find "$drive_c" -iname 'Bindsmith.lnk' | head -n 1)
[[ -n $link ]] || fail "the installer made no Start-menu entry"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bindsmith' /v UninstallString \
    >/dev/null 2>&1 || fail "the installer did not register its uninstaller"

wine "$installed/bindsmith.exe" >"$work/installed-program.log" 2>&1 &
window_named "Bindsmith" >/dev/null || fail "the installed program did not start"
say "ok: installed, listed, and the installed program starts"
wineserver -k || true
wineserver -w || true

say "uninstalling silently"
# The uninstaller copies itself away and runs from there; wait for that copy.
wine "$installed/Uninstall.exe" /S >"$work/uninstall.log" 2>&1
wineserver -w
[[ ! -e $installed ]] || fail "the uninstaller left $(find "$installed" | tr '\n' ' ')"
[[ ! -e $link ]] || fail "the uninstaller left the Start-menu entry"
if wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bindsmith' >/dev/null 2>&1; then
    fail "the uninstaller left its registry entry"
fi
[[ -f $game/unnamed.cfg ]] || fail "the uninstaller removed the player's script"
say "ok: the uninstaller removed every file it installed and kept the player's script"
