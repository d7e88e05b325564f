#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Works Kurvix on a virtual screen with the keyboard alone, as a pupil who uses no mouse would, and
listens to it through the accessibility bus as a screen reader does.

It never moves or clicks the mouse. It opens every tool from the menu (Alt, or F10 in English, and the
arrow keys), goes
round each window with Tab and compares the controls it meets with the table below, sets every kind of
control (fields, spinners, check boxes, radio buttons, sliders), draws, halts (F8) and steps (F9) a
drawing, moves the measuring cursor over the canvas, opens the canvas's menu (the Menu key and
Shift+F10) and saves a PNG through it, switches on compensation and covers the values in the cos-phi
panel, and reads the canvas's name and description and the events that tell a reader of their change.

Usage: keyboard_only.py [--english] [--zoom 200] <path of the kurvix program>
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive_kurvix as dk  # noqa: E402
from drive_kurvix import Failure, save_screen, wait_until, xdotool  # noqa: E402

TOTAL_SECONDS = 280

# Each tool window as Tab goes round it when it opens: (role, German name, English name). The canvas
# is a filler named after its tool.
TAB_ORDER = {
    'cycloid': [
        ('text', 'Rollkreis', 'Rolling circle'),
        ('text', 'Abstand', 'Distance'),
        ('text', 'Pause (msec)', 'Pause (ms)'),
        ('text', 'Durchläufe', 'Runs'),
        ('check box', 'Mit Rollkreis', 'Show rolling circle'),
        ('radio button', 'Auf der Ebene (Cycloide)', 'On a straight line (cycloid)'),
        ('radio button', 'Kreis aussen (Epicycloide)', 'Outside the circle (epicycloid)'),
        ('radio button', 'Kreis innen (Hypocycloide)', 'Inside the circle (hypocycloid)'),
        ('push button', 'Löschen', 'Clear'),
        ('push button', 'Zeichnen', 'Draw'),
        ('push button', 'Abbruch', 'Stop'),
        ('push button', 'Schliessen', 'Close'),
        ('filler', 'Cycloiden', 'Cycloids'),
    ],
    'parabola': [
        ('text', 'a', 'a'),
        ('text', 'b', 'b'),
        ('text', 'c', 'c'),
        ('slider', 'a', 'a'),
        ('slider', 'b', 'b'),
        ('slider', 'c', 'c'),
        ('radio button', 'Exponent Z=2', 'Exponent Z=2'),
        ('radio button', 'Exponent Z=3', 'Exponent Z=3'),
        ('check box', 'Automatisch Zeichnen', 'Draw automatically'),
        ('push button', 'Löschen', 'Clear'),
        ('push button', 'Zeichnen', 'Draw'),
        ('push button', 'Schliessen', 'Close'),
        ('filler', 'Parabeln ', 'Parabolas '),
    ],
    'lissajous': [
        ('text', 'Amplitude X (%)', 'Amplitude X (%)'),
        ('text', 'Amplitude Y (%)', 'Amplitude Y (%)'),
        ('text', 'Phasenwinkel Schrittweite', 'Phase step'),
        ('text', 'Kreisdurchläufe', 'Turns'),
        ('text', 'Frequenz X', 'Frequency X'),
        ('text', 'Frequenz Y', 'Frequency Y'),
        ('text', 'Pause (msec)', 'Pause (ms)'),
        ('slider', 'Pause (msec)', 'Pause (ms)'),
        ('push button', 'Zeichnen', 'Draw'),
        ('push button', 'Abbruch', 'Stop'),
        ('push button', 'Schliessen', 'Close'),
        ('filler', 'Demo Lissajous Figuren', 'Lissajous Figures Demo'),
    ],
    'cosphi': [
        ('check box', 'Strom', 'Current'),
        ('check box', 'Leistung', 'Power'),
        ('radio button', "Ohm'scher Widerstand", 'Ohmic resistor'),
        ('radio button', 'Ideale Spule', 'Ideal inductor'),
        ('radio button', 'Idealer Kondensator', 'Ideal capacitor'),
        ('text', 'Phasenwinkel Cos-Phi', 'Phase angle cos phi'),
        ('slider', 'Phasenwinkel Cos-Phi', 'Phase angle cos phi'),
        ('slider', 'niedrig Widerstand hoch', 'low resistance high'),
        ('slider', 'Zeichnungs Geschwindigkeit', 'Drawing speed'),
        ('push button', 'Reset', 'Reset'),
        ('filler', 'Demo Blindleistung / Phasenwinkel', 'Reactive Power / Phase Angle Demo'),
        ('push button', 'Start', 'Start'),
        ('push button', 'Abbruch', 'Stop'),
        ('push button', 'Loschen', 'Clear'),
        ('push button', 'Schliessen', 'Close'),
        ('check box', 'Mittelwert P', 'Mean P'),
    ],
}

# The program's texts the run looks for, German and English.
TEXTS = {
    'Cycloide': 'Cycloids', 'Parabel': 'Parabolas', 'Lissajous': 'Lissajous', 'Cosinus Phi': 'Cosine Phi',
    'Cycloiden': 'Cycloids', 'Parabeln ': 'Parabolas ', 'Demo Lissajous Figuren': 'Lissajous Figures Demo',
    'Demo Blindleistung / Phasenwinkel': 'Reactive Power / Phase Angle Demo',
    'Kurvix mit Custom Controls': 'Kurvix with Custom Controls',
    'Bild kopieren': 'Copy Picture', 'Bild speichern …': 'Save Picture …', 'Bild speichern': 'Save Picture',
    'Kompensation': 'Compensation', 'Werte verdecken': 'Cover values', 'Kompensieren': 'Compensate',
    'angehalten': 'halted', 'fertig': 'finished', 'abgebrochen': 'stopped', 'Messpunkt: ': 'Measuring point: ',
    'Nichts gezeichnet': 'Nothing drawn',
    'Epicycloide, Rollkreis 20, Festkreis 120': 'Epicycloid, rolling circle 20, fixed circle 120',
    'Durchlauf': 'run', 'von 10': 'of 10',
    'Epicycloide, Rollkreis 20, Festkreis 120, Durchlauf 1 von 1, fertig':
        'Epicycloid, rolling circle 20, fixed circle 120, run 1 of 1, finished',
    'Kubische Parabel y = 2x³ + 1, fertig': 'Cubic parabola y = 2x³ + 1, finished',
    'Lissajous-Figur 1 : 2, Phase 300°, fertig': 'Lissajous figure 1 : 2, phase 300°, finished',
    'Spannung und Strom an der idealen Spule, φ = +90°, fertig':
        'Voltage and current at the ideal coil, φ = +90°, finished',
    'cos φ = ?': 'cos φ = ?',
    '200 %': '200%',
}


class Run:
    """One keyboard-only run: the desktop, the language and what a reader has heard."""

    def __init__(self, d, english):
        self.d = d
        self.english = english
        self.heard = []
        from gi.repository import GLib
        self.context = GLib.MainContext.default()
        d.atspi.Registry.registerEventListener(self.hear, 'object:property-change:accessible-description')

    def t(self, german):
        return TEXTS[german] if self.english else german

    def hear(self, event):
        try:
            self.heard.append((event.source.name, event.source.description))
        except Exception:  # the source may have gone meanwhile
            pass

    def pump(self):
        while self.context.pending():
            self.context.iteration(False)

    def wait(self, condition, seconds, what):
        def pumped():
            self.pump()
            return condition()
        return wait_until(pumped, seconds, what, pause=0.05)

    def key(self, *keys):
        for key in keys:
            xdotool('key', '--clearmodifiers', key)

    def type(self, text):
        xdotool('type', '--clearmodifiers', '--delay', '20', text)

    # --- the focus -------------------------------------------------------------------------------------

    def focused(self, root):
        """The control of root that has the keyboard's focus, or None."""
        found = []

        def visit(node):
            for child in node:
                if child is None:
                    continue
                if child.getRoleName() != 'frame' and child.getState().contains(self.d.atspi.STATE_FOCUSED):
                    found.append(child)
                visit(child)
        visit(root)
        return found[-1] if found else None

    def focused_is(self, root, role, name):
        node = self.focused(root)
        return node is not None and node.getRoleName() == role and node.name == name

    def tab_to(self, frame, role, name, most=40):
        """Presses Tab until the control has the focus."""
        for _ in range(most):
            if self.focused_is(frame, role, name):
                return self.focused(frame)
            self.key('Tab')
            time.sleep(0.05)
        raise Failure(f'Tab does not reach {role} "{name}" ({save_screen("tab")})')

    def check_tab_order(self, frame, tool):
        """From the first control of the table, Tab meets each control of the table once, in its order,
        and comes round to the first."""
        table = [(role, en if self.english else de) for role, de, en in TAB_ORDER[tool]]
        self.tab_to(frame, *table[0])
        met = []
        before = table[0]

        def moved_on():
            node = self.focused(frame)
            return node if node is not None and (node.getRoleName(), node.name) != before else None
        for _ in table:
            self.key('Tab')
            # A question from the reader may be answered before the key is handled, when both wait for
            # a busy program: the control Tab reached is the first focused one other than the last.
            node = self.wait(moved_on, 5, f'the focus to leave {before} after Tab')
            before = (node.getRoleName(), node.name)
            met.append(before)
        expected = table[1:] + table[:1]
        if met != expected:
            raise Failure(f'Tab order of {tool}:\n  met      {met}\n  expected {expected}')
        print(f'ok: Tab goes round the {tool} window in the order of the form ({len(table)} controls)', flush=True)

    # --- the menu --------------------------------------------------------------------------------------

    def open_tool(self, shell, entry, caption):
        """Alt (F10 in the English runs), the arrow keys to the entry of the menu bar, Return."""
        self.key('F10' if self.english else 'alt')
        bar = self.wait(lambda: (self.d.find(shell, 'menu bar') or [None])[0], 5, 'the menu bar')
        for _ in range(12):
            time.sleep(0.1)
            current = self.focused(bar)
            if current is not None and current.name == self.t(entry):
                self.key('Return')
                return self.d.frame(self.t(caption))
            self.key('Right')
        raise Failure(f'the arrow keys do not reach "{entry}" in the menu bar ({save_screen("menu")})')

    def close_tool(self, frame, caption):
        self.tab_to(frame, 'push button', 'Close' if self.english else 'Schliessen')
        self.key('space')
        self.wait(lambda: not self.d.find(self.d.app(), 'frame', self.t(caption)), 15, f'"{caption}" to close')

    def choose_in_menu(self, root, entry):
        """Down through the open menu until the entry is active, then Return."""
        self.wait(lambda: self.d.find(root, 'menu item', self.t(entry)), 10, f'"{entry}" in the menu')
        for _ in range(15):
            self.key('Down')
            time.sleep(0.1)
            items = [n for n in self.d.find(root, 'menu item')
                     if n.getState().contains(self.d.atspi.STATE_FOCUSED)
                     or n.getState().contains(self.d.atspi.STATE_SELECTED)]
            if items and items[0].name == self.t(entry):
                self.key('Return')
                return
        raise Failure(f'Down does not reach "{entry}" in the menu ({save_screen("entry")})')

    # --- the canvas ------------------------------------------------------------------------------------

    def canvas(self, frame, caption):
        """The canvas: the filler named after the tool that holds no other control (the window's own
        client area bears the same name)."""
        return self.wait(lambda: (self.d.find(frame, 'filler', self.t(caption),
                                              where=lambda n: n.childCount == 0) or [None])[0], 10, 'the canvas')

    def described(self, canvas, text, seconds=60):
        try:
            self.wait(lambda: canvas.description == text, seconds, f'the description "{text}"')
        except Failure as failure:
            raise Failure(f'{failure}; it is "{canvas.description}" ({save_screen("described")})')
        self.wait(lambda: any(d == text for _, d in self.heard), 5, f'the event for "{text}"')

    # --- the tools -------------------------------------------------------------------------------------

    def cycloid(self, shell):
        caption = 'Cycloiden'
        frame = self.open_tool(shell, 'Cycloide', caption)
        self.check_tab_order(frame, 'cycloid')
        canvas = self.canvas(frame, caption)
        if canvas.description != self.t('Nichts gezeichnet'):
            raise Failure(f'a new canvas is described as "{canvas.description}"')

        # A radio button by the arrow keys; the fixed circle's field comes back with it.
        self.tab_to(frame, 'radio button', self.t_radio('Auf der Ebene (Cycloide)'))
        self.key('Down')
        epi = self.d.one(frame, 'radio button', self.t_radio('Kreis aussen (Epicycloide)'))
        self.wait(lambda: self.d.checked(epi), 5, 'the epicycloid to be pressed')
        self.wait(lambda: self.d.enabled(self.d.one(frame, 'text', 'Fixed circle' if self.english else 'Festkreis')),
                  5, 'the fixed circle field')
        # A spinner through its field: Up steps it.
        field = self.tab_to(frame, 'text', self.t_field('Abstand'))
        self.key('Up')
        self.wait(lambda: field.queryText().getText(0, -1) == '21', 5, 'the spinner to step to 21')
        self.key('Down')
        self.wait(lambda: field.queryText().getText(0, -1) == '20', 5, 'the spinner back at 20')

        # A long drawing, halted in its first run (later runs draw over it), stepped, let go on and
        # stopped.
        field = self.tab_to(frame, 'text', self.t_field('Pause (msec)'))
        self.key('ctrl+a')
        self.type('20')
        self.wait(lambda: field.queryText().getText(0, -1) == '20', 5, 'a pause of 20 ms')
        self.heard.clear()
        self.tab_to(frame, 'push button', 'Draw' if self.english else 'Zeichnen')
        self.key('space')
        running = self.t('Epicycloide, Rollkreis 20, Festkreis 120')
        first_run = f"{running}, {self.t('Durchlauf')} 1 {self.t('von 10')}"
        self.wait(lambda: canvas.description == first_run, 30,
                  f'the description "{first_run}" of the running drawing')
        self.key('F8')
        halted = ', ' + self.t('angehalten')
        self.described_ending(canvas, halted)
        self.wait(lambda: self.t('angehalten') in frame.name, 5, 'the title to say the drawing is halted')
        box = on_screen(self.d.box(canvas))
        before = dk.Shot(box)
        # A segment may lie within a pixel: a few single steps draw something.
        for _ in range(40):
            self.key('F9')
            if dk.Shot(box).data != before.data:
                break
        else:
            raise Failure(f'F9 draws nothing ({save_screen("step")})')
        if self.t('angehalten') not in frame.name:
            raise Failure('the drawing went on after single steps')
        self.key('F8')
        self.wait(lambda: halted not in canvas.description, 10, 'the drawing to go on')
        self.tab_to(frame, 'push button', 'Stop' if self.english else 'Abbruch')
        self.key('space')
        self.described_ending(canvas, ', ' + self.t('abgebrochen'))
        runs = {d for _, d in self.heard if d.startswith(running) and not d.endswith(halted)
                and self.t('abgebrochen') not in d}
        if len(runs) < 2:
            raise Failure(f'the description did not change while the drawing ran: {self.heard}')
        print(f'ok: the reader heard the drawing run ({len(runs)} descriptions), halt and stop', flush=True)

        # Fields typed, then a short drawing to its end.
        for name, value in (('Durchläufe', '1'), ('Pause (msec)', '0')):
            field = self.tab_to(frame, 'text', self.t_field(name))
            self.key('ctrl+a')
            self.type(value)
            self.wait(lambda: field.queryText().getText(0, -1) == value, 5, f'{value} in {name}')
        self.tab_to(frame, 'push button', 'Draw' if self.english else 'Zeichnen')
        self.key('space')
        self.described(canvas, self.t('Epicycloide, Rollkreis 20, Festkreis 120, Durchlauf 1 von 1, fertig'))

        self.measure_and_save(shell, frame, canvas)
        self.close_tool(frame, caption)

    def described_ending(self, canvas, ending, seconds=30):
        try:
            self.wait(lambda: canvas.description.endswith(ending), seconds, f'the description to end in "{ending}"')
        except Failure as failure:
            raise Failure(f'{failure}; it is "{canvas.description}" ({save_screen("described")})')
        self.wait(lambda: any(d.endswith(ending) for _, d in self.heard), 5, f'the event for "{ending}"')

    def t_radio(self, german):
        return {'Auf der Ebene (Cycloide)': 'On a straight line (cycloid)',
                'Kreis aussen (Epicycloide)': 'Outside the circle (epicycloid)',
                'Exponent Z=2': 'Exponent Z=2', 'Exponent Z=3': 'Exponent Z=3',
                "Ohm'scher Widerstand": 'Ohmic resistor', 'Ideale Spule': 'Ideal inductor'}[german] \
            if self.english else german

    def t_field(self, german):
        for role, de, en in sum(TAB_ORDER.values(), []):
            if de == german and role in ('text', 'slider', 'check box', 'radio button', 'push button'):
                return en if self.english else de
        raise KeyError(german)

    def measure_and_save(self, shell, frame, canvas):
        """The measuring cursor on the status bar and to the reader; the canvas's menu by the Menu key and
        Shift+F10, and a PNG saved through it."""
        self.tab_to(frame, 'filler', canvas.name)
        status = self.d.one(shell, 'status bar', None)
        self.key('Right', 'Right', 'Right')
        self.wait(lambda: status.name != '', 5, 'the status bar to show the measuring cursor')
        reading = status.name
        self.wait(lambda: canvas.description.endswith(self.t('Messpunkt: ') + reading), 5,
                  f'the reading "{reading}" in the description (it is "{canvas.description}")')
        self.key('Up')
        self.wait(lambda: status.name not in ('', reading), 5, 'the status bar to follow the cursor')
        print(f'ok: the measuring cursor reads "{status.name}" on the status bar and to the reader', flush=True)

        self.key('Menu')
        dk.context_menu_entry(self.d, canvas, self.t('Bild kopieren'))
        self.key('Escape')
        self.wait(lambda: not self.d.find(canvas, 'menu item'), 10, 'the menu to close')
        self.key('shift+F10')
        path = os.path.join(self.d.session.workdir, 'keyboard.png')
        self.choose_in_menu(canvas, 'Bild speichern …')
        self.wait(lambda: self.d.find(self.d.app(), 'dialog', self.t('Bild speichern')), 15, 'the save dialog')
        time.sleep(0.3)
        self.key('ctrl+a')
        self.type(path)
        self.key('Return')
        self.wait(lambda: os.path.exists(path) and os.path.getsize(path) > 8, 15, f'the file {path}')
        with open(path, 'rb') as f:
            if f.read(8) != b'\x89PNG\r\n\x1a\n':
                raise Failure('the saved picture is no PNG file')
        self.wait(lambda: not self.d.find(self.d.app(), 'dialog', self.t('Bild speichern')), 15, 'the dialog to close')
        # No window manager gives the shell the focus back after the dialog.
        focus_shell(self.d, self.t('Kurvix mit Custom Controls'))
        print('ok: the canvas menu by the Menu key and Shift+F10 saves a PNG', flush=True)

    def parabola(self, shell):
        caption = 'Parabeln '
        frame = self.open_tool(shell, 'Parabel', caption)
        self.check_tab_order(frame, 'parabola')
        canvas = self.canvas(frame, caption)
        self.tab_to(frame, 'slider', 'a')
        self.key('Up', 'Up')
        field_a = self.d.one(frame, 'text', 'a')
        self.wait(lambda: field_a.queryText().getText(0, -1) == '2', 5, 'a = 2 from the slider')
        box = self.tab_to(frame, 'check box', self.t_field('Automatisch Zeichnen'))
        self.key('space')
        self.wait(lambda: self.d.checked(box), 5, '"Automatisch Zeichnen" ticked')
        field_c = self.tab_to(frame, 'text', 'c')
        self.key('ctrl+a')
        self.type('1')
        self.wait(lambda: field_c.queryText().getText(0, -1) == '1', 5, 'c = 1')
        self.tab_to(frame, 'radio button', 'Exponent Z=2')
        self.key('Down')
        self.described(canvas, self.t('Kubische Parabel y = 2x³ + 1, fertig'))
        self.close_tool(frame, caption)

    def lissajous(self, shell):
        caption = 'Demo Lissajous Figuren'
        frame = self.open_tool(shell, 'Lissajous', caption)
        self.check_tab_order(frame, 'lissajous')
        canvas = self.canvas(frame, caption)
        for name, value in (('Frequenz Y', '2'), ('Kreisdurchläufe', '1'), ('Phasenwinkel Schrittweite', '100')):
            field = self.tab_to(frame, 'text', self.t_field(name))
            self.key('ctrl+a')
            self.type(value)
            self.wait(lambda: field.queryText().getText(0, -1) == value, 5, f'{value} in {name}')
        self.tab_to(frame, 'slider', self.t_field('Pause (msec)'))
        self.key('Left')
        pause = self.d.one(frame, 'text', self.t_field('Pause (msec)'))
        self.wait(lambda: pause.queryText().getText(0, -1) == '250', 5, 'the pause slider one step down')
        self.tab_to(frame, 'push button', 'Draw' if self.english else 'Zeichnen')
        self.key('space')
        self.described(canvas, self.t('Lissajous-Figur 1 : 2, Phase 300°, fertig'))
        self.close_tool(frame, caption)

    def cosphi(self, shell):
        caption = 'Demo Blindleistung / Phasenwinkel'
        frame = self.open_tool(shell, 'Cosinus Phi', caption)
        self.check_tab_order(frame, 'cosphi')
        canvas = self.canvas(frame, caption)
        self.tab_to(frame, 'radio button', self.t_radio("Ohm'scher Widerstand"))
        self.key('Down')
        coil = self.d.one(frame, 'radio button', self.t_radio('Ideale Spule'))
        self.wait(lambda: self.d.checked(coil), 5, 'the coil to be pressed')
        current = self.tab_to(frame, 'check box', self.t_field('Strom'))
        self.key('space')
        self.wait(lambda: self.d.checked(current), 5, '"Strom" ticked')
        self.tab_to(frame, 'slider', self.t_field('Zeichnungs Geschwindigkeit'))
        self.key('End')
        self.tab_to(frame, 'push button', 'Start')
        self.key('space')
        self.described(canvas, self.t('Spannung und Strom an der idealen Spule, φ = +90°, fertig'))

        # The panel's menu from its check box: compensation on, then the values covered.
        self.tab_to(frame, 'check box', self.t_field('Mittelwert P'))
        self.key('Menu')
        self.choose_in_menu(frame, 'Kompensation')
        self.wait(lambda: [n for n in self.d.find(frame, 'push button', self.t('Kompensieren'))
                           if n.getState().contains(self.d.atspi.STATE_SHOWING)], 10, 'the compensation group')
        self.tab_to(frame, 'check box', self.t_field('Mittelwert P'))
        self.key('shift+F10')
        self.choose_in_menu(frame, 'Werte verdecken')
        self.d.one(frame, 'label', 'cos φ = ?', seconds=10)
        print('ok: the panel\'s menu by the keyboard switches on compensation and covers the values', flush=True)
        self.close_tool(frame, caption)


def on_screen(box):
    return dk.on_screen(box)


def focus_shell(d, caption):
    """The shell takes the keyboard's focus as a window manager would give it, without the mouse."""
    window = subprocess.run(['xdotool', 'search', '--name', caption], capture_output=True, text=True,
                            check=True, timeout=30).stdout.split()[0]
    xdotool('windowfocus', '--sync', window)


def run(program, english, zoom):
    workdir = tempfile.mkdtemp(prefix='kurvix-keys-')
    try:
        with dk.Session(program, workdir, 'en_US.UTF-8' if english else 'de_DE.UTF-8') as session:
            d = dk.Desktop(session)
            caption = dk.SHELL_CAPTION_EN if english else dk.SHELL_CAPTION
            shell = dk.wait_for_shell(session, d, caption)
            dk.watch = session.kurvix_ended
            wait_until(lambda: len([w for w in d.app() if w is not None]) == 1, 15, 'the splash screen to close')
            dk.fill_screen(d, shell, caption)
            focus_shell(d, caption)
            r = Run(d, english)
            if zoom == 200:
                r.key('ctrl+equal', 'ctrl+equal', 'ctrl+equal')
                try:
                    d.one(shell, 'label', r.t('200 %'), seconds=10)
                except Failure:
                    raise Failure(f'the status bar does not show the zoom ({save_screen("zoom")})')
            r.cycloid(shell)
            r.parabola(shell)
            r.lissajous(shell)
            r.cosphi(shell)
            dk.watch = None
            r.key('alt+F4')
            try:
                status = session.kurvix.wait(timeout=15)
            except subprocess.TimeoutExpired:
                raise Failure('Kurvix did not end on Alt+F4')
            if status != 0:
                raise Failure(f'Kurvix ended with status {status}')
            print('ok: Alt+F4 ends Kurvix', flush=True)
    finally:
        log = os.path.join(workdir, 'kurvix.log')
        if os.path.exists(log) and os.path.getsize(log):
            print('--- what Kurvix wrote:\n' + open(log, errors='replace').read(), flush=True)
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    args = sys.argv[1:]
    english = '--english' in args
    args = [a for a in args if a != '--english']
    zoom = 100
    if '--zoom' in args:
        at = args.index('--zoom')
        zoom = int(args[at + 1])
        del args[at:at + 2]
    if len(args) != 1 or zoom not in (100, 200):
        print(__doc__)
        return 2

    def out_of_time(*_):
        raise Failure(f'the whole run took longer than {TOTAL_SECONDS} seconds')
    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit('terminated'))
    signal.alarm(TOTAL_SECONDS)
    try:
        run(os.path.abspath(args[0]), english, zoom)
    except Failure as failure:
        print(f'FAIL: {failure}', flush=True)
        return 1
    finally:
        signal.alarm(0)
    return 0


if __name__ == '__main__':
    sys.exit(main())
