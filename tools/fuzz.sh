#!/usr/bin/env bash
# Builds the fuzz target for opening and saving scripts (tests/fuzz) with clang
# in build/fuzz and runs it for SECONDS seconds (20 when not given). Exits
# non-zero when the build fails or the fuzzer finds a crash; the input that
# caused it is left in build/fuzz/ as crash-*.
#
#   tools/fuzz.sh [SECONDS]
set -euo pipefail

seconds="${1:-20}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: $0 [SECONDS]   (a whole number of seconds, at least 1)" >&2
    exit 2
fi

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBINDSMITH_FUZZ=ON -DBINDSMITH_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target fuzz_config_codec

# The seeds are copied, so that what the fuzzer adds stays in the build folder.
corpus="$build/corpus"
mkdir -p "$corpus"
cp "$root"/tests/fuzz/corpus/* "$root/tests/data/standard.cfg" "$corpus/"

export QT_QPA_PLATFORM=offscreen
"$build/tests/fuzz/fuzz_config_codec" -max_total_time="$seconds" -print_final_stats=1 \
    -artifact_prefix="$build/" "$corpus"
