#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Kurvix for 64-bit Windows on Debian and packs it:
#   windows-build.sh program   Kurvix.exe, its portable zip and its installer (make windows)
#   windows-build.sh test      that, and the unit tests, run under Wine, then the installed program
#                              worked under Wine on a virtual screen (make test-windows)
# The dependencies come from scripts/windows-deps.sh (a cache outside the clone). Each part says how
# long it took.
#   WINDOWS_BUILD  the build folder (default build-windows)   JOBS  build jobs (default 3)
#   WERROR         ON to treat warnings as errors
set -euo pipefail
shopt -s inherit_errexit

what=${1:-program}
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
build=${WINDOWS_BUILD:-build-windows}
jobs=${JOBS:-3}

timed() {
    local name=$1 started=$SECONDS
    shift
    "$@"
    echo "windows: $name took $((SECONDS - started)) s" >&2
}

scripts/bootstrap.sh windows
deps=$(timed "the dependencies" scripts/windows-deps.sh)
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$(dirname "$here")}

configure() {
    cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
        -DKURVIX_WINDOWS_DEPS="$deps" -DCMAKE_BUILD_TYPE=Release -DKURVIX_VIDEO=OFF -DKURVIX_SOUND=OFF \
        -DKURVIX_WERROR="${WERROR:-OFF}" \
        -DCMAKE_CROSSCOMPILING_EMULATOR="$here/tests/windows/run_under_wine.sh;$deps;$here/$build/wine" \
        >/dev/null
}
timed "configuring" configure

case "$what" in
    program)
        timed "the cross-build of the program" cmake --build "$build" -j"$jobs" --target kurvix
        timed "the zip and the installer" scripts/windows-package.sh "$build" "$deps"
        ;;
    test)
        timed "the cross-build of the program, the tests and the start-up programs" \
            cmake --build "$build" -j"$jobs"
        timed "the zip and the installer" scripts/windows-package.sh "$build" "$deps"
        # The start-up programs beside the program's own libraries, for timing them alike.
        startup=$build/deploy/startup
        version=$(sed -n 's/^version=//p' "$build/windows-program.txt")
        rm -rf "$startup" && cp -r "$build/deploy/Kurvix-$version" "$startup"
        xargs -a "$build/windows-startup.txt" cp -t "$startup/"
        # The tests' Wine prefix is made once before they start side by side.
        timed "the tests' Wine prefix" tests/windows/run_under_wine.sh "$deps" "$here/$build/wine" wineboot
        timed "the unit tests under Wine" bash -c "cd '$build' && ctest -j'$jobs' -LE e2e --output-on-failure"
        timed "the installed program under Wine" python3 tests/windows/wine_window_test.py \
            "$build/Kurvix-$version-setup.exe" --startup "$startup"
        ;;
    *)
        echo "usage: $0 [program|test]" >&2
        exit 2
        ;;
esac
