#!/usr/bin/env bash
# Builds the toolkit (Qt Core, Gui, Widgets, Test and the Windows plugins) and
# libsodium for 64-bit Windows, from Debian's own sources of exactly the
# versions the Linux build uses, once per machine. Prints the folder that holds
# them on its last line; later runs find it built and print it at once.
#
# The folder is $XDG_CACHE_HOME/bindsmith/windows-toolkit-<versions>, or the
# ready one BINDSMITH_WINDOWS_TOOLKIT points to. Sources come through apt with a
# private source list and state folder: the system's apt setup is not touched.
set -Eeuo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
say() { printf 'bindsmith: %s\n' "$*" >&2; }

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
sodium_version=$(dpkg-query -W -f='${source:Version}' libsodium-dev)
key="qt${qt_version%%+*}-sodium${sodium_version%%-*}"

if [[ -n ${BINDSMITH_WINDOWS_TOOLKIT:-} ]]; then
    if [[ ! -f $BINDSMITH_WINDOWS_TOOLKIT/lib/cmake/Qt6/Qt6Config.cmake ]]; then
        say "BINDSMITH_WINDOWS_TOOLKIT=$BINDSMITH_WINDOWS_TOOLKIT holds no toolkit for Windows (no lib/cmake/Qt6/Qt6Config.cmake)"
        exit 1
    fi
    printf '%s\n' "$BINDSMITH_WINDOWS_TOOLKIT"
    exit 0
fi

prefix=${XDG_CACHE_HOME:-$HOME/.cache}/bindsmith/windows-toolkit-$key

# Qt's own texts in other languages are the same files on every system:
# Debian's (qt6-translations-l10n), where the toolkit looks for them.
add_qt_translations() {
    mkdir -p "$prefix/translations"
    cp -u /usr/share/qt6/translations/qtbase_*.qm "$prefix/translations/"
}

if [[ -f $prefix/.complete ]]; then
    add_qt_translations
    printf '%s\n' "$prefix"
    exit 0
fi

work=$prefix.work
mkdir -p "$work/src"
log=$work/build.log
: >"$log"
say "building the toolkit for Windows once for this machine into $prefix"
say "this takes about 40 minutes on 2 cores (40 minutes measured on one); later builds reuse it; log: $log"

# A deb-src line for each archive and suite the system takes its packages from.
source_lines() {
    local file
    for file in /etc/apt/sources.list.d/*.sources; do
        [[ -f $file ]] || continue
        awk '
            function flush() {
                if (types ~ /deb/ && uris != "" && suites != "" && comps ~ /main/) {
                    n = split(uris, u, " "); m = split(suites, s, " ")
                    for (i = 1; i <= n; i++) for (j = 1; j <= m; j++)
                        printf "deb-src %s%s %s main\n", signed, u[i], s[j]
                }
                types = uris = suites = comps = signed = ""
            }
            /^[[:space:]]*$/ { flush(); next }
            /^Types:/ { types = $0 }
            /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
            /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
            /^Components:/ { comps = $0 }
            /^Signed-By:/ { signed = "[signed-by=" $2 "] " }
            END { flush() }' "$file"
    done
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [[ -f $file ]] || continue
        sed -n 's/^deb \(.* main\)\b.*/deb-src \1/p' "$file"
    done
}

fetch_sources() {
    local apt_dir=$work/apt
    if [[ -f $work/src/qt6-base_$qt_version.dsc && -f $work/src/libsodium_$sodium_version.dsc ]]; then
        return 0
    fi
    mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    source_lines | sort -u >"$apt_dir/sources.list"
    if [[ ! -s $apt_dir/sources.list ]]; then
        say "found no Debian archive in /etc/apt to fetch the sources from"
        exit 1
    fi
    local apt_options=(
        -o "Dir::Etc::sourcelist=$apt_dir/sources.list" -o Dir::Etc::sourceparts=/nonexistent
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o Debug::NoLocking=1
        -o APT::Sandbox::User=root
    )
    say "fetching Debian's sources of qt6-base $qt_version and libsodium $sodium_version"
    apt-get "${apt_options[@]}" -qq update >>"$log" 2>&1
    (cd "$work/src" && apt-get "${apt_options[@]}" -qq source --download-only \
        "qt6-base=$qt_version" "libsodium=$sodium_version" >>"$log" 2>&1)
}

# Shows one line per twentieth build step, so a long build visibly moves.
progress() {
    local line step
    while IFS= read -r line; do
        printf '%s\n' "$line" >>"$log"
        if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
            step=${BASH_REMATCH[1]}
            if ((step % 20 == 0 || step == BASH_REMATCH[2])); then
                say "$1 step $step of ${BASH_REMATCH[2]}"
            fi
        fi
    done
}

# Unpacks a fetched source package with Debian's patches (security fixes among
# them) applied.
unpack() {
    local package=$1 folder=$2
    rm -rf "$folder"
    dpkg-source --no-check -x "$work"/src/"$package"_*.dsc "$folder" >>"$log" 2>&1
}

build_sodium() {
    local source=$work/sodium
    [[ -f $prefix/lib/libsodium.dll.a ]] && return 0
    unpack libsodium "$source"
    say "building libsodium for Windows"
    (cd "$source" && autoreconf -fi >>"$log" 2>&1 && ./configure --host=x86_64-w64-mingw32 --prefix="$prefix" --disable-static \
        --enable-shared CC=x86_64-w64-mingw32-gcc-posix CFLAGS="-O2 -ffile-prefix-map=$source=." \
        >>"$log" 2>&1 && make -j "$(nproc)" >>"$log" 2>&1 && make install >>"$log" 2>&1)
}

# Debian's source leaves out the tablet headers the windows plugin includes;
# Wine's LGPL ones serve, wintab.h once the three Wine macros it relies on are
# defined.
add_tablet_header() {
    local folder=$1/src/3rdparty/wintab
    mkdir -p "$folder"
    cp /usr/include/wine/wine/windows/wintab.h "$folder/wintab_wine.h"
    cp /usr/include/wine/wine/windows/pktdef.h "$folder/pktdef.h"
    cat >"$folder/wintab.h" <<'HEADER'
#pragma once
#include <windows.h>
#ifndef WINELIB_NAME_AW
#  ifdef UNICODE
#    define WINELIB_NAME_AW(x) x##W
#  else
#    define WINELIB_NAME_AW(x) x##A
#  endif
#endif
#ifndef DECL_WINELIB_TYPE_AW
#  define DECL_WINELIB_TYPE_AW(type) typedef WINELIB_NAME_AW(type) type;
#endif
#ifndef API
#  define API WINAPI
#endif
#include "wintab_wine.h"
HEADER
}

build_qt() {
    local source=$work/qtbase build=$work/qtbase-build
    # A build cut short goes on where it stopped.
    if [[ ! -f $build/build.ninja ]]; then
        say "unpacking qt6-base"
        unpack qt6-base "$source"
    fi
    add_tablet_header "$source"
    say "configuring qt6-base for Windows"
    cmake -S "$source" -B "$build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_C_FLAGS="-ffile-prefix-map=$source=." -DCMAKE_CXX_FLAGS="-ffile-prefix-map=$source=." \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_network=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        >>"$log" 2>&1
    say "building qt6-base for Windows"
    cmake --build "$build" -j "$(nproc)" 2>&1 | progress "toolkit"
    cmake --install "$build" >>"$log" 2>&1
}

started=$SECONDS
trap 'say "building the toolkit for Windows failed; the last lines of $log:"; tail -n 30 "$log" >&2' ERR
fetch_sources
build_sodium
build_qt
trap - ERR
add_qt_translations
touch "$prefix/.complete"
rm -rf "$work/qtbase" "$work/qtbase-build" "$work/sodium"
say "the toolkit for Windows is ready in $prefix after $(( (SECONDS - started) / 60 )) minutes"
printf '%s\n' "$prefix"
