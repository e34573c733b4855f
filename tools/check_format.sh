#!/usr/bin/env bash
# Fails when a C++ file of the tree is not formatted as .clang-format says.
#
#   tools/check_format.sh [SOURCE_DIR] [CLANG_FORMAT]
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
clang_format=${2:-clang-format}
cd "$root"
mapfile -t sources < <(git ls-files '*.cpp' '*.h' 2>/dev/null ||
    find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print)
"$clang_format" --dry-run -Werror "${sources[@]}"
echo "check_format: ${#sources[@]} files formatted as .clang-format says"
