#!/usr/bin/env python3
"""Makes the game's sounds: short synthesised effects, a win jingle, a lose
sting and a music loop, written as mono OGG Vorbis files.

A small synthesiser of our own writes each sound as 16-bit WAV into a temporary
folder; Debian's `sox` (only needed to run this tool) encodes it to OGG and
measures the result. The samples are the same on every run (a fixed noise seed,
no time stamps); only the OGG stream's serial number differs.

Every effect is levelled to one loudness (RMS) and kept at or below -1 dBFS
peak; the music sits about 6 dB under the effects and is mixed on a circle, so
the notes that ring past its end sound again at its start and the loop has no
seam.

    tools/make_sounds.py [assets/sounds]
"""
import math
import random
import re
import struct
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

RATE = 44100
MUSIC_RATE = 22050  # nothing in the music is above 7 kHz
PEAK = 10 ** (-1.5 / 20)  # half a dB under the limit, for the encoder's ripple
EFFECT_RMS = 10 ** (-18 / 20)
MUSIC_RMS = 10 ** (-24 / 20)


def tone(freq, seconds, shape="sine", attack=0.004, decay=None, rate=RATE):
    """One note: an oscillator under a fast attack and an exponential decay."""
    n = int(seconds * rate)
    decay = decay or seconds / 4
    out = [0.0] * n
    phase = 0.0
    step = 2 * math.pi / rate
    sin, tanh, exp = math.sin, math.tanh, math.exp
    for i in range(n):
        t = i / rate
        f = freq(t) if callable(freq) else freq
        phase += step * f
        if shape == "sine":
            s = sin(phase)
        elif shape == "soft-square":
            s = tanh(3 * sin(phase))
        else:  # a bell: sine with a quieter octave and twelfth
            s = sin(phase) + 0.35 * sin(2 * phase) + 0.15 * sin(3 * phase)
        out[i] = s * min(1.0, t / attack) * exp(-t / decay)
    return out


def noise(seconds, decay, seed, smooth=0.0):
    """A noise burst, low-passed by `smooth` (0 bright .. 0.99 dull)."""
    rng = random.Random(seed)
    out, last = [], 0.0
    for i in range(int(seconds * RATE)):
        last = smooth * last + (1 - smooth) * rng.uniform(-1, 1)
        out.append(last * math.exp(-(i / RATE) / decay))
    return out


def mix(*tracks, length=None, rate=RATE, wrap=False):
    """Adds (samples, start seconds, gain) tracks; with `wrap`, on a circle of `length` samples."""
    n = length or max(int(start * rate) + len(t) for t, start, _ in tracks)
    out = [0.0] * n
    for samples, start, gain in tracks:
        offset = int(start * rate)
        for i, s in enumerate(samples):
            j = offset + i
            if j >= n:
                if not wrap:
                    break
                j %= n
            out[j] += s * gain
    return out


def at(samples, start, gain=1.0):
    return (samples, start, gain)


def rms(samples):
    return math.sqrt(sum(s * s for s in samples) / len(samples))


def level(samples, loudness):
    """Scales to the wanted RMS, or lower where the peak would pass the limit."""
    top = max(abs(s) for s in samples) or 1.0
    gain = min(loudness / (rms(samples) or 1.0), PEAK / top)
    return [s * gain for s in samples]


def fade_tail(samples, seconds=0.01, rate=RATE):
    n = min(len(samples), int(seconds * rate))
    for i in range(n):
        samples[-1 - i] *= i / n
    return samples


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


def arpeggio(notes, gap, length, shape="bell", decay=0.04):
    return mix(*[at(tone(midi(n), length, shape, decay=decay), i * gap) for i, n in enumerate(notes)])


def effects():
    """Name -> samples. Every quick sound is under 0.3 s; the jingles are longer."""
    return {
        "click": tone(1800, 0.035, "sine", attack=0.001, decay=0.008),
        "hit": tone(midi(81), 0.09, "bell", attack=0.002, decay=0.025),
        "wall": mix(at(tone(lambda t: 420 - 900 * t, 0.06, "sine", attack=0.001, decay=0.015), 0),
                    at(noise(0.02, 0.004, seed=3, smooth=0.6), 0, 0.3)),
        "paddle": tone(midi(69), 0.08, "soft-square", attack=0.002, decay=0.02),
        "picture": mix(at(tone(lambda t: 620 - 2400 * t, 0.08, "sine", attack=0.002, decay=0.02), 0),
                       at(noise(0.05, 0.01, seed=4, smooth=0.8), 0, 0.5)),
        "brick_break": mix(at(noise(0.16, 0.04, seed=1, smooth=0.5), 0),
                           at(tone(lambda t: 900 - 2500 * t, 0.16, "sine", decay=0.05), 0)),
        "bomb": mix(at(noise(0.28, 0.08, seed=2, smooth=0.93), 0),
                    at(tone(lambda t: 120 - 150 * t, 0.28, "sine", decay=0.09), 0)),
        "power_up": arpeggio([72, 76, 79, 84], 0.055, 0.09),
        "three_ball": arpeggio([79, 83, 86, 91], 0.04, 0.1, decay=0.03),
        "shoot": tone(lambda t: 1400 - 7000 * t, 0.09, "soft-square", attack=0.001, decay=0.03),
        "notification": mix(at(tone(midi(84), 0.12, "bell", decay=0.05), 0),
                            at(tone(midi(88), 0.16, "bell", decay=0.06), 0.1)),
        "win": mix(*[at(tone(midi(n), d, "bell", decay=d / 3), s) for n, s, d in
                     [(72, 0.0, 0.3), (76, 0.12, 0.3), (79, 0.24, 0.3), (84, 0.36, 0.9),
                      (64, 0.36, 0.9), (67, 0.36, 0.9)]]),
        "lose": mix(*[at(tone(midi(n), d, "soft-square", decay=d / 3), s) for n, s, d in
                      [(67, 0.0, 0.3), (63, 0.22, 0.3), (60, 0.44, 0.7)]]),
    }


CHORDS = [[57, 60, 64], [53, 57, 60], [48, 52, 55], [55, 59, 62]]  # Am F C G
MELODY = [76, 74, 72, 71, 72, 74, 76, 79]  # one note a beat over two bars, then answered


def music(bars=28, bpm=100):
    """A calm loop of 67 s: pads and bass throughout, the arpeggio and a tune by sections."""
    beat = 60 / bpm
    length = int(bars * 4 * beat * MUSIC_RATE)
    tracks = []
    for bar in range(bars):
        chord = CHORDS[bar % len(CHORDS)]
        start = bar * 4 * beat
        section = bar // 8  # 0: arpeggio, 1: arpeggio and tune, 2: offbeat arpeggio, 3: pads
        for n in chord:
            tracks.append(at(tone(midi(n), 4 * beat + 1.0, "sine", attack=0.4, decay=1.6, rate=MUSIC_RATE),
                             start, 0.6))
        tracks.append(at(tone(midi(chord[0] - 12), 2 * beat, "soft-square", attack=0.01, decay=0.5,
                              rate=MUSIC_RATE), start, 0.35))
        if section in (0, 1, 2):
            for step in range(8):
                if section == 2 and step % 2 == 0:
                    continue
                n = chord[step % 3] + 12 + (12 if step in (3, 7) else 0)
                tracks.append(at(tone(midi(n), beat, "bell", decay=0.14, rate=MUSIC_RATE),
                                 start + step * beat / 2, 0.45))
        if section == 1:
            phrase = MELODY if bar % 4 < 2 else [n - 3 for n in reversed(MELODY)]
            for step in range(4):
                n = phrase[(bar % 2) * 4 + step]
                tracks.append(at(tone(midi(n), beat * 1.5, "sine", attack=0.02, decay=0.35,
                                      rate=MUSIC_RATE), start + step * beat, 0.5))
    return mix(*tracks, length=length, rate=MUSIC_RATE, wrap=True)


def write_wav(path, samples, rate):
    with wave.open(str(path), "wb") as f:
        f.setnchannels(1)
        f.setsampwidth(2)
        f.setframerate(rate)
        f.writeframes(b"".join(struct.pack("<h", round(max(-1.0, min(1.0, s)) * 32767)) for s in samples))


def encode(wav, ogg):
    subprocess.run(["sox", str(wav), "-C", "4", str(ogg)], check=True)


def measure(ogg):
    """Peak and RMS in dBFS and length in seconds, as sox reads the encoded file."""
    stats = subprocess.run(["sox", str(ogg), "-n", "stats"], capture_output=True, text=True).stderr
    fields = dict(re.match(r"(.*?)\s+(\S+)$", line).groups() for line in stats.splitlines() if line.strip())
    return float(fields["Pk lev dB"]), float(fields["RMS lev dB"]), float(fields["Length s"])


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "assets/sounds")
    folder.mkdir(parents=True, exist_ok=True)
    sounds = {name: (fade_tail(level(s, EFFECT_RMS)), RATE) for name, s in effects().items()}
    sounds["music"] = (level(music(), MUSIC_RMS), MUSIC_RATE)
    print(f"{'sound':14} {'peak dBFS':>10} {'RMS dBFS':>9} {'seconds':>8}")
    with tempfile.TemporaryDirectory() as work:
        for name, (samples, rate) in sounds.items():
            wav = Path(work) / f"{name}.wav"
            write_wav(wav, samples, rate)
            encode(wav, folder / f"{name}.ogg")
            peak, loudness, seconds = measure(folder / f"{name}.ogg")
            print(f"{name:14} {peak:10.2f} {loudness:9.2f} {seconds:8.3f}")
    music_samples = sounds["music"][0]
    seam = abs(music_samples[-1] - music_samples[0])
    typical = sum(abs(b - a) for a, b in zip(music_samples, music_samples[1:])) / (len(music_samples) - 1)
    print(f"music seam step {seam:.5f} against a typical step of {typical:.5f}")


if __name__ == "__main__":
    main()
