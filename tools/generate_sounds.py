#!/usr/bin/env python3
"""Synthesises the game's sound clips into assets/audio as WAV files (mono, 22050 Hz, 16-bit).

The game has no recorded sounds: every clip is made here from sines, noise and envelopes with a
fixed seed, so running the script again writes the same bytes. Standard library only.

    python3 tools/generate_sounds.py [--out DIR]
"""
import argparse
import math
import os
import random
import struct
import wave

RATE = 22050
TAU = 2.0 * math.pi


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def envelope(n, attack, release, curve=3.0):
    """Linear attack of `attack` seconds, then an exponential-ish fall to zero at the end."""
    a = max(1, int(attack * RATE))
    r = max(1, int(release * RATE)) if release > 0 else 0
    out = []
    for i in range(n):
        if i < a:
            e = i / a
        else:
            e = 1.0
        if r and i >= n - r:
            e *= ((n - i) / r) ** curve
        out.append(e)
    return out


def tone(freq, seconds, shape="sine", attack=0.005, release=None, sweep_to=None, vibrato=0.0, gain=1.0):
    n = int(seconds * RATE)
    env = envelope(n, attack, seconds if release is None else release)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / n
        f = freq if sweep_to is None else freq * (sweep_to / freq) ** t
        if vibrato:
            f *= 1.0 + vibrato * math.sin(TAU * 6.0 * i / RATE)
        phase += TAU * f / RATE
        if shape == "sine":
            s = math.sin(phase)
        elif shape == "square":  # a soft square: odd harmonics, so it does not alias harshly
            s = sum(math.sin(k * phase) / k for k in (1, 3, 5, 7)) * 0.8
        elif shape == "saw":
            s = sum(math.sin(k * phase) / k for k in range(1, 8)) * 0.6
        elif shape == "bell":
            s = math.sin(phase) + 0.5 * math.sin(2.76 * phase) + 0.25 * math.sin(5.4 * phase)
        else:
            raise ValueError(shape)
        out.append(s * env[i] * gain)
    return out


def noise(rng, seconds, attack=0.002, release=None, cutoff=0.5, gain=1.0):
    """White noise through a one-pole low-pass; `cutoff` 0..1 (1 = unfiltered)."""
    n = int(seconds * RATE)
    env = envelope(n, attack, seconds if release is None else release)
    out, y = [], 0.0
    for i in range(n):
        y += cutoff * (rng.uniform(-1.0, 1.0) - y)
        out.append(y * env[i] * gain)
    return out


def mix(*parts, offsets=None):
    offsets = offsets or [0.0] * len(parts)
    length = max(int(o * RATE) + len(p) for p, o in zip(parts, offsets))
    out = [0.0] * length
    for p, o in zip(parts, offsets):
        start = int(o * RATE)
        for i, s in enumerate(p):
            out[start + i] += s
    return out


def mix_loop(length_seconds, notes):
    """Places (start, samples) pairs in a loop of that length; tails wrap round to the start."""
    n = int(length_seconds * RATE)
    out = [0.0] * n
    for start, samples in notes:
        first = int(start * RATE)
        for i, s in enumerate(samples):
            out[(first + i) % n] += s
    return out


def normalize(samples, peak):
    top = max(1e-9, max(abs(s) for s in samples))
    return [s * peak / top for s in samples]


def write_wav(path, samples):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(s * 32767))))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def note(name):
    """Frequency of a note name such as "A4" or "C#5"."""
    names = {"C": -9, "C#": -8, "D": -7, "D#": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "G#": -1, "A": 0, "A#": 1, "B": 2}
    pitch, octave = name[:-1], int(name[-1])
    return 440.0 * 2.0 ** ((names[pitch] + 12 * (octave - 4)) / 12.0)


def arpeggio(names, step, length, shape="bell", gain=1.0):
    return mix(*[tone(note(n), length, shape, release=length * 0.9, gain=gain) for n in names],
               offsets=[i * step for i in range(len(names))])


def sounds(rng):
    out = {}
    out["click"] = mix(tone(1800, 0.03, release=0.028), noise(rng, 0.012, cutoff=0.9, gain=0.4))
    for k, (thump, cut) in enumerate([(120, 0.35), (100, 0.3), (140, 0.4)], start=1):
        out["hit_%d" % k] = mix(noise(rng, 0.12, cutoff=cut, release=0.11), tone(thump, 0.12, sweep_to=thump * 0.6, gain=0.9))
    out["arrow"] = mix(noise(rng, 0.18, attack=0.06, release=0.12, cutoff=0.15), tone(900, 0.05, sweep_to=1500, gain=0.3))
    out["spell"] = mix(tone(note("E5"), 0.5, vibrato=0.02, sweep_to=note("E6"), gain=0.5),
                       tone(note("B5"), 0.5, vibrato=0.03, gain=0.35), noise(rng, 0.5, cutoff=0.05, gain=0.3))
    out["shield"] = mix(tone(220, 0.4, "square", attack=0.05, sweep_to=330, gain=0.5), tone(440, 0.4, attack=0.1, gain=0.3))
    # Loops while a beam is channelled: whole periods of each partial so the wrap is seamless.
    beam_len = 0.5
    out["beam"] = [math.sin(TAU * 220 * i / RATE) * 0.5 + math.sin(TAU * 330 * i / RATE) * 0.3 +
                   math.sin(TAU * 8 * i / RATE) * math.sin(TAU * 660 * i / RATE) * 0.2 for i in range(int(beam_len * RATE))]
    out["jump"] = tone(500, 0.25, sweep_to=180, release=0.2)
    out["stun"] = mix(tone(300, 0.1, sweep_to=120), arpeggio(["A5", "F5", "A5"], 0.08, 0.12, gain=0.4), offsets=[0, 0.08])
    out["summon"] = mix(noise(rng, 0.6, attack=0.2, cutoff=0.03, gain=1.2), arpeggio(["C4", "G4", "C5", "E5"], 0.1, 0.3, gain=0.5))
    out["heal"] = arpeggio(["C5", "E5", "G5", "C6"], 0.08, 0.25, gain=0.6)
    out["merge"] = arpeggio(["G4", "D5"], 0.12, 0.28, "square", gain=0.5)
    out["place"] = mix(tone(180, 0.08, sweep_to=90), noise(rng, 0.03, cutoff=0.3, gain=0.3))
    out["purchase"] = mix(arpeggio(["B5", "E6"], 0.07, 0.18), noise(rng, 0.05, cutoff=0.8, gain=0.2))
    out["purchase-failed"] = tone(180, 0.25, "square", sweep_to=120, gain=0.6)
    out["coin"] = arpeggio(["B5", "E6"], 0.05, 0.1)
    out["combat-start"] = mix(noise(rng, 0.3, cutoff=0.1, gain=0.8), arpeggio(["C4", "E4", "G4", "C5"], 0.09, 0.5, "saw", gain=0.4))
    out["monster-combat-start"] = mix(tone(70, 0.9, "saw", attack=0.1, vibrato=0.04), noise(rng, 0.4, cutoff=0.05, gain=1.0),
                                      offsets=[0, 0.05])
    out["level-up"] = mix(arpeggio(["C5", "E5", "G5", "C6"], 0.1, 0.4, "square", gain=0.4),
                          tone(note("C6"), 0.5, "bell", gain=0.3), offsets=[0, 0.4])
    out["chest-open"] = mix(tone(120, 0.3, "saw", sweep_to=200, gain=0.4), arpeggio(["E6", "G6", "B6"], 0.06, 0.2, gain=0.3),
                            offsets=[0, 0.25])
    out["card-place"] = mix(noise(rng, 0.06, cutoff=0.6, gain=0.5), tone(700, 0.05, sweep_to=400, gain=0.4))
    out["reward"] = arpeggio(["G5", "B5", "D6", "G6"], 0.07, 0.3, gain=0.6)
    out["victory"] = mix(arpeggio(["C5", "E5", "G5"], 0.15, 0.3, "saw", gain=0.4),
                         tone(note("C6"), 0.8, "saw", attack=0.02, gain=0.4), tone(note("G5"), 0.8, gain=0.3),
                         offsets=[0, 0.45, 0.45])
    out["defeat"] = arpeggio(["G4", "F4", "D#4", "C4"], 0.2, 0.4, "square", gain=0.4)
    return {name: normalize(s, 0.8) for name, s in out.items()}


def music(rng):
    out = {}
    # Menu: two bars at 100 bpm, a soft pad under a bell arpeggio.
    beat = 60.0 / 100.0
    length = 8 * beat
    notes = []
    for bar, chord in enumerate([["A3", "C4", "E4"], ["F3", "A3", "C4"]]):
        for n in chord:
            notes.append((bar * 4 * beat, tone(note(n), 4 * beat, "sine", attack=0.3, release=1.0, gain=0.25)))
        for i, n in enumerate(chord + [chord[1]]):
            notes.append((bar * 4 * beat + i * beat, tone(note(n) * 2, beat, "bell", release=beat * 0.9, gain=0.2)))
    out["menu_music"] = normalize(mix_loop(length, notes), 0.6)
    # Battle: two bars at 125 bpm, a driving bass, a kick and a hat.
    beat = 60.0 / 125.0
    length = 8 * beat
    notes = []
    for i in range(8):
        root = note("D2") if i < 4 else note("A#1")
        notes.append((i * beat, tone(root, beat * 0.9, "saw", release=beat * 0.5, gain=0.4)))
        notes.append((i * beat, tone(110, 0.15, sweep_to=50, gain=0.8)))
        notes.append((i * beat + beat / 2, noise(rng, 0.05, cutoff=0.9, gain=0.2)))
        melody = ["D4", "F4", "A4", "F4", "A#3", "D4", "F4", "D4"][i]
        notes.append((i * beat, tone(note(melody), beat * 0.8, "square", release=beat * 0.4, gain=0.15)))
    out["battle_music"] = normalize(mix_loop(length, notes), 0.6)
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "assets", "audio"))
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    rng = random.Random(20240611)
    clips = {}
    clips.update(sounds(rng))
    clips.update(music(rng))
    for name, samples in sorted(clips.items()):
        write_wav(os.path.join(args.out, name.replace("-", "_") + ".wav"), samples)
    total = sum(len(s) for s in clips.values()) / RATE
    print("wrote %d clips, %.1f s of audio, to %s" % (len(clips), total, args.out))


if __name__ == "__main__":
    main()
