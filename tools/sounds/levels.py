"""Measures clips and brings them to one loudness."""

import numpy as np

from .synth import RATE, faded, filtered

# About the time over which the ear sums up a short sound.
WINDOW_SECONDS = 0.1
# Leaves room for the encoder's overshoot and for two sounds at once.
PEAK_CEILING_DB = -4


def _gain(decibels):
    return 10 ** (decibels / 20)


def _hearing(f):
    """Close to the K weighting of broadcast meters: deaf to rumble, 4 dB keener above 2 kHz."""
    return f**2 / (f**2 + 60**2) * (1 + (_gain(4) - 1) * f**2 / (f**2 + 1700**2))


def peak_db(clip):
    return 20 * np.log10(np.abs(clip).max())


def loudness_db(clip):
    """The weighted level of the clip's loudest moment."""
    window = round(WINDOW_SECONDS * RATE)
    energy = np.cumsum(np.pad(filtered(clip, _hearing) ** 2, window))
    return 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def mastered(clip, target_db):
    clip = faded(clip, attack=0.001, release=0.01)
    return clip * _gain(min(target_db - loudness_db(clip), PEAK_CEILING_DB - peak_db(clip)))
