#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the build into a scratch folder and checks what a desktop needs of it.

Usage: check_install.py <build folder> <source folder> <version>
The menu entry and the AppStream description must pass their validators, name a program and an icon
that are installed, and the icons must show the program's own picture.
"""

import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

APP_ID = 'org.kurvix.Kurvix'
LESSON_TYPE = 'application/x-kurvix'
EXPECTED = {
    'bin/kurvix',
    f'share/applications/{APP_ID}.desktop',
    f'share/metainfo/{APP_ID}.metainfo.xml',
    f'share/mime/packages/{APP_ID}.xml',
    'share/thumbnailers/kurvix.thumbnailer',
    'share/icons/hicolor/32x32/apps/kurvix.png',
    'share/icons/hicolor/64x64/apps/kurvix.png',
    'share/icons/hicolor/scalable/apps/kurvix.svg',
}


class Failure(Exception):
    pass


def run(*args):
    result = subprocess.run(args, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise Failure(f'{" ".join(args)} failed:\n{result.stdout}{result.stderr}')
    return result.stdout


def pixels(path, scale=1):
    """The picture's colours, one RGB triple per pixel, through ImageMagick."""
    args = ['convert', path] + (['-scale', f'{scale * 100}%'] if scale != 1 else [])
    args += ['-depth', '8', 'rgb:-']
    return subprocess.run(args, capture_output=True, check=True, timeout=60).stdout


def check(build, source, version, prefix):
    run('cmake', '--install', build, '--prefix', prefix)
    installed = {os.path.relpath(os.path.join(folder, name), prefix)
                 for folder, _, names in os.walk(prefix) for name in names}
    if installed != EXPECTED:
        raise Failure(f'installed {sorted(installed)}, expected {sorted(EXPECTED)}')
    program = os.path.join(prefix, 'bin/kurvix')
    if not os.access(program, os.X_OK):
        raise Failure('the program is not executable')

    desktop = os.path.join(prefix, f'share/applications/{APP_ID}.desktop')
    run('desktop-file-validate', desktop)
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(desktop, encoding='utf-8')
    keys = entry['Desktop Entry']
    if keys['Exec'].split()[0] != 'kurvix':
        raise Failure(f'the menu entry starts {keys["Exec"]}')
    if not os.path.exists(os.path.join(prefix, f'share/icons/hicolor/32x32/apps/{keys["Icon"]}.png')):
        raise Failure(f'the menu entry names the icon {keys["Icon"]}, which is not installed')
    categories = set(keys['Categories'].strip(';').split(';'))
    if not {'Education', 'Math'} <= categories:
        raise Failure(f'categories {categories}')
    if 'zeichnen' not in keys['Comment'] or 'zeichnen' not in keys['GenericName']:
        raise Failure('the menu entry has no German comment')

    metainfo = os.path.join(prefix, f'share/metainfo/{APP_ID}.metainfo.xml')
    run('appstreamcli', 'validate', '--no-net', metainfo)
    component = ET.parse(metainfo).getroot()
    if component.findtext('launchable') != f'{APP_ID}.desktop':
        raise Failure('the AppStream description launches another menu entry')
    if component.find('releases/release').get('version') != version:
        raise Failure('the AppStream description names another version')
    if component.findtext('provides/binary') != 'kurvix':
        raise Failure('the AppStream description names another program')
    if component.findtext('provides/mediatype') != LESSON_TYPE:
        raise Failure('the AppStream description names no lesson files')
    if LESSON_TYPE not in keys.get('MimeType', '').split(';') or '%f' not in keys['Exec']:
        raise Failure('the menu entry opens no lesson files')
    mime = ET.parse(os.path.join(prefix, f'share/mime/packages/{APP_ID}.xml')).getroot()
    types = {t.get('type'): t for t in mime.findall('{http://www.freedesktop.org/standards/shared-mime-info}mime-type')}
    globs = [g.get('pattern') for g in types[LESSON_TYPE].iter('{http://www.freedesktop.org/standards/shared-mime-info}glob')]
    if globs != ['*.kurvix']:
        raise Failure(f'the lesson type matches {globs}')
    thumbnailer = configparser.ConfigParser(interpolation=None)
    thumbnailer.read(os.path.join(prefix, 'share/thumbnailers/kurvix.thumbnailer'), encoding='utf-8')
    entry = thumbnailer['Thumbnailer Entry']
    if not entry['Exec'].startswith('kurvix --thumbnail ') or LESSON_TYPE not in entry['MimeType'].split(';'):
        raise Failure(f'the thumbnailer runs {entry["Exec"]} for {entry["MimeType"]}')

    xpm = os.path.join(source, 'resources/icons/KURVIX.xpm')
    for size, scale in (('32x32', 1), ('64x64', 2)):
        png = os.path.join(prefix, f'share/icons/hicolor/{size}/apps/kurvix.png')
        if pixels(png) != pixels(xpm, scale):
            raise Failure(f'the {size} icon is not the program\'s own: run resources/icons/make_icons.py')


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    prefix = tempfile.mkdtemp(prefix='kurvix-install-')
    try:
        check(*sys.argv[1:], prefix)
    except (Failure, KeyError) as failure:
        print(f'FAIL: {failure}')
        return 1
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    print('ok: installed files, menu entry, AppStream description and icons')
    return 0


if __name__ == '__main__':
    sys.exit(main())
