#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The sound file as another program reads it: `kurvix --export-sound` of the Lissajous figure,
opened with Python's own wave module. Rate, channels, sample width and length from its head; the
strongest frequency of each channel from its samples (the count of rising zero crossings, then the
strongest of the candidates by their DFT bins), and the channels' phase at the figure's start."""

import math
import os
import struct
import subprocess
import sys
import tempfile
import wave

RATE = 44100
FADE = RATE * 5 // 1000


def export(program, folder, name, settings):
    path = os.path.join(folder, name)
    arguments = [program, '--export-sound', path, '--tool', 'lissajous']
    for setting in settings:
        arguments += ['--set', setting]
    done = subprocess.run(arguments, capture_output=True, text=True, timeout=300)
    if done.returncode != 0:
        sys.exit('%s failed with %d: %s' % (' '.join(arguments), done.returncode, done.stderr))
    return path


def channels(path):
    with wave.open(path, 'rb') as sound:
        params = sound.getparams()
        raw = sound.readframes(params.nframes)
    samples = struct.unpack('<%dh' % (len(raw) // 2), raw)
    return params, samples[0::2], samples[1::2]


def zero_crossing_hz(samples):
    crossings = [i - 1 + samples[i - 1] / (samples[i - 1] - samples[i])
                 for i in range(1, len(samples)) if samples[i - 1] < 0 <= samples[i]]
    return (len(crossings) - 1) * RATE / (crossings[-1] - crossings[0])


def bin_power(samples, hz):
    s = c = 0.0
    for n, value in enumerate(samples):
        angle = 2 * math.pi * hz * n / RATE
        s += value * math.sin(angle)
        c += value * math.cos(angle)
    return s * s + c * c


def strongest(samples, candidates):
    return max(candidates, key=lambda hz: bin_power(samples, hz))


def check(condition, what):
    if not condition:
        sys.exit('FAIL: ' + what)
    print('ok: ' + what)


def main():
    program = sys.argv[1]
    with tempfile.TemporaryDirectory() as folder:
        # The window's start values: 145 figures of 100 ms, 1 : 1.
        params, left, right = channels(export(program, folder, 'figur.wav', []))
        check(params.framerate == RATE, 'rate %d' % params.framerate)
        check(params.nchannels == 2, 'channels %d' % params.nchannels)
        check(params.sampwidth == 2, 'sample width %d' % params.sampwidth)
        check(params.nframes == 145 * RATE // 10 + FADE, 'length %d frames' % params.nframes)
        second = slice(RATE, 2 * RATE)
        for name, samples in (('left', left), ('right', right)):
            hz = zero_crossing_hz(samples[second])
            check(abs(hz / 220 - 1) < 0.005, '%s at %.2f Hz' % (name, hz))
            check(strongest(samples[RATE:RATE + 4410], [110, 165, 220, 330, 440]) == 220,
                  '%s strongest at 220 Hz' % name)
        start = slice(RATE // 100, RATE // 20)
        together = sum(a * b for a, b in zip(left[start], right[start]))
        check(together < 0, 'the falling diagonal at phase 0: the channels opposite')
        check(max(max(left), -min(left), max(right), -min(right)) <= 8231, 'peak at -12 dBFS at most')

        # 2 : 3, a fifth: the strongest frequencies stand 2 : 3.
        params, left, right = channels(export(
            program, folder, 'quinte.wav', ['SLEFreqX=2', 'SLEFreqY=3', 'SLEKreise=1']))
        check(params.nframes == 73 * RATE // 10 + FADE, 'length %d frames' % params.nframes)
        low = zero_crossing_hz(left[second])
        high = zero_crossing_hz(right[second])
        check(abs(high / low / 1.5 - 1) < 0.005, 'ratio %.4f' % (high / low))
        check(strongest(right[RATE:RATE + 4410], [220, 293.33, 330, 440]) == 330, 'right strongest at 330 Hz')


if __name__ == '__main__':
    main()
