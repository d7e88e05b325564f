"""The cos-phi window on the real screen: its three waves, and the AC panel's values."""

import math

from drive_kurvix import (BLUE, Expectation, Failure, GREEN, PI, RED, SCREEN, check_curve, save_screen,
                          wait_until)


def cosphi(d):
    caption = 'Demo Blindleistung / Phasenwinkel'
    frame = d.open_tool('Cosinus Phi', caption)
    # The lowest resistance gives the largest current: 70 % of the voltage's amplitude.
    slider = d.one(frame, 'slider', 'niedrig Widerstand hoch')
    slider.queryValue().currentValue = 50
    wait_until(lambda: slider.queryValue().currentValue == 50, 5, 'the resistance slider')
    for box in ('Idealer Kondensator', 'Strom', 'Leistung'):
        node = d.one(frame, 'check box', box)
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
    d.click(d.one(frame, 'check box', 'Ideale Spule'))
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
    d.click(d.one(frame, 'check box', 'Ideale Spule'))  # the slide released the preset
    start = d.one(frame, 'push button', 'Start')
    d.click(start)
    d.click(d.one(frame, 'check box', "Ohm'scher Widerstand"))
    d.one(frame, 'label', 'cos φ = 1,000', seconds=15)
    d.close_tool(frame, caption)


# In the order they run.
SCENARIOS = [cosphi, cosphi_panel]
