# The tree's one list of source folders: each folder's layer, which layers a
# layer's folders may include headers from, and which folders show text to the
# player (lupdate reads those). tools/check_layers.sh checks every include
# against it and fails on a folder that holds sources but is not listed here;
# app/CMakeLists.txt hands the translated folders to lupdate.
#
# Included by the top CMakeLists.txt, which writes the list to
# <build>/layers.txt for the check; or run on its own, as the check does when
# no list is given:
#   cmake -D BINDSMITH_LAYER_LIST=<file> -P cmake/Layers.cmake

set(BINDSMITH_LAYER_LINES "")
set(BINDSMITH_TRANSLATED_FOLDERS "")

# A layer and the layers below it that its folders may see. A folder always
# sees its own headers and never those of another folder in its layer: the
# windows never include each other.
macro(bindsmith_layer layer)
    cmake_parse_arguments(_layer "" "" "SEES" ${ARGN})
    list(JOIN _layer_SEES " " _sees)
    list(APPEND BINDSMITH_LAYER_LINES "layer ${layer} ${_sees}")
endmacro()

# A folder (relative to the source tree) and its layer; TRANSLATED when it
# shows text to the player.
macro(bindsmith_folder folder layer)
    cmake_parse_arguments(_folder "TRANSLATED" "" "" ${ARGN})
    list(APPEND BINDSMITH_LAYER_LINES "folder ${folder} ${layer}")
    if(_folder_TRANSLATED)
        list(APPEND BINDSMITH_TRANSLATED_FOLDERS ${folder})
    endif()
endmacro()

# The program, from the bottom up: plain C++, QtCore, the pictures, what every
# window shares, the windows, start-up.
bindsmith_layer(generator)
bindsmith_layer(files SEES generator)
bindsmith_layer(resources)
bindsmith_layer(ui SEES generator files resources)
bindsmith_layer(windows SEES generator files resources ui)
bindsmith_layer(app SEES generator files resources ui windows)
# Tests, benchmarks and tools, each seeing what its own layer links.
bindsmith_layer(testsupport SEES generator files resources ui windows app)
bindsmith_layer(tests-generator SEES generator testsupport)
bindsmith_layer(tests-files SEES generator files testsupport)
bindsmith_layer(tests-fuzz SEES generator files testsupport)
bindsmith_layer(tests-gui SEES generator files resources ui windows app testsupport)
bindsmith_layer(bench SEES generator files resources ui windows app testsupport)
bindsmith_layer(tools SEES generator files resources ui windows app)

bindsmith_folder(generator generator TRANSLATED)
bindsmith_folder(files files TRANSLATED)
bindsmith_folder(resources resources)
bindsmith_folder(ui ui TRANSLATED)
bindsmith_folder(windows/Unit1 windows TRANSLATED)
bindsmith_folder(windows/Unit2 windows TRANSLATED)
bindsmith_folder(windows/Unit3 windows TRANSLATED)
bindsmith_folder(windows/Unit4 windows TRANSLATED)
bindsmith_folder(windows/Unit5 windows TRANSLATED)
bindsmith_folder(windows/keymap windows TRANSLATED)
bindsmith_folder(windows/gamesettings windows TRANSLATED)
bindsmith_folder(windows/checkscript windows TRANSLATED)
bindsmith_folder(windows/restore windows TRANSLATED)
bindsmith_folder(windows/nextstart windows TRANSLATED)
bindsmith_folder(app app TRANSLATED)
bindsmith_folder(testsupport testsupport)
bindsmith_folder(tests/generator tests-generator)
bindsmith_folder(tests/files tests-files)
bindsmith_folder(tests/fuzz tests-fuzz)
bindsmith_folder(tests/gui tests-gui)
bindsmith_folder(tests/install tests-gui)
bindsmith_folder(bench bench)
bindsmith_folder(tools tools)

# The generator knows no toolkit: its tables mark the texts a window shows
# (generator/translatable_text.h) with marks lupdate is told to read as the
# toolkit's own.
set(BINDSMITH_LUPDATE_ALIASES
    "QT_TRANSLATE_NOOP+=BINDSMITH_TRANSLATE_NOOP,QT_TRANSLATE_NOOP3+=BINDSMITH_TRANSLATE_NOOP3")

# Writes the list, a line a layer or folder, for tools/check_layers.sh.
function(bindsmith_write_layer_list path)
    list(JOIN BINDSMITH_LAYER_LINES "\n" _lines)
    file(CONFIGURE OUTPUT ${path} CONTENT "${_lines}\n" @ONLY)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND BINDSMITH_LAYER_LIST)
    bindsmith_write_layer_list(${BINDSMITH_LAYER_LIST})
endif()
