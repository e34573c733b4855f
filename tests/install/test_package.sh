#!/usr/bin/env bash
# Builds the Debian package from an optimised build of its own (the test build
# itself carries sanitizers, whose run-time libraries a package must not
# need), then checks what the package holds and says of itself, that apt
# would install it here, and that the program unpacked from it starts.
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
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBINDSMITH_TESTS=OFF -DBINDSMITH_WERROR=ON >/dev/null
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
depends=$(field Depends)
echo "Depends: $depends"
# The names alone, one a line: "libqt6core6 (>= 6.4.0), fonts-pc" gives
# libqt6core6 and fonts-pc.
names=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/[ (].*//')
needed=(libqt6core6 libqt6gui6 libqt6widgets6)
mapfile -t fonts < <(grep -E '^fonts-' "$source_dir/tools/packages-run.txt")
((${#fonts[@]} > 0)) || fail "tools/packages-run.txt names no font package"
for package in "${needed[@]}" "${fonts[@]}"; do
    grep -qx -- "$package" <<<"$names" || fail "Depends does not name $package"
done
for runtime in libasan libubsan; do
    ! grep -q "^$runtime" <<<"$names" || fail "Depends names the sanitizer runtime $runtime"
done

# apt would install it on this machine: every dependency can be met.
simulation=$(apt-get install --simulate -q "$deb" 2>&1) || fail "apt cannot install it: $simulation"
grep -q '^Inst bindsmith ' <<<"$simulation" || fail "apt would not install bindsmith: $simulation"

# The files: exactly the program, its menu entry, its icons and its
# AppStream description.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
expected=(
    usr/bin/bindsmith
    usr/share/applications/net.bindsmith.Bindsmith.desktop
    usr/share/metainfo/net.bindsmith.Bindsmith.metainfo.xml
    usr/share/icons/hicolor/scalable/apps/net.bindsmith.Bindsmith.svg
)
for size in 16 24 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/net.bindsmith.Bindsmith.png")
done
actual=$(cd "$root" && find . -type f -printf '%P\n' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[[ $actual == "$wanted" ]] || fail "the files differ from those expected:
$(diff <(echo "$wanted") <(echo "$actual") || true)"

program=$root/usr/bin/bindsmith
[[ -x $program ]] || fail "usr/bin/bindsmith is not executable"
# Built for the installed system: no search path back into a build folder.
if readelf --dynamic "$program" | grep -Eq 'RPATH|RUNPATH'; then
    fail "the program carries a library search path: $(readelf --dynamic "$program" | grep -E 'RPATH|RUNPATH')"
fi

# The program from the package starts and keeps running. It has no command
# line, so it runs offscreen for two seconds and is then stopped; a crash or
# an early end fails. Its settings go to a folder of its own.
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
