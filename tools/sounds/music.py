"""Three short pieces. A tune is bars of equal steps: a note, "-" to hold it, "." to rest."""

from .synth import chime, drum, keys, mallet, mix, pad, room, tick

# Each chord as its bass note and three upper voices, placed so that the voices move little.
CHORDS = {
    "C": ("C3", "G3", "C4", "E4"),
    "D7": ("D3", "F#3", "C4", "D4"),
    "Dm": ("D3", "A3", "D4", "F4"),
    "E": ("E3", "G#3", "B3", "E4"),
    "Em": ("E3", "G3", "B3", "E4"),
    "F": ("F2", "A3", "C4", "F4"),
    "G": ("G2", "G3", "B3", "D4"),
    "Am": ("A2", "A3", "C4", "E4"),
}


def melody(instrument, tune, step, ring):
    """Each note sounds for as long as it is held, and `ring` seconds more."""
    notes = []
    for index, sign in enumerate(tune.replace("|", " ").split()):
        if sign == "-":
            notes[-1][2] += step
        elif sign != ".":
            notes.append([index * step, sign, step + ring])
    return mix(*((start, instrument(note, seconds)) for start, note, seconds in notes))


def accompaniment(instrument, chords, figure, step, ring):
    """Plays `figure` over each chord; its digits pick the chord's voices, 0 being the bass."""
    signs = (CHORDS[chord][int(sign)] if sign.isdigit() else sign for chord in chords.split() for sign in figure)
    return melody(instrument, " ".join(signs), step, ring)


def beat(hit, figure, bars, step):
    return mix(*((index * step, hit) for index, sign in enumerate(figure * bars) if sign == "x"))


def together(*parts):
    return mix(*((0, level * clip) for level, clip in parts))


def evening_theme():
    step = 0.36
    chords = "C Em F G Am Em F G F G Em Am Dm G C C"
    tune = """
        E5 - - G5 D5 - C5 - | B4 - - D5 G4 - - - | A4 - C5 - F5 - E5 C5 | D5 - - - - - . . |
        E5 - - A5 G5 - E5 - | G5 - - E5 B4 - - - | C5 - A4 C5 F5 - E5 - | D5 - - - . G4 B4 D5 |
        A5 - - G5 F5 - C5 - | D5 - G5 - B5 - A5 - | G5 - - E5 B4 - D5 - | C5 - - - E5 - - - |
        F5 - - E5 D5 - A4 - | B4 - D5 - G5 - D5 - | E5 - - D5 C5 - G4 - | C5 - - - - - - -"""
    held = ((0.13, accompaniment(pad, chords, f"{voice}-------", step, 0.6)) for voice in (1, 2, 3))
    piece = together(
        (1, melody(chime, tune, step, 0.9)),
        (0.3, accompaniment(keys, chords, ".1232121", step, 0.5)),
        (0.55, accompaniment(keys, chords, "0-------", step, 0.4)),
        *held,
    )
    return room(piece, 1.6, 0.3)


def crank_track():
    step = 0.225
    chords = "Am F C G Am F G E F G C Am Dm F E Am " * 2
    tune = (
        """
        A4 . C5 E5 . E5 D5 C5 | A4 . C5 F5 . F5 E5 C5 | G4 . C5 E5 . G5 E5 C5 | D5 - B4 - G4 - . . |
        A4 . C5 E5 . A5 G5 E5 | F5 . E5 C5 . A4 C5 F5 | G5 . D5 B4 . D5 G5 F5 | E5 - G#4 - B4 - . . |
        A5 - . A5 G5 F5 C5 . | G5 - . G5 F5 D5 B4 . | E5 G5 C6 . G5 E5 C5 . | E5 - C5 - A4 - . . |
        D5 F5 A5 . F5 D5 F5 . | C5 F5 A5 . G5 F5 C5 . | B4 E5 G#5 . E5 D5 B4 . | A4 - - - . . . . | """
        * 2
    )
    bars = len(chords.split())
    stabs = ((0.2, accompaniment(keys, chords, f"..{voice}..{voice}.{voice}", step, 0)) for voice in (1, 2, 3))
    piece = together(
        (1, melody(mallet, tune, step, 0.2)),
        (0.6, accompaniment(keys, chords, "0-.00-0.", step, 0)),
        (0.55, beat(drum(), "x...x...", bars, step)),
        (0.14, beat(tick(900, 4000, 0.14), "..x...x.", bars, step)),
        (0.05, beat(tick(6000, 11000, 0.06), ".x.x.x.x", bars, step)),
        *stabs,
    )
    return room(piece, 0.6)


def winter_tune():
    """The chorus of the traditional sleigh song."""
    step = 0.16
    chords = "C C C C F C D7 G C C C C F C G C"
    opening = "E5 - E5 - E5 - - - | E5 - E5 - E5 - - - | E5 - G5 - C5 - - D5 | E5 - - - - - . . | F5 - F5 - F5 - - F5 |"
    tune = f"""
        {opening} F5 - E5 - E5 - E5 E5 | E5 - D5 - D5 - E5 - | D5 - - - G5 - - - |
        {opening} F5 - E5 - E5 - E5 E5 | G5 - G5 - F5 - D5 - | C5 - - - - - - -"""
    bars = len(chords.split())
    offbeats = ((0.18, accompaniment(keys, chords, f"..{voice}...{voice}.", step, 0.1)) for voice in (1, 2, 3))
    piece = together(
        (1, melody(chime, tune, step, 0.5)),
        (0.5, accompaniment(keys, chords, "0-..0-..", step, 0.15)),
        (0.05, beat(tick(6500, 10000, 0.22), "x.xxx.xx", bars - 1, step)),
        *offbeats,
    )
    return room(piece, 1.0, 0.25)


MUSIC = {"soundBackgroundTheme1": evening_theme, "soundJingleBells": winter_tune, "soundTrack1": crank_track}
