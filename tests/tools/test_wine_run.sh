#!/usr/bin/env bash
# The Wine runner's first use, many tests starting at once on a fresh build
# folder: stand-ins for Wine and localedef (on PATH before the real ones)
# write what readiness used to be judged by first (the prefix's system.reg,
# a locale's folder) and the rest a moment later, as the real ones do while
# they work. Programs started all through that time must each find the
# prefix and both locales whole, and the prefix is made once.
#
#   tests/tools/test_wine_run.sh WINE_RUN [PROGRAMS]
set -euo pipefail
runner=$(realpath "$1")
programs=${2:-24}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

build=$work/build
bin=$work/bin
mkdir -p "$build/tests" "$bin"
printf 'CMAKE_PREFIX_PATH:PATH=%s\n' "$work/toolkit" >"$build/CMakeCache.txt"
: >"$build/tests/program.exe"

stand_in() {
    printf '#!/usr/bin/env bash\nset -euo pipefail\n%s\n' "$2" >"$bin/$1"
    chmod +x "$bin/$1"
}
# The prefix: system.reg at once, the rest when the server has written it.
stand_in wineboot '
printf x >>"$WINEPREFIX/../wineboot-runs"
: >"$WINEPREFIX/system.reg"
sleep 1
: >"$WINEPREFIX/user.reg"'
stand_in wineserver 'exit 0'
# A locale: its folder at once, its data a moment later.
stand_in localedef '
folder=${!#}
mkdir -p "$folder"
sleep 0.5
: >"$folder/LC_CTYPE"'
# The program: fails unless the prefix and both locales are whole.
stand_in wine '
for part in "$WINEPREFIX/user.reg" "$LOCPATH/ru_RU.UTF-8/LC_CTYPE" "$LOCPATH/en_US.UTF-8/LC_CTYPE"; do
    if [[ ! -f $part ]]; then
        echo "started with $part missing" >&2
        exit 3
    fi
done'
stand_in x86_64-w64-mingw32-g++-posix 'echo /usr/lib/gcc/x86_64-w64-mingw32/libstdc++-6.dll'
stand_in x86_64-w64-mingw32-objdump 'echo "DLL Name: KERNEL32.dll"'

# Started a tenth of a second apart, through the whole of the making.
pids=()
for ((at = 0; at < programs; at++)); do
    PATH="$bin:$PATH" WINEPREFIX= "$runner" "$build/tests/program.exe" 2>>"$work/errors" &
    pids+=($!)
    sleep 0.1
done
failed=0
for pid in "${pids[@]}"; do
    wait "$pid" || failed=$((failed + 1))
done

status=0
if ((failed > 0)); then
    echo "FAIL: $failed of $programs programs started with the prefix or a locale half made:" >&2
    sort "$work/errors" | uniq -c >&2
    status=1
fi
runs=$(cat "$build/wineboot-runs" 2>/dev/null || true)
if [[ $runs != x ]]; then
    echo "FAIL: wineboot ran ${#runs} times, not once" >&2
    status=1
fi
((status == 0)) && echo "PASS: $programs programs, each with the prefix and the locales whole"
exit "$status"
