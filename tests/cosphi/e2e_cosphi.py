# SPDX-License-Identifier: GPL-3.0-or-later
"""The cos-phi window on the real screen: its three waves, and the AC panel's values."""

import math
import os
import subprocess
import time

from drive_kurvix import (BLUE, Expectation, Failure, GREEN, PI, RED, SCREEN, Shot, check_curve, click_at,
                          on_screen, save_screen, wait_until, xdotool)

# The line current's pen after compensation (tools/cosphi/CosPhiPens.h).
MAGENTA = (255, 0, 255)


def cosphi(d):
    caption = 'Demo Blindleistung / Phasenwinkel'
    frame = d.open_tool('Cosinus Phi', caption)
    # The lowest resistance gives the largest current: 70 % of the voltage's amplitude.
    slider = d.one(frame, 'slider', 'niedrig Widerstand hoch')
    slider.queryValue().currentValue = 50
    wait_until(lambda: slider.queryValue().currentValue == 50, 5, 'the resistance slider')
    for role, box in (('radio button', 'Idealer Kondensator'), ('check box', 'Strom'), ('check box', 'Leistung')):
        node = d.one(frame, role, box)
        d.click(node)
        wait_until(lambda: d.checked(node), 5, f'"{box}" to be checked')
    canvas = d.box(d.canvas(frame))
    d.click(d.one(frame, 'push button', 'Start'))

    H = canvas[3]
    b = H // 2
    e = Expectation()
    for x in range(45, canvas[2], 90):  # where the three waves lie apart
        u = 120 * math.sin(x / 180 * PI)
        i = 120 * 70 / 100 * math.sin((x + 90) / 180 * PI)
        p = u * i / 50
        e.on(x, b - u, BLUE, f'voltage at {x}°')
        e.on(x, b - i, RED, f'current at {x}°')
        e.on(x, b - p, GREEN, f'power at {x}°')
    check_curve('cos-phi', canvas, e)
    d.close_tool(frame, caption)


def cosphi_panel(d):
    """The panel right of the canvas shows the values of the setting at once: cos φ = 0 for the ideal
    coil. A preset clicked while a run draws reaches the panel too, at the latest when the run ends
    (during the run the panel shows the run's own values)."""
    caption = 'Demo Blindleistung / Phasenwinkel'
    frame = d.open_tool('Cosinus Phi', caption)
    canvas = d.box(d.canvas(frame))
    d.click(d.one(frame, 'radio button', 'Ideale Spule'))
    # The program speaks German; the neutral locale of the test gives German numbers.
    cos_phi = d.one(frame, 'label', 'cos φ = 0,000')
    d.one(frame, 'label', 'φ = +90° induktiv', seconds=5)
    d.one(frame, 'label', 'P = 0,0 W', seconds=5)
    x, y, w, h = d.box(cos_phi)
    if x <= canvas[0] + canvas[2] or x + w > SCREEN[0] or w <= 0 or h <= 0:
        raise Failure(f'cos φ is not shown right of the canvas {canvas}: {d.box(cos_phi)} ({save_screen("panel")})')

    # Slowest speed: the run takes 66 pauses of 40 ms, time enough to click a preset during it.
    slider = d.one(frame, 'slider', 'Zeichnungs Geschwindigkeit')
    slider.queryValue().currentValue = -40
    wait_until(lambda: slider.queryValue().currentValue == -40, 5, 'the speed slider')
    d.click(d.one(frame, 'radio button', 'Ideale Spule'))  # the slide released the preset
    start = d.one(frame, 'push button', 'Start')
    d.click(start)
    d.click(d.one(frame, 'radio button', "Ohm'scher Widerstand"))
    d.one(frame, 'label', 'cos φ = 1,000', seconds=15)
    d.close_tool(frame, caption)


def value_of(d, frame, name):
    """The text after "name = " of the panel's value labelled so, as a screen reader hears it."""
    prefix = name + ' = '
    labels = wait_until(lambda: [n for n in d.find(frame, 'label') if n.name.startswith(prefix)], 5,
                        f'the value "{name}"')
    return labels[0].name[len(prefix):]


def german_number(text):
    return float(text.split()[0].replace('.', '').replace(',', '.'))


def cosphi_compensation(d):
    """45° inductive at the start amplitude: the panel's context menu brings the group "Kompensation";
    "Kompensieren" with the target 1,00 puts in 46,7 µF and the line's cos φ becomes 1,000. With
    "Netzstrom" the run draws the line current, whose amplitude read off the screen is the I_eff the
    panel gives after compensation, within one pixel of the grid. "Werte verdecken" then leaves no
    number of the values in sight, for the accessibility interface either."""
    caption = 'Demo Blindleistung / Phasenwinkel'
    frame = d.open_tool('Cosinus Phi', caption)
    phase = [s for s in d.find(frame, 'slider') if s.queryValue().minimumValue == -100][0]
    phase.queryValue().currentValue = -50
    wait_until(lambda: d.find(frame, 'label', 'φ = +45° induktiv'), 5, 'the phase of 45° inductive')

    # The group is not there until it is chosen from the panel's context menu.
    if [n for n in d.find(frame, 'push button', 'Kompensieren') if n.getState().contains(d.atspi.STATE_SHOWING)]:
        raise Failure(f'"Kompensieren" shows before compensation was chosen ({save_screen("compensation-off")})')
    x, y, w, h = d.box(d.one(frame, 'check box', 'Mittelwert P'))
    xdotool('mousemove', '--sync', x + w // 2, y + h // 2, 'click', '3')
    entry = wait_until(lambda: (d.find(d.app(), 'menu item', 'Kompensation') or [None])[0], 10,
                       '"Kompensation" in the panel\'s context menu')
    d.click(entry)
    target = d.one(frame, 'spin button', 'Ziel-cos φ')
    target.queryValue().currentValue = 1.0
    wait_until(lambda: abs(target.queryValue().currentValue - 1.0) < 1e-9, 5, 'the target 1,00')
    line = d.one(frame, 'check box', 'Netzstrom')
    d.click(line)
    wait_until(lambda: d.checked(line), 5, '"Netzstrom" to be checked')
    d.click(d.one(frame, 'push button', 'Kompensieren'))
    capacitor = d.one(frame, 'spin button', 'Kondensator C')
    wait_until(lambda: abs(capacitor.queryValue().currentValue - 46.7) < 1e-9, 5, 'C = 46,7 µF')
    wait_until(lambda: value_of(d, frame, 'cos φ nachher') == '1,000', 5, 'the line\'s cos φ of 1,000')
    line_current = german_number(value_of(d, frame, 'Ieff nachher'))
    amperes_per_square = german_number(value_of(d, frame, 'i'))

    node = d.canvas(frame)
    canvas = d.box(node)
    d.click(d.one(frame, 'push button', 'Start'))
    square = canvas[3] / 10  # the grid has ten squares from top to bottom
    expected = line_current * 2 ** 0.5 / amperes_per_square * square  # the peak in pixels

    def amplitude():
        shot = Shot(canvas)
        rows = [y for y in range(canvas[3]) for x in range(0, min(651, canvas[2]), 3)
                if shot.pixel(x, y) == MAGENTA]
        if not rows:
            return None
        # The wave is drawn as upright segments from row to row with flat ends: its highest and lowest
        # pixels are its crest and trough, whose distance is twice the amplitude.
        return (max(rows) - min(rows)) / 2

    def done():
        a = amplitude()
        return a is not None and abs(a - expected) <= 1
    try:
        wait_until(done, 30, 'the line current\'s wave', pause=0.5)
    except Failure:
        raise Failure(f'the line current\'s amplitude is {amplitude()} pixels, expected {expected:.2f} '
                      f'({save_screen("line-current")})')
    print(f'ok: line current {amplitude()} pixels high, {expected:.2f} expected from I_eff = {line_current} A',
          flush=True)

    # Covered values: the labels and their accessible names show "?" and no digit.
    xdotool('mousemove', '--sync', x + w // 2, y + h // 2, 'click', '3')
    d.click(wait_until(lambda: (d.find(d.app(), 'menu item', 'Werte verdecken') or [None])[0], 10,
                       '"Werte verdecken" in the panel\'s context menu'))
    names = ('Ieff', 'cos φ', 'P', 'Q', 'S', 'QC nachher', 'Ieff nachher', 'cos φ nachher')
    wait_until(lambda: all(value_of(d, frame, n) == '?' for n in names), 5, 'the values to be covered')
    leaks = [n.name for n in d.find(frame, 'label') for name in names
             if n.name.startswith(name + ' = ') and any(c.isdigit() for c in n.name[len(name):])]
    if leaks:
        raise Failure(f'covered values still tell their numbers: {leaks}')
    d.click(d.one(frame, 'push button', 'Aufdecken'))
    wait_until(lambda: value_of(d, frame, 'cos φ nachher') == '1,000', 5, 'the values to be uncovered')
    d.close_tool(frame, caption)


def cosphi_from_the_readme(d):
    """A second Kurvix started with the README's own line opens "Cosinus Phi" as its menu does,
    maximised, at 200 %, with the phase the line sets; a screen reader finds the maximised window
    showing, and the panel's values are on the screen once the area is scrolled down to them, below
    the canvas. (Without a window manager the shell does not go to full screen by itself: it is made
    as large as the screen, as the first Kurvix is.)"""
    caption = 'Demo Blindleistung / Phasenwinkel'
    log = open(os.path.join(d.session.workdir, 'readme.log'), 'w')
    second = d.session.start([d.session.program, '--tool', 'cosphi', '--set', 'hslPhase=-50', '--set',
                              'chkStrom=true', '--draw', '--zoom', '200', '--fullscreen'],
                             d.session.kurvix_env, stdout=log, stderr=subprocess.STDOUT)

    def app():
        for candidate in d.atspi.Registry.getDesktop(0):
            if candidate is not None and candidate.name == 'Kurvix' and candidate.get_process_id() == second.pid:
                return candidate
        return None
    try:
        application = wait_until(app, 30, 'the second Kurvix on the accessibility bus')
        wait_until(lambda: len([w for w in application if w is not None]) == 1, 15,
                   'the second splash screen to close')
        window = wait_until(lambda: subprocess.run(
            ['xdotool', 'search', '--all', '--pid', str(second.pid), '--name', 'Kurvix mit Custom Controls'],
            capture_output=True, text=True).stdout.split(), 10, 'the second shell')[0]
        xdotool('windowmove', window, 0, 0, 'windowsize', window, SCREEN[0], SCREEN[1] - 24)
        # The title names the maximised window too.
        shell = wait_until(lambda: ([c for c in application if c is not None and c.getRoleName() == 'frame'
                                     and c.name.startswith('Kurvix mit Custom Controls')] or [None])[0], 10,
                           'the second shell on the accessibility bus')
        wait_until(lambda: d.box(shell)[2] == SCREEN[0], 15, 'the second shell to be resized')
        area = d.box(d.one(shell, 'layered pane', None))
        frame = wait_until(lambda: (d.find(application, 'frame', caption) or [None])[0], 15, f'"{caption}"')
        # Maximised at 200 %, it is larger than the area, which scrolls: it starts at the area's top left
        # and reaches past its right and bottom edges. Larger than the area, a normal window would lie
        # there too: a maximised one has no title bar of its own (the shell's title names it) and cannot
        # be resized.
        def maximised():
            x, y, w, h = d.box(frame)
            return (x, y) == area[:2] and w >= area[2] - 30 and h >= area[3] - 30 \
                and shell.name.endswith(f'[{caption}]') and not frame.getState().contains(d.atspi.STATE_RESIZABLE)
        try:
            wait_until(maximised, 10, f'"{caption}" maximised')
        except Failure:
            raise Failure(f'"{caption}" at {d.box(frame)} is not maximised in the area {area}, the shell\'s title '
                          f'"{shell.name}" ({save_screen("readme")})')
        if not frame.getState().contains(d.atspi.STATE_SHOWING):
            raise Failure(f'the maximised "{caption}" is not showing to a screen reader ({save_screen("readme")})')
        d.one(shell, 'label', '200 %', seconds=5)
        cos_phi = d.one(frame, 'label', 'cos φ = 0,707', seconds=10)
        d.one(frame, 'label', 'φ = +45° induktiv', seconds=5)

        def inside(box):
            return box[0] >= area[0] and box[1] >= area[1] and box[0] + box[2] <= area[0] + area[2] \
                and box[1] + box[3] <= area[1] + area[3]
        for _ in range(10):
            if inside(d.box(cos_phi)):
                break
            click_at(area[0] + area[2] - 8, area[1] + area[3] - 60)
            time.sleep(0.3)
        canvas = d.box(d.canvas(frame))
        box = d.box(cos_phi)
        if not inside(box) or not cos_phi.getState().contains(d.atspi.STATE_SHOWING):
            raise Failure(f'cos φ at {box} is not on the screen in {area} after scrolling ({save_screen("readme")})')
        if box[1] <= canvas[1] + canvas[3] and box[0] <= canvas[0] + canvas[2]:
            raise Failure(f'cos φ at {box} is neither below nor beside the canvas {canvas} ({save_screen("readme")})')
    finally:
        second.terminate()
        second.wait(timeout=15)
        log.close()


# The power triangle's fill and the voltage's arrow (tools/cosphi/CosPhiPowerTriangle.cpp, CosPhiPens.h).
TRIANGLE_FILL = (200, 240, 200)
TRIANGLE_LINE = (0, 110, 0)


def named(d, root, name):
    """The first descendant of root with that accessible name, whatever its role."""
    def visit(node):
        for child in node:
            if child is None:
                continue
            if child.name == name:
                return child
            found = visit(child)
            if found:
                return found
        return None
    return wait_until(lambda: visit(root), 5, f'"{name}"')


def inked(shot, colours):
    """The width and height of the smallest box round the pixels of these colours, or (0, 0)."""
    w, h = shot.box[2], shot.box[3]
    points = [(x, y) for y in range(0, h, 2) for x in range(0, w, 2) if shot.pixel(x, y) in colours]
    if not points:
        return 0, 0
    xs = [x for x, _ in points]
    ys = [y for _, y in points]
    return max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def cosphi_diagrams_at_200(d):
    """At 200 %, 45° inductive: the power triangle fills its box in its width or its height, and the
    voltage's arrow reaches across most of the phasor diagram's half, as at 100 %."""
    caption = 'Demo Blindleistung / Phasenwinkel'
    frame = d.open_tool('Cosinus Phi', caption)
    phase = [s for s in d.find(frame, 'slider') if s.queryValue().minimumValue == -100][0]
    phase.queryValue().currentValue = -50
    wait_until(lambda: d.find(frame, 'label', 'φ = +45° induktiv'), 5, 'the phase of 45° inductive')
    area = d.box(d.one(d.app(), 'layered pane', None))
    canvas = d.box(d.canvas(frame))
    click_at(canvas[0] + canvas[2] // 2, canvas[1] + canvas[3] // 2)
    for _ in range(3):
        xdotool('key', '--clearmodifiers', 'ctrl+equal')
    wait_until(lambda: d.box(d.canvas(frame))[2] == 2 * canvas[2], 15, 'the cos-phi canvas at 200 %')

    def inside(box):
        return box[0] >= area[0] and box[1] >= area[1] and box[0] + box[2] <= area[0] + area[2] \
            and box[1] + box[3] <= area[1] + area[3]
    measured = {}
    for name, colours, share in (('Leistungsdreieck', (TRIANGLE_FILL, TRIANGLE_LINE), 0.6),
                                 ('Zeigerdiagramm', (BLUE,), 0.3)):
        node = named(d, frame, name)
        # Down the shell's upright scroll bar and along the lower one until the diagram is in the area.
        for _ in range(20):
            x, y, w, h = d.box(node)
            if inside((x, y, w, h)):
                break
            if y + h > area[1] + area[3]:
                click_at(area[0] + area[2] - 8, area[1] + area[3] - 60)
            elif x + w > area[0] + area[2]:
                click_at(area[0] + area[2] - 60, area[1] + area[3] - 8)
            elif x < area[0]:
                click_at(area[0] + 60, area[1] + area[3] - 8)
            time.sleep(0.3)
        box = on_screen(d.box(node))
        if not inside(box) or box[2] <= 0 or box[3] <= 0:
            raise Failure(f'"{name}" at {d.box(node)} is not in the area {area} ({save_screen("diagram200")})')
        time.sleep(0.3)
        width, height = inked(Shot(box), colours)
        measured[name] = (width, height, box)
        if name == 'Leistungsdreieck':
            fills = width >= share * box[2] or height >= share * box[3]
        else:
            fills = width >= share * min(box[2], box[3])  # the arrow at rest points to the right
        if not fills:
            raise Failure(f'"{name}" draws {width} × {height} pixels in its box {box[2]} × {box[3]} at 200 % '
                          f'({save_screen("diagram200")})')
    print(f'ok: at 200 % the triangle draws {measured["Leistungsdreieck"][:2]} in '
          f'{measured["Leistungsdreieck"][2][2:]}, the voltage arrow {measured["Zeigerdiagramm"][0]} pixels '
          f'in {measured["Zeigerdiagramm"][2][2:]}', flush=True)
    click_at(area[0] + area[2] - 8, area[1] + 30)
    xdotool('key', '--clearmodifiers', 'ctrl+0')
    wait_until(lambda: d.box(d.canvas(frame))[2] == canvas[2], 15, 'the cos-phi canvas back at 100 %')
    d.close_tool(frame, caption)


# In the order they run.
SCENARIOS = [cosphi, cosphi_panel, cosphi_compensation, cosphi_diagrams_at_200, cosphi_from_the_readme]
