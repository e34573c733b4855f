#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, as CTest's emulator: in a
# Wine prefix of the build's own (made on first use, in the build folder),
# with the toolkit's and the MinGW-w64 runtime's DLLs and the toolkit's
# plugins found where they lie, and Wine's own chatter left out.
#
#   wine_run.sh PROGRAM.exe [ARGUMENTS...]
#
# BINDSMITH_WINDOWS_TOOLKIT names the toolkit; WINEPREFIX, when set, another
# prefix.
set -euo pipefail

program=$1
shift
build=$(cd "$(dirname "$program")" && while [[ ! -f CMakeCache.txt && $PWD != / ]]; do cd ..; done && pwd)
toolkit=${BINDSMITH_WINDOWS_TOOLKIT:?BINDSMITH_WINDOWS_TOOLKIT names the toolkit for Windows}

export WINEPREFIX=${WINEPREFIX:-$build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    # Made once; several tests starting at once wait for the first to make it.
    mkdir -p "$WINEPREFIX"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    [[ -f $WINEPREFIX/system.reg ]] || wineboot -i >/dev/null 2>&1
    wineserver -w
    flock -u 9
fi

runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
to_windows() { printf 'Z:%s' "${1//\//\\}"; }
export WINEPATH="$(to_windows "$toolkit/bin");$(to_windows "$runtime");$(to_windows /usr/x86_64-w64-mingw32/lib)"
export QT_PLUGIN_PATH=$(to_windows "$toolkit/plugins")
exec wine "$program" "$@"
