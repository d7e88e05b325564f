# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-building Kurvix for 64-bit Windows on Debian with MinGW-w64 (posix threads, as Qt needs them).
# KURVIX_WINDOWS_DEPS names the folder that scripts/windows-deps.sh fills: Qt in qt/qt-mingw, giflib in
# giflib. Qt's tools that run during the build (moc, uic, rcc, Linguist's) are the host's, in /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

if(NOT KURVIX_WINDOWS_DEPS AND DEFINED ENV{KURVIX_WINDOWS_DEPS})
    set(KURVIX_WINDOWS_DEPS "$ENV{KURVIX_WINDOWS_DEPS}")
endif()
if(NOT KURVIX_WINDOWS_DEPS)
    message(FATAL_ERROR "Set KURVIX_WINDOWS_DEPS to the folder scripts/windows-deps.sh prints")
endif()
# The checks CMake compiles in scratch projects read this file again and need the folder too.
set(ENV{KURVIX_WINDOWS_DEPS} "${KURVIX_WINDOWS_DEPS}")
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES KURVIX_WINDOWS_DEPS)

set(CMAKE_FIND_ROOT_PATH ${KURVIX_WINDOWS_DEPS}/qt/qt-mingw ${KURVIX_WINDOWS_DEPS}/giflib /usr/x86_64-w64-mingw32)
set(CMAKE_PREFIX_PATH ${KURVIX_WINDOWS_DEPS}/qt/qt-mingw)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(QT_HOST_PATH /usr)
set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake)
