#!/usr/bin/env bash
# Takes pictures of every page of the main window and of every other window
# into docs/, under a virtual X display, and one of the main window at twice
# the pixel density (docs/main-window@2x.png); then the same pictures of the
# program in Russian into docs/ru/.
#
#   tools/screenshots.sh            build with the release preset, then take them
#   BINDSMITH_BUILD_DIR=DIR tools/screenshots.sh
#                                   use an already configured build folder
#
# Needs the packages of tools/packages-run.txt and tools/packages-test.txt.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

build=${BINDSMITH_BUILD_DIR:-}
if [[ -z $build ]]; then
    build=build/release
    cmake --preset release >/dev/null
fi
cmake --build "$build" --target bindsmith_screenshots -j 2

# Large enough for the main window at twice its pixels.
source tools/virtual_display.sh
start_virtual_display 90 2560x1600x24
trap 'kill "$xvfb" 2>/dev/null || true' EXIT

# English whatever the caller's languages, dates and sizes as an American
# locale writes them; Russian for docs/ru/. The times the restore window
# lists are the same wherever the pictures are taken.
mkdir -p docs docs/ru
export TZ=UTC
DISPLAY=":$display" QT_QPA_PLATFORM=xcb LANGUAGE=en LANG=en_US.UTF-8 LC_ALL= \
    "$build/tools/bindsmith_screenshots" docs
DISPLAY=":$display" QT_QPA_PLATFORM=xcb LANGUAGE=ru LANG=ru_RU.UTF-8 LC_ALL= \
    "$build/tools/bindsmith_screenshots" docs/ru

# The same tour at QT_SCALE_FACTOR=2, of which the main window is kept.
double=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$double"' EXIT
DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 LANGUAGE=en \
    "$build/tools/bindsmith_screenshots" "$double"
cp "$double/main-window.png" docs/main-window@2x.png
echo "screenshots written to docs/ and docs/ru/:"
ls docs/*.png docs/ru/*.png
