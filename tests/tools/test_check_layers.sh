#!/usr/bin/env bash
# The layer check itself, run on small trees made in a temporary folder and
# placed by the project's own cmake/Layers.cmake: a sound tree passes; a
# folder that holds sources but has no layer, a placed folder whose header
# includes a window's header and is included from generator/, and a window
# including another window each make it fail, naming the fault.
#
#   tests/tools/test_check_layers.sh CHECK LAYERS_CMAKE
set -euo pipefail
check=$(realpath "$1")
layers=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree whose includes all go down the layers, with sources the check must
# leave alone: the presets' build/, a build folder elsewhere, a hidden folder.
# EXTRA_FOLDERS are placed by the tree's cmake/Layers.cmake beside the
# project's list, as "folder layer" pairs.
make_tree() {
    local tree=$1 extra=${2:-}
    mkdir -p "$tree"/{cmake,generator,ui,windows/Unit1,windows/Unit2,app,build/asan,out,.cache}
    printf '#pragma once\n' >"$tree/generator/script.h"
    printf '#include "script.h"\n#include <string>\n' >"$tree/generator/script.cpp"
    printf '#pragma once\n#include "script.h"\n' >"$tree/ui/shared.h"
    printf '#pragma once\n#include "shared.h"\n#include "script.h"\n' >"$tree/windows/Unit1/form1.h"
    printf '#include "form1.h"\n#include "moc_form1.cpp"\n' >"$tree/windows/Unit1/form1.cpp"
    printf '#pragma once\n#include "shared.h"\n' >"$tree/windows/Unit2/form2.h"
    printf '#include "form1.h"\n#include "form2.h"\n' >"$tree/app/main.cpp"
    printf '#include "form2.h"\n' >"$tree/build/asan/moc_form2.cpp"
    touch "$tree/out/CMakeCache.txt"
    printf '#include "form2.h"\n' >"$tree/out/generated.cpp"
    printf '#include "form2.h"\n' >"$tree/.cache/index.h"
    {
        echo "include($layers)"
        for pair in $extra; do
            mkdir -p "$tree/${pair%%:*}"
            echo "bindsmith_folder(${pair%%:*} ${pair#*:})"
        done
        echo 'bindsmith_write_layer_list(${BINDSMITH_LAYER_LIST})'
    } >"$tree/cmake/Layers.cmake"
}

# Runs the check on a tree; it must pass, or fail with every given message.
expect() {
    local name=$1 outcome=$2 tree=$3
    shift 3
    local output status=0
    output=$(bash "$check" "$tree" 2>&1) || status=$?
    if [[ $outcome == pass && $status != 0 ]]; then
        echo "FAIL $name: the check failed on a sound tree:"$'\n'"$output"
        failures=$((failures + 1))
        return
    fi
    if [[ $outcome == fail && $status == 0 ]]; then
        echo "FAIL $name: the check passed:"$'\n'"$output"
        failures=$((failures + 1))
        return
    fi
    for message in "$@"; do
        if [[ $output != *"$message"* ]]; then
            echo "FAIL $name: no \"$message\" in:"$'\n'"$output"
            failures=$((failures + 1))
        fi
    done
    echo "PASS $name"
}

make_tree "$work/sound"
expect "a sound tree" pass "$work/sound"

make_tree "$work/unplaced"
mkdir "$work/unplaced/unplacedwindow"
printf '#pragma once\n' >"$work/unplaced/unplacedwindow/unplaced_page.h"
expect "a source folder with no layer" fail "$work/unplaced" \
    "unplacedwindow/ holds sources but has no layer"

# Placed among what the windows share, the new folder may see no window, and
# generator/ may see nothing above itself.
make_tree "$work/through" "helpers:ui"
printf '#pragma once\n#include "form1.h"\n' >"$work/through/helpers/helper.h"
printf '#include "script.h"\n#include "helper.h"\n' >"$work/through/generator/script.cpp"
expect "a window's header reached from generator/ through a new folder" fail "$work/through" \
    "generator/script.cpp includes helper.h from helpers/" \
    "helpers/helper.h includes form1.h from windows/Unit1/"

make_tree "$work/windows"
printf '#include "form1.h"\n#include "form2.h"\n' >"$work/windows/windows/Unit1/form1.cpp"
expect "a window including another" fail "$work/windows" \
    "windows/Unit1/form1.cpp includes form2.h from windows/Unit2/"

make_tree "$work/unknown" "helpers:nowhere"
printf '#pragma once\n' >"$work/unknown/helpers/helper.h"
expect "a folder placed in a layer that does not exist" fail "$work/unknown" \
    "helpers/ is placed in layer nowhere"

((failures == 0))
