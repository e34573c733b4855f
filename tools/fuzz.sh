#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang in build/fuzz and runs them
# one after the other for SECONDS seconds in all (20 when not given), split
# between them: opening and saving scripts, reading a script back into the
# controls, then texts of any bytes in every place the script carries one,
# judged by the console's reading. Exits non-zero when the build fails or a
# fuzzer finds a crash; the input that caused it is left in build/fuzz/ as
# crash-* (opening and saving), reader-crash-* (reading) or texts-crash-*
# (carried texts).
#
#   tools/fuzz.sh [SECONDS]
set -euo pipefail

seconds="${1:-20}"
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "usage: $0 [SECONDS]   (a whole number of seconds, at least 1)" >&2
    exit 2
fi
# Each target runs at least a second: half the time opening and saving, a
# quarter each reading and carried texts.
codec_seconds=$(((seconds + 1) / 2))
rest=$((seconds - codec_seconds))
reader_seconds=$(((rest + 1) / 2 > 0 ? (rest + 1) / 2 : 1))
texts_seconds=$((rest - reader_seconds > 0 ? rest - reader_seconds : 1))

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/fuzz"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBINDSMITH_FUZZ=ON -DBINDSMITH_TESTS=OFF >/dev/null
cmake --build "$build" -j2 --target fuzz_config_codec fuzz_script_reader fuzz_carried_texts

# The seeds are copied, so that what each fuzzer adds stays in the build folder,
# in a corpus of its own.
corpus="$build/corpus"
mkdir -p "$corpus"
cp "$root"/tests/fuzz/corpus/* "$root/tests/data/standard.cfg" "$corpus/"
reader_corpus="$build/corpus-reader"
mkdir -p "$reader_corpus"
cp "$root"/tests/fuzz/corpus/* "$root"/tests/data/*.cfg "$reader_corpus/"

export QT_QPA_PLATFORM=offscreen
"$build/tests/fuzz/fuzz_config_codec" -max_total_time="$codec_seconds" -print_final_stats=1 \
    -artifact_prefix="$build/" "$corpus"
"$build/tests/fuzz/fuzz_script_reader" -max_total_time="$reader_seconds" -print_final_stats=1 \
    -artifact_prefix="$build/reader-" "$reader_corpus"
texts_corpus="$build/corpus-texts"
mkdir -p "$texts_corpus"
"$build/tests/fuzz/fuzz_carried_texts" -max_total_time="$texts_seconds" -print_final_stats=1 \
    -artifact_prefix="$build/texts-" "$texts_corpus"
