#!/usr/bin/env bash
# Fails when ARCHITECTURE.md names a file the tree does not hold: a path
# (`windows/Unit1/form1_layout.cpp`) must exist as written, a bare file name
# (`control_sections.cpp`) somewhere in the tree. The recipes and the maps of
# the layers name the files a change touches, so a file moved or renamed
# without them fails here.
#
#   tools/check_docs.sh [SOURCE_DIR]
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
cd "$root"
mapfile -t files < <(git ls-files --cached --others --exclude-standard 2>/dev/null || find . -path ./build -prune -o -type f -print)
declare -A names=()
declare -A paths=()
for file in "${files[@]}"; do
    file=${file#./}
    paths[$file]=1
    names[${file##*/}]=1
    # A folder is there when a file is in it.
    folder=$file
    while [[ $folder == */* ]]; do
        folder=${folder%/*}
        paths[$folder]=1
        paths[$folder/]=1
    done
done
missing=0
count=0
# Backquoted words that end like a file of the tree, and folders with a slash.
while IFS= read -r word; do
    count=$((count + 1))
    if [[ $word == */* ]]; then
        [[ -n ${paths[$word]:-} ]] && continue
    else
        [[ -n ${names[$word]:-} ]] && continue
    fi
    echo "ARCHITECTURE.md names $word, which the tree does not hold" >&2
    missing=1
done < <(grep -o '`[^` ]*`' ARCHITECTURE.md | tr -d '`' |
    grep -E '^[A-Za-z0-9_./-]+\.(cpp|h|cmake|sh|cfg|ts|txt|md|rc|conf)$|^[a-z][a-z0-9_]*(/[A-Za-z0-9_]+)+/?$' |
    sort -u)
if ((missing)); then
    exit 1
fi
echo "check_docs: the $count files and folders ARCHITECTURE.md names are in the tree"
