#!/usr/bin/env bash
# Fails when clang-tidy, with the checks .clang-tidy names, finds anything in
# the tree's own sources: every file the build compiles from a folder that
# cmake/Layers.cmake places, and the headers those files include from such
# folders. Reads the build's compile_commands.json and layers.txt.
#
#   tools/check_tidy.sh SOURCE_DIR BUILD_DIR [CLANG_TIDY [RUN_CLANG_TIDY]]
set -euo pipefail
root=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
clang_tidy=${3:-clang-tidy}
run_clang_tidy=${4:-}

folders=$(awk '$1 == "folder" { print $2 }' "$build/layers.txt" | paste -sd'|')
# The tree's own files, by their full path; the build's generated ones (moc,
# resources) lie in the build folder and are left out.
escaped_root=$(sed 's/[][\.^$*+?(){}|]/\\&/g' <<<"$root")
ours="^$escaped_root/($folders)/[^/]*\$"

if [[ -n $run_clang_tidy ]]; then
    "$run_clang_tidy" -clang-tidy-binary "$clang_tidy" -p "$build" -j 2 -quiet \
        -header-filter "$ours" "$ours"
else
    grep -o '"file": "[^"]*"' "$build/compile_commands.json" | cut -d'"' -f4 |
        grep -E "$ours" | sort -u |
        xargs -P 2 -n 1 "$clang_tidy" -p "$build" --quiet --header-filter "$ours"
fi
echo "check_tidy: no findings in the tree's own sources"
