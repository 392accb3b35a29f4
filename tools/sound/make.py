#!/usr/bin/python3
"""Synthesises data/sound/. Needs numpy and vorbis-tools; the same source gives the same files.

    tools/sound/make.py             every sound
    tools/sound/make.py tap merge   those whose names begin so

Each file is decoded again and measured; the run fails if one clips or misses its loudness.
"""

import subprocess
import sys
from pathlib import Path

import numpy as np

import music
from effects import EFFECTS
from synth import RATE, band, fade, reseed, samples

OUTPUT = Path(__file__).resolve().parents[2] / "data" / "sound"
LOOPING_EFFECTS = {"furnace_work"}
FULL_SCALE = 32767
PEAK_LIMIT = -1.0  # dB
LOUDNESS_TOLERANCE = 1.0  # dB


def decibels(amplitude):
    return 20 * np.log10(amplitude)


def loudness(signal):
    """The level of the loudest tenth of a second, in the range that a phone's speaker plays."""
    window = samples(0.1)
    mono = signal.reshape(len(signal), -1).mean(axis=1)
    energy = np.cumsum(band(np.pad(mono, window), 200, 10000) ** 2)
    return decibels(np.sqrt((energy[window:] - energy[:-window]).max() / window))


def trim(signal):
    """Drops the inaudible tail of a one-shot, which would only keep a voice busy."""
    audible = np.flatnonzero(np.abs(signal) > np.abs(signal).max() / 500)
    return fade(signal[:audible[-1]], 0.0005, 0.015)


def encode(signal, path):
    pcm = np.round(np.clip(signal, -1, 1) * FULL_SCALE).astype("<i2")
    subprocess.run(
        ["oggenc", "--quiet", "--raw", f"--raw-chan={signal.ndim}", f"--raw-rate={RATE}",
         "--quality=5", "--serial=1", f"--output={path}", "-"],
        input=pcm.tobytes(), check=True)


def decode(path):
    command = ["oggdec", "--quiet", "--raw", "--output=-", path]
    return np.frombuffer(subprocess.check_output(command), "<i2") / FULL_SCALE


def make(name, target, render):
    """Writes one sound and tells whether it came out at its level and unclipped."""
    reseed(name)
    signal = render()
    if name in EFFECTS and name not in LOOPING_EFFECTS:
        signal = trim(signal)
    path = OUTPUT / f"{name}.ogg"
    encode(signal * 10 ** ((target - loudness(signal)) / 20), path)

    heard = decode(path).reshape(signal.shape)
    level, peak = loudness(heard), decibels(np.abs(heard).max())
    good = peak <= PEAK_LIMIT and abs(level - target) <= LOUDNESS_TOLERANCE
    print(f"{name:18} {len(heard) / RATE:5.2f} s   loudness {level:5.1f} dB   peak {peak:5.1f} dB"
          + ("" if good else "   OUT OF RANGE"))
    return good


def main(prefixes):
    sounds = EFFECTS | {name: (music.LOUDNESS, tune.render) for name, tune in music.TUNES.items()}
    names = [name for name in sounds if not prefixes or name.startswith(prefixes)]
    if not names:
        sys.exit("No sound has such a name.")
    OUTPUT.mkdir(parents=True, exist_ok=True)
    results = [make(name, *sounds[name]) for name in names]
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(tuple(sys.argv[1:])))
