#!/usr/bin/python3
"""Writes every sound to assets/sounds and prints what each file measures once decoded again."""

import subprocess
from pathlib import Path

import numpy as np

from sounds import levels
from sounds.effects import EFFECTS, REPEATING
from sounds.music import MUSIC
from sounds.synth import RATE

SOUNDS = Path(__file__).resolve().parent.parent / "assets" / "sounds"
# Each group with its loudness in dB.
GROUPS = ((EFFECTS, -17), (REPEATING, -20), (MUSIC, -17))
FULL_SCALE = 32767


def encode(clip, file):
    raw = ["--raw", "--raw-chan=1", f"--raw-rate={RATE}"]
    # A fixed serial number keeps a file's bytes the same while its sound is.
    command = ["oggenc", "--quiet", "--quality=4", "--serial=1", *raw, "-o", file, "-"]
    subprocess.run(command, input=np.round(clip * FULL_SCALE).astype("<i2").tobytes(), check=True)


def decode(file):
    raw = subprocess.check_output(["oggdec", "--quiet", "--raw", "-o", "-", file])
    return np.frombuffer(raw, "<i2") / FULL_SCALE


def report(file):
    clip = decode(file)
    print(
        f"{file.stem:22} {len(clip) / RATE:6.2f} s  peak {levels.peak_db(clip):5.1f} dB"
        f"  loudness {levels.loudness_db(clip):5.1f} dB  {file.stat().st_size / 1000:4.0f} kB"
    )


def main():
    SOUNDS.mkdir(parents=True, exist_ok=True)
    for group, loudness in GROUPS:
        for name, compose in group.items():
            file = SOUNDS / f"{name}.ogg"
            encode(levels.mastered(compose(), loudness), file)
            report(file)


if __name__ == "__main__":
    main()
