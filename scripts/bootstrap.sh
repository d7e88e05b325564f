#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Kurvix needs, when they are missing:
#   bootstrap.sh run    what building and running the program needs (make run)
#   bootstrap.sh package  that, and what making the Debian package needs (make package)
#   bootstrap.sh test   all of these, and what the tests, the fuzzers and the benchmark need (the default)
#   bootstrap.sh windows  that, and what the Windows build needs: the cross compiler, Wine to test under,
#                         NSIS for the installer and what building giflib from Debian's source takes
# As root it uses apt-get; otherwise it prints the one command that would do it and stops.
set -euo pipefail

purpose=${1:-test}
case "$purpose" in
    run | package | test | windows) ;;
    *)
        echo "usage: $0 [run|package|test|windows]" >&2
        exit 2
        ;;
esac

run_packages=(
    build-essential cmake make pkg-config
    # Qt Widgets, Print Support (printing the canvas) and Qt SVG (saving it as a vector picture)
    qt6-base-dev qt6-svg-dev libgl-dev
    # translations: Qt Linguist's tools for the build, Qt's own translations for its dialogs
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    # the window system's plugin and the dialogs' fonts
    qt6-qpa-plugins fonts-liberation fontconfig
    # a drawing saved as an animation: GIF through giflib, MP4 and WebM through FFmpeg's libraries (in
    # the video plugin only)
    libgif-dev libavformat-dev libavcodec-dev libswscale-dev libavutil-dev
    # the curves' sounds through Qt Multimedia's audio sink (in the sound module only)
    qt6-multimedia-dev
)
# CPack's helpers: dpkg-shlibdeps finds the libraries the program links, file tells programs apart
package_packages=(dpkg-dev file)
test_packages=(
    # faster builds again and again (CMake uses it when it is there)
    ccache
    # the splash picture's generator writes its PNG file through libpng
    libpng-dev
    libgtest-dev libbenchmark-dev
    clang libclang-rt-14-dev
    xvfb xauth
    # the end-to-end test on a virtual screen: input, screenshots, the accessibility bus and its client
    xdotool imagemagick x11-utils dbus-daemon at-spi2-core python3 python3-pyatspi
    # the sound test: a sound server of its own with a sink that plays into nothing, and its recorder
    pulseaudio pulseaudio-utils
    # installing and packaging: validators of the menu entry and the AppStream file, of the package
    # (lintian) and of the manual page, and the shell completion's functions
    desktop-file-utils appstream lintian man-db bash-completion
    # the benchmark holds the size of a GIF against what gifsicle's optimisation makes of it
    gifsicle
)

windows_packages=(
    # the cross compiler with posix threads (Qt needs them) and its tools (windres, gendef)
    g++-mingw-w64-x86-64-posix mingw-w64-tools ninja-build
    # the Windows program's installer and its portable zip
    nsis zip unzip
    # the SVG files rasterised for comparison with the PNG
    librsvg2-bin
    # testing under Wine on a virtual screen, with Wine's own fonts in place of Windows's
    wine64 fonts-wine xvfb xauth xdotool imagemagick xclip
    # the German locale's sources, compiled for the tests' Windows user (Wine takes it from LANG)
    locales
    # Debian's source packages of the dependencies, unpacked
    dpkg-dev xz-utils
)

packages=("${run_packages[@]}")
[ "$purpose" != run ] && packages+=("${package_packages[@]}")
[ "$purpose" = test ] && packages+=("${test_packages[@]}")
[ "$purpose" = windows ] && packages+=("${test_packages[@]}" "${windows_packages[@]}")

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
    echo "Kurvix needs these Debian packages: ${missing[*]}" >&2
    echo "Install them with:  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
