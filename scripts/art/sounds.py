#!/usr/bin/env python3
"""Synthesises assets/sounds. The results are committed, so a build never runs this."""

import math
import random
import struct
import wave
from pathlib import Path

FOLDER = Path(__file__).resolve().parents[2] / "assets" / "sounds"
RATE = 22050
LOUDNESS = 0.16  # RMS of the loudest tenth of a second
CEILING = 0.8

# The overtones of each voice: frequency ratio, level, and how much faster than the note it dies.
BELL = ((1, 1, 1), (2, 0.35, 1.5), (3.01, 0.14, 2.2), (4.2, 0.07, 3))
MARIMBA = ((1, 1, 1), (4, 0.25, 4))
PLUCK = tuple((n, 1 / n ** 1.2, 1 + 0.25 * n) for n in range(1, 9))
CLAY = ((1, 1, 1), (1.47, 0.7, 1.2), (2.13, 0.4, 1.6))
METAL = ((1, 1, 1), (1.59, 0.6, 1.3), (2.76, 0.4, 1.8), (3.9, 0.2, 2.5))
DRUM = ((1, 1, 1), (2, 0.6, 1.5), (3, 0.35, 2))

_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


def pitch(note):
    return 440 * 2 ** (_SEMITONES[note[0]] / 12 + int(note[1]) - 4)


def tone(voice, frequency, seconds, bend=0.0):
    """A struck note that has died away after seconds; bend is how far its pitch slides, in octaves."""
    count = int(seconds * RATE)
    audible = [overtone for overtone in voice if overtone[0] * frequency * 2 ** max(bend, 0) < RATE * 0.45]
    samples, phase = [], 0.0
    for index in range(count):
        time = index / count
        phase += math.tau * frequency * 2 ** (bend * (1 - math.exp(-6 * time))) / RATE
        envelope = min(1, index / (0.002 * RATE), 10 * (1 - time))
        samples.append(envelope * sum(level * math.exp(-5 * time * decay) * math.sin(phase * ratio)
                                      for ratio, level, decay in audible))
    return samples


def swish(seconds, start, end):
    """A card sliding: noise through a band that sweeps from start to end hertz."""
    noise = random.Random(start)
    count = int(seconds * RATE)
    samples, low, band, smooth = [], 0.0, 0.0, 0.0
    for index in range(count):
        time = index / count
        tuning = 2 * math.sin(math.pi * (start + (end - start) * time) / RATE)
        low += tuning * band
        band += tuning * (noise.uniform(-1, 1) - low - 0.7 * band)
        smooth += 0.6 * (band - smooth)
        samples.append(smooth * math.sin(math.pi * time ** 0.7) ** 2)
    return samples


def mix(*layers):
    """Each layer is (start in seconds, level, samples)."""
    out = [0.0] * max(int(start * RATE) + len(samples) for start, _, samples in layers)
    for start, level, samples in layers:
        for index, sample in enumerate(samples, int(start * RATE)):
            out[index] += level * sample
    return out


def tune(voice, notes, step, seconds):
    return mix(*((index * step, 1, tone(voice, pitch(note), seconds)) for index, note in enumerate(notes.split())))


def room(samples):
    return mix((0, 1, samples), (0.043, 0.2, samples), (0.097, 0.12, samples), (0.161, 0.06, samples))


def clatter(count, seconds):
    """Chips landing on each other."""
    chance = random.Random(count)
    return mix(*((seconds * (index + chance.uniform(0, 0.6)) / count, chance.uniform(0.5, 1),
                  tone(CLAY, chance.uniform(1900, 2900), 0.07)) for index in range(count)))


def sounds():
    tap = tone(DRUM, 260, 0.07, -0.4)
    return {
        "click": tone(MARIMBA, 760, 0.07, 0.3),
        "seen_by_other": mix((0, 0.8, swish(0.12, 1400, 3000)), (0.08, 0.5, tone(MARIMBA, pitch("A5"), 0.2, 0.15))),
        "pack": mix((0, 1, swish(0.22, 2400, 600)), (0.17, 0.6, tap)),
        "turn_coin": mix((0, 1, clatter(3, 0.13)), (0.08, 0.4, tone(METAL, 2350, 0.22))),
        "simple_show": room(mix((0, 1.2, swish(0.15, 900, 3000)), (0.1, 0.6, tune(PLUCK, "G4 D5 G5 B5", 0.03, 0.7)))),
        "my_turn": room(tune(BELL, "G5 C6", 0.13, 0.6)),
        "side_show": room(tune(MARIMBA, "D5 A4 D5 E5", 0.1, 0.35)),
        "winner": room(mix((0, 1, tune(PLUCK, "C5 E5 G5 C6 G5", 0.11, 0.5)),
                           (0.6, 0.7, tune(PLUCK, "C4 G4 E5 C6", 0.015, 1.4)),
                           (0.6, 0.7, tone(DRUM, 130, 0.4)), (0.7, 0.3, tune(BELL, "E6 G6 C7 G6 C7 E7", 0.08, 0.7)))),
        "card_distribution": mix((0, 1, swish(0.11, 3000, 1500)), (0.08, 0.2, tap)),
        "force_side_show": room(mix((0, 1, tone(DRUM, 150, 0.2, 0.3)), (0.13, 1, tone(DRUM, 150, 0.3, 0.5)),
                                    (0.26, 0.6, tune(PLUCK, "D4 A4 D5 F5", 0.012, 0.7)))),
        "my_pack": mix((0, 1, swish(0.18, 2000, 700)), (0.08, 0.6, tune(MARIMBA, "G4 E4 C4", 0.1, 0.35))),
        "time_up": tune(MARIMBA, "B5 F5 B5 F5", 0.2, 0.16),
        "side_show_ac_dc": tune(MARIMBA, "E5 A5", 0.08, 0.28),
        "hammer": room(mix((0, 0.9, swish(0.14, 400, 1800)), (0.12, 1, tone(DRUM, 190, 0.35, -1.1)),
                           (0.12, 0.6, tone(METAL, 620, 0.55)), (0.12, 1, swish(0.03, 2600, 1200)))),
        "other_winner": room(tune(BELL, "F4 A4 C5 F5", 0.12, 0.8)),
        "side_show_win": room(mix((0, 1, tune(PLUCK, "G4 B4 D5 G5", 0.075, 0.5)),
                                  (0.3, 0.6, tune(BELL, "B5 G6", 0.02, 0.7)))),
        "chip_collection": room(mix((0, 1, clatter(18, 0.7)), (0.4, 0.35, tune(BELL, "C6 E6 G6 C7", 0.08, 0.5)))),
    }


def levelled(samples):
    """As loud as the other sounds, and silent at both ends."""
    window, fade = RATE // 10, RATE // 1000
    loudest = max(math.sqrt(sum(sample * sample for sample in samples[start:start + window]) / window)
                  for start in range(0, len(samples), window // 4))
    gain = min(LOUDNESS / loudest, CEILING / max(map(abs, samples)))
    return [gain * sample * min(1, index / fade, (len(samples) - 1 - index) / fade)
            for index, sample in enumerate(samples)]


def main():
    FOLDER.mkdir(parents=True, exist_ok=True)
    for name, samples in sounds().items():
        with wave.open(str(FOLDER / f"{name}.wav"), "wb") as file:
            file.setnchannels(1)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(b"".join(struct.pack("<h", round(32767 * sample)) for sample in levelled(samples)))


if __name__ == "__main__":
    main()
