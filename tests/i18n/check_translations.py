#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a text the program shows has no finished English translation.

Runs lupdate over the program's sources and forms into a copy of the translation file, so that a
text added to the code or a form since the file was last updated shows up as unfinished, and checks
that the menu entry and the AppStream file, English by default, carry their German texts too.
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def untranslated(ts_file):
    problems = []
    for context in ET.parse(ts_file).getroot().findall('context'):
        name = context.findtext('name')
        for message in context.findall('message'):
            source = message.findtext('source')
            translation = message.find('translation')
            kind = translation.get('type') if translation is not None else 'missing'
            if kind in ('unfinished', 'vanished', 'obsolete', 'missing') or not (translation.text or '').strip():
                problems.append(f'{name}: "{source}" ({kind or "empty"})')
    return problems


def desktop_problems(desktop_file):
    """The menu entry is English, with a German text beside every English one."""
    keys = {line.split('=', 1)[0] for line in open(desktop_file, encoding='utf-8') if '=' in line}
    return [f'{os.path.basename(desktop_file)}: no {key}[de]' for key in ('GenericName', 'Comment', 'Keywords')
            if key in keys and f'{key}[de]' not in keys]


def metainfo_problems(metainfo_file):
    lang = '{http://www.w3.org/XML/1998/namespace}lang'
    root = ET.parse(metainfo_file).getroot()
    problems = []
    for tag in ('summary', 'screenshots/screenshot/caption'):
        english = [e for e in root.findall(tag) if e.get(lang) is None]
        german = [e for e in root.findall(tag) if e.get(lang) == 'de']
        if len(english) != len(german):
            problems.append(f'{os.path.basename(metainfo_file)}: {len(english)} <{tag}> in English, {len(german)} in German')
    for tag in ('p', 'ul/li'):
        english = [e for e in root.findall(f'description/{tag}') if e.get(lang) is None]
        german = [e for e in root.findall(f'description/{tag}') if e.get(lang) == 'de']
        if len(english) != len(german):
            problems.append(f'{os.path.basename(metainfo_file)}: {len(german)} <{tag}> in German, {len(english)} in English')
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--lupdate', required=True)
    parser.add_argument('--ts', required=True)
    parser.add_argument('--sources', required=True, help='file listing the sources and forms, one a line')
    parser.add_argument('--desktop', required=True)
    parser.add_argument('--metainfo', required=True)
    args = parser.parse_args()

    problems = [f'{os.path.basename(args.ts)}: {p}' for p in untranslated(args.ts)]
    with tempfile.TemporaryDirectory() as folder:
        copy = os.path.join(folder, os.path.basename(args.ts))
        shutil.copy(args.ts, copy)
        subprocess.run([args.lupdate, '-silent', '-no-obsolete', '-locations', 'none', '@' + args.sources,
                        '-ts', copy], check=True)
        problems += [f'not in {os.path.basename(args.ts)} yet: {p}' for p in untranslated(copy)
                     if f'{os.path.basename(args.ts)}: {p}' not in problems]
    problems += desktop_problems(args.desktop)
    problems += metainfo_problems(args.metainfo)

    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} text(s) without an English translation; run the target update_translations, '
              'translate them in i18n/kurvix_en.ts (Qt Linguist) and leave none unfinished.')
        return 1
    print('every text has its English translation')
    return 0


if __name__ == '__main__':
    sys.exit(main())
