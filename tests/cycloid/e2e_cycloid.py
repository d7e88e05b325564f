# SPDX-License-Identifier: GPL-3.0-or-later
"""The cycloid window on the real screen: an epicycloid drawn and saved through the context menu,
a long pause ended by "Abbruch", and the drawing halted and stepped with F8 and F9."""

import math
import time

from drive_kurvix import (CYAN, Expectation, Failure, PI, Shot, YELLOW, check_curve, save_screen,
                          save_through_menu, wait_until, xdotool)


def cycloid(d):
    frame = d.open_tool('Cycloide', 'Cycloiden')
    d.click(d.one(frame, 'radio button', 'Kreis aussen (Epicycloide)'))
    wait_until(lambda: d.enabled(d.one(frame, 'text', 'Festkreis')), 5, 'the fixed radius field')
    r, R, a, n = 20, 120, 20, 1
    for field, value in (('Rollkreis', r), ('Festkreis', R), ('Abstand', a), ('Durchläufe', n),
                         ('Pause (msec)', 0)):
        d.type_into(frame, field, str(value))
    canvas = d.box(d.canvas(frame))
    zeichnen = d.one(frame, 'push button', 'Zeichnen')
    d.click(zeichnen)
    # The run display shows n + 1 once the last segment is drawn; the buttons come back at the end.
    wait_until(lambda: d.find(frame, 'label', str(n + 1)) and d.enabled(zeichnen), 60, 'the cycloid drawing')

    W, H = canvas[2], canvas[3]
    e = Expectation()
    for step in range(0, 360, 15):
        t = step / 180 * PI
        x = (R + r) * math.cos(t) - a * math.cos((R + r) / r * t)
        y = (R + r) * math.sin(t) - a * math.sin((R + r) / r * t)
        e.on(W / 2 + x, H / 2 + y, CYAN, f'epicycloid at {step}°')
    for step in (90, 150, 210, 270):  # the fixed circle between two cusps
        t = step / 180 * PI
        e.on(W / 2 + R * math.cos(t), H / 2 + R * math.sin(t), YELLOW, f'fixed circle at {step}°')
    e.on(W / 2 + R + 2 * r, H / 2, YELLOW, 'rolling circle, outer point')
    e.off(W / 2 + 60, H / 2 + 30, CYAN, 'inside the fixed circle')
    e.off(W / 2 + 200 * math.cos(PI / 6), H / 2 + 200 * math.sin(PI / 6), CYAN, 'beyond the farthest points')
    check_curve('cycloid', canvas, e, seconds=5)
    save_through_menu(d, frame, 'cycloid')
    d.close_tool(frame, 'Cycloiden')


def long_pause(d):
    """A pause of a minute between two segments leaves Kurvix usable: it answers, repaints and takes
    typed values while it lasts, and "Abbruch" clicked with the mouse ends the drawing at once."""
    frame = d.open_tool('Cycloide', 'Cycloiden')
    d.click(d.one(frame, 'radio button', 'Kreis aussen (Epicycloide)'))
    wait_until(lambda: d.enabled(d.one(frame, 'text', 'Festkreis')), 5, 'the fixed radius field')
    d.type_into(frame, 'Pause (msec)', '60000')
    canvas = d.box(d.canvas(frame))
    zeichnen = d.one(frame, 'push button', 'Zeichnen')
    abbruch = d.one(frame, 'push button', 'Abbruch')
    d.click(zeichnen)
    # The two circles come first, then the curve's first segment; the run display shows 1 and the
    # pause begins. Kurvix keeps answering through the accessibility interface and takes typed values.
    wait_until(lambda: d.find(frame, 'label', '1') and not d.enabled(zeichnen), 15, 'the first long pause')
    d.type_into(frame, 'Abstand', '30')
    W, H = canvas[2], canvas[3]
    R, r = 120, 20  # the window's start values
    e = Expectation()
    for step in (90, 150, 210, 270):
        t = step / 180 * PI
        e.on(W / 2 + R * math.cos(t), H / 2 + R * math.sin(t), YELLOW, f'fixed circle at {step}°')
    e.on(W / 2 + R + 2 * r, H / 2, YELLOW, 'rolling circle, outer point')
    check_curve('circles during the pause', canvas, e, seconds=5)

    clicked = time.monotonic()
    d.click(abbruch)
    wait_until(lambda: d.enabled(zeichnen), 1, 'the drawing to end after "Abbruch"', pause=0.02)
    print(f'ok: "Abbruch" ended the pause of a minute after {time.monotonic() - clicked:.2f} s', flush=True)
    d.close_tool(frame, 'Cycloiden')


def halt_and_step(d):
    """F8 halts a running cycloid: the title says so and the picture stays as it is for a second; F9
    draws one more segment and halts again; F8 lets it go on to its end."""
    frame = d.open_tool('Cycloide', 'Cycloiden')
    d.click(d.one(frame, 'radio button', 'Kreis aussen (Epicycloide)'))
    wait_until(lambda: d.enabled(d.one(frame, 'text', 'Festkreis')), 5, 'the fixed radius field')
    for field, value in (('Durchläufe', 1), ('Pause (msec)', 20)):
        d.type_into(frame, field, str(value))
    node = d.canvas(frame)
    canvas = d.box(node)
    zeichnen = d.one(frame, 'push button', 'Zeichnen')
    d.click(zeichnen)
    wait_until(lambda: d.find(frame, 'label', '1') and not d.enabled(zeichnen), 15, 'the curve to begin')
    # The keys work wherever the focus is in the window: here on the canvas, clicked while it draws.
    x, y, w, h = canvas
    xdotool('mousemove', '--sync', x + 10, y + 10, 'click', '1')
    xdotool('key', 'F8')
    halted = d.frame('Cycloiden – angehalten', seconds=10)
    before = Shot(canvas)
    time.sleep(1.0)
    after = Shot(canvas)
    if before.data != after.data:
        raise Failure(f'the halted cycloid went on drawing ({save_screen("halted")})')
    if before.count(CYAN) == 0:
        raise Failure(f'nothing of the cycloid is on the screen while halted ({save_screen("halted")})')

    xdotool('key', 'F9')
    wait_until(lambda: Shot(canvas).count(CYAN) > after.count(CYAN), 5, 'one more segment after F9')
    time.sleep(0.3)
    stepped = Shot(canvas)
    time.sleep(0.7)
    if Shot(canvas).data != stepped.data or d.enabled(zeichnen):
        raise Failure(f'the cycloid did not halt again after one step ({save_screen("stepped")})')
    print(f'ok: F9 drew one segment ({stepped.count(CYAN) - after.count(CYAN)} more curve pixels)', flush=True)

    xdotool('key', 'F8')
    wait_until(lambda: d.find(frame, 'label', '2') and d.enabled(zeichnen), 30, 'the cycloid to end after F8')
    if halted.name != 'Cycloiden':
        raise Failure(f'the title still says "{halted.name}" after the drawing went on')
    d.close_tool(frame, 'Cycloiden')


# In the order they run.
SCENARIOS = [cycloid, long_pause, halt_and_step]
