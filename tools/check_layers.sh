#!/usr/bin/env bash
# Fails when a file includes a header from a layer it may not see, and when a
# folder holds sources (.h, .cpp) but has no place in the layer list. The list
# of folders, their layers and what each layer sees is cmake/Layers.cmake; the
# build writes it to <build>/layers.txt, and without one the check has CMake
# write it from the source tree's cmake/Layers.cmake.
#
#   tools/check_layers.sh [SOURCE_DIR [LAYER_LIST]]
set -euo pipefail
root=$(cd "${1:-$(dirname "${BASH_SOURCE[0]}")/..}" && pwd)
list=${2:-}
if [[ -z $list ]]; then
    list=$(mktemp)
    trap 'rm -f "$list"' EXIT
    cmake -D BINDSMITH_LAYER_LIST="$list" -P "$root/cmake/Layers.cmake"
fi
cd "$root"

declare -A sees   # layer -> the layers it may see, space-separated
declare -A layer  # folder -> its layer
folders=()
while read -r kind name rest; do
    case $kind in
    layer) sees[$name]=$rest ;;
    folder)
        layer[$name]=$rest
        folders+=("$name")
        ;;
    esac
done <"$list"

failures=0
fail() {
    echo "$*" >&2
    failures=$((failures + 1))
}

# Every folder that holds sources must be placed. Build folders (the presets'
# build/, or any folder holding a CMakeCache.txt) and hidden ones hold none of
# the tree's own.
builds=$(find . \( -path ./build -o -name '.?*' \) -prune -o -name CMakeCache.txt -printf '%h\n')
while IFS= read -r folder; do
    folder=${folder#./}
    [[ -n ${layer[$folder]:-} ]] && continue
    skip=0
    for build in $builds; do
        [[ ./$folder == "$build" || ./$folder == "$build"/* ]] && skip=1
    done
    ((skip)) || fail "$folder/ holds sources but has no layer: place it in cmake/Layers.cmake"
done < <(find . \( -path ./build -o -name '.?*' \) -prune -o \
    -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%h\n' | sort -u)

# Which folder holds each header, by its bare name.
declare -A home
for folder in "${folders[@]}"; do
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

for folder in "${folders[@]}"; do
    [[ -d $folder ]] || continue
    may=" ${sees[${layer[$folder]}]-unknown} "
    if [[ $may == " unknown " ]]; then
        fail "$folder/ is placed in layer ${layer[$folder]}, which cmake/Layers.cmake does not define"
        continue
    fi
    while IFS= read -r hit; do
        file=${hit%%:*}
        [[ ${hit#*:} =~ include[[:space:]]*\"([^\"]+)\" ]] || continue
        header=${BASH_REMATCH[1]}
        name=${header##*/}
        owner=${home[$name]:-}
        # Generated headers (moc, ui) and the system's.
        [[ -z $owner || $owner == "$folder" ]] && continue
        if [[ $may != *" ${layer[$owner]} "* ]]; then
            fail "$file includes $header from $owner/ (layer ${layer[$owner]}), which $folder/ (layer ${layer[$folder]}) may not see"
        fi
    done < <(grep -HE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' \
        $(find "$folder" -maxdepth 1 \( -name '*.h' -o -name '*.cpp' \)) /dev/null || true)
done

if ((failures > 0)); then
    echo "check_layers: $failures fault(s) in the layers" >&2
    exit 1
fi
echo "check_layers: every source folder has a layer, and every include stays within its layer or below"
