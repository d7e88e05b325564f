#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws Kurvix's three 32 x 32 icons as XPM files (16-colour palette, cyan background).

Run it after changing a picture; the XPM files it writes are compiled into the program. The desktop's
icon of the program is drawn on its own (packaging/icons/kurvix.svg).
"""
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {'.': '#00FFFF', 'r': '#FF0000', 'b': '#0000FF', 'k': '#000000'}
SIZE = 32


def blank():
    return [['.'] * SIZE for _ in range(SIZE)]


def plot(grid, x, y, colour, thick=1.0):
    for dx in range(-1, 2):
        for dy in range(-1, 2):
            px, py = x + dx * thick / 2, y + dy * thick / 2
            ix, iy = int(round(px)), int(round(py))
            if 0 <= ix < SIZE and 0 <= iy < SIZE:
                grid[iy][ix] = colour


def curve(grid, fn, t0, t1, colour, steps=800, thick=1.0):
    for i in range(steps + 1):
        x, y = fn(t0 + (t1 - t0) * i / steps)
        plot(grid, x, y, colour, thick)


def kurvix():
    # Three upright loops side by side.
    g = blank()
    for cx in (6.5, 15.5, 24.5):
        curve(g, lambda t, cx=cx: (cx + 3.6 * math.cos(t), 15.5 + 10.0 * math.sin(t)), 0, 2 * math.pi, 'r', thick=1.2)
    return g


def lissajous():
    g = blank()
    curve(g, lambda t: (15.5 + 8.5 * math.cos(t), 15.5 + 13.0 * math.sin(t)), 0, 2 * math.pi, 'b', thick=1.2)
    return g


def parabel():
    g = blank()
    for i in range(2, 30):
        g[24][i] = 'r'
        g[i][16] = 'r'
    curve(g, lambda t: (16 + t, 22.5 - (t * t) / 9.5), -13.5, 13.5, 'b', thick=1.2)
    return g


def write(name, grid):
    used = sorted({c for row in grid for c in row})
    lines = [f'static const char *{name.lower()}_xpm[] = {{', f'"{SIZE} {SIZE} {len(used)} 1",']
    lines += [f'"{c} c {PALETTE[c]}",' for c in used]
    lines += [f'"{"".join(row)}",' for row in grid]
    lines[-1] = lines[-1].rstrip(',')
    lines.append('};')
    with open(os.path.join(HERE, f'{name}.xpm'), 'w') as f:
        f.write('/* XPM */\n' + '\n'.join(lines) + '\n')


if __name__ == '__main__':
    write('KURVIX', kurvix())
    write('LISSAJOUS', lissajous())
    write('PARABEL', parabel())
