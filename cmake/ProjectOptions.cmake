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

# A build for a Debian package takes Debian's own build flags, as its packages
# are built: the stack protector, checked buffer functions, format checks and
# a read-only relocation table (dpkg-buildflags, run in the source folder so
# that the debugging data names the sources by their place in the tree). Other
# optimised builds, the benchmarks' among them, keep the compiler's defaults
# and the checked buffer functions. The sanitizers check more than either, and
# do not mix with them.
set(_optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
if(BINDSMITH_SANITIZE OR BINDSMITH_FUZZ)
elseif(BINDSMITH_DEBIAN_BUILD_FLAGS)
    find_program(BINDSMITH_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
    foreach(_kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(COMMAND ${BINDSMITH_DPKG_BUILDFLAGS} --get ${_kind}
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE _flags OUTPUT_STRIP_TRAILING_WHITESPACE
                        COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(_debian_${_kind} UNIX_COMMAND "${_flags}")
    endforeach()
    target_compile_options(bindsmith_options INTERFACE
        "$<${_optimised}:${_debian_CPPFLAGS};${_debian_CXXFLAGS}>")
    target_link_options(bindsmith_options INTERFACE "$<${_optimised}:${_debian_LDFLAGS}>")
elseif(NOT WIN32)
    # MinGW-w64's checked buffer functions need its libssp, which the
    # Windows packages do not carry.
    target_compile_definitions(bindsmith_options INTERFACE $<${_optimised}:_FORTIFY_SOURCE=2>)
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
