#!/usr/bin/env bash
# Builds and starts Bindsmith, or builds it and runs every test.
#
#   ./bindsmith.sh run    install what is missing, build, start the program
#   ./bindsmith.sh test   install what is missing, build with -Werror under
#                         AddressSanitizer and UndefinedBehaviorSanitizer, fuzz
#                         opening and saving and the script reader for 20
#                         seconds in all, run all tests
#   ./bindsmith.sh windows       build the Windows program's portable zip and
#                                installer (build/windows/bindsmith-<version>-*)
#   ./bindsmith.sh test-windows  build the tests for Windows and run them under
#                                Wine, then the zip's program and the installer
#
# Debian packages come from tools/packages-run.txt (and tools/packages-test.txt
# for the tests, tools/packages-windows.txt for Windows); missing ones are
# installed with apt-get, which needs root. The Windows commands build the
# toolkit for Windows once per machine first (tools/windows/build_toolkit.sh).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
cd "$root"

say() { printf 'bindsmith: %s\n' "$*" >&2; }

usage() {
    sed -n '2,12s/^# \{0,1\}//p' "$0" >&2
    exit 2
}

# Installs the packages named in the given lists that are not installed yet.
install_packages() {
    local list package missing=()
    for list in "$@"; do
        while read -r package; do
            [[ -z $package || $package == \#* ]] && continue
            if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
                missing+=("$package")
            fi
        done <"$list"
    done
    ((${#missing[@]} == 0)) && return 0

    local apt=(apt-get)
    if ((EUID != 0)); then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            apt=(sudo apt-get)
        else
            say "these Debian packages are missing: ${missing[*]}"
            say "installing them needs root: run this command as root, or run once: sudo apt-get install ${missing[*]}"
            exit 1
        fi
    fi
    say "installing ${missing[*]}"
    "${apt[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
}

jobs=$(nproc 2>/dev/null || echo 2)

# The toolkit for Windows, built once per machine, and the program's zip and
# installer made with it.
windows_toolkit() {
    BINDSMITH_WINDOWS_TOOLKIT=$(tools/windows/build_toolkit.sh | tail -n 1)
    export BINDSMITH_WINDOWS_TOOLKIT
}
windows_packages() {
    cmake --preset windows >/dev/null
    cmake --build --preset windows -j "$jobs"
    (cd build/windows && cpack -G "ZIP;NSIS" >/dev/null)
}

case "${1:-}" in
run)
    install_packages tools/packages-run.txt
    cmake --preset release >/dev/null
    cmake --build --preset release -j "$jobs"
    if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
        say "no display to show the window on (DISPLAY and WAYLAND_DISPLAY are empty): start it from a desktop session; the program is built at build/release/app/bindsmith"
        exit 1
    fi
    exec build/release/app/bindsmith
    ;;
test)
    install_packages tools/packages-run.txt tools/packages-test.txt
    cmake --preset asan
    cmake --build --preset asan -j "$jobs"
    export QT_QPA_PLATFORM=offscreen
    # Opening and saving (decode, line ends, encode) and reading a script back
    # into the controls, fuzzed for a fixed short time; then every test, whose
    # summary closes the output.
    tools/fuzz.sh 20
    ctest --preset asan -j "$jobs"
    ;;
windows)
    install_packages tools/packages-run.txt tools/packages-windows.txt
    windows_toolkit
    windows_packages
    say "made $(ls build/windows/bindsmith-*-windows-x64.zip build/windows/bindsmith-*-setup.exe | tr '\n' ' ')"
    ;;
test-windows)
    install_packages tools/packages-run.txt tools/packages-windows.txt
    windows_toolkit
    cmake --preset windows-tests >/dev/null
    cmake --build --preset windows-tests -j "$jobs"
    # The generator, files and window tests as Windows programs, their
    # windows on a virtual display; then the zip's program and the installer
    # as a player would use them. The display is a 4K screen's: Windows fits
    # a window into its screen, and the tests at twice the density need one
    # as large as the screens that density is made for.
    xvfb-run -a -s '-screen 0 3840x2160x24 -nolisten tcp' ctest --preset windows-tests -j "$jobs"
    windows_packages
    tools/windows/test_packages.sh build/windows build/windows-tests/wine-packages
    ;;
*)
    usage
    ;;
esac
