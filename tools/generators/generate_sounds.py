#!/usr/bin/env python3
"""Synthesises every WAV under data/sounds. The output is deterministic and committed."""

import math
import random
import struct
import wave
from pathlib import Path

SOUNDS = Path(__file__).resolve().parents[2] / "data" / "sounds"
RATE = 22050

# Timbres, as (multiple of the pitch, level) pairs.
PURE = ((1, 1),)
ROUND = ((1, 1), (2, 0.3), (3, 0.1))
MALLET = ((1, 1), (2, 0.12), (4, 0.16))


def hertz(note):
    """Note 69 is the A at 440 Hz, and a step is a semitone."""
    return 440 * 2 ** ((note - 69) / 12)


def envelope(index, count, attack, decay):
    """Starts and ends at zero, so that nothing clicks."""
    time = index / RATE
    return min(1, time / attack) * math.exp(-time / decay) * min(1, (count - 1 - index) / (0.2 * count))


def tone(pitch, seconds, decay, timbre=PURE, glide_to=None, attack=0.003):
    count = int(seconds * RATE)
    samples, phase = [], 0
    for index in range(count):
        glide = (glide_to / pitch) ** math.sqrt(index / count) if glide_to else 1
        phase += math.tau * pitch * glide / RATE
        # Overtones die sooner than the fundamental, as in anything struck.
        value = sum(level * math.sin(phase * multiple) * math.exp(-(multiple - 1) * index / RATE / (2 * decay))
                    for multiple, level in timbre)
        samples.append(value * envelope(index, count, attack, decay))
    return samples


def puff(seconds, decay, cutoff, seed, attack=0.002):
    """Noise with the hiss above `cutoff` taken off."""
    generator = random.Random(seed)
    count = int(seconds * RATE)
    share = 1 - math.exp(-math.tau * cutoff / RATE)
    samples, once, twice = [], 0, 0
    for index in range(count):
        once += share * (2 * generator.random() - 1 - once)
        twice += share * (once - twice)
        samples.append(twice * envelope(index, count, attack, decay))
    return samples


def mix(layers, loop_seconds=None):
    """Sums (start in seconds, level, samples) layers. In a loop, what rings past the end wraps to the start."""
    ends = (int(start * RATE) + len(samples) for start, _, samples in layers)
    result = [0.0] * (int(loop_seconds * RATE) if loop_seconds else max(ends))
    for start, level, samples in layers:
        for index, sample in enumerate(samples, int(start * RATE)):
            result[index % len(result)] += level * sample
    return result


def shot(variant):
    pitch = (520, 470, 580, 430)[variant]
    return mix([(0, 1, tone(pitch, 0.13, 0.035, ROUND, glide_to=pitch / 4)),
                (0, 1.1, puff(0.09, 0.018, 1900, variant))])


def chime(notes, gap, ring):
    return [(gap * i, 1, tone(hertz(note), 4 * ring, ring, MALLET)) for i, note in enumerate(notes)]


def swish(low, high):
    return mix([(0, 1, tone(low, 0.18, 0.07, ROUND, glide_to=high, attack=0.02)),
                (0, 0.7, puff(0.16, 0.06, 1200, 9, attack=0.04))])


BEAT = 0.6
# One bar each: the bass note, the chord, and the tune in eighths, where 0 is a rest.
BARS = (
    (48, (60, 64, 67), (76, 0, 79, 0, 76, 74, 72, 0)),
    (45, (60, 64, 69), (72, 0, 76, 0, 0, 0, 69, 72)),
    (41, (60, 65, 69), (69, 0, 72, 0, 77, 0, 76, 72)),
    (43, (59, 62, 67), (74, 0, 0, 0, 0, 0, 67, 74)),
    (48, (60, 64, 67), (76, 0, 79, 0, 81, 79, 76, 0)),
    (45, (60, 64, 69), (72, 0, 76, 0, 0, 0, 74, 72)),
    (41, (60, 65, 69), (69, 0, 72, 0, 74, 0, 76, 0)),
    (43, (59, 62, 67), (74, 0, 71, 0, 67, 0, 0, 0)),
)


def bar(start, bass, chord, tune):
    layers = [(start + i * BEAT / 2, 0.5, tone(hertz(note), 0.9, 0.22, MALLET)) for i, note in enumerate(tune) if note]
    layers += [(start, 0.1, tone(hertz(note), 4.6 * BEAT, 2.5, attack=0.4)) for note in chord]
    for beat, step in ((0, 0), (1.5, 0), (2, 7), (3, 0)):
        layers.append((start + beat * BEAT, 0.5, tone(hertz(bass + step), 0.5, 0.2, ROUND, attack=0.01)))
    for beat in range(4):
        offbeat = start + (beat + 0.5) * BEAT
        layers += [(offbeat, 0.09, tone(hertz(note), 0.25, 0.07, ROUND)) for note in chord]
        layers.append((offbeat, 0.14, puff(0.07, 0.02, 3500, beat, attack=0.008)))
    return layers


def music():
    return mix([layer for i, notes in enumerate(BARS) for layer in bar(4 * BEAT * i, *notes)], 4 * BEAT * len(BARS))


def sounds():
    """Each sound with its peak level. Shots are quiet because many overlap."""
    pop = (0, 1, tone(260, 0.09, 0.03, ROUND, glide_to=620))
    return {f"shoot_{variant + 1}": (shot(variant), 0.22) for variant in range(4)} | {
        "merge": (mix([pop] + chime((72, 76, 79), 0.05, 0.07)), 0.5),
        "pickup": (mix([pop, (0.035, 0.4, tone(hertz(79), 0.12, 0.03, MALLET))]), 0.45),
        "click": (mix([(0, 1, tone(760, 0.06, 0.014, ROUND, glide_to=520))]), 0.35),
        "window_open": (swish(300, 660), 0.3),
        "window_close": (swish(560, 260), 0.26),
        "music": (music(), 0.24),
    }


def write(name, samples, peak):
    gain = 32767 * peak / max(map(abs, samples))
    with wave.open(str(SOUNDS / f"{name}.wav"), "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(struct.pack(f"<{len(samples)}h", *(round(sample * gain) for sample in samples)))


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for name, (samples, peak) in sounds().items():
        write(name, samples, peak)


if __name__ == "__main__":
    main()
