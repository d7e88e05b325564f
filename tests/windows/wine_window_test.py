#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kurvix for Windows as a user meets it, under Wine on a virtual X screen.

Runs the installer silently (/S) into a fresh Wine prefix and checks what it put in place (the
program, the start-menu entry, the lesson files' type with its icon, the uninstaller). Starts the
installed program with a lesson file that opens the cycloid window, and works it by keys and mouse
alone (xdotool; Wine has no accessibility bus): full screen with F11, "Zeichnen" through the keyboard,
a screenshot whose pixels must show the curve where it lies, the picture saved as PNG through the
canvas's context menu and Windows's file dialog (the file must hold the pixels on the screen), copied
to the clipboard (read back on the X screen, the same pixels), as SVG and as an animated GIF, the
RLC window by Alt+R (its first field must show "10 Ω") drawn through Tab and Space (no faster than
its pauses allow), the lesson saved under a new name with both windows, the program ended with
Alt+F4 (status 0, its settings in the registry). Then a WAV written by --export-sound without a
window, and the uninstaller, which must take everything away again.

With --startup <folder> it also times, in the same prefix, the start-up to the first painted frame
of Kurvix against a bare Qt window with the shell's menu bar, both built the same way (the
benchmark's start-up programs, in that folder beside the deployed libraries): at most 1.2 times.

Usage: wine_window_test.py <Kurvix-…-setup.exe> [--startup <folder>] [--keep <folder for screenshots>]
Everything it starts is ended again on every way out.
"""

import argparse
import glob
import json
import math
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time
import wave

WINE = '/usr/lib/wine/wine64'
WINESERVER = '/usr/lib/wine/wineserver'
SCREEN = (1280, 1024)
CYAN = (30, 254, 254)
YELLOW = (254, 254, 30)
# The canvas's background in the standard look.
CANVAS = (130, 130, 130)
# The RLC window's pen for u, and the ground of its fields.
RLC_U = (0, 0, 255)
FIELD = (255, 255, 255)
# The RLC window's drawing at its usual speed pauses this long after every tenth column.
RLC_PAUSE_S = 0.020
MOST_INSTALLER_BYTES = 40 * 1024 * 1024
# Kurvix's start-up to its first frame, at most this many times a bare Qt window's with the shell's menu bar.
MOST_STARTUP_RATIO = 1.2


class Failure(Exception):
    pass


def wait_until(condition, seconds, what, pause=0.2):
    deadline = time.monotonic() + seconds
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f'timed out waiting for {what}')
        time.sleep(pause)


def xdotool(*args):
    subprocess.run(['xdotool', *map(str, args)], check=True, timeout=30)


class Screen:
    """The whole virtual screen's pixels at one moment."""

    def __init__(self):
        self.width, self.height = SCREEN
        data = subprocess.run(['import', '-silent', '-window', 'root', '-depth', '8', 'rgb:-'],
                              capture_output=True, check=True, timeout=30).stdout
        if len(data) != self.width * self.height * 3:
            raise Failure(f'a screenshot of {len(data)} bytes')
        self.data = data

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])

    def near(self, x, y, colour, reach=2):
        return any(self.pixel(x + dx, y + dy) == colour
                   for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))

    def box_of(self, colour):
        """The rectangle (x, y, w, h) that a colour fills, grid lines and curves in it allowed: the rows
        and columns where at least half as many pixels have that colour as in the fullest ones (a few
        stray pixels of it elsewhere, in the edges of controls, do not count); None without any."""
        needle = bytes(colour)
        rows = [0] * self.height
        columns = [0] * self.width
        row = self.width * 3
        for y in range(self.height):
            line = self.data[y * row:(y + 1) * row]
            start = line.find(needle)
            while start >= 0:
                if start % 3 == 0:
                    rows[y] += 1
                    columns[start // 3] += 1
                start = line.find(needle, start + 1)
        if not any(rows):
            return None
        full_rows = [y for y, n in enumerate(rows) if n * 2 >= max(rows)]
        full_columns = [x for x, n in enumerate(columns) if n * 2 >= max(columns)]
        x, y = full_columns[0], full_rows[0]
        return x, y, full_columns[-1] - x + 1, full_rows[-1] - y + 1

    def crop(self, box):
        x, y, w, h = box
        row = self.width * 3
        return b''.join(self.data[(y + j) * row + x * 3:(y + j) * row + (x + w) * 3] for j in range(h))

    def save(self, path):
        subprocess.run(['convert', '-size', f'{self.width}x{self.height}', '-depth', '8', 'rgb:-', path],
                       input=self.data, check=True, timeout=30)


class Wine:
    """A fresh Wine prefix on its own virtual screen; everything in it is ended on leaving."""

    def __init__(self, folder):
        self.folder = folder
        self.prefix = os.path.join(folder, 'prefix')
        self.xvfb = None
        self.env = dict(os.environ)
        # No Gecko or Mono installer may ask during the first start; Wine's debug output stays off.
        self.env.update(WINEPREFIX=self.prefix, WINEDEBUG='-all', WINEDLLOVERRIDES='mscoree,mshtml=',
                        LANG='de_DE.UTF-8', LC_ALL='de_DE.UTF-8')
        self.env.pop('WINEPATH', None)
        # Wine takes the Windows user's locale from LANG through the C library, which need not have
        # German: it is compiled into a folder of the test's own.
        locales = os.path.join(folder, 'locales')
        os.makedirs(locales)
        subprocess.run(['localedef', '-i', 'de_DE', '-f', 'UTF-8', os.path.join(locales, 'de_DE.UTF-8')],
                       check=True, timeout=120)
        self.env['LOCPATH'] = locales
        # Wine links the Windows user's folders (Documents, Pictures, Desktop …) to the home folder:
        # one of its own keeps what the test saves away from the user's.
        self.env['HOME'] = os.path.join(folder, 'home')
        os.makedirs(self.env['HOME'])

    def __enter__(self):
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0',
                                      f'{SCREEN[0]}x{SCREEN[1]}x24', '-nolisten', 'tcp'],
                                     pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise Failure('Xvfb gave no display number')
        self.env['DISPLAY'] = ':' + number
        os.environ['DISPLAY'] = ':' + number
        started = time.monotonic()
        self.run(['wineboot', '--init'], timeout=240)
        subprocess.run([WINESERVER, '-w'], env=self.env, timeout=240)
        # Windows's own sans face among the system's fonts, as on Windows: Qt lists only the fonts there
        # and the host's, not Wine's built-in ones, and without it falls back to a face of the host
        # (a mathematical one here, so tall that the fields showed no text).
        fonts = os.path.join(self.prefix, 'drive_c', 'windows', 'Fonts')
        for face in ('tahoma.ttf', 'tahomabd.ttf'):
            shutil.copy(os.path.join('/usr/share/wine/fonts', face), fonts)
        print(f'ok: a fresh Wine prefix in {time.monotonic() - started:.1f} s', flush=True)
        return self

    def __exit__(self, *exc):
        subprocess.run([WINESERVER, '-k'], env=self.env, timeout=60, stderr=subprocess.DEVNULL)
        if self.xvfb:
            self.xvfb.terminate()
            self.xvfb.wait(timeout=30)

    def run(self, args, timeout=120, check=True):
        return subprocess.run([WINE, *args], env=self.env, capture_output=True, timeout=timeout, check=check)

    def start(self, args):
        return subprocess.Popen([WINE, *args], env=self.env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def windows_path(self, path):
        out = subprocess.run([WINE, 'winepath', '-w', path], env=self.env, capture_output=True, check=True,
                             timeout=60).stdout
        return out.decode('utf-8', 'replace').strip()

    def registry(self, key):
        """The text `reg query` gives for a key, or None where it is missing."""
        done = self.run(['reg', 'query', key], check=False)
        return done.stdout.decode('utf-8', 'replace') if done.returncode == 0 else None

    def user_folder(self):
        users = [u for u in glob.glob(os.path.join(self.prefix, 'drive_c', 'users', '*'))
                 if os.path.basename(u) != 'Public']
        if len(users) != 1:
            raise Failure(f'no single user folder in the prefix: {users}')
        return users[0]


def install(wine, setup):
    started = time.monotonic()
    wine.run([setup, '/S'], timeout=300)
    subprocess.run([WINESERVER, '-w'], env=wine.env, timeout=120)
    user = wine.user_folder()
    folder = os.path.join(user, 'AppData', 'Local', 'Programs', 'Kurvix')
    for name in ('Kurvix.exe', 'Uninstall.exe', 'Qt6Core.dll', 'qt.conf', 'plugins/platforms/qwindows.dll',
                 'plugins/platforms/qoffscreen.dll', 'translations/qtbase_de.qm'):
        if not os.path.isfile(os.path.join(folder, name)):
            raise Failure(f'the installer left out {name}')
    shortcut = os.path.join(user, 'AppData', 'Roaming', 'Microsoft', 'Windows', 'Start Menu', 'Programs',
                            'Kurvix.lnk')
    if not os.path.isfile(shortcut):
        raise Failure('no start-menu entry')
    kind = wine.registry(r'HKCU\Software\Classes\.kurvix') or ''
    icon = wine.registry(r'HKCU\Software\Classes\Kurvix.Lesson\DefaultIcon') or ''
    command = wine.registry(r'HKCU\Software\Classes\Kurvix.Lesson\shell\open\command') or ''
    if 'Kurvix.Lesson' not in kind or 'Kurvix.exe,0' not in icon or 'Kurvix.exe" "%1"' not in command:
        raise Failure(f'the lesson files\' type is not registered:\n{kind}\n{icon}\n{command}')
    if not wine.registry(r'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kurvix'):
        raise Failure('the list of programs does not know the uninstaller')
    print(f'ok: installed silently for the user in {time.monotonic() - started:.1f} s: program, start-menu '
          'entry, .kurvix type with its icon, uninstaller', flush=True)
    return folder


def write_lesson(path):
    lesson = {
        'format': 'kurvix-lesson',
        'version': 1,
        'windows': [{
            'tool': 'cycloid',
            'settings': {'RBG1': 'rbOutside', 'SLEFest': '120', 'SLERoll': '20', 'SLEAbstand': '20',
                         'SLEDurchlauf': '1', 'SLEPause': '0'},
            'state': 'normal',
            'drawOnOpen': False,
        }],
    }
    with open(path, 'w', encoding='utf-8') as file:
        json.dump(lesson, file, indent=4)


def epicycloid_expectation(W, H, R=120, r=20, a=20):
    """Points of the canvas (of size W x H) that must show a colour nearby, and some that must not."""
    on, off = [], []
    for step in range(0, 360, 15):
        t = step / 180 * math.pi
        x = (R + r) * math.cos(t) - a * math.cos((R + r) / r * t)
        y = (R + r) * math.sin(t) - a * math.sin((R + r) / r * t)
        on.append((round(W / 2 + x), round(H / 2 + y), CYAN, f'epicycloid at {step}°'))
    for step in (90, 150, 210, 270):
        t = step / 180 * math.pi
        on.append((round(W / 2 + R * math.cos(t)), round(H / 2 + R * math.sin(t)), YELLOW,
                   f'fixed circle at {step}°'))
    off.append((round(W / 2 + 60), round(H / 2 + 30), CYAN, 'inside the fixed circle'))
    off.append((round(W / 2 + 200 * math.cos(math.pi / 6)), round(H / 2 + 200 * math.sin(math.pi / 6)), CYAN,
                'beyond the farthest points'))
    return on, off


def misses(screen, canvas, expectation):
    x0, y0 = canvas[0], canvas[1]
    on, off = expectation
    wrong = [f'{what}: {c} expected near ({x}, {y})' for x, y, c, what in on if not screen.near(x0 + x, y0 + y, c)]
    wrong += [f'{what}: {c} not expected near ({x}, {y})' for x, y, c, what in off
              if screen.near(x0 + x, y0 + y, c, reach=1)]
    return wrong


def canvas_box(screen, background):
    """The canvas: the rectangle its background colour fills (the grid and the curve lie inside it)."""
    box = screen.box_of(background)
    if not box or box[2] < 200 or box[3] < 200:
        raise Failure(f'no canvas on the screen (the background {background} covers {box})')
    return box


def rgb_pixels(path, width, height, *options):
    data = subprocess.run(['convert', *options, path, '-resize', f'{width}x{height}!', '-depth', '8', 'rgb:-'],
                          capture_output=True, check=True, timeout=60).stdout
    return [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]


# "Ton" stands ahead of the picture's entries in a canvas's context menu (the cycloid's canvas has no
# "Ton zum Oszilloskop"); the separators are passed over by the arrow keys.
SOUND_ENTRIES = 1


def choose_picture_entry(canvas, n):
    """Chooses the picture's n-th entry (1: "Bild speichern …") of the canvas's context menu by keys."""
    xdotool('mousemove', '--sync', canvas[0] + canvas[2] // 4, canvas[1] + canvas[3] // 4, 'click', '3')
    time.sleep(1)
    xdotool('key', *(['Down'] * (SOUND_ENTRIES + n)), 'Return')


def svg_difference(svg, png, width, height):
    """Empty when the SVG, rasterised (rsvg-convert), has the PNG's curve colours where the PNG has them,
    within a pixel of smoothing, and no curve colour where the PNG has none nearby."""
    raster = svg + '.png'
    subprocess.run(['rsvg-convert', '-w', str(width), '-h', str(height), '-o', raster, svg], check=True, timeout=60)
    painted = rgb_pixels(raster, width, height, '-background', 'black', '-flatten')
    saved = rgb_pixels(png, width, height)

    def distance(a, b):
        return max(abs(a[0] - b[0]), abs(a[1] - b[1]), abs(a[2] - b[2]))

    def near(pixels, x, y, colour, reach, within):
        return any(0 <= x + dx < width and 0 <= y + dy < height
                   and distance(pixels[(y + dy) * width + x + dx], colour) <= within
                   for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))
    missing, extra, curve = 0, 0, 0
    for y in range(height):
        for x in range(width):
            colour = saved[y * width + x]
            if colour in (CYAN, YELLOW):
                curve += 1
                # The renderer smooths the edges: the line's middle keeps most of its colour.
                if not near(painted, x, y, colour, 1, 100):
                    missing += 1
            for known in (CYAN, YELLOW):
                if distance(painted[y * width + x], known) <= 8 and not near(saved, x, y, known, 2, 0):
                    extra += 1
    if curve == 0:
        return 'the PNG has no curve'
    if missing * 100 > curve:
        return f'{missing} of the PNG\'s {curve} curve pixels have no partner in the SVG'
    if extra > 12:
        return f'{extra} pixels of the SVG show a curve colour where the PNG has none'
    return ''


def type_into_file_dialog(path):
    """Windows's file dialog has the focus in its name field: the whole name replaces what is there
    (Wine's field has no Ctrl+A)."""
    xdotool('key', 'End', 'shift+Home', 'Delete')
    xdotool('type', '--delay', '20', path)
    xdotool('key', 'Return')


def first_field(screen, canvas):
    """The RLC form's first field ("Widerstand R"): the first row below the canvas's top, left of the
    canvas, with a run of at least 50 pixels of a field's ground starts it; it goes down as far as the
    field's ground stays beside its left edge, which the text does not reach. Its box (x, y, w, h)."""
    for y in range(canvas[1], canvas[1] + canvas[3]):
        run = 0
        for x in range(canvas[0]):
            run = run + 1 if screen.pixel(x, y) == FIELD else 0
            if run >= 50:
                x0 = x - run + 1
                while screen.pixel(x + 1, y) == FIELD:
                    x += 1
                bottom = y
                while screen.pixel(x0 + 1, bottom + 1) == FIELD:
                    bottom += 1
                return x0, y, x - x0 + 1, bottom - y + 1
    return None


def dark_pixels(screen, box):
    x0, y0, w, h = box
    return sum(1 for y in range(y0, y0 + h) for x in range(x0, x0 + w) if max(screen.pixel(x, y)) < 120)


def drawn_columns(screen, canvas):
    """How far the RLC window's u has been drawn: the canvas's rightmost column with its pen."""
    x0, y0, w, h = canvas
    for x in range(w - 1, -1, -1):
        if any(screen.pixel(x0 + x, y0 + y) == RLC_U for y in range(0, h, 2)):
            return x + 1
    return 0


def work_the_rlc_window(keep):
    """The RLC window by keys alone: "RLC-Kreis" by Alt+R opens it over the cycloid window; its first
    field must show its value with its unit "Ω"; Tab through the form to "Zeichnen" and Space draw u
    and i column by column, which takes at least about the pauses the drawing makes."""
    xdotool('key', 'alt+r')
    boxes = [None]

    def opened():
        shown = Screen()
        box = canvas_box(shown, CANVAS)
        field = first_field(shown, box)
        boxes.append((box, field))
        return field and boxes[-1] == boxes[-2]
    try:
        wait_until(opened, 30, 'the RLC window', pause=0.5)
    except Failure:
        Screen().save(os.path.join(keep, 'rlc.png'))
        raise
    canvas, field = boxes[-1]
    shown = Screen()
    text = dark_pixels(shown, field)
    if text < 15:
        shown.save(os.path.join(keep, 'rlc-field.png'))
        raise Failure(f'the RLC window\'s first field at {field} shows no value ({text} dark pixels; see {keep})')
    print(f'ok: the RLC window opened with Alt+R; its field "Widerstand R" shows its value ({text} dark pixels)',
          flush=True)
    # The focus is on "Reihenschaltung"; then come "Parallelschaltung", the three parts with their fields,
    # U, f, "Teilspannungen", the speed, the canvas and "Zeichnen".
    for _ in range(13):
        xdotool('key', 'Tab')
    started = time.monotonic()
    xdotool('key', 'space')
    shown = None

    def complete():
        nonlocal shown
        shown = Screen()
        return drawn_columns(shown, canvas) >= canvas[2] - 4
    try:
        wait_until(complete, 30, 'the RLC window\'s drawing', pause=0.05)
    except Failure:
        shown.save(os.path.join(keep, 'rlc-drawing.png'))
        raise
    took = time.monotonic() - started
    pauses = math.ceil(canvas[2] / 10) * RLC_PAUSE_S
    if took < pauses / 2:
        raise Failure(f'the RLC window drew its {canvas[2]} columns in {took:.2f} s, although its pauses add up '
                      f'to {pauses:.2f} s')
    print(f'ok: "Zeichnen", reached by Tab, drew the RLC window\'s {canvas[2]} columns in {took:.2f} s (its pauses: '
          f'{pauses:.2f} s)', flush=True)


def work_the_program(wine, folder, keep):
    user = wine.user_folder()
    documents = os.path.join(user, 'Documents')
    pictures = os.path.join(user, 'Pictures')
    # Named beyond the ANSI code page, which a narrow command line cannot carry.
    lesson = os.path.join(documents, 'Übung_Ω_урок.kurvix')
    write_lesson(lesson)
    program = wine.start([os.path.join(folder, 'Kurvix.exe'), wine.windows_path(lesson)])
    try:
        # The shell and the lesson's window: the canvas of the cycloid window is the largest part of the
        # screen in one grey with the grid on it.
        wait_until(lambda: Screen().box_of(CANVAS), 60, 'the lesson\'s window', pause=0.5)
        xdotool('key', 'F11')
        # The window moves as the shell grows to the full screen; it has settled once two screenshots
        # a second apart find the canvas in the same place.
        boxes = [None]

        def settled():
            boxes.append(canvas_box(Screen(), CANVAS))
            return boxes[-1] == boxes[-2]
        wait_until(settled, 20, 'the canvas to settle in the full screen', pause=1)
        print(f'ok: the lesson opened the cycloid window; its canvas is {boxes[-1][2]}x{boxes[-1][3]} at '
              f'{boxes[-1][0]},{boxes[-1][1]}', flush=True)
        # The focus is in the window's first field ("Festkreis"); the Tab order follows the form down
        # its column: four more fields, the two check boxes, the three kinds of curve, "Löschen", and then
        # "Zeichnen".
        for _ in range(11):
            xdotool('key', 'Tab')
        xdotool('key', 'space')
        found = []
        shown = canvas = None

        def drawn():
            nonlocal found, shown, canvas
            shown = Screen()
            canvas = canvas_box(shown, CANVAS)
            found = misses(shown, canvas, epicycloid_expectation(canvas[2], canvas[3]))
            return not found
        try:
            wait_until(drawn, 60, 'the epicycloid', pause=0.5)
        except Failure:
            shown.save(os.path.join(keep, 'drawing.png'))
            raise Failure(f'the screen does not show the curve where it must lie on the canvas at {canvas}:\n  '
                          + '\n  '.join(found))
        time.sleep(1)
        shown = Screen()
        canvas = canvas_box(shown, CANVAS)
        if misses(shown, canvas, epicycloid_expectation(canvas[2], canvas[3])):
            raise Failure('the curve went from the screen after it was drawn')
        print(f'ok: the screenshot shows the epicycloid and its fixed circle where they must lie on the canvas '
              f'at {canvas}', flush=True)

        # The picture through the canvas's context menu and the file dialog.
        png = os.path.join(pictures, 'zykloide.png')
        choose_picture_entry(canvas, 1)
        time.sleep(2)
        type_into_file_dialog(wine.windows_path(png))

        try:
            wait_until(lambda: os.path.isfile(png) and os.path.getsize(png) > 0, 30, 'the PNG file')
        except Failure:
            Screen().save(os.path.join(keep, 'png-dialog.png'))
            raise
        time.sleep(0.5)
        saved = subprocess.run(['convert', png, '-depth', '8', 'rgb:-'], capture_output=True, check=True,
                               timeout=30).stdout
        if saved != shown.crop(canvas):
            shown.save(os.path.join(keep, 'shown.png'))
            raise Failure(f'the saved PNG is not what the screen shows (see {keep})')
        print('ok: the PNG saved through the context menu and the file dialog holds the screen\'s pixels',
              flush=True)

        # The picture on the clipboard, the menu's second entry: Wine hands Windows's clipboard on to the
        # X screen's, where it is read back as PNG.
        choose_picture_entry(canvas, 2)

        def clipboard_pixels():
            # Asked for its formats first, Wine hands the PNG on; asked for the PNG at once, it gave
            # nothing here.
            subprocess.run(['xclip', '-selection', 'clipboard', '-t', 'TARGETS', '-o'], capture_output=True,
                           timeout=30)
            clipped = subprocess.run(['xclip', '-selection', 'clipboard', '-t', 'image/png', '-o'],
                                     capture_output=True, timeout=30).stdout
            if not clipped:
                return None
            return subprocess.run(['convert', 'png:-', '-depth', '8', 'rgb:-'], input=clipped,
                                  capture_output=True, check=True, timeout=30).stdout
        try:
            wait_until(lambda: clipboard_pixels() is not None, 30, 'the picture on the clipboard', pause=0.5)
        except Failure:
            Screen().save(os.path.join(keep, 'clipboard.png'))
            raise
        if clipboard_pixels() != shown.crop(canvas):
            shown.save(os.path.join(keep, 'shown.png'))
            raise Failure(f'the picture on the clipboard is not what the screen shows (see {keep})')
        print('ok: the picture copied through the context menu is on the clipboard with the screen\'s pixels',
              flush=True)

        # The same picture as SVG, the menu's third entry, painted by another program's renderer.
        svg = os.path.join(pictures, 'zykloide.svg')
        choose_picture_entry(canvas, 3)
        time.sleep(2)
        type_into_file_dialog(wine.windows_path(svg))
        wait_until(lambda: os.path.isfile(svg) and os.path.getsize(svg) > 0, 30, 'the SVG file')
        time.sleep(0.5)
        difference = svg_difference(svg, png, canvas[2], canvas[3])
        if difference:
            raise Failure(f'the SVG does not show what the PNG shows: {difference}')
        print('ok: the SVG saved through the context menu, rasterised, shows the PNG\'s curves', flush=True)

        # The drawing as an animated GIF, the menu's fourth entry: the animation dialog taken as offered
        # (GIF, the length of the drawing), then the file dialog.
        gif = os.path.join(pictures, 'zykloide.gif')
        choose_picture_entry(canvas, 4)
        time.sleep(2)
        xdotool('key', 'Return')
        time.sleep(2)
        type_into_file_dialog(wine.windows_path(gif))

        def frames():
            if not os.path.isfile(gif):
                return None
            listed = subprocess.run(['identify', '-format', '%W %H\n', gif], capture_output=True, text=True,
                                    timeout=60)
            return listed.stdout.split() if listed.returncode == 0 else None
        try:
            # The file is written frame by frame: it is whole once two looks a second apart agree.
            looks = [None]

            def written():
                looks.append(frames())
                return looks[-1] and looks[-1] == looks[-2]
            wait_until(written, 120, 'the GIF file', pause=1)
        except Failure:
            Screen().save(os.path.join(keep, 'gif-dialog.png'))
            raise
        sizes = looks[-1]
        count = len(sizes) // 2
        if count < 2 or sizes[:2] != [str(canvas[2]), str(canvas[3])]:
            raise Failure(f'the GIF has {count} frames of {sizes[:2]}, not an animation of the canvas')
        print(f'ok: the drawing saved as an animated GIF of {count} frames of the canvas\'s size', flush=True)

        # The RLC window beside the cycloid window, which the lesson then holds too. The shell has the
        # keyboard again once it is clicked, here beside the cycloid window.
        xdotool('mousemove', '--sync', SCREEN[0] - 100, SCREEN[1] - 200, 'click', '1')
        time.sleep(0.5)
        work_the_rlc_window(keep)

        # The lesson under a new name, through Ctrl+Shift+S and the file dialog.
        copy = os.path.join(documents, 'Zykloide-Kopie.kurvix')
        xdotool('mousemove', '--sync', 5, 5)
        xdotool('key', 'ctrl+shift+s')
        time.sleep(2)
        type_into_file_dialog(wine.windows_path(copy))
        try:
            wait_until(lambda: os.path.isfile(copy) and os.path.getsize(copy) > 0, 30, 'the saved lesson')
        except Failure:
            Screen().save(os.path.join(keep, 'lesson-dialog.png'))
            raise
        time.sleep(0.5)
        with open(copy, encoding='utf-8') as file:
            saved_lesson = json.load(file)
        windows = {window.get('tool'): window.get('settings', {}) for window in saved_lesson.get('windows', [])}
        if len(saved_lesson.get('windows', [])) != 2 or windows.get('cycloid', {}).get('SLEFest') != '120' \
                or windows.get('rlc', {}).get('spinR') != 10:
            raise Failure(f'the saved lesson does not hold the cycloid and the RLC window: {saved_lesson}')
        print('ok: the lesson saved under a new name holds the cycloid and the RLC window with their values',
              flush=True)

        # Alt+F4 on the shell ends the program. Without a window manager the shell has the keyboard again
        # once it is clicked, here beside the tool windows.
        xdotool('mousemove', '--sync', SCREEN[0] - 100, SCREEN[1] - 200, 'click', '1')
        time.sleep(0.5)
        xdotool('key', 'alt+F4')
        try:
            status = program.wait(timeout=30)
        except subprocess.TimeoutExpired:
            Screen().save(os.path.join(keep, 'alt-f4.png'))
            raise Failure('Kurvix did not end after Alt+F4')
        if status != 0:
            raise Failure(f'Kurvix ended with status {status} after Alt+F4')
        print('ok: Alt+F4 ended Kurvix with status 0', flush=True)
    finally:
        if program.poll() is None:
            program.kill()
            program.wait(timeout=30)
    settings = wine.registry(r'HKCU\Software\Kurvix\Kurvix') or ''
    if not settings:
        raise Failure('Kurvix kept no settings in the registry')
    print('ok: the settings are in the registry, under HKCU\\Software\\Kurvix\\Kurvix', flush=True)


def export_sound(wine, folder):
    """`Kurvix.exe --export-sound` without a window, into a folder and a name beyond ASCII: a WAV of
    44.1 kHz, two channels and 16 bits, of the drawing's length."""
    wav = os.path.join(wine.user_folder(), 'Documents', 'Töne für Ω.wav')
    started = time.monotonic()
    try:
        done = wine.run([os.path.join(folder, 'Kurvix.exe'), '--export-sound', wine.windows_path(wav), '--tool',
                         'rlc'], timeout=60, check=False)
    except subprocess.TimeoutExpired:
        raise Failure('--export-sound did not end within a minute (a message box waiting on the screen?)')
    took = time.monotonic() - started
    if done.returncode != 0 or not os.path.isfile(wav):
        raise Failure(f'--export-sound ended with status {done.returncode} and wrote no file:\n'
                      + done.stderr.decode('utf-8', 'replace'))
    with wave.open(wav) as sound:
        kind = (sound.getframerate(), sound.getnchannels(), sound.getsampwidth())
        seconds = sound.getnframes() / sound.getframerate()
    if kind != (44100, 2, 2) or not 0.5 <= seconds <= 60:
        raise Failure(f'--export-sound wrote {kind} (rate, channels, bytes a sample) of {seconds:.2f} s')
    print(f'ok: --export-sound wrote a WAV of 44.1 kHz, 2 channels, 16 bits, {seconds:.2f} s, in {took:.1f} s',
          flush=True)


def uninstall(wine, folder):
    # The uninstaller copies itself away and runs from there, so its end is the folder's going.
    wine.run([os.path.join(folder, 'Uninstall.exe'), '/S'], timeout=120)
    wait_until(lambda: not os.path.exists(folder), 60, 'the uninstaller to take the program away', pause=0.5)
    subprocess.run([WINESERVER, '-w'], env=wine.env, timeout=120)
    user = wine.user_folder()
    if glob.glob(os.path.join(user, 'AppData', 'Roaming', 'Microsoft', 'Windows', 'Start Menu', '**',
                              'Kurvix.lnk'), recursive=True):
        raise Failure('the start-menu entry is still there')
    if wine.registry(r'HKCU\Software\Classes\.kurvix') or wine.registry(r'HKCU\Software\Classes\Kurvix.Lesson'):
        raise Failure('the lesson files\' type is still registered')
    if wine.registry(r'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kurvix'):
        raise Failure('the list of programs still has Kurvix')
    print('ok: the uninstaller took the program, its entry and its file type away', flush=True)


def first_frame_seconds(wine, program, args):
    """The wall time from starting a program until it reports its first painted frame."""
    started = time.monotonic()
    process = wine.start([program, *args])
    try:
        for line in process.stdout:
            if line.startswith(b'frame_ns'):
                return time.monotonic() - started
    finally:
        process.wait(timeout=60)
    raise Failure(f'{program} reported no first frame')


def startup_rounds(wine, launcher, bare, rounds):
    """Each round times both programs back to back, in turns first, so that a slow moment of the
    machine falls on both alike; it gives Kurvix's time, the bare window's and their ratio."""
    timed = []
    for round_number in range(rounds):
        if round_number % 2 == 0:
            k = first_frame_seconds(wine, launcher, [])
            r = first_frame_seconds(wine, bare, ['--menu'])
        else:
            r = first_frame_seconds(wine, bare, ['--menu'])
            k = first_frame_seconds(wine, launcher, [])
        timed.append((k, r, k / r))
    return timed


def startup(wine, folder, rounds=8, more_rounds=12):
    """Kurvix's start-up to the first frame against a bare Qt window with the shell's menu bar: the
    median of the rounds' ratios at most MOST_STARTUP_RATIO. A median above it after the first rounds
    is measured again with more rounds, and the judgement falls on all of them: a single slow start
    of Wine moves a median of a few rounds, not one of twenty."""
    launcher = os.path.join(folder, 'bench_launcher.exe')
    bare = os.path.join(folder, 'bench_bare_window.exe')
    # Once each first, so that both find the libraries in the page cache and Wine's services running.
    first_frame_seconds(wine, launcher, [])
    first_frame_seconds(wine, bare, ['--menu'])
    timed = startup_rounds(wine, launcher, bare, rounds)
    if statistics.median(t[2] for t in timed) > MOST_STARTUP_RATIO:
        timed += startup_rounds(wine, launcher, bare, more_rounds)
    kurvix = statistics.median(t[0] for t in timed)
    reference = statistics.median(t[1] for t in timed)
    ratios = sorted(t[2] for t in timed)
    ratio = statistics.median(ratios)
    said = (f'start-up to the first frame under Wine ({len(timed)} rounds): Kurvix {kurvix * 1000:.0f} ms, '
            f'bare window with the shell\'s menu bar {reference * 1000:.0f} ms (medians), ratio {ratio:.2f} '
            f'(rounds from {ratios[0]:.2f} to {ratios[-1]:.2f})')
    if ratio > MOST_STARTUP_RATIO:
        raise Failure(f'{said}: more than {MOST_STARTUP_RATIO}')
    print(f'ok: {said}', flush=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('setup')
    parser.add_argument('--startup')
    parser.add_argument('--keep')
    args = parser.parse_args()
    size = os.path.getsize(args.setup)
    if size > MOST_INSTALLER_BYTES:
        raise Failure(f'the installer has {size} bytes, more than {MOST_INSTALLER_BYTES}')
    print(f'ok: the installer has {size / 1024 / 1024:.1f} MB', flush=True)
    folder = tempfile.mkdtemp(prefix='kurvix-wine-')
    keep = args.keep or folder
    os.makedirs(keep, exist_ok=True)
    try:
        with Wine(folder) as wine:
            try:
                installed = install(wine, os.path.abspath(args.setup))
                work_the_program(wine, installed, keep)
                export_sound(wine, installed)
                if args.startup:
                    startup(wine, args.startup)
                uninstall(wine, installed)
            except Failure:
                Screen().save(os.path.join(keep, 'failure.png'))
                raise
    except Failure as failure:
        print(f'FAIL: {failure} (the screen at the end: {os.path.join(keep, "failure.png")})', flush=True)
        return 1
    finally:
        if not args.keep:
            shutil.rmtree(folder, ignore_errors=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
