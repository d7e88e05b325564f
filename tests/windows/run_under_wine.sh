#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a program of the Windows build under Wine, on Qt's offscreen platform: CTest's emulator for
# the cross-built tests.
#   run_under_wine.sh <dependency cache> <folder for Wine's prefix and home> <program.exe> [arguments]
# Wine hands no QT_* variable of the Unix environment to the program, so the platform is set in the
# prefix's own user environment (the registry's HKCU\Environment). The DLLs come from the cache's Qt
# and the compiler's runtime. Every test shares one prefix (made on first use) with a home folder of
# its own, so that Wine's links from the Windows user's folders lead there, not into the user's home.
# Wine takes the Windows user's locale from LANG, through the C library: the tests' German is compiled
# into a folder of its own (LOCPATH), as this machine need not have it. The offscreen platform's fonts
# are Wine's one scalable text face: the others are bitmap strikes, which do not grow with the zoom
# as a Windows desktop's TrueType faces do.
set -euo pipefail

deps=$1
wine_folder=$2
shift 2

export WINEPREFIX=$wine_folder/prefix
export HOME=$wine_folder/home
export WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='
export WINEPATH="$deps/qt/qt-mingw/bin;/usr/x86_64-w64-mingw32/lib;/usr/lib/gcc/x86_64-w64-mingw32/12-posix"
export LOCPATH=$wine_folder/locales
fonts=$wine_folder/fonts
mkdir -p "$HOME"
if [ ! -f "$WINEPREFIX/system.reg" ] || [ ! -d "$LOCPATH/de_DE.UTF-8" ]; then
    # Several tests may start at once: one makes the prefix, the others wait for it.
    exec 9>"$wine_folder/prefix.lock"
    flock 9
    if [ ! -d "$LOCPATH/de_DE.UTF-8" ]; then
        rm -rf "$LOCPATH.new" && mkdir -p "$LOCPATH.new"
        localedef -i de_DE -f UTF-8 "$LOCPATH.new/de_DE.UTF-8"
        rm -rf "$LOCPATH" && mv "$LOCPATH.new" "$LOCPATH"
    fi
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        mkdir -p "$fonts"
        ln -sf /usr/share/wine/fonts/tahoma.ttf /usr/share/wine/fonts/tahomabd.ttf "$fonts/"
        /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1
        /usr/lib/wine/wine64 reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
        # The offscreen platform reads its fonts from a folder.
        /usr/lib/wine/wine64 reg add 'HKCU\Environment' /v QT_QPA_FONTDIR \
            /d "$(/usr/lib/wine/wine64 winepath -w "$fonts")" /f >/dev/null 2>&1
        /usr/lib/wine/wineserver -w
    fi
    flock -u 9
fi
# Wine keeps the QT_* variables of the Unix environment from the program (the tests' QT_SCALE_FACTOR
# among them): they go under names of their own, which the tests take back (TestSettings.cpp).
for name in $(compgen -e | grep '^QT_' || true); do
    export "KURVIX_HOST_$name=${!name}"
done
# A test's report does not come through a pipe from Wine; it goes into a file, shown afterwards.
program=$1
case "$(basename "$program")" in
    tst_*)
        report=$(mktemp "$wine_folder/report.XXXXXX")
        # A test that wrote no report at all never ran: Wine failed to start it (seen now and then while
        # the shared wineserver goes down or comes up). It gets one more start; a test that ran and
        # failed does not.
        for attempt in 1 2; do
            status=0
            /usr/lib/wine/wine64 "$@" -o "$(/usr/lib/wine/wine64 winepath -w "$report" 2>/dev/null),txt" || status=$?
            if [ "$status" -eq 0 ] || [ -s "$report" ]; then
                break
            fi
            echo "run_under_wine: $(basename "$program") wrote no report (status $status), attempt $attempt" >&2
        done
        cat "$report"
        rm -f "$report"
        exit "$status"
        ;;
esac
exec /usr/lib/wine/wine64 "$@"
