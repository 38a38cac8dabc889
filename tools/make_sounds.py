#!/usr/bin/env python3
"""Makes the game's placeholder sounds: short synthesised effects, a win jingle,
a lose sting and a music loop, written as 16-bit mono WAV files.

Reproducible: the same run always writes the same bytes (a fixed noise seed,
no time stamps). Effects peak at -1 dBFS; the music sits about 6 dB under them.

    tools/make_sounds.py [assets/sounds]
"""
import math
import random
import struct
import sys
import wave
from pathlib import Path

RATE = 44100
PEAK = 10 ** (-1 / 20)  # -1 dBFS


def tone(freq, seconds, shape="sine", attack=0.004, decay=None, rate=RATE):
    """One note: an oscillator under a fast attack and an exponential decay."""
    n = int(seconds * rate)
    decay = decay or seconds / 4
    out = []
    phase = 0.0
    for i in range(n):
        t = i / rate
        f = freq(t) if callable(freq) else freq
        phase += 2 * math.pi * f / rate
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "soft-square":
            s = math.tanh(3 * math.sin(phase))
        else:  # a bell: sine with a quieter octave and twelfth
            s = math.sin(phase) + 0.35 * math.sin(2 * phase) + 0.15 * math.sin(3 * phase)
        env = min(1.0, t / attack) * math.exp(-t / decay)
        out.append(s * env)
    return out


def noise(seconds, decay, seed, smooth=0.0):
    """A noise burst, low-passed by `smooth` (0 bright .. 0.99 dull)."""
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(seconds * RATE)):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * math.exp(-(i / RATE) / decay))
    return out


def mix(*tracks):
    n = max(int(start * RATE) + len(t) for t, start in tracks)
    out = [0.0] * n
    for samples, start in tracks:
        offset = int(start * RATE)
        for i, s in enumerate(samples):
            if offset + i < n:
                out[offset + i] += s
    return out


def at(samples, start):
    return (samples, start)


def normalise(samples, peak):
    top = max(abs(s) for s in samples) or 1.0
    return [s * peak / top for s in samples]


def fade_tail(samples, seconds=0.01):
    n = min(len(samples), int(seconds * RATE))
    for i in range(n):
        samples[-1 - i] *= i / n
    return samples


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def effects():
    return {
        "click": tone(1800, 0.035, "sine", attack=0.001, decay=0.008),
        "hit": tone(midi(81), 0.09, "bell", attack=0.002, decay=0.025),
        "paddle": tone(midi(69), 0.08, "soft-square", attack=0.002, decay=0.02),
        "brick_break": mix(at(noise(0.16, 0.04, seed=1, smooth=0.5), 0),
                           at(tone(lambda t: 900 - 2500 * t, 0.16, "sine", decay=0.05), 0)),
        "bomb": mix(at(noise(0.3, 0.09, seed=2, smooth=0.93), 0),
                    at(tone(lambda t: 120 - 150 * t, 0.3, "sine", decay=0.1), 0)),
        "power_up": mix(*[at(tone(midi(n), 0.09, "bell", decay=0.04), i * 0.055)
                          for i, n in enumerate([72, 76, 79, 84])]),
        "shoot": tone(lambda t: 1400 - 7000 * t, 0.09, "soft-square", attack=0.001, decay=0.03),
        "win": mix(*[at(tone(midi(n), d, "bell", decay=d / 3), s) for n, s, d in
                     [(72, 0.0, 0.3), (76, 0.12, 0.3), (79, 0.24, 0.3), (84, 0.36, 0.9),
                      (64, 0.36, 0.9), (67, 0.36, 0.9)]]),
        "lose": mix(*[at(tone(midi(n), d, "soft-square", decay=d / 3), s) for n, s, d in
                      [(67, 0.0, 0.3), (63, 0.22, 0.3), (60, 0.44, 0.7)]]),
    }


def music(bars=8, bpm=100):
    """A calm loop: pad chords and a soft arpeggio, every note ending inside the loop."""
    beat = 60 / bpm
    length = bars * 4 * beat
    chords = [[57, 60, 64], [53, 57, 60], [48, 52, 55], [55, 59, 62]]  # Am F C G
    tracks = []
    for bar in range(bars):
        chord = chords[bar % len(chords)]
        start = bar * 4 * beat
        for n in chord:
            tracks.append(at(tone(midi(n), 4 * beat - 0.05, "sine", attack=0.3, decay=1.5), start))
        for step in range(8):
            n = chord[step % 3] + 12 + (12 if step in (3, 7) else 0)
            tracks.append(at(tone(midi(n), beat / 2, "bell", decay=0.12), start + step * beat / 2))
    out = mix(*tracks)
    return out[: int(length * RATE)]


def write(path, samples, rate=RATE):
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(b"".join(struct.pack("<h", round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
    folder.mkdir(parents=True, exist_ok=True)
    for name, samples in effects().items():
        write(folder / f"{name}.wav", fade_tail(normalise(samples, PEAK)))
    # About 6 dB under the effects; at half the rate, since nothing in it is above 5 kHz.
    write(folder / "music.wav", normalise(music(), PEAK / 2)[::2], RATE // 2)
    print(f"wrote {len(effects()) + 1} sounds to {folder}")


if __name__ == "__main__":
    main()
