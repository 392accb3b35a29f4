"""Signal helpers and the small band of instruments that every sound is played on.

A signal is a numpy array of samples at RATE. Times are in seconds, frequencies in hertz.
"""

import zlib

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

random = np.random.RandomState()


def reseed(name):
    """Gives each sound its own noise, so that editing one leaves the other files unchanged."""
    random.seed(zlib.crc32(name.encode()))


def pitch(note):
    """The frequency of a note such as "A4", "F#5" or "Bb2"."""
    semitone = SEMITONES[note[0]] + note.count("#") - note.count("b")
    return 440 * 2 ** ((semitone - 9) / 12 + int(note[-1]) - 4)


def samples(seconds):
    return round(seconds * RATE)


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def fade(signal, attack, release):
    """Eases both ends to silence; a sudden edge would click."""
    time = np.arange(len(signal)) / RATE
    ramp = np.minimum(time / attack, 1) * np.minimum(time[::-1] / release, 1)
    return signal * np.sin(ramp * np.pi / 2) ** 2


def band(signal, low, high):
    """Keeps what lies between two frequencies. It wraps around, so a loop stays seamless."""
    frequency = np.maximum(np.fft.rfftfreq(len(signal), 1 / RATE), 1e-3)
    gain = ((1 + (low / frequency) ** 4) * (1 + (frequency / high) ** 6)) ** -0.5
    return np.fft.irfft(np.fft.rfft(signal) * gain, len(signal))


def noise(seconds, low, high):
    signal = band(random.standard_normal(samples(seconds)), low, high)
    return signal / (3 * signal.std())


def mix(*layers):
    """Sums layers, each given as (start, gain, signal)."""
    total = np.zeros(max(samples(start) + len(signal) for start, _, signal in layers))
    for start, gain, signal in layers:
        total[samples(start):][:len(signal)] += gain * signal
    return total


def wrap(signal, seconds):
    """Folds whatever rings past the end of a loop back onto its beginning."""
    length = samples(seconds)
    return np.pad(signal, (0, -len(signal) % length)).reshape(-1, length).sum(axis=0)


def reverb(signal, seconds, wet):
    """Places a signal in a soft room whose echo dies away in the given time."""
    echo = fade(noise(seconds, 200, 3500) * np.exp(-6 * timeline(seconds) / seconds), 0.02, 0.05)
    echo /= np.linalg.norm(echo)
    length = len(signal) + len(echo)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(signal, size) * np.fft.rfft(echo, size))[:length]
    return mix((0, 1, signal), (0, wet, tail))


def struck(frequency, decay, modes, attack=0.001):
    """A ringing body. Each mode is (frequency ratio, gain, share of the decay time)."""
    time = timeline(decay * 6)
    signal = sum(
        gain * np.sin(2 * np.pi * frequency * ratio * time) * np.exp(-time / (decay * share))
        for ratio, gain, share in modes
        if frequency * ratio < 12000
    )
    return fade(signal, attack, decay)


def puff(decay, low, high, attack=0.001):
    """A burst of noise: grit, dust or breath."""
    return fade(noise(decay * 6, low, high) * np.exp(-timeline(decay * 6) / decay), attack, decay)


def whoosh(seconds, low, high):
    return fade(noise(seconds, low, high), seconds * 0.6, seconds * 0.4)


def glide(start, end, seconds):
    """A round tone that slides between two frequencies as it dies: a thump, a pop or a bubble."""
    progress = timeline(seconds) / seconds
    phase = 2 * np.pi * np.cumsum(start * (end / start) ** progress) / RATE
    tone = np.sin(phase) + 0.2 * np.sin(2 * phase)
    return fade(tone * np.exp(-3.5 * progress), 0.002, seconds / 3)


def voice(contour, seconds, wobble):
    """A creature's throaty hum, following a list of frequencies."""
    time = timeline(seconds)
    frequency = np.interp(time, np.linspace(0, seconds, len(contour)), contour)
    flutter = np.sin(2 * np.pi * wobble * time)
    phase = 2 * np.pi * np.cumsum(frequency * (1 + 0.04 * flutter)) / RATE
    tone = band(sum(np.sin(n * phase) / n for n in range(1, 14)), 280, 1100)
    return fade(tone * (1 + 0.3 * flutter), seconds / 8, seconds / 2)


def wood(frequency, decay=0.025):
    body = struck(frequency, decay, [(1, 1, 1), (1.59, 0.45, 0.6), (2.71, 0.3, 0.4), (4.2, 0.1, 0.3)])
    return mix((0, 1, body), (0, 0.25, puff(0.004, 800, 4000)))


def stone(frequency):
    body = struck(frequency, 0.016, [(1, 1, 1), (1.43, 0.7, 0.8), (2.19, 0.5, 0.6), (3.3, 0.3, 0.5)])
    return mix((0, 0.8, body), (0, 0.6, puff(0.012, 900, 4500)))


def metal(frequency, decay):
    return struck(frequency, decay, [(1, 1, 1), (1.51, 0.3, 0.6), (2.76, 0.35, 0.5), (4.07, 0.15, 0.3)])


def marimba(frequency, decay=0.11):
    return struck(frequency, decay, [(1, 1, 1), (4, 0.25, 0.25), (9.9, 0.05, 0.08)], 0.002)


def chime(frequency, decay=0.2):
    return struck(frequency, decay, [(1, 1, 1), (2, 0.22, 0.6), (3, 0.08, 0.4), (5.4, 0.04, 0.1)], 0.003)


def harp(frequency, decay=0.5):
    return struck(frequency, decay, [(n, n ** -1.7, n ** -0.7) for n in range(1, 9)], 0.005)


def pad(frequency, seconds):
    """A slow, breathing tone; its quiet detuned copies make it shimmer."""
    time = timeline(seconds)
    signal = sum(
        gain / n ** 2 * np.sin(2 * np.pi * (frequency * detune * n * time + random.rand()))
        for detune, gain in ((0.997, 0.3), (1, 1), (1.003, 0.3))
        for n in (1, 2, 3)
    )
    return fade(signal, 0.8, 1.0)


def run(instrument, notes, step):
    """Plays space-separated notes one after another."""
    return mix(*((i * step, 1, instrument(pitch(note))) for i, note in enumerate(notes.split())))


def scatter(instrument, count, seconds, low, high, falloff=2.5):
    """Strews strikes at random times and pitches, ever quieter: rubble, coins or bubbles."""
    return mix(*(
        (moment * seconds,
         random.uniform(0.5, 1) * np.exp(-falloff * moment),
         instrument(random.uniform(low, high)))
        for moment in (np.arange(count) + random.rand(count)) / count
    ))
