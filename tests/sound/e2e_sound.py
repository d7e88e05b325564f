# SPDX-License-Identifier: GPL-3.0-or-later
"""A drawing saved as its sound on the real screen: the canvas's context menu, the file dialog, and a
WAV file of the Lissajous figure that Python's wave module reads as the figure's two sines."""

import os
import struct
import wave

from drive_kurvix import Failure, save_from_menu, xdotool

RATE = 44100


def rising_crossings_hz(samples):
    crossings = [i - 1 + samples[i - 1] / (samples[i - 1] - samples[i])
                 for i in range(1, len(samples)) if samples[i - 1] < 0 <= samples[i]]
    return (len(crossings) - 1) * RATE / (crossings[-1] - crossings[0])


def sound(d):
    frame = d.open_tool('Lissajous', 'Demo Lissajous Figuren')
    # One figure of 100 ms, x twice as fast as y: y at 220 Hz, x an octave higher.
    for field, value in (('Kreisdurchläufe', 0), ('Frequenz X', 2)):
        d.type_into(frame, field, str(value))
    node = d.canvas(frame)
    x, y, w, h = d.box(node)
    xdotool('mousemove', '--sync', x + w // 4, y + h // 4, 'click', '3')
    path = os.path.join(d.session.workdir, 'figur.wav')
    save_from_menu(d, node, 'Als Ton speichern …', 'Als Ton speichern', path)
    with wave.open(path, 'rb') as saved:
        params = saved.getparams()
        raw = saved.readframes(params.nframes)
    expected = (2, 2, RATE, RATE // 10 + RATE * 5 // 1000)
    if (params.nchannels, params.sampwidth, params.framerate, params.nframes) != expected:
        raise Failure(f'the sound file is {params}, not channels, width, rate and frames {expected}')
    samples = struct.unpack(f'<{len(raw) // 2}h', raw)
    # Between the fades at the start and the end.
    inner = slice(RATE // 100, params.nframes - RATE // 100)
    left = rising_crossings_hz(samples[0::2][inner])
    right = rising_crossings_hz(samples[1::2][inner])
    if abs(left / 440 - 1) > 0.01 or abs(right / 220 - 1) > 0.01:
        raise Failure(f'the sound file holds {left:.1f} Hz and {right:.1f} Hz, not 440 Hz and 220 Hz')
    d.close_tool(frame, 'Demo Lissajous Figuren')


SCENARIOS = [sound]
