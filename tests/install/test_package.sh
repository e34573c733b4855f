#!/usr/bin/env bash
# Builds the Debian package from an optimised build of its own (the test build
# itself carries sanitizers, whose run-time libraries a package must not
# need) with Debian's build flags, then checks what the package holds and says
# of itself, that lintian finds nothing in it but the notes its overrides
# explain, that apt would install it here, and that the program unpacked from
# it answers and starts.
#
#   test_package.sh SOURCE_DIR WORK_DIR VERSION CMAKE CPACK GENERATOR CXX
set -euo pipefail

if (($# != 7)); then
    echo "usage: test_package.sh SOURCE_DIR WORK_DIR VERSION CMAKE CPACK GENERATOR CXX" >&2
    exit 2
fi
source_dir=$1 work=$2 version=$3 cmake=$4 cpack=$5 generator=$6 cxx=$7
mkdir -p "$work"
work=$(cd "$work" && pwd) # apt takes a package file by a path with a slash in it

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The package, built anew from the current sources; the build folder is kept
# between runs, so only what changed is compiled again.
build=$work/build
"$cmake" -S "$source_dir" -B "$build" -G "$generator" -DCMAKE_CXX_COMPILER="$cxx" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBINDSMITH_TESTS=OFF -DBINDSMITH_WERROR=ON \
    -DBINDSMITH_DEBIAN_BUILD_FLAGS=ON >/dev/null
"$cmake" --build "$build" --target bindsmith --parallel 2
rm -f "$build"/*.deb
(cd "$build" && "$cpack" -G DEB >/dev/null)
architecture=$(dpkg --print-architecture)
deb=$build/bindsmith_${version}_${architecture}.deb
[[ -f $deb ]] || {
    echo "FAIL: no package $deb" >&2
    exit 1
}
echo "package: $deb"

# The control data.
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == bindsmith ]] || fail "Package is '$(field Package)'"
[[ $(field Version) == "$version" ]] || fail "Version is '$(field Version)', not $version"
[[ $(field Architecture) == "$architecture" ]] || fail "Architecture is '$(field Architecture)'"
[[ $(field Section) == utils ]] || fail "Section is '$(field Section)', not utils"
# A name and an address: lintian and apt's bug tools need both.
[[ $(field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] ||
    fail "Maintainer '$(field Maintainer)' is not 'Name <address>'"
# The names alone of a relation field, one a line: "libqt6core6 (>= 6.4.0),
# fonts-pc" gives libqt6core6 and fonts-pc.
names() { field "$1" | tr ',' '\n' | sed -E 's/^ *//; s/[ (].*//; /^$/d'; }
echo "Depends: $(field Depends)"
echo "Recommends: $(field Recommends)"
depends=$(names Depends)
needed=(libqt6core6 libqt6gui6 libqt6widgets6)
mapfile -t fonts < <(grep -E '^fonts-' "$source_dir/tools/packages-run.txt")
((${#fonts[@]} > 0)) || fail "tools/packages-run.txt names no font package"
for package in "${needed[@]}" "${fonts[@]}"; do
    grep -qx -- "$package" <<<"$depends" || fail "Depends does not name $package"
done
for runtime in libasan libubsan; do
    ! grep -q "^$runtime" <<<"$depends" || fail "Depends names the sanitizer runtime $runtime"
done
# Qt's own Russian texts serve only the Russian interface: recommended, so
# that apt brings them by default and the player may go without.
! grep -qx qt6-translations-l10n <<<"$depends" || fail "Depends names qt6-translations-l10n"
[[ $(names Recommends) == qt6-translations-l10n ]] ||
    fail "Recommends is '$(field Recommends)', not qt6-translations-l10n"

# Debian's own checks of a package, down to the informational and pedantic
# notes: it says nothing but what packaging/bindsmith.lintian-overrides
# explains, which lintian leaves out (and an override it no longer needs is a
# note of its own). Among them are the hardening checks of the program: the
# stack protector, checked buffer functions, read-only relocations. lintian
# warns that it runs as root, which the tests may do.
if command -v lintian >/dev/null; then
    lint_status=0
    lint=$(lintian --display-info --pedantic --fail-on error,warning,info,pedantic "$deb" 2>&1) ||
        lint_status=$?
    lint=$(grep -v '^running with root privileges is not recommended!$' <<<"$lint" || true)
    [[ -z $lint ]] || fail "lintian says more than its overrides explain:
$lint"
    ((lint_status == 0)) || fail "lintian ended with status $lint_status"
else
    fail "lintian is not installed (tools/packages-test.txt names it)"
fi

# apt would install it on this machine: every dependency can be met.
simulation=$(apt-get install --simulate -q "$deb" 2>&1) || fail "apt cannot install it: $simulation"
grep -q '^Inst bindsmith ' <<<"$simulation" || fail "apt would not install bindsmith: $simulation"

# The files: exactly the program, its menu entry, its icons, its AppStream
# description, its manual page, its licence and changelog, and lintian's
# notes on it.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
expected=(
    usr/bin/bindsmith
    usr/share/applications/net.bindsmith.Bindsmith.desktop
    usr/share/metainfo/net.bindsmith.bindsmith.metainfo.xml
    usr/share/mime/packages/bindsmith.xml
    usr/share/icons/hicolor/scalable/apps/net.bindsmith.Bindsmith.svg
    usr/share/man/man1/bindsmith.1.gz
    usr/share/doc/bindsmith/copyright
    usr/share/doc/bindsmith/changelog.gz
    usr/share/lintian/overrides/bindsmith
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/net.bindsmith.Bindsmith.png")
done
actual=$(cd "$root" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ $actual == "$wanted" ]] || fail "the files differ from those expected:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

# The desktop files as the package holds them, through the validators that
# software centres and desktops apply: silent, pedantic notes included.
appstream=$(appstreamcli validate-tree --pedantic --no-net --format=yaml "$root/usr" 2>&1) ||
    fail "appstreamcli refuses the package's AppStream description:
$appstream"
[[ -z $appstream ]] || fail "appstreamcli has notes on the package's AppStream description:
$appstream"
entry=$(desktop-file-validate "$root/usr/share/applications/net.bindsmith.Bindsmith.desktop" 2>&1) ||
    fail "desktop-file-validate refuses the menu entry: $entry"
[[ -z $entry ]] || fail "desktop-file-validate has notes on the menu entry: $entry"

program=$root/usr/bin/bindsmith
[[ -x $program ]] || fail "usr/bin/bindsmith is not executable"
# Built with Debian's build flags: every compilation took each of them, as
# dpkg-buildflags gives them in the source folder, and the program carries
# the stack protector and read-only relocations resolved at start.
commands=$(grep '"command":' "$build/compile_commands.json")
compilations=$(wc -l <<<"$commands")
mapfile -t debian_flags < <(cd "$source_dir" &&
    dpkg-buildflags --get CPPFLAGS | tr ' ' '\n' && dpkg-buildflags --get CXXFLAGS | tr ' ' '\n')
for flag in "${debian_flags[@]}"; do
    [[ -n $flag ]] || continue
    with=$(grep -cF -- " $flag " <<<"$commands" || true)
    ((with == compilations)) || fail "$((compilations - with)) of $compilations compilations lack $flag"
done
# (Read whole first: grep -q ending a pipe early fails it under pipefail.)
symbols=$(readelf --dyn-syms --wide "$program")
grep -q ' __stack_chk_fail@' <<<"$symbols" || fail "the program has no stack protector"
grep -q GNU_RELRO <<<"$(readelf --program-headers "$program")" ||
    fail "the program has no RELRO segment"
grep -q BIND_NOW <<<"$(readelf --dynamic "$program")" || fail "the program is not bound at start"

# Built for the installed system: no search path back into a build folder.
if readelf --dynamic "$program" | grep -Eq 'RPATH|RUNPATH'; then
    fail "the program carries a library search path: $(readelf --dynamic "$program" | grep -E 'RPATH|RUNPATH')"
fi

# The licence the package states is the source tree's own: the text of the
# last "License: Expat" paragraph of the copyright file, unindented, against
# LICENSE below its title and copyright lines.
license_text=$(awk '/^License: Expat$/ { text = ""; found = 1; next }
                    found { text = text $0 "\n" }
                    END { printf "%s", text }' "$root/usr/share/doc/bindsmith/copyright" |
    sed -e 's/^ //' -e 's/^\.$//')
[[ $license_text == "$(tail -n +5 "$source_dir/LICENSE")" ]] ||
    fail "the licence in usr/share/doc/bindsmith/copyright differs from LICENSE"

# The program from the package answers --version without a display.
version_text=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LD_LIBRARY_PATH \
    "$program" --version 2>&1) || fail "--version ended with status $?: $version_text"
[[ $(head -n 1 <<<"$version_text") == "Bindsmith $version" ]] ||
    fail "--version says '$version_text'"

# The program from the package starts and keeps running: offscreen for two
# seconds, then stopped; a crash or an early end fails. Its settings go to a
# folder of its own.
home=$root/home
mkdir -p "$home"
env -u LD_LIBRARY_PATH HOME="$home" XDG_CONFIG_HOME="$home/.config" \
    QT_QPA_PLATFORM=offscreen "$program" &
pid=$!
sleep 2
if kill -0 "$pid" 2>/dev/null; then
    kill "$pid"
    wait "$pid" 2>/dev/null || true
else
    status=0
    wait "$pid" || status=$?
    fail "the program ended within two seconds, exit status $status"
fi

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
