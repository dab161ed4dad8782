"""Instruments and the few studio tools that all sounds share."""

import numpy as np

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hertz(note):
    """The frequency of a note written like "A4", "F#5" or "Bb3"."""
    key = SEMITONES[note[0]] + note.count("#") - note.count("b") + 12 * (int(note[-1]) + 1)
    return 440 * 2 ** ((key - 69) / 12)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def faded(clip, attack=0.003, release=0.02):
    """The clip eased in and out, so that neither end clicks."""
    t = np.arange(len(clip)) / RATE
    ramp = np.clip(t / attack, 0, 1) * np.clip((t[-1] - t) / release, 0, 1)
    return clip * np.sin(ramp * np.pi / 2) ** 2


def mix(*parts):
    """Sums (start in seconds, clip) pairs."""
    placed = [(round(start * RATE), clip) for start, clip in parts]
    total = np.zeros(max(start + len(clip) for start, clip in placed))
    for start, clip in placed:
        total[start : start + len(clip)] += clip
    return total


def filtered(clip, response):
    """The clip with each frequency scaled by `response(frequencies)`."""
    size = 2 * len(clip)
    spectrum = np.fft.rfft(clip, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum, size)[: len(clip)]


def noise(seconds, low, high):
    """Noise of unit power between two frequencies; the same on every run."""
    white = np.random.default_rng(low + high).standard_normal(len(times(seconds)))
    band = filtered(white, lambda f: f**2 / (f**2 + low**2) / (1 + (f / high) ** 4))
    return band / band.std()


def decayed(clip, time_constant):
    return faded(clip * np.exp(-np.arange(len(clip)) / RATE / time_constant))


def room(clip, seconds=0.35, wet=0.18):
    """The clip with a short, dark reverberation."""
    response = decayed(noise(seconds, 250, 4000), seconds / 5)
    size = len(clip) + len(response)
    tail = np.fft.irfft(np.fft.rfft(clip, size) * np.fft.rfft(response / np.linalg.norm(response), size), size)
    return mix((0, clip), (0.015, wet * tail))


def oscillator(frequencies, harmonics=(1,)):
    """A tone that follows one frequency per sample."""
    phase = 2 * np.pi * np.cumsum(frequencies) / RATE
    return sum(level * np.sin(n * phase) for n, level in enumerate(harmonics, 1))


def glide(start, end, seconds, harmonics=(1,)):
    return oscillator(np.geomspace(start, end, len(times(seconds))), harmonics)


def _struck(note, seconds, partials):
    """Partials are (multiple of the pitch, level, how much faster than the first it dies)."""
    t, pitch = times(seconds), hertz(note)
    tones = (
        level * np.sin(2 * np.pi * pitch * multiple * t) * np.exp(-4.5 * haste * t / seconds)
        for multiple, level, haste in partials
    )
    return faded(sum(tones), release=seconds / 5)


def mallet(note, seconds=0.25):
    return _struck(note, seconds, ((1, 1, 1), (2, 0.12, 1.6), (4, 0.2, 4)))


def chime(note, seconds=0.8):
    return _struck(note, seconds, ((1, 1, 1), (2, 0.3, 1.5), (3, 0.1, 2.5), (5.4, 0.05, 5)))


def keys(note, seconds=1.0):
    return _struck(note, seconds, ((1, 1, 0.7), (2, 0.4, 1.1), (3, 0.16, 1.8), (4, 0.07, 2.6), (6, 0.03, 5)))


def pad(note, seconds=2.0):
    steady = np.full(len(times(seconds)), hertz(note))
    voices = sum(oscillator(steady * detune, (1, 0.3, 0.12, 0.04)) for detune in (0.998, 1.002))
    return faded(voices / 2, attack=seconds / 4, release=seconds / 3)


def drum(start=150, end=50, seconds=0.18):
    return decayed(glide(start, end, seconds, (1, 0.25)), seconds / 4)


def tick(low=1500, high=5000, seconds=0.04):
    return decayed(noise(seconds, low, high), seconds / 6)


def run(instrument, notes, step, seconds):
    """The notes one after another, `step` seconds apart; a step of 0 makes a chord."""
    return mix(*((i * step, instrument(note, seconds)) for i, note in enumerate(notes.split())))
