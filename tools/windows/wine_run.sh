#!/usr/bin/env bash
# Runs a Windows program of the build under Wine, as CTest's emulator: in a
# Wine prefix of the build's own (made on first use, in the build folder),
# with the toolkit's and the MinGW-w64 runtime's DLLs and the toolkit's
# plugins found where they lie, and Wine's own chatter left out.
#
#   wine_run.sh PROGRAM.exe [ARGUMENTS...]
#
# BINDSMITH_WINDOWS_TOOLKIT may name another toolkit than the build's;
# WINEPREFIX, when set, another prefix.
set -euo pipefail

program=$1
shift
build=$(cd "$(dirname "$program")" && while [[ ! -f CMakeCache.txt && $PWD != / ]]; do cd ..; done && pwd)
# The toolkit the build was configured with, unless one is named.
toolkit=${BINDSMITH_WINDOWS_TOOLKIT:-$(sed -n 's/^CMAKE_PREFIX_PATH:[A-Z]*=//p' "$build/CMakeCache.txt")}

export WINEPREFIX=${WINEPREFIX:-$build/wine}
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
# Wine takes Windows's code page and languages from the locale's names, and
# the locales the tests name (a Russian and a Western code page, English
# texts) need not be on the machine: they are made into the build folder.
export LOCPATH=$build/locale
# The prefix's registry files and a locale's folder appear while wineboot and
# localedef are still writing them: a test that took them for ready would run
# with half a prefix or half a locale. What is ready says so by a mark of its
# own, written last and under the lock, so a test either sees the mark and
# everything before it or waits for the one making them.
prefix_ready=$WINEPREFIX/.bindsmith-ready
locales_ready=$LOCPATH/.bindsmith-ready
if [[ ! -f $prefix_ready || ! -f $locales_ready ]]; then
    mkdir -p "$WINEPREFIX" "$LOCPATH"
    exec 9>"$WINEPREFIX.lock"
    flock 9
    if [[ ! -f $locales_ready ]]; then
        for locale in ru_RU en_US; do
            # A folder without the mark may be a run's that was stopped
            # halfway: made again whole.
            rm -rf "$LOCPATH/$locale.UTF-8"
            localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8"
        done
        touch "$locales_ready"
    fi
    if [[ ! -f $prefix_ready ]]; then
        # wineboot -i also brings a half-made prefix up to date; the server
        # writes the registry's files when it ends, so it is waited for.
        wineboot -i >/dev/null 2>&1
        wineserver -w
        touch "$prefix_ready"
    fi
    exec 9>&-
fi

runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
to_windows() { printf 'Z:%s' "${1//\//\\}"; }
export WINEPATH="$(to_windows "$toolkit/bin");$(to_windows "$runtime");$(to_windows /usr/x86_64-w64-mingw32/lib)"
# Wine keeps QT_* variables from Windows programs: the platform a test asks
# for goes on the command line instead (the toolkit finds its plugins where
# it was installed).
# Only a program of the toolkit's GUI takes the option.
platform=()
imports=$(x86_64-w64-mingw32-objdump -p "$program")
if [[ -n ${QT_QPA_PLATFORM:-} && $imports =~ DLL\ Name:\ Qt6(Gui|Widgets)\.dll ]]; then
    platform=(-platform "$QT_QPA_PLATFORM")
fi

# Under Wine a test's log reaches a terminal but not a pipe or a file, where
# CTest reads it: a QtTest program writes it into a file, shown afterwards.
if [[ $(basename "$program") == test_*.exe && " $* " != *" -o "* ]]; then
    log=$(mktemp)
    trap 'rm -f "$log"' EXIT
    status=0
    wine "$program" "${platform[@]}" "$@" -o "$(to_windows "$log"),txt" || status=$?
    cat "$log"
    exit "$status"
fi
exec wine "$program" "${platform[@]}" "$@"
