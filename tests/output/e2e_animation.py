# SPDX-License-Identifier: GPL-3.0-or-later
"""A drawing saved as an animation on the real screen: the canvas's context menu, the dialog of the
animation's options, the file dialog, and a GIF whose last frame is what the window shows."""

import os
import subprocess

from drive_kurvix import Failure, Shot, context_menu_entry, save_screen, wait_until, xdotool

TITLE = 'Als Animation speichern'


def animation(d):
    frame = d.open_tool('Cycloide', 'Cycloiden')
    d.click(d.one(frame, 'radio button', 'Kreis aussen (Epicycloide)'))
    for field, value in (('Durchläufe', 1), ('Pause (msec)', 0)):
        d.type_into(frame, field, str(value))
    zeichnen = d.one(frame, 'push button', 'Zeichnen')
    d.click(zeichnen)
    wait_until(lambda: d.find(frame, 'label', '2') and d.enabled(zeichnen), 60, 'the cycloid drawing')
    node = d.canvas(frame)
    canvas = d.box(node)
    shown = Shot(canvas)

    x, y, w, h = canvas
    xdotool('mousemove', '--sync', x + w // 4, y + h // 4, 'click', '3')
    d.click(context_menu_entry(d, node, TITLE + ' …'))
    options = wait_until(lambda: (d.find(d.app(), 'dialog', TITLE) or [None])[0], 15, 'the animation dialog')
    seconds = d.one(options, 'spin button', 'Sekunden')
    seconds.queryEditableText().setTextContents('2')
    d.click(d.one(options, 'push button', 'OK'))

    def file_dialog():
        return next((dialog for dialog in d.find(d.app(), 'dialog', TITLE) if d.find(dialog, 'text')), None)
    files = wait_until(file_dialog, 15, 'the file dialog')
    path = os.path.join(d.session.workdir, 'animation.gif')
    field = d.find(files, 'text')[0]
    field.queryEditableText().setTextContents(path)
    wait_until(lambda: field.queryText().getText(0, -1) == path, 5, 'the file name')
    d.click(field)
    xdotool('key', 'Return')
    wait_until(lambda: os.path.exists(path), 30, f'the file {path}')
    wait_until(lambda: not d.find(d.app(), 'dialog', TITLE), 30, 'the dialogs to close')

    frames = subprocess.run(['identify', '-format', '%W×%H\n', path], capture_output=True, text=True,
                            check=True, timeout=30).stdout.split()
    if len(frames) != 50 or frames[0] != f'{w}×{h}':
        raise Failure(f'the GIF has {len(frames)} frames of {frames[:1]}, not 50 of {w}×{h}')
    last = subprocess.run(['convert', path, '-coalesce', '-delete', '0--2', '-depth', '8', 'rgb:-'],
                          capture_output=True, check=True, timeout=60).stdout
    if last != shown.data:
        raise Failure(f'the last frame is not what the window shows ({save_screen("animation")})')
    # The window on the screen kept its picture.
    if Shot(canvas).data != shown.data:
        raise Failure(f'the window changed while the animation was made ({save_screen("animation-window")})')
    d.close_tool(frame, 'Cycloiden')


SCENARIOS = [animation]
