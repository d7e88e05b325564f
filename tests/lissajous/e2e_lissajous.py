# SPDX-License-Identifier: GPL-3.0-or-later
"""The Lissajous window on the real screen: the animated figure and its end."""

import math

from drive_kurvix import (CYAN, Expectation, PI, Shot, check_curve, wait_until)


def lissajous(d):
    frame = d.open_tool('Lissajous', 'Demo Lissajous Figuren')
    # Phase step 0 with no circles: the figure for phase 0 comes back until "Abbruch".
    for field, value in (('Amplitude X (%)', 90), ('Amplitude Y (%)', 80), ('Phasenwinkel Schrittweite', 0),
                         ('Kreisdurchläufe', 0), ('Frequenz X', 2)):
        d.type_into(frame, field, str(value))
    canvas = d.box(d.canvas(frame))
    zeichnen = d.one(frame, 'push button', 'Zeichnen')
    d.click(zeichnen)

    W, H = canvas[2], canvas[3]
    ax, ay = int(90 * W / 200), int(80 * H / 200)
    e = Expectation()
    for u in range(0, 360, 20):  # an upright figure of eight: x = sin 2u, y = sin u
        r = u / 180 * PI
        e.on(W / 2 + math.sin(2 * r) * ax, H / 2 - 6 + math.sin(r) * ay, CYAN, f'figure at u = {u}°')
    e.off(W / 2 + ax / 2, H / 2 - 6, CYAN, 'inside the right loop')
    e.off(W / 2, H / 2 - 6 + ay / 2, CYAN, 'between the loops, below')
    # Each figure stays for its pause and is wiped; a screenshot may fall between two.
    check_curve('Lissajous', canvas, e)

    d.click(d.one(frame, 'push button', 'Abbruch'))
    wait_until(lambda: d.enabled(zeichnen), 15, 'the Lissajous animation to end')
    wait_until(lambda: Shot(canvas).count(CYAN) == 0, 5, 'the last figure to be wiped')
    d.close_tool(frame, 'Demo Lissajous Figuren')


# In the order they run.
SCENARIOS = [lissajous]
