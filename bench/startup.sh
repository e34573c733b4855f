#!/usr/bin/env bash
# Start-up time and peak memory of Bindsmith beside a bare Qt program, in one
# run, under Xvfb. Needs the bench preset built, and hyperfine and xvfb:
#   apt-get install hyperfine time xvfb && cmake --preset bench && cmake --build --preset bench
#   bench/startup.sh
#
# First hyperfine's means, then the medians of runs that take turns (bare,
# program, bare, ...): a machine whose speed drifts while hyperfine runs one
# program after the other skews the means, not the medians of turns.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
bin=build/bench/bench
source tools/virtual_display.sh
start_virtual_display 97 1280x800x24
trap 'kill "$xvfb"' EXIT
export DISPLAY=:$display QT_QPA_PLATFORM=xcb
hyperfine --warmup 3 --runs 30 --shell=none "$bin/startup_bare" "$bin/startup_probe" \
    "$bin/startup_probe all-pages"

turns=${STARTUP_TURNS:-40}
times=$(mktemp)
trap 'kill "$xvfb"; rm -f "$times"' EXIT
for _ in $(seq "$turns"); do
    for run in startup_bare startup_probe startup_probe:all-pages; do
        args=()
        [[ $run == *:* ]] && args=("${run#*:}")
        start=$(date +%s%N)
        "$bin/${run%%:*}" "${args[@]}"
        echo "$run $((($(date +%s%N) - start) / 1000))" >>"$times"
    done
done
median() { grep "^$1 " "$times" | cut -d' ' -f2 | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
bare=$(median startup_bare)
echo "medians of $turns turns: startup_bare $((bare / 1000)) ms"
for run in startup_probe startup_probe:all-pages; do
    median=$(median "$run")
    echo "  ${run/:/ }: $((median / 1000)) ms, ratio $(awk -v p="$median" -v b="$bare" 'BEGIN { printf "%.2f", p / b }')"
done

for program in startup_bare startup_probe; do
    peak=$(/usr/bin/time -f '%M' "$bin/$program" 2>&1 >/dev/null | tail -n 1)
    echo "$program: peak resident memory $((peak / 1024)) MiB"
done
