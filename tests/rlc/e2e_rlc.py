# SPDX-License-Identifier: GPL-3.0-or-later
"""The RLC window on the real screen: the current's peak where the values put it."""

import math

from drive_kurvix import RED, Failure, Shot, save_screen, wait_until

CAPTION = 'Wechselstromkreis mit R, L und C'


def topmost_row(shot, colour, columns):
    """The first row, from the top, that holds the colour within the columns; None where none does."""
    for y in range(shot.box[3]):
        if any(shot.pixel(x, y) == colour for x in columns):
            return y
    return None


def rlc_current_peak(d):
    """The hand circuit of the window's start values, series R 10 Ω, L 100 mH, C 100 µF at 230 V and
    50 Hz: I = 22,98 A, so i peaks at 32,5 A, 3,25 squares of 10 A above the baseline. The row is read
    off the screen within a pixel."""
    frame = d.open_tool('RLC-Kreis', CAPTION)
    # Opened maximised, with its panel beside the canvas, the window fits the shell's area: a window
    # taller than it would leave the area to scroll.
    area = d.box(d.one(d.app(), 'layered pane', None))
    window = d.box(frame)
    if window[1] + window[3] > area[1] + area[3] or window[0] + window[2] > area[0] + area[2]:
        raise Failure(f'the maximised window {window} is larger than the area {area} ({save_screen("rlc_area")})')
    canvas = d.box(d.canvas(frame))
    d.click(d.one(frame, 'push button', 'Zeichnen'))
    height = canvas[3]
    baseline = height / 2
    square = height / 10
    x_l = 2 * math.pi * 50 * 0.1
    x_c = 1 / (2 * math.pi * 50 * 100e-6)
    peak = 230 / math.hypot(10, x_l - x_c) * math.sqrt(2)
    expected = baseline - peak / 10 * square
    # The first period's crest: the 3-pixel pen reaches a row above the curve's.
    columns = range(0, canvas[2] // 2)
    shot = wait_until(lambda: (lambda s: s if topmost_row(s, RED, columns) is not None
                               and topmost_row(s, RED, range(canvas[2] - 40, canvas[2])) is not None
                               else None)(Shot(canvas)), 30, 'the whole current wave')
    read = topmost_row(shot, RED, columns) + 1
    if abs(read - expected) > 1:
        raise Failure(f'the current peaks at row {read}, the values say {expected:.1f} ({save_screen("rlc")})')
    print(f'ok: the current peaks at row {read} of the canvas, {expected:.1f} from I = {peak / math.sqrt(2):.2f} A',
          flush=True)
    d.close_tool(frame, CAPTION)


SCENARIOS = [rlc_current_peak]
