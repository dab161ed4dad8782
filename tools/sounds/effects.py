"""Sound effects: mallets and chimes in C major, so that they agree when they overlap."""

import numpy as np

from .synth import (
    chime,
    decayed,
    drum,
    faded,
    glide,
    hertz,
    keys,
    mallet,
    mix,
    noise,
    oscillator,
    pad,
    room,
    run,
    tick,
    times,
)

# The mine counts on these: the blast comes when the fuse has burnt, and a solved puzzle skips to the ending.
FUSE_SECONDS = 3.0
PUZZLE_SECONDS = 5
DRILL_SECONDS = 2.4

REEDY = (1, 0.5, 0.35, 0.15, 0.1)


def error():
    def buzz(note, seconds):
        return decayed(glide(hertz(note), hertz(note) * 0.97, seconds, REEDY), seconds * 0.6)

    return mix((0, buzz("Eb4", 0.11)), (0.12, buzz("A3", 0.2)))


def kick():
    return mix((0, drum(260, 80, 0.17)), (0, 0.12 * tick(600, 2500)))


def click():
    return mix((0, mallet("C6", 0.07)), (0, 0.2 * tick(seconds=0.025)))


def select_up():
    return run(mallet, "E5 A5", 0.04, 0.15)


def select_down():
    return run(mallet, "G5 D5", 0.04, 0.15)


def place():
    return mix((0, mallet("G4", 0.2)), (0, 0.6 * drum(220, 110, 0.1)), (0, 0.1 * tick()))


def buy():
    return room(mix((0, 0.15 * tick()), (0, 0.7 * chime("G5", 0.15)), (0.07, chime("C6", 0.4))))


def load():
    return decayed(glide(440, 660, 0.1, (1, 0.2)), 0.05)


def dong():
    return mix((0, mallet("C5", 0.17)), (0, 0.5 * mallet("C4", 0.17)))


def beep():
    return faded(glide(hertz("A5"), hertz("A5"), 0.09, (1, 0, 0.08)), attack=0.006, release=0.04)


def collect():
    """Low and plain, because a streak plays it at up to three times the pitch."""
    return run(chime, "G4 C5 E5", 0.04, 0.28)


def acquire():
    return room(run(chime, "E5 G5 C6 E6", 0.05, 0.4))


def bell():
    return room(mix((0, chime("E6", 0.9)), (0, 0.4 * chime("A5", 0.9))))


def notify():
    return room(run(chime, "D6 G5", 0.13, 0.55))


def generator():
    whirr = glide(90, 260, 0.5, REEDY) * (1 + 0.4 * glide(14, 34, 0.5))
    return mix((0, faded(whirr, attack=0.05, release=0.25)), (0.26, 0.8 * mallet("C5", 0.3)))


def startup():
    hum = faded(glide(65, hertz("C3"), 0.8, REEDY), attack=0.4, release=0.3)
    held = run(pad, "C3 G3 E4", 0, 1.7)
    return room(mix((0, 0.4 * hum), (0.4, 0.25 * held), (0.55, run(chime, "C5 G5 D6 E6", 0.13, 1.2))), 0.8)


def next_shaft():
    steps = run(mallet, "C4 E4 G4 C5 E5 G5", 0.06, 0.3)
    return room(mix((0, steps), (0.38, 0.6 * run(chime, "E5 C6", 0, 0.9))), 0.6)


def tada():
    return room(mix((0, run(keys, "G4 B4 D5", 0, 0.16)), (0.15, run(keys, "C4 G4 C5 E5 G5", 0.008, 1.1))), 0.6)


def fanfare():
    chords = ((0.33, "F3 F4 A4 C5", 0.3), (0.6, "G3 G4 B4 D5", 0.3), (0.87, "C3 G4 C5 E5", 1.4))
    harmony = ((start, 0.55 * run(keys, notes, 0.006, seconds)) for start, notes, seconds in chords)
    sparkle = 0.5 * run(chime, "G5 C6 E6 G6", 0.08, 0.9)
    return room(mix((0, run(mallet, "C5 E5 G5", 0.11, 0.3)), *harmony, (0.87, sparkle)), 0.7)


def drill():
    t = times(DRILL_SECONDS)
    motor = oscillator(120 - 50 * np.exp(-t / 0.08) + 3 * np.sin(2 * np.pi * 2.5 * t), REEDY)
    blows = 0.6 + 0.4 * np.sin(2 * np.pi * 21 * t)
    return faded((motor + 0.35 * noise(DRILL_SECONDS, 300, 1800)) * blows, attack=0.03, release=0.25)


def bomb():
    fuse = faded(noise(FUSE_SECONDS, 2500, 7000), attack=0.1, release=0.08)
    warnings = ((start, 0.3 * mallet("A5", 0.1)) for start in (0, 0.75, 1.35, 1.8, 2.15, 2.4, 2.6, 2.75, 2.87))
    blast = mix((0, drum(170, 38, 0.9)), (0, 0.5 * decayed(noise(1.4, 50, 600), 0.3)), (0, 0.3 * tick(400, 3000, 0.4)))
    return mix((0, 0.025 * fuse), *warnings, (FUSE_SECONDS, np.tanh(1.5 * blast)))


def puzzle():
    """The ending is neutral: it is heard after a right answer, a wrong one and none."""
    ticks = ((beat / 2, 0.8 * mallet(("G5", "D5")[beat % 2], 0.09)) for beat in range(2 * PUZZLE_SECONDS))
    return mix(*ticks, (PUZZLE_SECONDS + 0.01, 0.55 * room(run(chime, "G4 D5 G5", 0.02, 0.7))))


EFFECTS = {
    "soundAcquire": acquire,
    "soundBeep": beep,
    "soundBell": bell,
    "soundBomb": bomb,
    "soundBuy1": place,
    "soundBuy2": buy,
    "soundClick": click,
    "soundCollect": collect,
    "soundError": error,
    "soundGenerator": generator,
    "soundIntro": fanfare,
    "soundKick": kick,
    "soundMath": puzzle,
    "soundNotify": notify,
    "soundSelect1": select_up,
    "soundSelect2": select_down,
    "soundStartup": startup,
    "soundStartup2": next_shaft,
    "soundTada": tada,
}

# These repeat or drone, and would tire the ear at full level.
REPEATING = {"soundDong": dong, "soundDrill": drill, "soundLoad": load}
