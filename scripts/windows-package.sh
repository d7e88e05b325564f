#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gathers the Windows build of Kurvix with everything it needs into one folder, and packs that folder
# as a portable zip and as an installer:
#   windows-package.sh <build folder> <dependency cache>
# The folder holds Kurvix.exe, the DLLs it loads (Qt's and the compiler's runtime, found by reading
# the programs' import tables), Qt's plugins for the window system (the offscreen one too, on which
# the command line's exports run without a window), the style and the image formats, and Qt's own
# translations for its dialogs (the program's translations and manual are built in).
set -euo pipefail
shopt -s inherit_errexit

build=$(cd "$1" && pwd)
deps=$2
here=$(cd "$(dirname "$0")/.." && pwd)
qt=$deps/qt/qt-mingw

version=$(sed -n 's/^version=//p' "$build/windows-program.txt")
program=$(sed -n 's/^program=//p' "$build/windows-program.txt")
name=Kurvix-$version
deploy=$build/deploy/$name
rm -rf "$build/deploy" && mkdir -p "$deploy"

# Where the DLLs that programs import are found; what is in none of them is Windows's own.
dll_folders=("$qt/bin" /usr/lib/gcc/x86_64-w64-mingw32/12-posix /usr/x86_64-w64-mingw32/lib)

imports() {
    x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'
}

find_dll() {
    local folder
    for folder in "${dll_folders[@]}"; do
        local found
        found=$(find "$folder" -maxdepth 1 -iname "$1" -print -quit 2>/dev/null)
        if [ -n "$found" ]; then
            echo "$found"
            return
        fi
    done
}

# Copies the DLLs a program or plugin imports, and theirs, beside the program.
copy_imports() {
    local dll path
    for dll in $(imports "$1"); do
        [ -e "$deploy/$dll" ] && continue
        path=$(find_dll "$dll")
        [ -n "$path" ] || continue
        cp "$path" "$deploy/$dll"
        copy_imports "$deploy/$dll"
    done
}

cp "$program" "$deploy/Kurvix.exe"
copy_imports "$deploy/Kurvix.exe"
for plugin in platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll \
    imageformats/qgif.dll imageformats/qico.dll imageformats/qjpeg.dll; do
    mkdir -p "$deploy/plugins/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$deploy/plugins/$plugin"
    copy_imports "$deploy/plugins/$plugin"
done
# Qt's translations are the same files on every platform; the host's are those of the same Qt.
mkdir -p "$deploy/translations"
cp /usr/share/qt6/translations/qtbase_de.qm /usr/share/qt6/translations/qtbase_en.qm "$deploy/translations/"
cat >"$deploy/qt.conf" <<'CONF'
[Paths]
Prefix = .
Plugins = plugins
Translations = translations
CONF
cp "$here/packaging/windows/README-Windows.txt" "$deploy/LIESMICH.txt"
x86_64-w64-mingw32-strip --strip-unneeded "$deploy"/*.exe "$deploy"/*.dll "$deploy"/plugins/*/*.dll

(cd "$build/deploy" && rm -f "$build/$name-portable.zip" && zip -qr9 "$build/$name-portable.zip" "$name")
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DDEPLOY="$deploy" \
    -DICON="$here/packaging/windows/kurvix.ico" -DOUTFILE="$build/$name-setup.exe" \
    "$here/packaging/windows/kurvix.nsi"
ls -l "$build/$name-portable.zip" "$build/$name-setup.exe" >&2
