#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works Kurvix on a virtual screen as a user would, and checks what it draws.

Starts a virtual X server, a session bus and the accessibility bus, then Kurvix on Qt's xcb platform
with its accessibility bridge on. Through the accessibility interface it finds menu items, fields and
buttons by their names; it clicks with the mouse (xdotool), types values into the fields, and reads
the screen (ImageMagick's import) to compare the curves with where they must lie. At the end it
presses Alt+F4 and expects Kurvix to exit with status 0.

Along the way it saves one drawing through the canvas's context menu and the file dialog. Each
tool's own scenarios lie in its tests folder (tests/<tool>/e2e_<tool>.py), found and run in the order
of their paths; the scenarios here are those of the shell with more than one tool.

With --english it starts Kurvix with an English locale instead of a German one and checks that the
program speaks English (menu, tool window, manual), then switches to German through the
menu and checks that the open tool window follows and keeps its picture.

Usage: drive_kurvix.py [--english] <path of the kurvix program>
Everything it starts is ended again on every way out, also after a failure or a timeout.
"""

import ctypes
import glob
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TOTAL_SECONDS = 300
SCREEN = (1280, 1024)
SHELL_CAPTION = 'Kurvix mit Custom Controls'
SHELL_CAPTION_EN = 'Kurvix with Custom Controls'

# The colours the tools draw their curves in, for the tools' scenarios.
CYAN = (30, 254, 254)
YELLOW = (254, 254, 30)
BLUE = (0, 0, 255)
RED = (255, 0, 0)
GREEN = (0, 255, 0)
PI = 3.141592653589793


class Failure(Exception):
    pass


def die_with_parent():
    """Run in each child: it is killed when the driver dies, whatever ends the driver."""
    libc = ctypes.CDLL('libc.so.6', use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


class Session:
    """The virtual screen, the buses and Kurvix, ended in reverse order on leaving."""

    def __init__(self, program, workdir, lang):
        self.program = program
        self.lang = lang
        self.workdir = workdir
        self.processes = []
        self.kurvix = None

    def start(self, args, env, **kwargs):
        process = subprocess.Popen(args, env=env, start_new_session=True, preexec_fn=die_with_parent,
                                   **kwargs)
        self.processes.append(process)
        return process

    def read_line(self, fd, what, seconds=15):
        """A line a child writes to a pipe, e.g. its display number or bus address."""
        deadline = time.monotonic() + seconds
        data = b''
        os.set_blocking(fd, False)
        while not data.endswith(b'\n'):
            if time.monotonic() > deadline:
                raise Failure(f'{what} did not start')
            try:
                chunk = os.read(fd, 256)
            except BlockingIOError:
                time.sleep(0.05)
                continue
            if not chunk:
                raise Failure(f'{what} ended at once')
            data += chunk
        os.close(fd)
        return data.decode().strip()

    def __enter__(self):
        runtime = os.path.join(self.workdir, 'runtime')
        os.makedirs(runtime, mode=0o700)
        env = {k: v for k, v in os.environ.items() if not k.startswith(('QT_', 'DBUS_', 'AT_SPI', 'WAYLAND'))}
        env.update(XDG_RUNTIME_DIR=runtime, HOME=self.workdir, LANG=self.lang, NO_AT_BRIDGE='0')
        env.pop('LC_ALL', None)
        env.pop('LC_MESSAGES', None)

        read, write = os.pipe()
        # Without -noreset the server starts afresh whenever its last client leaves, and refuses
        # whoever connects meanwhile.
        self.start(['Xvfb', '-displayfd', str(write), '-screen', '0', f'{SCREEN[0]}x{SCREEN[1]}x24',
                    '-nolisten', 'tcp', '-noreset'], env, pass_fds=[write], stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
        os.close(write)
        env['DISPLAY'] = ':' + self.read_line(read, 'Xvfb')

        read, write = os.pipe()
        self.start(['dbus-daemon', '--session', '--nofork', f'--print-address={write}'], env,
                   pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        env['DBUS_SESSION_BUS_ADDRESS'] = self.read_line(read, 'dbus-daemon')

        # A whole X connection, not just the socket, before anything else talks to the screen.
        wait_until(lambda: subprocess.run(['xprop', '-root', '-len', '0'], env=env, capture_output=True)
                   .returncode == 0, 15, 'the virtual screen')

        self.start(['/usr/libexec/at-spi-bus-launcher', '--launch-immediately'], env,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # The launcher answers on the session bus with the accessibility bus's address.
        wait_until(lambda: b'unix:' in subprocess.run(
            ['dbus-send', '--session', '--print-reply', '--dest=org.a11y.Bus', '/org/a11y/bus',
             'org.a11y.Bus.GetAddress'], env=env, capture_output=True).stdout, 15, 'the accessibility bus')

        os.environ.update(env)
        self.kurvix_env = dict(env, QT_QPA_PLATFORM='xcb', QT_LINUX_ACCESSIBILITY_ALWAYS_ON='1',
                               QT_ACCESSIBILITY='1')
        self.log = open(os.path.join(self.workdir, 'kurvix.log'), 'w')
        self.start_kurvix()
        return self

    def start_kurvix(self):
        self.kurvix = self.start([self.program], self.kurvix_env, stdout=self.log, stderr=subprocess.STDOUT)

    def kurvix_ended(self):
        """Raises when Kurvix has ended; waits on it should not outlast it."""
        if self.kurvix.poll() is not None:
            raise Failure(f'Kurvix ended with status {self.kurvix.returncode} before it was done')

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        if getattr(self, 'log', None):
            self.log.close()
        return False


# Called while waiting: raises when the program under test has ended meanwhile.
watch = None


def wait_until(condition, seconds, what, pause=0.1):
    """The first true answer of condition within the time given; a Failure naming what otherwise."""
    deadline = time.monotonic() + seconds
    while True:
        if watch:
            watch()
        answer = condition()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise Failure(f'timed out waiting for {what}')
        time.sleep(pause)


# --- The screen --------------------------------------------------------------------------------------

class Shot:
    """The pixels of a part of the screen."""

    def __init__(self, box):
        x, y, w, h = box
        self.box = box
        data = subprocess.run(['import', '-silent', '-window', 'root', '-crop', f'{w}x{h}+{x}+{y}', '+repage',
                               '-depth', '8', 'rgb:-'], capture_output=True, check=True, timeout=30).stdout
        if len(data) != w * h * 3:
            raise Failure(f'screenshot of {w}x{h} has {len(data)} bytes')
        self.data = data

    def pixel(self, x, y):
        """Colour at (x, y) relative to the box; None outside it."""
        w, h = self.box[2], self.box[3]
        if not (0 <= x < w and 0 <= y < h):
            return None
        i = (y * w + x) * 3
        return tuple(self.data[i:i + 3])

    def near(self, x, y, colour, reach=2):
        return any(self.pixel(x + dx, y + dy) == colour
                   for dx in range(-reach, reach + 1) for dy in range(-reach, reach + 1))

    def count(self, colour):
        return sum(1 for i in range(0, len(self.data), 3) if tuple(self.data[i:i + 3]) == colour)


def save_screen(name):
    path = os.path.join(os.getcwd(), f'e2e-{name}.png')
    subprocess.run(['import', '-silent', '-window', 'root', path], timeout=30)
    return path


class Expectation:
    """Points (in canvas pixels) that must show a colour nearby, and points that must not show it."""

    def __init__(self):
        self.present = []
        self.absent = []

    def on(self, x, y, colour, what):
        self.present.append((round(x), round(y), colour, what))

    def off(self, x, y, colour, what):
        self.absent.append((round(x), round(y), colour, what))

    def misses(self, shot):
        wrong = [f'{what}: {colour} expected near ({x}, {y})'
                 for x, y, colour, what in self.present if not shot.near(x, y, colour)]
        wrong += [f'{what}: {colour} not expected near ({x}, {y})'
                  for x, y, colour, what in self.absent if shot.near(x, y, colour, reach=1)]
        return wrong


# --- The user's hands ---------------------------------------------------------------------------------

def xdotool(*args):
    subprocess.run(['xdotool', *map(str, args)], check=True, timeout=30)


def click_at(x, y):
    xdotool('mousemove', '--sync', x, y, 'click', '1')


class Desktop:
    """Kurvix as the accessibility interface shows it."""

    def __init__(self, session):
        import pyatspi  # after the session's environment is in place
        self.atspi = pyatspi
        self.session = session

    def app(self):
        for app in self.atspi.Registry.getDesktop(0):
            if app is not None and app.name == 'Kurvix':
                return app
        return None

    def find(self, root, role, name=None, where=None):
        """All descendants of root with the role (and name), depth first."""
        found = []

        def visit(node):
            for child in node:
                if child is None:
                    continue
                if child.getRoleName() == role and (name is None or child.name == name) \
                        and (where is None or where(child)):
                    found.append(child)
                visit(child)
        visit(root)
        return found

    def one(self, root, role, name, seconds=15):
        return wait_until(lambda: (self.find(root, role, name) or [None])[0], seconds, f'{role} "{name}"')

    def frame(self, caption, seconds=15):
        return wait_until(lambda: self.app() and (self.find(self.app(), 'frame', caption) or [None])[0],
                          seconds, f'the window "{caption}"')

    def box(self, node):
        e = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return (e.x, e.y, e.width, e.height)

    def click(self, node):
        x, y, w, h = self.box(node)
        if w <= 0 or h <= 0:
            raise Failure(f'"{node.name}" is not on the screen')
        click_at(x + w // 2, y + h // 2)

    def enabled(self, node):
        return node.getState().contains(self.atspi.STATE_SENSITIVE)

    def checked(self, node):
        return node.getState().contains(self.atspi.STATE_CHECKED)

    def type_into(self, root, field, text):
        node = self.one(root, 'text', field)
        node.queryEditableText().setTextContents(text)
        wait_until(lambda: node.queryText().getText(0, -1) == text, 5, f'"{text}" in the field "{field}"')

    def canvas(self, frame):
        """The drawing surface: the biggest control of the window that holds no other."""
        fillers = self.find(frame, 'filler', where=lambda n: n.childCount == 0)
        return max(fillers, key=lambda n: self.box(n)[2] * self.box(n)[3])

    def open_tool(self, menu_item, caption):
        self.click(self.one(self.app(), 'menu item', menu_item))
        return self.frame(caption)

    def close_tool(self, frame, caption):
        self.click(self.one(frame, 'push button', 'Schliessen'))
        wait_until(lambda: not self.find(self.app(), 'frame', caption), 15, f'"{caption}" to close')


def check_curve(name, canvas_box, expectation, seconds=30, until=None):
    """Screenshots of the canvas until the expectation holds (or the time is up)."""
    misses = []

    def holds():
        nonlocal misses
        misses = expectation.misses(Shot(canvas_box))
        return not misses and (until is None or until())
    try:
        wait_until(holds, seconds, f'the {name} curve', pause=0.2)
    except Failure:
        raise Failure(f'{name}: the screen does not show the curve ({save_screen(name)}):\n  '
                      + '\n  '.join(misses))


def context_menu_entry(d, canvas_node, entry):
    """The entry of the canvas's open context menu, found as a screen reader finds it: under the canvas."""
    return wait_until(lambda: (d.find(canvas_node, 'menu item', entry) or [None])[0], 10,
                      f'"{entry}" in the canvas\'s context menu')


def save_from_menu(d, node, entry, title, path):
    """Chooses the entry of the canvas's open context menu, types the path into the file dialog of that
    title, and waits until the dialog has closed and the file is there."""
    d.click(context_menu_entry(d, node, entry))
    dialog = wait_until(lambda: (d.find(d.app(), 'dialog', title) or [None])[0], 15, f'the dialog "{title}"')
    field = d.find(dialog, 'text')[0]
    field.queryEditableText().setTextContents(path)
    wait_until(lambda: field.queryText().getText(0, -1) == path, 5, 'the file name')
    d.click(field)
    xdotool('key', 'Return')
    wait_until(lambda: not d.find(d.app(), 'dialog', title), 15, 'the file dialog to close')
    wait_until(lambda: os.path.exists(path), 5, f'the file {path}')


def save_through_menu(d, frame, name):
    """Opens the canvas's context menu with the keyboard and closes it again, then saves the canvas's
    picture through the menu (opened with the mouse) and the file dialog, as a user would, and checks
    that the file holds the pixels on the screen."""
    node = d.canvas(frame)
    canvas = d.box(node)
    shown = Shot(canvas)
    x, y, w, h = canvas
    # A click gives the canvas the focus; Shift+F10 then opens its menu.
    xdotool('mousemove', '--sync', x + w // 4, y + h // 4, 'click', '1')
    xdotool('key', 'shift+F10')
    context_menu_entry(d, node, 'Bild kopieren')
    xdotool('key', 'Escape')
    wait_until(lambda: not d.find(node, 'menu item'), 10, 'the context menu to close')

    xdotool('mousemove', '--sync', x + w // 4, y + h // 4, 'click', '3')
    path = os.path.join(d.session.workdir, name + '.png')
    save_from_menu(d, node, 'Bild speichern …', 'Bild speichern', path)
    saved = subprocess.run(['convert', path, '-depth', '8', 'rgb:-'], capture_output=True, check=True,
                           timeout=30).stdout
    if saved != shown.data:
        raise Failure(f'the saved picture is not what the screen shows ({save_screen(name + "-saved")})')


# --- The tools ----------------------------------------------------------------------------------------
# Each tool's own scenarios lie in its tests folder, as tests/<tool>/e2e_<tool>.py with a list
# SCENARIOS of functions taking the desktop; they import what they need from this script. Here are
# the scenarios of the shell with more than one tool.

def tool_scenarios():
    """The scenarios of every tool's e2e_*.py, in the order of the files' paths."""
    # The modules import this script by its name: the script that runs is that module, so that they
    # share its state (the watch over the program) instead of loading a second copy of it.
    sys.modules.setdefault('drive_kurvix', sys.modules[__name__])
    tests = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    scenarios = []
    for path in sorted(glob.glob(os.path.join(tests, '*', 'e2e_*.py'))):
        name = os.path.splitext(os.path.basename(path))[0]
        spec = importlib.util.spec_from_file_location(name, path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        scenarios.extend(module.SCENARIOS)
    if not scenarios:
        raise Failure(f'no tool scenarios (e2e_*.py) found in {tests}')
    return scenarios


def on_screen(box):
    """The part of a box that lies on the screen."""
    x, y, w, h = box
    return (x, y, min(w, SCREEN[0] - x), min(h, SCREEN[1] - y))


def move_to_top_left(d, frame):
    """Drags the tool window by its title bar to the top left of the shell's area."""
    before = d.box(d.canvas(frame))
    fx, fy, fw, fh = d.box(frame)
    for title_y in (fy + 8, fy - 10):  # the title bar is the frame's top, or just above its client area
        xdotool('mousemove', '--sync', fx + fw // 2, title_y, 'mousedown', '1')
        xdotool('mousemove', '--sync', fx + fw // 2 - fx + 5, title_y - fy + 40)
        xdotool('mouseup', '1')
        time.sleep(0.5)
        if d.box(d.canvas(frame))[:2] != before[:2]:
            return
    raise Failure('the tool window could not be moved by its title bar')


def zoom_keeps_windows_in_sight(d, shell):
    """At 200 % the cos-phi window's panel stays in the window with its values, below the canvas and
    reached through the shell's scroll bar; the status bar shows the zoom. A cycloid window zoomed to
    125 % stays inside the shell's area, and at 200 %, wider than the area, starts at its left edge;
    either way a screen reader finds it showing."""
    area_node = d.one(shell, 'layered pane', None)
    area = d.box(area_node)

    def inside(box, outer):
        return box[0] >= outer[0] and box[1] >= outer[1] and box[0] + box[2] <= outer[0] + outer[2] \
            and box[1] + box[3] <= outer[1] + outer[3]

    def showing(node):
        return node.getState().contains(d.atspi.STATE_SHOWING)

    def zoom(keys, canvas_node):
        """The keys, after a click on the part of the canvas that shows in the area (for the focus)."""
        x, y, w, h = d.box(canvas_node)
        left, top = max(x, area[0]), max(y, area[1])
        right, bottom = min(x + w, area[0] + area[2]), min(y + h, area[1] + area[3])
        if right - left < 10 or bottom - top < 10:
            raise Failure(f'the canvas {d.box(canvas_node)} is not in the area {area} ({save_screen("zoom")})')
        click_at((left + right) // 2, (top + bottom) // 2)
        for key in keys:
            xdotool('key', '--clearmodifiers', key)

    caption = 'Demo Blindleistung / Phasenwinkel'
    frame = d.open_tool('Cosinus Phi', caption)
    canvas = d.box(d.canvas(frame))
    zoom(['ctrl+equal'] * 3, d.canvas(frame))
    wait_until(lambda: d.box(d.canvas(frame))[2] == 2 * canvas[2], 15, 'the cos-phi canvas at 200 %')
    d.one(shell, 'label', '200 %', seconds=5)
    cos_phi = d.one(frame, 'label', 'cos φ = 1,000', seconds=5)
    # Down the shell's upright scroll bar (at the area's right edge, above the lower one) page by page,
    # as the mouse does it; the scroll bars are no children of the area for a screen reader.
    for _ in range(10):
        if inside(d.box(cos_phi), area):
            break
        click_at(area[0] + area[2] - 8, area[1] + area[3] - 60)
        time.sleep(0.3)
    if not inside(d.box(cos_phi), area):
        raise Failure(f'cos φ at {d.box(cos_phi)} is not in the area {area} after scrolling down '
                      f'({save_screen("panel200")})')
    for name in ('cos φ = 1,000', 'φ = 0° ohmsch', 'Ueff = 230,0 V'):
        node = d.one(frame, 'label', name, seconds=5)
        x, y, w, h = d.box(node)
        if w <= 0 or h <= 0 or not showing(node) or not inside((x, y, w, h), area):
            raise Failure(f'"{name}" is not shown at 200 %: {d.box(node)} in {area} ({save_screen("panel200")})')
        if y <= d.box(d.canvas(frame))[1] + d.box(d.canvas(frame))[3]:
            raise Failure(f'"{name}" is not below the canvas at 200 % ({save_screen("panel200")})')
    zoom(['ctrl+0'], d.canvas(frame))
    wait_until(lambda: d.box(d.canvas(frame))[2] == canvas[2], 15, 'the cos-phi canvas back at 100 %')
    wait_until(lambda: not d.find(shell, 'label', '200 %'), 5, 'the zoom to leave the status bar')
    d.close_tool(frame, caption)

    frame = d.open_tool('Cycloide', 'Cycloiden')
    canvas = d.box(d.canvas(frame))
    zoom(['ctrl+equal'], d.canvas(frame))
    wait_until(lambda: d.box(d.canvas(frame))[2] == round(1.25 * canvas[2]), 15, 'the cycloid canvas at 125 %')
    wait_until(lambda: inside(d.box(frame), area), 5, 'the cycloid window at 125 % inside the area')
    if not showing(frame):
        raise Failure(f'the cycloid window at 125 % is not showing ({save_screen("cycloid125")})')
    zoom(['ctrl+equal'] * 2, d.canvas(frame))
    wait_until(lambda: d.box(d.canvas(frame))[2] == 2 * canvas[2], 15, 'the cycloid canvas at 200 %')
    d.one(shell, 'label', '200 %', seconds=5)
    wait_until(lambda: d.box(frame)[0] == area[0], 5, 'the cycloid window at 200 % at the area\'s left edge')
    if not showing(frame):
        raise Failure(f'the cycloid window at 200 % is not showing ({save_screen("cycloid200")})')
    # The status bar reads the canvas's own pixel under the mouse at 200 % too: the centre cross is
    # the origin, and two screen pixels to the right and up are one canvas pixel.
    status = d.one(shell, 'status bar', None)
    cx, cy, cw, ch = d.box(d.canvas(frame))
    for dx, dy, reading in ((0, 0, 'x = 0   y = 0'), (40, -60, 'x = 20   y = 30')):
        xdotool('mousemove', '--sync', cx + cw // 2 + dx, cy + ch // 2 + dy)
        wait_until(lambda: status.name == reading, 5,
                   f'the status bar to read "{reading}" at 200 % (it reads "{status.name}")')
    print('ok: at 200 % the status bar reads the canvas pixel under the mouse', flush=True)
    zoom(['ctrl+0'], d.canvas(frame))
    wait_until(lambda: d.box(d.canvas(frame))[2] == canvas[2], 15, 'the cycloid canvas back at 100 %')
    d.close_tool(frame, 'Cycloiden')
    print('ok: at 200 % the panel and the tool windows stay in sight', flush=True)


def menu_during_splash(d):
    """Right after start, while the splash screen is still up, a click on the shell's menu opens a
    tool window. Returns the window, to be closed once the shell is large enough to show its buttons."""
    wait_until(lambda: len([w for w in d.app() if w is not None]) == 2, 1, 'the splash screen beside the shell')
    return d.open_tool('Cycloide', 'Cycloiden')


def normal_beside_maximised(d, shell):
    """Cosinus Phi opens maximised, showing to a screen reader; a cycloid window opened after it opens
    normal, centred over the shell's client area, while the cos-phi window stays maximised behind it."""
    cosphi_caption = 'Demo Blindleistung / Phasenwinkel'
    cosphi_frame = d.open_tool('Cosinus Phi', cosphi_caption)
    area = d.box(d.one(shell, 'layered pane', None))
    wait_until(lambda: d.box(cosphi_frame) == area, 5, 'the cos-phi window to be maximised')
    # It fills the area: a screen reader finds it on the screen.
    if not cosphi_frame.getState().contains(d.atspi.STATE_SHOWING):
        raise Failure(f'the maximised cos-phi window is not showing ({save_screen("maximised")})')
    frame = d.open_tool('Cycloide', 'Cycloiden')
    x, y, w, h = d.box(frame)
    if w >= area[2] or h >= area[3]:
        raise Failure(f'the cycloid window opened maximised: {d.box(frame)} in {area} ({save_screen("normal")})')
    off = (x + w / 2 - (area[0] + area[2] / 2), y + h / 2 - (area[1] + area[3] / 2))
    if max(map(abs, off)) > 2:
        raise Failure(f'the cycloid window {d.box(frame)} is not centred over {area} ({save_screen("normal")})')
    if d.box(cosphi_frame) != area:
        raise Failure(f'the cos-phi window is no longer maximised: {d.box(cosphi_frame)} ({save_screen("normal")})')
    d.close_tool(frame, 'Cycloiden')
    d.close_tool(cosphi_frame, cosphi_caption)


def press(node):
    """A control's first action, as assistive technology uses it (a menu item opens or runs)."""
    node.queryAction().doAction(0)


def top_window(d, title):
    """A window of Kurvix's own on the desktop (not inside the shell), by its title."""
    return wait_until(lambda: ([w for w in d.app() if w is not None and w.name == title] or [None])[0], 15,
                      f'the window "{title}"')


def english(d):
    """The program in English; "Deutsch" in the menu turns the open window German, picture kept."""
    frame = d.open_tool('Cycloids', 'Cycloids')
    d.click(d.one(frame, 'radio button', 'Outside the circle (epicycloid)'))
    wait_until(lambda: d.enabled(d.one(frame, 'text', 'Fixed circle')), 5, 'the fixed radius field')
    d.type_into(frame, 'Runs', '1')
    d.type_into(frame, 'Pause (ms)', '0')
    draw = d.one(frame, 'push button', 'Draw')
    d.click(draw)
    wait_until(lambda: d.find(frame, 'label', '2') and d.enabled(draw), 60, 'the cycloid drawing')
    canvas = d.box(d.canvas(frame))
    before = Shot(canvas)

    xdotool('key', 'F1')
    manual = top_window(d, 'Kurvix – Manual')
    def page_text(node):
        found = []

        def visit(n):
            try:
                found.append(n.queryText().getText(0, -1))
            except NotImplementedError:
                pass
            for child in n:
                if child is not None:
                    visit(child)
        visit(node)
        return '\n'.join(found)
    wait_until(lambda: 'Fixed circle' in page_text(manual), 15, 'the cycloid page of the manual')
    print('ok: F1 shows the manual in English at the cycloid page', flush=True)
    # The manual's window may cover the shell's menu bar: the menu is worked through its actions.


    press(d.one(d.app(), 'menu item', 'Help'))
    press(d.one(d.app(), 'menu item', 'Sprache / Language'))
    press(d.one(d.app(), 'menu item', 'Deutsch'))
    frame = d.frame('Cycloiden')
    d.one(frame, 'push button', 'Zeichnen')
    # The manual's window may lie over part of the canvas; the rest of the picture must be as it was.
    mx, my, mw, mh = d.box(top_window(d, 'Kurvix – Anleitung'))
    after = Shot(canvas)
    changed = [(x, y) for y in range(canvas[3]) for x in range(canvas[2])
               if not (mx <= canvas[0] + x < mx + mw and my <= canvas[1] + y < my + mh)
               and after.pixel(x, y) != before.pixel(x, y)]
    if changed:
        raise Failure(f'the picture changed with the language at {changed[:5]} ({save_screen("language")})')
    print('ok: "Deutsch" turns the open window and the manual German and keeps the picture', flush=True)


def wait_for_shell(session, d, caption):
    def shown():
        session.kurvix_ended()
        return d.app() and (d.find(d.app(), 'frame', caption) or [None])[0]
    return wait_until(shown, 30, 'the shell window')


# --- The run ------------------------------------------------------------------------------------------

def fill_screen(d, shell, caption):
    """The shell over the whole screen, so that every tool window fits into it."""
    window = subprocess.run(['xdotool', 'search', '--name', caption], capture_output=True,
                            text=True, check=True, timeout=30).stdout.split()[0]
    xdotool('windowmove', window, 0, 0, 'windowsize', window, SCREEN[0], SCREEN[1] - 24)
    wait_until(lambda: d.box(shell)[2] == SCREEN[0], 15, 'the shell to be resized')


def end_with_alt_f4(session, d, shell):
    global watch
    x, y, w, h = d.box(shell)
    xdotool('mousemove', '--sync', x + w // 2, y + h // 2)
    watch = None
    xdotool('key', '--clearmodifiers', 'alt+F4')
    try:
        status = session.kurvix.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise Failure('Kurvix did not end on Alt+F4')
    if status != 0:
        raise Failure(f'Kurvix ended with status {status}')
    print('ok: Alt+F4 ends Kurvix with status 0', flush=True)


def run(program, in_english):
    workdir = tempfile.mkdtemp(prefix='kurvix-e2e-')
    try:
        with Session(program, workdir, 'en_US.UTF-8' if in_english else 'de_DE.UTF-8') as session:
            global watch
            d = Desktop(session)
            shell = wait_for_shell(session, d, SHELL_CAPTION_EN if in_english else SHELL_CAPTION)
            watch = session.kurvix_ended
            if in_english:
                wait_until(lambda: len([w for w in d.app() if w is not None]) == 1, 15,
                           'the splash screen to close')
                fill_screen(d, shell, SHELL_CAPTION_EN)
                english(d)
                end_with_alt_f4(session, d, shell)
                return
            opened_during_splash = menu_during_splash(d)
            print('ok: the menu works while the splash screen is up', flush=True)
            # The splash screen closes itself after two seconds; it must not cover the tools.
            wait_until(lambda: len([w for w in d.app() if w is not None]) == 1, 15,
                       'the splash screen to close')

            fill_screen(d, shell, SHELL_CAPTION)
            d.close_tool(opened_during_splash, 'Cycloiden')

            for scenario in tool_scenarios():
                scenario(d)
                print(f'ok: {scenario.__name__}', flush=True)
            normal_beside_maximised(d, shell)
            print('ok: a tool window opens normal beside a maximised one', flush=True)
            zoom_keeps_windows_in_sight(d, shell)

            end_with_alt_f4(session, d, shell)
    finally:
        log = os.path.join(workdir, 'kurvix.log')
        if os.path.exists(log) and os.path.getsize(log):
            print('--- what Kurvix wrote:\n' + open(log, errors='replace').read(), flush=True)
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    args = sys.argv[1:]
    in_english = '--english' in args
    args = [a for a in args if a != '--english']
    if len(args) != 1:
        print(__doc__)
        return 2
    for tool in ('Xvfb', 'xdotool', 'import', 'xprop', 'dbus-daemon', 'dbus-send',
                 '/usr/libexec/at-spi-bus-launcher'):
        if not shutil.which(tool):
            print(f'missing: {tool} (scripts/bootstrap.sh installs it)')
            return 1

    def out_of_time(*_):
        raise Failure(f'the whole run took longer than {TOTAL_SECONDS} seconds')
    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit('terminated'))
    signal.alarm(TOTAL_SECONDS)
    try:
        run(os.path.abspath(args[0]), in_english)
    except Failure as failure:
        print(f'FAIL: {failure}', flush=True)
        return 1
    finally:
        signal.alarm(0)
    return 0


if __name__ == '__main__':
    sys.exit(main())
