#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a text the program shows has no finished English translation.

Runs lupdate over the program's sources and forms into a copy of the translation file, so that a
text added to the code or a form since the file was last updated shows up as unfinished, and checks
that the menu entry and the AppStream file, English by default, carry their German texts too.

With --stable it fails instead when the target update_translations would rewrite the file: a text
that stands twice in one context, a context out of lupdate's order, a location line.
"""
import argparse
import difflib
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


def twice(ts_file):
    problems = []
    for context in ET.parse(ts_file).getroot().findall('context'):
        name = context.findtext('name')
        seen = set()
        for message in context.findall('message'):
            key = (message.findtext('source'), message.findtext('comment'))
            if key in seen:
                problems.append(f'{name}: "{key[0]}" stands twice')
            seen.add(key)
    return problems


def rewritten_lines(ts_file, updated_file):
    with open(ts_file, encoding='utf-8') as f:
        before = f.read().splitlines()
    with open(updated_file, encoding='utf-8') as f:
        after = f.read().splitlines()
    return [line for line in difflib.unified_diff(before, after, 'as committed', 'as lupdate writes it', n=1,
                                                  lineterm='')]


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


def updated_copy(args, folder):
    copy = os.path.join(folder, os.path.basename(args.ts))
    shutil.copy(args.ts, copy)
    subprocess.run([args.lupdate, '-silent', '-no-obsolete', '-locations', 'none', '@' + args.sources,
                    '-ts', copy], check=True)
    return copy


def check_stable(args):
    problems = [f'{os.path.basename(args.ts)}: {p}' for p in twice(args.ts)]
    with tempfile.TemporaryDirectory() as folder:
        diff = rewritten_lines(args.ts, updated_copy(args, folder))
    for problem in problems:
        print(problem)
    if diff:
        changed = sum(1 for line in diff if line[:1] in '+-' and line[:3] not in ('+++', '---'))
        print(f'update_translations would change {changed} line(s) of {os.path.basename(args.ts)}:')
        print('\n'.join(diff[:40]))
    if problems or diff:
        print('Put a new <message> inside its <context> (a new context where lupdate sorts it, by name), '
              'without <location> lines, each text once; or run the target update_translations.')
        return 1
    print(f'update_translations leaves {os.path.basename(args.ts)} as it is')
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--lupdate', required=True)
    parser.add_argument('--ts', required=True)
    parser.add_argument('--sources', required=True, help='file listing the sources and forms, one a line')
    parser.add_argument('--desktop', required=True)
    parser.add_argument('--metainfo', required=True)
    parser.add_argument('--stable', action='store_true',
                        help='check instead that update_translations leaves the file as it is')
    args = parser.parse_args()
    if args.stable:
        return check_stable(args)

    problems = [f'{os.path.basename(args.ts)}: {p}' for p in untranslated(args.ts)]
    with tempfile.TemporaryDirectory() as folder:
        copy = updated_copy(args, folder)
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
