#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the build into a scratch folder and checks what a desktop needs of it.

Usage: check_install.py <build folder> <source folder> <version> <library folder>
The menu entry and the AppStream description must pass their validators, name a program and an icon
that are installed, and the icons must be the program's own picture at every size, anti-aliased on a
transparent ground; the manual page, the shell completion, the licence and the changes are in place.
The installed program finds the video plugin installed with it and writes a video.
"""

import configparser
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

APP_ID = 'org.kurvix.Kurvix'
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
LESSON_TYPE = 'application/x-kurvix'
EXPECTED = {
    'bin/kurvix',
    f'share/applications/{APP_ID}.desktop',
    f'share/metainfo/{APP_ID}.metainfo.xml',
    f'share/mime/packages/{APP_ID}.xml',
    'share/thumbnailers/kurvix.thumbnailer',
    'share/icons/hicolor/scalable/apps/kurvix.svg',
    'share/man/man1/kurvix.1.gz',
    'share/man/de/man1/kurvix.1.gz',
    'share/bash-completion/completions/kurvix',
    'share/doc/kurvix/copyright',
    'share/doc/kurvix/changelog.gz',
    'share/lintian/overrides/kurvix',
} | {f'share/icons/hicolor/{size}x{size}/apps/kurvix.png' for size in ICON_SIZES}


class Failure(Exception):
    pass


def run(*args):
    result = subprocess.run(args, capture_output=True, text=True, timeout=120)
    if result.returncode != 0:
        raise Failure(f'{" ".join(args)} failed:\n{result.stdout}{result.stderr}')
    return result.stdout


def rgba(path, size=None):
    """The picture's pixels, one RGBA quadruple each, through ImageMagick; an SVG drawn at size."""
    args = ['convert', '-background', 'none', path] + (['-resize', f'{size}x{size}'] if size else [])
    args += ['-depth', '8', 'rgba:-']
    data = subprocess.run(args, capture_output=True, check=True, timeout=60).stdout
    return [tuple(data[i:i + 4]) for i in range(0, len(data), 4)]


def icon_problem(png, svg, size):
    """What is wrong with one size of the icon: its size, its ground, its edges or its picture."""
    picture = rgba(png)
    if len(picture) != size * size:
        return f'{len(picture)} pixels'
    if picture[0][3] != 0 or picture[-1][3] != 0:
        return 'its corners are not transparent'
    if not any(0 < p[3] < 255 for p in picture):
        return 'its edges are not anti-aliased'
    if len({p[:3] for p in picture if p[3] == 255}) < 8:
        return 'it has too few colours for a drawn picture'
    # The program draws the PNG from the SVG itself; another renderer gives nearly the same pixels.
    reference = rgba(svg, size)
    far = sum(1 for a, b in zip(picture, reference) if max(abs(x - y) for x, y in zip(a, b)) > 96)
    if far > len(picture) // 10:
        return f'{far} of {len(picture)} pixels differ from the SVG picture'
    return None


def manual_problem(program, page, language):
    """What is wrong with a manual page: what man warns of, or an option of the program's help in that
    language it leaves out."""
    manual = subprocess.run(['man', '--warnings', '-l', page], capture_output=True, text=True, timeout=60,
                            env=dict(os.environ, MANWIDTH='80', LANG='C.UTF-8'))
    if manual.returncode != 0 or manual.stderr.strip():
        return manual.stderr
    help_text = subprocess.run([program, '--language', language, '--help'], capture_output=True, text=True,
                               timeout=60, env=dict(os.environ, QT_QPA_PLATFORM='offscreen')).stdout
    options = set(re.findall(r'(?<![\w-])--[a-z][a-z-]*', help_text))
    if len(options) < 10:
        return f'the program\'s help lists only {sorted(options)}'
    missing = sorted(o for o in options if o not in manual.stdout)
    return f'it does not name {missing}' if missing else None


def check_video(program, prefix):
    """The installed program writes an MP4 through the plugin installed beside it."""
    video = os.path.join(prefix, 'kurve.mp4')
    environment = {key: value for key, value in os.environ.items() if key != 'KURVIX_PLUGIN_PATH'}
    environment['QT_QPA_PLATFORM'] = 'offscreen'
    environment['XDG_CONFIG_HOME'] = os.path.join(prefix, 'config')
    result = subprocess.run([program, '--export-animation', video, '--tool', 'cycloid', '--fps', '10',
                             '--seconds', '1'], capture_output=True, text=True, timeout=120, env=environment)
    if result.returncode != 0:
        raise Failure(f'the installed program wrote no video:\n{result.stdout}{result.stderr}')
    with open(video, 'rb') as file:
        head = file.read(12)
    if head[4:8] != b'ftyp':
        raise Failure(f'the installed program\'s video starts {head!r}, not as an MP4 file')
    os.remove(video)
    shutil.rmtree(environment['XDG_CONFIG_HOME'], ignore_errors=True)


def check(build, source, version, libdir, prefix):
    run('cmake', '--install', build, '--prefix', prefix)
    installed = {os.path.relpath(os.path.join(folder, name), prefix)
                 for folder, _, names in os.walk(prefix) for name in names}
    expected = EXPECTED | {f'{libdir}/kurvix/plugins/libkurvix_video.so'}
    # The sound module, where the build has one (Qt Multimedia there).
    if os.path.exists(os.path.join(build, 'plugins', 'libkurvix_sound.so')):
        expected.add(f'{libdir}/kurvix/plugins/libkurvix_sound.so')
    if installed != expected:
        raise Failure(f'installed {sorted(installed)}, expected {sorted(expected)}')
    program = os.path.join(prefix, 'bin/kurvix')
    if not os.access(program, os.X_OK):
        raise Failure('the program is not executable')
    check_video(program, prefix)

    desktop = os.path.join(prefix, f'share/applications/{APP_ID}.desktop')
    said = run('desktop-file-validate', desktop)
    if said.strip():
        raise Failure(f'desktop-file-validate: {said}')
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
    if 'draw' not in keys['Comment'].lower() or 'zeichnen' not in keys.get('Comment[de]', ''):
        raise Failure('the menu entry is not English with a German comment')

    metainfo = os.path.join(prefix, f'share/metainfo/{APP_ID}.metainfo.xml')
    run('appstreamcli', 'validate', '--pedantic', '--no-net', metainfo)
    component = ET.parse(metainfo).getroot()
    if component.findtext('project_license') != 'GPL-3.0-or-later':
        raise Failure('the AppStream description names no licence')
    for element in ('url', 'developer_name', 'screenshots/screenshot/image', 'content_rating'):
        if component.find(element) is None:
            raise Failure(f'the AppStream description has no <{element}>')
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

    svg = os.path.join(prefix, 'share/icons/hicolor/scalable/apps/kurvix.svg')
    for size in ICON_SIZES:
        problem = icon_problem(os.path.join(prefix, f'share/icons/hicolor/{size}x{size}/apps/kurvix.png'), svg, size)
        if problem:
            raise Failure(f'the {size} px icon: {problem}')

    for page, language in (('share/man/man1/kurvix.1.gz', 'en'), ('share/man/de/man1/kurvix.1.gz', 'de')):
        problem = manual_problem(program, os.path.join(prefix, page), language)
        if problem:
            raise Failure(f'the manual page {page}: {problem}')
    copyright_text = open(os.path.join(prefix, 'share/doc/kurvix/copyright'), encoding='utf-8').read()
    if not copyright_text.startswith('Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'):
        raise Failure('the copyright file is not in the machine-readable format')


def main():
    if len(sys.argv) != 5:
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
    print('ok: installed files, menu entry, AppStream description, icons and the video plugin')
    return 0


if __name__ == '__main__':
    sys.exit(main())
