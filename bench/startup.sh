#!/usr/bin/env bash
# Start-up time and peak memory of Bindsmith beside a bare Qt program, in one
# run, under Xvfb. Needs the bench preset built, and hyperfine and xvfb:
#   apt-get install hyperfine xvfb && cmake --preset bench && cmake --build --preset bench
#   bench/startup.sh
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin=build/bench/bench
display=:97
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb"' EXIT
sleep 1
export DISPLAY=$display QT_QPA_PLATFORM=xcb
hyperfine --warmup 3 --runs 30 --shell=none "$bin/startup_bare" "$bin/startup_probe"
for program in startup_bare startup_probe; do
    peak=$(/usr/bin/time -f '%M' "$bin/$program" 2>&1 >/dev/null | tail -n 1)
    echo "$program: peak resident memory $((peak / 1024)) MiB"
done
