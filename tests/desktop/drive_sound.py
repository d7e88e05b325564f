#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Kurvix heard on a real (virtual) screen: "Ton" switched on and off through the canvas's context
menu with the mouse, and what a sound server of the test's own receives, recorded from its sink's
monitor.

The sound server (PulseAudio) runs in the test's own folder with its own socket and one sink that
plays into nothing, so that it never meets a sound server of the machine's; Kurvix is pointed at it
with PULSE_SERVER. Checked: the Lissajous figure 2 : 3 sounds on two channels whose frequencies
stand 2 : 3 and whose phases draw the figure the window shows; the audio trace of an epicycloid
rises and falls with the height of the point it draws; with "Ton" off again there is silence.

Usage: drive_sound.py <path of the kurvix program>
"""

import array
import math
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import drive_kurvix  # noqa: E402
from drive_kurvix import Desktop, Failure, Session, context_menu_entry, wait_until, xdotool  # noqa: E402

RATE = 44100
SINK = 'kurvix_null'
TOTAL_SECONDS = 240


class SoundSession(Session):
    """The session of drive_kurvix with a sound server of its own, started before Kurvix."""

    def start_kurvix(self):
        folder = os.path.join(self.workdir, 'sound')
        os.makedirs(folder, mode=0o700)
        socket = os.path.join(folder, 'native')
        script = os.path.join(folder, 'server.pa')
        with open(script, 'w') as f:
            f.write(f'load-module module-null-sink sink_name={SINK} rate={RATE} channels=2\n'
                    f'set-default-sink {SINK}\n'
                    f'load-module module-native-protocol-unix auth-anonymous=1 socket={socket}\n')
        self.sound_env = dict(self.kurvix_env, HOME=folder, XDG_RUNTIME_DIR=folder, XDG_CONFIG_HOME=folder,
                              PULSE_RUNTIME_PATH=folder, PULSE_STATE_PATH=folder, PULSE_SERVER='unix:' + socket)
        self.start(['pulseaudio', '-n', '--daemonize=no', '--exit-idle-time=-1', '--use-pid-file=no',
                    '--disable-shm=yes', '--log-level=error', '-F', script], self.sound_env,
                   stdout=subprocess.DEVNULL)
        wait_until(lambda: subprocess.run(['pactl', 'info'], env=self.sound_env, capture_output=True,
                                          timeout=10).returncode == 0, 15, 'the sound server')
        self.kurvix_env = dict(self.kurvix_env, PULSE_SERVER='unix:' + socket)
        super().start_kurvix()

    def record(self, seconds):
        """What the sink plays for that long from now on: the left and the right channel."""
        recorder = subprocess.Popen(['parec', f'--device={SINK}.monitor', '--raw', '--format=s16le',
                                     f'--rate={RATE}', '--channels=2', '--latency-msec=10'],
                                    env=self.sound_env, stdout=subprocess.PIPE)
        wanted = int(seconds * RATE) * 4
        data = b''
        deadline = time.monotonic() + seconds + 10
        try:
            while len(data) < wanted and time.monotonic() < deadline:
                ready, _, _ = select.select([recorder.stdout], [], [], 0.5)
                if ready:
                    chunk = os.read(recorder.stdout.fileno(), wanted - len(data))
                    if not chunk:
                        break
                    data += chunk
        finally:
            recorder.terminate()
            recorder.wait(timeout=5)
        if len(data) < wanted:
            raise Failure(f'the recording holds {len(data) // 4} frames, not {wanted // 4}')
        samples = array.array('h')
        samples.frombytes(data)
        return samples[0::2], samples[1::2]


# --- What a recording holds -----------------------------------------------------------------------

def frequency(channel):
    """The frequency from the rising zero crossings, placed between the samples."""
    crossings = []
    for i in range(1, len(channel)):
        before, now = channel[i - 1], channel[i]
        if before < 0 <= now:
            crossings.append(i - 1 + (-before) / (now - before))
    if len(crossings) < 2:
        return 0.0
    return (len(crossings) - 1) * RATE / (crossings[-1] - crossings[0])


def sine_fit(channel, hz):
    """Amplitude and phase of the sine of that frequency in the channel, the time counted from the
    middle of the recording."""
    middle = len(channel) / 2
    a = b = 0.0
    for i, s in enumerate(channel):
        w = 2 * math.pi * hz * (i - middle) / RATE
        a += s * math.sin(w)
        b += s * math.cos(w)
    n = len(channel)
    return 2 * math.hypot(a, b) / n, math.atan2(b, a)


def peak(channel):
    return max(abs(s) for s in channel)


def pitch_track(left, right, window=1024):
    """The pitch of each window of the louder channel's sound, where there is sound."""
    track = []
    for start in range(0, len(left) - window, window // 2):
        part = [left[i] + right[i] for i in range(start, start + window)]
        if peak(part) < 500:
            track.append(None)
            continue
        track.append(frequency(part))
    return track


def correlation(xs, ys):
    pairs = [(x, y) for x, y in zip(xs, ys) if x is not None and y is not None]
    if len(pairs) < 10:
        return 0.0
    mx = sum(p[0] for p in pairs) / len(pairs)
    my = sum(p[1] for p in pairs) / len(pairs)
    sxy = sum((x - mx) * (y - my) for x, y in pairs)
    sxx = sum((x - mx) ** 2 for x, _ in pairs)
    syy = sum((y - my) ** 2 for _, y in pairs)
    return sxy / math.sqrt(sxx * syy) if sxx > 0 and syy > 0 else 0.0


# --- Working the program --------------------------------------------------------------------------

def choose_from_canvas_menu(d, frame, entry):
    """Opens the canvas's context menu with a right click and chooses the entry with the mouse."""
    node = d.canvas(frame)
    x, y, w, h = d.box(node)
    xdotool('mousemove', '--sync', x + w // 5, y + h // 5, 'click', '3')
    d.click(context_menu_entry(d, node, entry))


def entry_checked(d, frame, entry):
    """Whether the entry of the canvas's context menu is checked, the menu opened and closed again."""
    node = d.canvas(frame)
    x, y, w, h = d.box(node)
    xdotool('mousemove', '--sync', x + w // 5, y + h // 5, 'click', '3')
    checked = d.checked(context_menu_entry(d, node, entry))
    xdotool('key', 'Escape')
    return checked


def lissajous_two_to_three(session, d):
    frame = d.open_tool('Lissajous', 'Demo Lissajous Figuren')
    # Phase step 0 with no circles: the figure for phase 0 comes back until "Abbruch".
    for field, value in (('Amplitude X (%)', 90), ('Amplitude Y (%)', 80), ('Phasenwinkel Schrittweite', 0),
                         ('Kreisdurchläufe', 0), ('Frequenz X', 2), ('Frequenz Y', 3)):
        d.type_into(frame, field, str(value))
    if entry_checked(d, frame, 'Ton'):
        raise Failure('"Ton" is on before anybody switched it on')
    zeichnen = d.one(frame, 'push button', 'Zeichnen')
    d.click(zeichnen)
    wait_until(lambda: not d.enabled(zeichnen), 10, 'the Lissajous animation')
    choose_from_canvas_menu(d, frame, 'Ton')
    left, right = session.record(1.5)
    # From the first loud frame on, a second of the figure.
    start = next((i for i, s in enumerate(left) if abs(s) > 1000), None)
    if start is None or len(left) - start < RATE:
        raise Failure(f'"Ton" on: no sound reached the sink (peaks {peak(left)}, {peak(right)})')
    left, right = left[start:start + RATE], right[start:start + RATE]
    fl, fr = frequency(left), frequency(right)
    if abs(fr / fl - 1.5) > 1.5 * 0.005:
        raise Failure(f'the channels sound at {fl:.2f} Hz and {fr:.2f} Hz, not 2 : 3')
    print(f'ok: Lissajous 2 : 3 sounds at {fl:.2f} Hz left and {fr:.2f} Hz right', flush=True)
    # The figure: x = sin 2u on the left, the upward y = -sin 3u on the right. Moving u moves both
    # phases, by 2 and by 3; what stays is the right's phase less 3/2 of the left's, which is the
    # figure's (0 for phase 0, 3 × the phase angle otherwise), counted modulo a half turn.
    al, pl = sine_fit(left, fl)
    ar, pr = sine_fit(right, 1.5 * fl)
    figure = (pr - 1.5 * pl) % math.pi
    off = min(figure, math.pi - figure)
    if off > 0.1:
        raise Failure(f'the phases draw another figure: {math.degrees(off):.1f}° away from phase 0')
    # The levels stand as the amplitudes do, 90 : 80.
    if abs(al / ar - 90 / 80) > 0.05:
        raise Failure(f'the levels stand {al / ar:.3f} : 1, not as the amplitudes 90 : 80')
    print(f'ok: the phases draw the figure ({math.degrees(off):.1f}° off), the levels stand {al / ar:.3f}',
          flush=True)
    d.click(d.one(frame, 'push button', 'Abbruch'))
    wait_until(lambda: d.enabled(zeichnen), 15, 'the Lissajous animation to end')
    if not entry_checked(d, frame, 'Ton'):
        raise Failure('"Ton" went off by itself')
    d.close_tool(frame, 'Demo Lissajous Figuren')


def epicycloid_trace(session, d):
    frame = d.open_tool('Cycloide', 'Cycloiden')
    d.click(d.one(frame, 'radio button', 'Kreis aussen (Epicycloide)'))
    wait_until(lambda: d.enabled(d.one(frame, 'text', 'Festkreis')), 5, 'the fixed radius field')
    r, R, a, pause = 20, 120, 20, 10
    for field, value in (('Rollkreis', r), ('Festkreis', R), ('Abstand', a), ('Durchläufe', 1),
                         ('Pause (msec)', pause)):
        d.type_into(frame, field, str(value))
    choose_from_canvas_menu(d, frame, 'Ton')
    zeichnen = d.one(frame, 'push button', 'Zeichnen')
    d.click(zeichnen)
    left, right = session.record(361 * pause / 1000 + 1.5)
    track = pitch_track(left, right)
    sounding = [p for p in track if p]
    if len(sounding) < len(track) // 2:
        raise Failure(f'the epicycloid sounds in {len(sounding)} of {len(track)} windows')
    low, high = min(sounding), max(sounding)
    if not (200 <= low and high <= 900 and high / low > 1.5):
        raise Failure(f'the trace sounds from {low:.0f} Hz to {high:.0f} Hz')
    # The drawn point's height, segment by segment, at the drawing's pace; the pitch's logarithm must
    # follow it at some delay (the start of the recording is not the drawing's).
    hop = 512 / RATE
    heights = []
    for k in range(int(361 * pause / 1000 / hop)):
        t = k * hop / (pause / 1000) / 180 * math.pi
        heights.append(-((R + r) * math.sin(t) - a * math.sin((R + r) / r * t)))
    logs = [math.log2(p) if p else None for p in track]
    best = max((correlation(logs[lag:], heights), lag) for lag in range(0, len(logs) - len(heights) // 2))
    if best[0] < 0.9:
        raise Failure(f'the pitch follows the height with a correlation of {best[0]:.2f} only')
    print(f'ok: the epicycloid\'s trace rises and falls with its height ({low:.0f}–{high:.0f} Hz, '
          f'correlation {best[0]:.3f})', flush=True)
    wait_until(lambda: d.enabled(zeichnen), 30, 'the epicycloid to end')

    choose_from_canvas_menu(d, frame, 'Ton')
    if entry_checked(d, frame, 'Ton'):
        raise Failure('"Ton" stays on after it was switched off')
    d.click(zeichnen)
    left, right = session.record(1.0)
    if peak(left) or peak(right):
        raise Failure(f'"Ton" off, and yet the sink plays (peaks {peak(left)}, {peak(right)})')
    print('ok: with "Ton" off the sink stays silent during a drawing', flush=True)
    wait_until(lambda: d.enabled(zeichnen), 30, 'the epicycloid to end')
    d.close_tool(frame, 'Cycloiden')


def run(program):
    workdir = tempfile.mkdtemp(prefix='kurvix-sound-')
    try:
        with SoundSession(program, workdir, 'de_DE.UTF-8') as session:
            d = Desktop(session)
            shell = drive_kurvix.wait_for_shell(session, d, drive_kurvix.SHELL_CAPTION)
            drive_kurvix.watch = session.kurvix_ended
            wait_until(lambda: len([w for w in d.app() if w is not None]) == 1, 15, 'the splash screen to close')
            drive_kurvix.fill_screen(d, shell, drive_kurvix.SHELL_CAPTION)
            lissajous_two_to_three(session, d)
            epicycloid_trace(session, d)
    finally:
        log = os.path.join(workdir, 'kurvix.log')
        if os.path.exists(log) and os.path.getsize(log):
            print('--- what Kurvix wrote:\n' + open(log, errors='replace').read(), flush=True)
        shutil.rmtree(workdir, ignore_errors=True)


def main():
    args = sys.argv[1:]
    if len(args) != 1:
        print(__doc__)
        return 2
    for tool in ('Xvfb', 'xdotool', 'pulseaudio', 'parec', 'pactl', 'dbus-daemon'):
        if not shutil.which(tool):
            print(f'missing: {tool} (scripts/bootstrap.sh installs it)')
            return 1

    def out_of_time(*_):
        raise Failure(f'the whole run took longer than {TOTAL_SECONDS} seconds')
    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit('terminated'))
    signal.alarm(TOTAL_SECONDS)
    try:
        run(os.path.abspath(args[0]))
    except Failure as failure:
        print(f'FAIL: {failure}', flush=True)
        return 1
    finally:
        signal.alarm(0)
    return 0


if __name__ == '__main__':
    sys.exit(main())
