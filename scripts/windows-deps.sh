#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the libraries the Windows build of Kurvix links, cross-built for 64-bit Windows with MinGW-w64,
# in a cache outside the clone, and prints the cache's folder:
#   qt/qt-mingw   Qt's base modules, from Debian's source package qt6-base
#   giflib        giflib (static), from Debian's source package giflib
# Each part carries the key of the recipe that made it (a file KEY beside it) and is made again when
# the key differs. For Qt, a ready build in shared/windows beside the clone (its MANIFEST names the key
# and the archive's checksum) is unpacked instead of building, when its key is the one wanted here.
#
#   KURVIX_WINDOWS_CACHE   the cache (default ~/.cache/kurvix-windows)
#   KURVIX_WINDOWS_SHARED  the folder of the ready build (default: shared/windows beside the clone)
#   DEPS_JOBS              build jobs for the dependencies (default 4)
set -euo pipefail
shopt -s inherit_errexit

here=$(cd "$(dirname "$0")/.." && pwd)
cache=${KURVIX_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/kurvix-windows}
shared=${KURVIX_WINDOWS_SHARED:-$(dirname "$here")/shared/windows}
jobs=${DEPS_JOBS:-4}

qt_version=6.4.2+dfsg-10
qt_key="qt6-base-$qt_version/mingw-w64-12-posix/release/recipe-1"
gif_version=5.2.1-2.5+deb12u1
gif_key="giflib-$gif_version/mingw-w64-12-posix/static/recipe-1"

log() { echo "windows-deps: $*" >&2; }

# The value of a "name: value" line of a manifest.
manifest_value() {
    sed -n "s/^$2: *//p" "$1" | head -n 1
}

has_key() {
    [ -f "$1/KEY" ] && [ "$(cat "$1/KEY")" = "$2" ]
}

# Debian's source packages need a deb-src entry beside the machine's deb entries.
ensure_deb_src() {
    if apt-cache showsrc "$1" >/dev/null 2>&1 && [ -n "$(apt-cache showsrc "$1" 2>/dev/null)" ]; then
        return
    fi
    if [ "$(id -u)" -ne 0 ]; then
        log "apt-get source needs a deb-src entry; as root: add one beside /etc/apt/sources.list.d/debian.sources"
        exit 1
    fi
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
        >/etc/apt/sources.list.d/kurvix-deb-src.sources
    apt-get update -qq
}

# Downloads a source package of the given version into $cache/src and prints its folder.
fetch_source() {
    local package=$1 version=$2 folder="$cache/src/$1-$2"
    if [ ! -f "$folder/.fetched" ]; then
        ensure_deb_src "$package"
        rm -rf "$folder" && mkdir -p "$folder"
        (cd "$folder" && apt-get source --download-only "$package=$version" >&2)
        touch "$folder/.fetched"
    fi
    echo "$folder"
}

write_toolchain_for_deps() {
    cat >"$1" <<TOOLCHAIN
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH $2 /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TOOLCHAIN
}

unpack_ready_qt() {
    local manifest="$shared/MANIFEST" target="$cache/qt"
    [ -f "$manifest" ] || return 1
    if [ "$(manifest_value "$manifest" key)" != "$qt_key" ]; then
        log "the ready Qt in $shared has the key '$(manifest_value "$manifest" key)', not '$qt_key'"
        return 1
    fi
    local archive
    archive="$shared/$(manifest_value "$manifest" archive)"
    [ -f "$archive" ] || return 1
    if [ "$(sha256sum "$archive" | cut -d' ' -f1)" != "$(manifest_value "$manifest" sha256)" ]; then
        log "the ready Qt's archive does not match its manifest's checksum"
        return 1
    fi
    log "unpacking the ready Qt from $archive"
    rm -rf "$target" && mkdir -p "$target"
    tar -xJf "$archive" -C "$target"
    [ -d "$target/qt-mingw" ] || return 1
    echo "$qt_key" >"$target/KEY"
}

build_qt() {
    local sources work="$cache/build/qt" target="$cache/qt"
    sources=$(fetch_source qt6-base "$qt_version")
    log "building Qt $qt_version for Windows (about a quarter of an hour on 6 cores)"
    rm -rf "$work" "$target" && mkdir -p "$work" "$target"
    tar -xJf "$sources"/qt6-base_*.orig.tar.xz -C "$work"
    local source_dir
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
    write_toolchain_for_deps "$work/toolchain.cmake" "$target/qt-mingw"
    cmake -S "$source_dir" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$work/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$target/qt-mingw" \
        -DCMAKE_BUILD_TYPE=Release -DQT_QMAKE_TARGET_MKSPEC=win32-g++ \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
        -DFEATURE_system_doubleconversion=OFF >&2
    cmake --build "$work/build" -j"$jobs" >&2
    cmake --install "$work/build" >&2
    echo "$qt_key" >"$target/KEY"
    rm -rf "$work"
}

# giflib is a handful of C files; its static library is all the program needs. Debian's patches
# (its security fixes among them) are applied by unpacking the source package with dpkg-source.
build_giflib() {
    local sources work="$cache/build/giflib" target="$cache/giflib"
    sources=$(fetch_source giflib "$gif_version")
    log "building giflib $gif_version for Windows"
    rm -rf "$work" "$target" && mkdir -p "$work" "$target/include" "$target/lib"
    dpkg-source --no-check -x "$sources"/giflib_*.dsc "$work/giflib" >&2
    (
        cd "$work/giflib"
        for c in dgif_lib.c egif_lib.c gifalloc.c gif_err.c gif_font.c gif_hash.c openbsd-reallocarray.c quantize.c; do
            x86_64-w64-mingw32-gcc-posix -O2 -std=gnu99 -c "$c" -o "${c%.c}.o"
        done
        x86_64-w64-mingw32-ar rcs "$target/lib/libgif.a" ./*.o
        cp gif_lib.h "$target/include/"
    )
    echo "$gif_key" >"$target/KEY"
    rm -rf "$work"
}

mkdir -p "$cache"
if ! has_key "$cache/qt" "$qt_key"; then
    unpack_ready_qt || build_qt
fi
if ! has_key "$cache/giflib" "$gif_key"; then
    build_giflib
fi
echo "$cache"
