# SPDX-License-Identifier: GPL-3.0-or-later
"""The parabola window on the real screen: a parabola drawn, and drawn again at 200 % and saved as
SVG."""

import os

from drive_kurvix import (CYAN, Expectation, Failure, check_curve, click_at, move_to_top_left, on_screen,
                          save_from_menu, wait_until, xdotool)


def parabola(d):
    frame = d.open_tool('Parabel', 'Parabeln ')
    d.type_into(frame, 'a', '1')
    d.type_into(frame, 'c', '1')
    canvas = d.box(d.canvas(frame))
    d.click(d.one(frame, 'push button', 'Zeichnen'))

    W, H = canvas[2], canvas[3]
    e = Expectation()
    for x in range(-90, 91, 15):  # y = -x²/60 - 40, up is negative
        e.on(W / 2 + x, H / 2 - x * x / 60 - 40, CYAN, f'parabola at x = {x}')
    e.off(W / 2 + 60, H / 2 + 100, CYAN, 'the curve upside down')
    e.off(W / 2 - 150, H / 2, CYAN, 'the straight line of a = 0')
    # The last column is drawn when the curve is complete.
    check_curve('parabola', canvas, e)
    d.close_tool(frame, 'Parabeln ')


def zoom_and_svg(d):
    """A parabola drawn at 100 %, then the window zoomed to 200 % with the keys: the window, its canvas
    and the curve on it twice as large on the screen; the picture saved as SVG through the context
    menu and the file dialog holds the curve's lines in the canvas's own size; Ctrl+0 brings the
    window back to its size."""
    frame = d.open_tool('Parabel', 'Parabeln ')
    move_to_top_left(d, frame)
    d.type_into(frame, 'a', '1')
    d.type_into(frame, 'c', '1')
    zeichnen = d.one(frame, 'push button', 'Zeichnen')
    d.click(zeichnen)
    canvas = d.box(d.canvas(frame))
    # A click on the canvas gives it the focus, so that the keys reach the program.
    click_at(canvas[0] + canvas[2] // 2, canvas[1] + canvas[3] // 2)
    for _ in range(3):  # 125, 150, 200 %
        xdotool('key', '--clearmodifiers', 'ctrl+equal')
    wait_until(lambda: d.box(d.canvas(frame))[2] == 2 * canvas[2], 15, 'the canvas at 200 %')
    zoomed = d.box(d.canvas(frame))
    if zoomed[3] != 2 * canvas[3]:
        raise Failure(f'the canvas at 200 % is {zoomed[2]} x {zoomed[3]}, not twice {canvas[2]} x {canvas[3]}')
    W, H = zoomed[2], zoomed[3]
    e = Expectation()
    for px in range(-90, 91, 15):  # the parabola drawn at 100 %, painted again at 200 %
        e.on(W / 2 + 2 * px, H / 2 + 2 * (-px * px / 60 - 40), CYAN, f'parabola at x = {px}, zoomed')
    e.off(W / 2 + 120, H / 2 + 200, CYAN, 'the curve upside down')
    check_curve('zoomed parabola', on_screen(zoomed), e)

    node = d.canvas(frame)
    zx, zy, zw, zh = on_screen(d.box(node))
    xdotool('mousemove', '--sync', zx + zw // 4, zy + zh // 4, 'click', '3')
    path = os.path.join(d.session.workdir, 'parabola.svg')
    save_from_menu(d, node, 'Als SVG speichern …', 'Als SVG speichern', path)
    import xml.etree.ElementTree as ElementTree
    root = ElementTree.parse(path).getroot()
    if root.get('viewBox') != f'0 0 {canvas[2]} {canvas[3]}':
        raise Failure(f'the SVG file has the view box {root.get("viewBox")}, not the canvas\'s own size')
    cyan = [g for g in root.iter('{http://www.w3.org/2000/svg}g') if g.get('stroke') == '#1efefe']
    # Connected segments of one pen are one polyline: its segments are its points less one.
    lines = sum(len(polyline.get('points', '').split()) - 1
                for g in cyan for polyline in g.findall('{http://www.w3.org/2000/svg}polyline'))
    if lines < 100:
        raise Failure(f'the SVG file holds {lines} lines of the curve')
    print(f'ok: the SVG file saved at 200 % holds {lines} lines of the curve', flush=True)

    click_at(zx + zw // 2, zy + zh // 2)
    xdotool('key', '--clearmodifiers', 'ctrl+0')
    wait_until(lambda: d.box(d.canvas(frame))[2] == canvas[2], 15, 'the canvas back at 100 %')
    d.close_tool(frame, 'Parabeln ')


# In the order they run.
SCENARIOS = [parabola, zoom_and_svg]
