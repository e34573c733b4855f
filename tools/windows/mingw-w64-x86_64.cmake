# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (posix threads,
# which std::thread and the toolkit need).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
# The toolkit and libsodium for Windows (tools/windows/build_toolkit.sh) are
# found where BINDSMITH_WINDOWS_TOOLKIT points: their packages through
# CMAKE_PREFIX_PATH, their headers and libraries as a root of their own.
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
if(DEFINED ENV{BINDSMITH_WINDOWS_TOOLKIT})
    list(APPEND CMAKE_FIND_ROOT_PATH $ENV{BINDSMITH_WINDOWS_TOOLKIT})
endif()
