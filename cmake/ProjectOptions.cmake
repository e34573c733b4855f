# One target that carries the warnings, defines and sanitizer flags for every
# target of the project.
add_library(bindsmith_options INTERFACE)

target_compile_options(bindsmith_options INTERFACE
    -Wall -Wextra -Wpedantic -Wold-style-cast -Wcast-qual -Wshadow
    -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough)
if(BINDSMITH_WERROR)
    target_compile_options(bindsmith_options INTERFACE -Werror)
endif()

target_compile_definitions(bindsmith_options INTERFACE
    QT_NO_CONTEXTLESS_CONNECT
    QT_NO_KEYWORDS
    QT_NO_URL_CAST_FROM_STRING
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_UP_TO=0x060400)

# Checked buffer functions in optimised builds, as Debian builds its own
# packages; the sanitizers check more, and do not mix with them.
if(NOT BINDSMITH_SANITIZE AND NOT BINDSMITH_FUZZ)
    target_compile_definitions(bindsmith_options INTERFACE
        $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()

# A fuzz build instruments every library for libFuzzer's coverage and checks
# it with the sanitizers; only the fuzz targets link libFuzzer itself.
if(BINDSMITH_FUZZ)
    set(_fuzz_flags -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined)
    target_compile_options(bindsmith_options INTERFACE ${_fuzz_flags})
    target_link_options(bindsmith_options INTERFACE -fsanitize=address,undefined)
endif()

if(BINDSMITH_SANITIZE)
    set(_sanitizers -fsanitize=address,undefined -fno-omit-frame-pointer
                    -fno-sanitize-recover=undefined)
    target_compile_options(bindsmith_options INTERFACE ${_sanitizers})
    target_link_options(bindsmith_options INTERFACE ${_sanitizers})
endif()
