#!/usr/bin/env bash
# Fails when a file includes a header from a layer it may not see. The layers,
# from the bottom up: generator (plain C++), files (QtCore), ui (widgets every
# window shares), the windows Unit1..Unit5 and keymap (which never see each
# other), app (start-up). Resources sit beside files; test and benchmark
# folders see what their own layer links.
#
#   tools/check_layers.sh [SOURCE_DIR]
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
cd "$root"

windows="Unit1 Unit2 Unit3 Unit4 Unit5 keymap"
product="generator files resources ui $windows app"

# The folders whose headers each folder may include (its own always).
allowed() {
    case $1 in
    generator | files | resources) echo "" ;;
    ui) echo "generator files resources" ;;
    Unit? | keymap) echo "generator files resources ui" ;;
    app) echo "generator files resources ui $windows" ;;
    testsupport) echo "generator files ui" ;;
    tests/support) echo "" ;;
    tests/generator) echo "generator testsupport tests/support" ;;
    tests/files) echo "generator files testsupport tests/support" ;;
    tests/fuzz) echo "generator files" ;;
    tests/gui | tests/install) echo "$product testsupport tests/support" ;;
    bench) echo "$product testsupport" ;;
    tools) echo "$product" ;;
    *) echo "" ;;
    esac
}

folders="$product testsupport tests/support tests/generator tests/files tests/fuzz tests/gui tests/install bench tools"

# Which folder holds each header, by its bare name.
declare -A home
for folder in $folders; do
    [[ -d $folder ]] || continue
    while IFS= read -r header; do
        name=${header##*/}
        if [[ -n ${home[$name]:-} && ${home[$name]} != "$folder" ]]; then
            echo "check_layers: $name is in both ${home[$name]} and $folder" >&2
            exit 1
        fi
        home[$name]=$folder
    done < <(find "$folder" -maxdepth 1 -name '*.h')
done

failures=0
for folder in $folders; do
    [[ -d $folder ]] || continue
    may=" $folder $(allowed "$folder") "
    while IFS= read -r hit; do
        file=${hit%%:*}
        header=$(sed -E 's/.*#include "([^"]+)".*/\1/' <<<"${hit#*:}")
        name=${header##*/}
        owner=${home[$name]:-}
        # Generated headers (moc, ui) and headers outside the tree's layers.
        [[ -z $owner ]] && continue
        if [[ $may != *" $owner "* ]]; then
            echo "$file includes $header from $owner/, a layer $folder/ may not see" >&2
            failures=$((failures + 1))
        fi
    done < <(grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
        $(find "$folder" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \)) 2>/dev/null || true)
done

if ((failures > 0)); then
    echo "check_layers: $failures include(s) cross a layer the wrong way" >&2
    exit 1
fi
echo "check_layers: every include stays within its layer or below"
