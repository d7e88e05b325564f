# SPDX-License-Identifier: GPL-3.0-or-later
"""Lessons on the real screen: a second Kurvix started with a lesson file on its command line shows the
lesson's window with its values, and saves the lesson again through "Speichern unter …" (Ctrl+Shift+S)
and the file dialog. The first Kurvix, which the other scenarios work, is left alone."""

import json
import os
import subprocess

from drive_kurvix import Failure, wait_until, xdotool


def app_of(d, process):
    """The accessible application of that process."""
    for app in d.atspi.Registry.getDesktop(0):
        if app is not None and app.name == 'Kurvix' and app.get_process_id() == process.pid:
            return app
    return None


def lesson_from_the_command_line(d):
    workdir = d.session.workdir
    lesson = os.path.join(workdir, 'stunde.kurvix')
    with open(lesson, 'w', encoding='utf-8') as file:
        json.dump({'format': 'kurvix-lesson', 'version': 1,
                   'windows': [{'tool': 'cycloid', 'settings': {'SLERoll': '30', 'SLEAbstand': '15'},
                                'place': {'x': 0, 'y': 0, 'width': 878, 'height': 470}}]}, file)
    log = open(os.path.join(workdir, 'second.log'), 'w')
    second = d.session.start([d.session.program, lesson], d.session.kurvix_env, stdout=log,
                             stderr=subprocess.STDOUT)
    try:
        app = wait_until(lambda: app_of(d, second), 30, 'the second Kurvix on the accessibility bus')
        frame = wait_until(lambda: (d.find(app, 'frame', 'Cycloiden') or [None])[0], 15,
                           'the lesson\'s cycloid window')
        for field, value in (('Rollkreis', '30'), ('Abstand', '15')):
            text = d.one(frame, 'text', field).queryText().getText(0, -1)
            if text != value:
                raise Failure(f'the lesson\'s field {field} shows "{text}", not "{value}"')
        # The splash screen goes first; then the keys go to this program's shell, not to the first one's.
        wait_until(lambda: len([w for w in app if w is not None]) == 1, 15, 'the second splash screen to close')
        shell = wait_until(lambda: subprocess.run(
            ['xdotool', 'search', '--all', '--pid', str(second.pid), '--name', 'Kurvix mit Custom Controls'],
            capture_output=True, text=True).stdout.split(), 10, 'the second shell')[0]
        xdotool('windowfocus', '--sync', shell)
        xdotool('key', '--clearmodifiers', 'ctrl+shift+s')
        dialog = wait_until(lambda: (d.find(app, 'dialog', 'Unterricht speichern') or [None])[0], 15,
                            'the dialog "Unterricht speichern"')
        saved = os.path.join(workdir, 'gespeichert')
        field = d.find(dialog, 'text')[0]
        field.queryEditableText().setTextContents(saved)
        wait_until(lambda: field.queryText().getText(0, -1) == saved, 5, 'the file name')
        d.click(field)
        xdotool('key', 'Return')
        # The dialog adds the suffix to a name typed without it.
        wait_until(lambda: os.path.exists(saved + '.kurvix'), 15, 'the saved lesson')
        with open(saved + '.kurvix', encoding='utf-8') as file:
            windows = json.load(file)['windows']
        if [w['tool'] for w in windows] != ['cycloid'] or windows[0]['settings'].get('SLERoll') != '30':
            raise Failure(f'the saved lesson holds {windows}')
        wait_until(lambda: subprocess.run(
            ['xdotool', 'search', '--all', '--pid', str(second.pid), '--name', 'gespeichert'],
            capture_output=True, text=True).stdout.strip(), 10, 'the lesson\'s name in the title')
    finally:
        second.terminate()
        second.wait(timeout=15)
        log.close()
    print('ok: a lesson from the command line shows its values and is saved through the dialog', flush=True)


SCENARIOS = [lesson_from_the_command_line]
