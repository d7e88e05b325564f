#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package from a built tree into a scratch folder and lets lintian judge it: no error
# and no warning, at the default level and with --pedantic. Usage: check_package.sh <build folder>
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    exit 1
}
deb=$(ls "$out"/kurvix_*.deb)
for level in "" --pedantic; do
    # shellcheck disable=SC2086
    said=$(lintian $level --fail-on error,warning "$deb" 2>&1 | grep -v 'running with root privileges' || true)
    if grep -qE '^(E|W|P): ' <<<"$said"; then
        echo "FAIL: lintian $level:"
        echo "$said"
        exit 1
    fi
done
# Installed, the manual page and the licence are where man and dpkg look.
contents=$(dpkg-deb -c "$deb")
for file in ./usr/share/man/man1/kurvix.1.gz ./usr/share/doc/kurvix/copyright ./usr/share/doc/kurvix/changelog.gz; do
    grep -q " $file\$" <<<"$contents" || {
        echo "FAIL: the package has no $file"
        exit 1
    }
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || {
    echo "FAIL: Depends does not come from the libraries the program links"
    exit 1
}
# The sound module and Qt Multimedia, which it needs, come with the package where the build has it.
if [ -e "$build/plugins/libkurvix_sound.so" ]; then
    grep -q '/kurvix/plugins/libkurvix_sound.so$' <<<"$contents" || {
        echo "FAIL: the package has no sound module"
        exit 1
    }
    dpkg-deb -f "$deb" Depends | grep -q 'libqt6multimedia6' || {
        echo "FAIL: Depends does not name Qt Multimedia, which the sound module needs"
        exit 1
    }
fi
echo "ok: lintian finds nothing in $(basename "$deb")"
