#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Fails when a source file of the program does not name its licence in an SPDX line near its top.

Usage: check_licence_headers.py <source folder>
C++ files, CMake files, scripts and Python files count; build folders and the fuzzers' corpora do not.
"""
import os
import sys

LINE = 'SPDX-License-Identifier: GPL-3.0-or-later'
SUFFIXES = ('.cpp', '.h', '.h.in', '.cmake', '.py', '.sh')
NAMES = ('CMakeLists.txt', 'Makefile', 'kurvix.bash-completion')


def counts(name):
    return name.endswith(SUFFIXES) or name in NAMES


def unlicensed(top):
    missing = []
    for folder, subfolders, names in os.walk(top):
        subfolders[:] = [s for s in subfolders if not s.startswith(('build', '.')) and s != 'corpus']
        for name in names:
            if not counts(name):
                continue
            path = os.path.join(folder, name)
            with open(path, encoding='utf-8', errors='replace') as f:
                head = [f.readline() for _ in range(3)]
            if not any(LINE in line for line in head):
                missing.append(os.path.relpath(path, top))
    return sorted(missing)


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2
    missing = unlicensed(sys.argv[1])
    for path in missing:
        print(f'no licence line: {path}')
    if missing:
        return 1
    print('every source file names its licence')
    return 0


if __name__ == '__main__':
    sys.exit(main())
